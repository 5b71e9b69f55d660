// The folder watch of the "Convert Multiple Pictures" page: the watch runs on a worker of its
// own (WatchLoop) and posts each batch of settled pictures to the page, which lists them and
// converts them on the batch worker, one run after another.
#include <QTreeWidget>

#include "BatchPage.h"
#include "Dialogs.h"
#include "OutputFolderQuestion.h"
#include "catalogue/AddPaths.h"
#include "settings/AppSettings.h"
#include "watch/WatchLoop.h"

namespace {

constexpr char kWatchTitle[] = QT_TRANSLATE_NOOP("BatchPage", "Watch Folder");
constexpr char kNoOutputFolder[] = QT_TRANSLATE_NOOP(
    "BatchPage",
    "Please set an output folder in the options before watching a folder, so that the converted "
    "copies are not taken as new pictures.");
// An idle watch looks this often whether it is to stop, so that stopping does not wait long.
constexpr std::chrono::milliseconds kWatchStopCheck{100};

}  // namespace

void BatchPage::WatchFolderClick() {
    if (m_bWatching) return;
    const QString szOutput = QString::fromUtf8(AppSettings.OutputPath);
    if (szOutput.isEmpty()) {
        AppDialogs().Message(window(), tr(kNoOutputFolder), tr("Error"), MsgIcon::Error,
                             MsgButtons::Ok);
        return;
    }
    if (!ExchangeMoreOptions(true)) return;
    const QString szFolder = ChooseFolderFromLast(window(), tr(kWatchTitle));
    if (szFolder.isEmpty()) return;
    if (!MakeMissingOutputFolder(window(), szOutput)) return;
    StartWatch(szFolder.toStdString());
}

void BatchPage::StartWatch(const std::string& folder) {
    WatchSettings settings;
    settings.folders = {folder};
    settings.excluded = {AppSettings.OutputPath};
    settings.settle = m_watchSettle;
    settings.bNewOnly = false;  // the pictures already there first, as the command line does
    settings.stopCheck = kWatchStopCheck;
    const bool bStarted = m_hWatchThread->Restart([this, settings](const WorkerRun& run) {
        WatchHooks hooks;
        hooks.convert = [this, &run](const std::vector<std::string>& files) {
            run.Post([this, files] { AddArrived(files); });
        };
        hooks.tell = [](const std::string&) {};
        hooks.stopped = [&run] { return run.StopRequested(); };
        RunWatch(settings, hooks);
    });
    if (!bStarted) return;
    m_bWatching = true;
    emit watchStarted(QString::fromStdString(folder));
}

void BatchPage::StopWatchClick() {
    if (!m_bWatching) return;
    m_hWatchThread->RequestStop();
    m_bWatching = false;
    emit watchEnded();
}

void BatchPage::AddArrived(const std::vector<std::string>& files) {
    if (!m_bWatching || m_bClosing) return;
    const int nFirstNew = m_rows.Count();
    AddPathsToCatalogue(*m_pPicMgr, files);
    RefreshPicList();
    for (int n = nFirstNew; n < m_rows.Count(); ++n) m_arrived.push_back(m_rows.At(n));
    ConvertArrived();
}

void BatchPage::ConvertArrived() {
    if (m_bConverting || m_bClosing || m_arrived.empty()) return;
    PicRowSnapshot rows = std::move(m_arrived);
    m_arrived.clear();
    m_bConverting = true;
    m_bRunWriting = true;
    BatchRunReport report{
        [](int) {},
        [this](const PicRowPtr& row, const RowResult& result) { ShowResult(row, result); },
        [this](const BatchSummary&) { ArrivedRunFinished(); }};
    if (m_hConvertThread->Restart(
            MakeBatchRunJob(std::move(rows), std::move(report), m_fnConvert, m_poolLimits))) {
        return;
    }
    m_bConverting = false;
    m_bRunWriting = false;
}

void BatchPage::ArrivedRunFinished() {
    m_bConverting = false;
    m_bRunWriting = false;
    if (m_bClosing) {
        emit stoppedForClose();
        return;
    }
    ConvertArrived();
}
