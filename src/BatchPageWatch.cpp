// The folder watch of the "Convert Multiple Pictures" page: the watch runs on a worker of its
// own (WatchLoop) and posts each batch of settled pictures to the page, which lists them and
// converts them on the batch worker; WatchRunQueue decides when, between the user's runs.
#include <QTreeWidget>
#include <cstdio>
#include <set>

#include "BatchPage.h"
#include "Dialogs.h"
#include "OutputFolderQuestion.h"
#include "catalogue/AddPaths.h"
#include "settings/AppSettings.h"
#include "watch/FolderPaths.h"
#include "watch/WatchLoop.h"
#include "watch/WatchRunJob.h"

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
    if (Watching()) return;
    const QString szOutput = QString::fromUtf8(AppSettings.OutputPath);
    if (szOutput.isEmpty()) {
        AppDialogs().Message(window(), tr(kNoOutputFolder), tr("Error"), MsgIcon::Error,
                             MsgButtons::Ok);
        return;
    }
    if (!ExchangeMoreOptions(true)) return;
    const QString szFolder = ChooseFolderFromLast(window(), tr(kWatchTitle));
    if (szFolder.isEmpty()) return;
    if (!FolderHeldByOutput(szOutput.toStdString(), {szFolder.toStdString()}).empty()) {
        AppDialogs().Message(window(),
                             tr("The output folder \"%1\" is the folder to watch or holds it. A "
                                "watch never takes pictures from its output folder, so please "
                                "choose an output folder outside the folder to watch.")
                                 .arg(szOutput),
                             "Error", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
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
    const int nWatch = ++m_nWatch;
    const bool bStarted = m_hWatchThread->Restart([this, settings, nWatch](const WorkerRun& run) {
        WatchHooks hooks;
        hooks.convert = [this, &run, nWatch](const std::vector<std::string>& files) {
            run.Post([this, files, nWatch] { AddArrived(nWatch, files); });
        };
        hooks.tell = [this, &run, nWatch](const WatchNote& note) {
            run.Post([this, note, nWatch] { ShowWatchNote(nWatch, note); });
        };
        hooks.stopped = [&run] { return run.StopRequested(); };
        RunWatch(settings, hooks);
    });
    if (!bStarted) return;
    m_watchFolder = QString::fromStdString(folder);
    m_watchOutput = settings.excluded.front();
    m_watchCopies = std::make_shared<WatchCopies>();
    m_runQueue.WatchStarted();
    emit watchStarted(m_watchFolder);
    emit watchStatus(tr("Watching %1").arg(m_watchFolder));
}

void BatchPage::StopWatchClick() {
    if (Watching()) EndWatch();
}

// The pictures the watch's conversion is writing are finished; those it has not reached stay
// listed without a result, as do those still waiting.
void BatchPage::EndWatch() {
    m_hWatchThread->RequestStop();
    if (m_runQueue.Busy() == WatchRunQueue::Run::Watch) m_hConvertThread->RequestStop();
    m_runQueue.WatchEnded();
    emit watchEnded();
}

// Notes from a watch that has ended since, or from the one the window is closing, are dropped.
void BatchPage::ShowWatchNote(int nWatch, const WatchNote& note) {
    if (nWatch != m_nWatch || !Watching() || m_bClosing) return;
    switch (note.kind) {
        case WatchNote::Kind::Gone:
            emit watchStatus(tr("Watching %1: the folder is gone; it is watched again when it "
                                "comes back")
                                 .arg(m_watchFolder));
            break;
        case WatchNote::Kind::Back:
            emit watchStatus(tr("Watching %1").arg(m_watchFolder));
            break;
        case WatchNote::Kind::Failed:
            EndWatch();
            AppDialogs().Message(window(),
                                 tr("The folder \"%1\" cannot be watched, so the watch has ended.")
                                     .arg(m_watchFolder),
                                 "Error", MsgIcon::Error, MsgButtons::Ok,
                                 QString::fromStdString(note.problem));
            break;
        case WatchNote::Kind::Watching:
        case WatchNote::Kind::Rescan:
            break;  // the status line says so already; a rescan changes nothing the user sees
    }
}

void BatchPage::AddArrived(int nWatch, const std::vector<std::string>& files) {
    if (nWatch != m_nWatch || !Watching() || m_bClosing) return;
    PicRowSnapshot arrived = ListedAgain(files);
    const int nFirstNew = m_rows.Count();
    AddPathsToCatalogue(*m_pPicMgr, files);
    RefreshPicList();
    for (int n = nFirstNew; n < m_rows.Count(); ++n) arrived.push_back(m_rows.At(n));
    if (nFirstNew == m_rows.Count() && !arrived.empty()) StartLoadThread();
    m_runQueue.Arrive(arrived);
    StartNextRun();
}

// A listed picture the watch hands over again is a newer version: its sizes are measured again
// and the previous copy's figures go.
PicRowSnapshot BatchPage::ListedAgain(const std::vector<std::string>& files) {
    const std::set<std::string> paths(files.begin(), files.end());
    PicRowSnapshot again;
    for (int n = 0; n < m_rows.Count(); ++n) {
        const PicRowPtr row = m_rows.At(n);
        if (!paths.contains(row->pInfo->szFileName)) continue;
        row->pInfo->nWidth = 0;
        row->pInfo->nHeight = 0;
        row->pInfo->nFileSize = 0;
        row->bMeasured = false;
        UpdatePicListItem(n);
        QTreeWidgetItem* pItem = lvPic->topLevelItem(n);
        SetResultCell(pItem, IdleResultText(pItem));
        pItem->setText(kColNewSize, QString());
        pItem->setText(kColSaved, QString());
        again.push_back(row);
    }
    return again;
}

void BatchPage::StartNextRun() {
    if (m_bClosing) return;
    switch (m_runQueue.StartNext()) {
        case WatchRunQueue::Run::User:
            StartUserRun();
            break;
        case WatchRunQueue::Run::Watch:
            StartWatchRun();
            break;
        case WatchRunQueue::Run::None:
            break;
    }
}

// Into the output folder the watch leaves alone, also when the options name another since.
void BatchPage::StartWatchRun() {
    ConvertSettings settings = SnapshotConvertSettings();
    std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s", m_watchOutput.c_str());
    WatchRunReport report{
        [this](const PicRowPtr& row, const RowResult& result) { ShowWatchResult(row, result); },
        [this] { WatchRunFinished(); }};
    if (m_hConvertThread->Restart(MakeWatchRunJob(m_runQueue.TakeWaiting(), settings,
                                                  std::move(report), m_fnConvert, m_poolLimits,
                                                  m_watchCopies))) {
        return;
    }
    m_runQueue.Finished();
}

// A row the conversion did not reach waits for the next one, without a result meanwhile.
void BatchPage::ShowWatchResult(const PicRowPtr& row, const RowResult& result) {
    if (result.outcome != RowOutcome::Stopped) {
        ShowResult(row, result);
        return;
    }
    m_runQueue.NotReached(row);
}

void BatchPage::WatchRunFinished() {
    m_runQueue.Finished();
    if (m_bClosing) {
        emit stoppedForClose();
        return;
    }
    StartNextRun();
}
