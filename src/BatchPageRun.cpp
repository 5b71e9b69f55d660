// The batch run of the "Convert Multiple Pictures" page: its options, the "&Convert Now!" /
// "&Stop" button and the closing message; the window shows the progress.
#include <QPushButton>
#include <QTreeWidget>

#include "AppSettings.h"
#include "BatchPage.h"
#include "Dialogs.h"
#include "Edit.h"
#include "MoreOptions.h"
#include "SpinEdit.h"

namespace {

constexpr char kConvertCaption[] = "&Convert Now!";
constexpr char kStopCaption[] = "&Stop";
constexpr char kNoPictureListed[] = "There is no picture file listed in the table.";
constexpr char kNoPictureChecked[] =
    "There is no picture selected to be converted. Please select at least one picture for the "
    "conversion.";

}  // namespace

bool BatchPage::ExchangeMoreOptions(bool bSave) {
    if (!bSave) {
        edtWidth->setText(QString::number(AppSettings.Width));
        edtHeight->setText(QString::number(AppSettings.Height));
        edtText->setText(QString::fromUtf8(AppSettings.AppendText));
        return true;
    }
    const char* pszProblem = StoreMoreOptions(edtWidth->text().toUtf8().constData(),
                                              edtHeight->text().toUtf8().constData(),
                                              edtText->text().toUtf8().constData());
    if (!pszProblem) return true;
    AppDialogs().Message(window(), pszProblem, "Error", MsgIcon::Error, MsgButtons::Ok);
    return false;
}

void BatchPage::edtTextExit() {
    StoreAppendText(edtText->text().toUtf8().constData());
}

void BatchPage::btnConvertClick() {
    if (m_bConverting) {
        m_hConvertThread->RequestStop();
        return;
    }
    const char* pszProblem = lvPic->topLevelItemCount() == 0        ? kNoPictureListed
                             : CountCheckedRows(m_rows.Rows()) == 0 ? kNoPictureChecked
                                                                    : nullptr;
    if (pszProblem) {
        AppDialogs().Message(window(), pszProblem, "Error", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (!ExchangeMoreOptions(true)) return;
    StartConvertThread();
}

void BatchPage::StartConvertThread() {
    // Set before the worker starts, so that a run ending at once is not overwritten.
    btnConvert->setText(kStopCaption);
    m_bConverting = true;
    emit batchStarted();
    const bool bStarted = m_hConvertThread->Restart(
        MakeBatchJob(m_rows.Rows(),
                     {[this](int nPosition) { emit batchProgress(nPosition); },
                      [this](int nConverted) { EndBatchRun(nConverted); }},
                     m_fnConvertListPicture));
    if (!bStarted) {  // no thread: nothing runs, so nothing may look as if it did
        emit batchEnded();
        btnConvert->setText(kConvertCaption);
        m_bConverting = false;
    }
}

void BatchPage::EndBatchRun(int nConverted) {
    emit batchEnded();
    btnConvert->setText(kConvertCaption);
    m_bConverting = false;
    AppDialogs().Message(window(), QString::fromStdString(BatchDoneMessage(nConverted)),
                         "Information", MsgIcon::Information, MsgButtons::Ok);
}
