// The batch run of the "Convert Multiple Pictures" page: its options, the "&Convert Now!" /
// "&Stop" button, each row's result, the full bar's moment and the closing message; the window
// shows the progress.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "BatchPage.h"
#include "CoreText.h"
#include "Dialogs.h"
#include "Edit.h"
#include "OutputFolderQuestion.h"
#include "SpinEdit.h"
#include "batch/BatchSize.h"
#include "settings/AppSettings.h"
#include "settings/MoreOptions.h"

namespace {

constexpr char kConvertCaption[] = QT_TRANSLATE_NOOP("BatchPage", "&Convert Now!");
constexpr char kStopCaption[] = QT_TRANSLATE_NOOP("BatchPage", "&Stop");
constexpr char kNoPictureListed[] =
    QT_TRANSLATE_NOOP("BatchPage", "There is no picture file listed in the table.");
constexpr char kNoPictureChecked[] = QT_TRANSLATE_NOOP(
    "BatchPage",
    "There is no picture selected to be converted. Please select at least one picture for the "
    "conversion.");

}  // namespace

bool BatchPage::ExchangeMoreOptions(bool bSave) {
    if (!bSave) {
        edtWidth->setText(QString::number(AppSettings.Width));
        edtHeight->setText(QString::number(AppSettings.Height));
        edtText->setText(QString::fromUtf8(AppSettings.AppendText));
        cmbSizeMode->setCurrentIndex(static_cast<int>(ToBatchSizeMode(AppSettings.SizeMode)));
        cmbSizeModeChange();
        chkNoEnlarge->setChecked(AppSettings.NoEnlarge);
        return true;
    }
    const char* pszProblem = StoreMoreOptions(
        edtWidth->text().toUtf8().constData(), edtHeight->text().toUtf8().constData(),
        edtText->text().toUtf8().constData(), AppSettings.OutputPath[0] != '\0',
        ToBatchSizeMode(cmbSizeMode->currentIndex()));
    if (!pszProblem) {
        // The size mode has no wrong choice; it is kept, as the size is, for the run it starts.
        StoreSizeChoice(cmbSizeMode->currentIndex(), chkNoEnlarge->isChecked());
        return true;
    }
    AppDialogs().Message(window(), CoreText(pszProblem), tr("Error"), MsgIcon::Error,
                         MsgButtons::Ok);
    return false;
}

// "Long edge" and "Percent" read the width alone, "Same size" neither side.
void BatchPage::cmbSizeModeChange() {
    const BatchSizeMode mode = ToBatchSizeMode(cmbSizeMode->currentIndex());
    edtWidth->setEnabled(ModeUsesWidth(mode));
    edtHeight->setEnabled(ModeUsesHeight(mode));
}

void BatchPage::edtTextExit() {
    StoreAppendText(edtText->text().toUtf8().constData());
}

void BatchPage::btnConvertClick() {
    if (m_bConverting) {
        StopUserRun();
        return;
    }
    const char* pszProblem = lvPic->topLevelItemCount() == 0        ? kNoPictureListed
                             : CountCheckedRows(m_rows.Rows()) == 0 ? kNoPictureChecked
                                                                    : nullptr;
    if (pszProblem) {
        AppDialogs().Message(window(), tr(pszProblem), tr("Error"), MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (CountCheckedRows(m_runQueue.UserRows(m_rows.Rows())) == 0) {
        AppDialogs().Message(window(),
                             tr("The checked pictures are those of the watched folder, which are "
                                "converted as they arrive. Check other pictures, or stop "
                                "watching to convert them again."),
                             "Error", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (!ExchangeMoreOptions(true)) return;
    if (!MakeMissingOutputFolder(window(), QString::fromUtf8(AppSettings.OutputPath))) return;
    // Set before the worker starts, so that a run ending at once is not overwritten.
    btnConvert->setText(tr(kStopCaption));
    m_bConverting = true;
    // Else the watch's conversion finishes the pictures it is writing, and the run follows.
    if (m_runQueue.AskUserRun()) {
        StartUserRun();
    } else {
        m_hConvertThread->RequestStop();
    }
}

void BatchPage::StopUserRun() {
    if (m_runQueue.Busy() == WatchRunQueue::Run::User) {
        m_hConvertThread->RequestStop();
        return;
    }
    if (!m_runQueue.UserRunDue()) return;  // it has ended and its message is on its way
    m_runQueue.CancelUserRun();
    btnConvert->setText(kConvertCaption);
    m_bConverting = false;
}

void BatchPage::StartUserRun() {
    ClearResults();
    emit batchStarted();
    BatchRunReport report{
        [this](int nPosition) { emit batchProgress(nPosition); },
        [this](const PicRowPtr& row, const RowResult& result) { ShowResult(row, result); },
        [this](const BatchSummary& summary) { BatchRunFinished(summary); }};
    const bool bStarted = m_hConvertThread->Restart(MakeBatchRunJob(
        m_runQueue.UserRows(m_rows.Rows()), std::move(report), m_fnConvert, m_poolLimits));
    if (!bStarted) {  // no thread: nothing runs, so nothing may look as if it did
        m_runQueue.Finished();
        emit batchEnded();
        btnConvert->setText(tr(kConvertCaption));
        m_bConverting = false;
    }
}

// A row that cannot be read says so again: an unchecked one gets no result from the run.
void BatchPage::ClearResults() {
    for (int n = 0; n < lvPic->topLevelItemCount(); ++n) {
        if (m_runQueue.IsWatchRow(m_rows.At(n))) continue;
        QTreeWidgetItem* pItem = lvPic->topLevelItem(n);
        SetResultCell(pItem, IdleResultText(pItem));
        pItem->setText(kColNewSize, QString());
        pItem->setText(kColSaved, QString());
    }
}

void BatchPage::ShowResult(const PicRowPtr& row, const RowResult& result) {
    const int nItem = m_rows.IndexOf(row.get());
    if (nItem < 0) return;  // removed during the run
    QTreeWidgetItem* pItem = lvPic->topLevelItem(nItem);
    SetResultCell(pItem, QString::fromStdString(ResultText(result)));
    pItem->setText(kColNewSize, QString::fromStdString(NewSizeText(result)));
    pItem->setText(kColSaved, QString::fromStdString(SavedText(result)));
}

// The worker has written its last picture. The bar stays full for a moment, held here so that
// the worker is free at once for the watch; a closing window is let go without it.
void BatchPage::BatchRunFinished(const BatchSummary& summary) {
    m_runQueue.Finished();
    if (m_bClosing) {
        EndBatchRun(summary);
        emit stoppedForClose();
        return;
    }
    StartNextRun();  // the watch's pictures that arrived meanwhile
    QTimer::singleShot(kFullBarHold, Qt::PreciseTimer, this,
                       [this, summary] { EndBatchRun(summary); });
}

void BatchPage::EndBatchRun(const BatchSummary& summary) {
    emit batchEnded();
    btnConvert->setText(tr(kConvertCaption));
    m_bConverting = false;
    if (m_bClosing) return;  // nobody is left to read the message
    const BatchMessage message = BatchClosingMessage(summary);
    AppDialogs().Message(window(), QString::fromStdString(message.text),
                         message.bWarning ? tr("Warning") : tr("Information"),
                         message.bWarning ? MsgIcon::Warning : MsgIcon::Information, MsgButtons::Ok,
                         QString::fromStdString(message.details));
}
