// The "Convert One Picture" page's wiring, lifecycle and handlers: the picture's name, the
// preview panel, the region and the new size and name, and the conversion of the page's own
// record.
#include "OnePicturePage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "CoreText.h"
#include "Dialogs.h"
#include "Edit.h"
#include "NbAssert.h"
#include "OutputFolderQuestion.h"
#include "PicPanel.h"
#include "RadioButton.h"
#include "ResizeWatch.h"
#include "SpinEdit.h"
#include "WinUtil.h"
#include "convert/Convert.h"
#include "loading/LatestRequest.h"
#include "loading/LoadedPicture.h"
#include "settings/AppSettings.h"
#include "window/OnePicPage.h"

namespace {

// Copies text into a path buffer, cut to 4095 bytes and terminated.
void CopyPath(char (&szDest)[kMaxPath], const QString& szText) {
    // The array is taken by reference, so sizeof is the whole buffer and not a pointer. The cut
    // counts bytes, so it can fall inside a multi-byte UTF-8 character; callers that must keep the
    // name whole test FitsPath.
    std::snprintf(szDest, sizeof szDest, "%s", szText.toUtf8().constData());
}

// A longer path would be cut in the record and then name another file.
bool FitsPath(const QString& szText) {
    // Counts UTF-8 bytes, not characters, and the strict comparison leaves room for the
    // terminating zero: 3000 letters of two bytes each take 6000 bytes and do not fit.
    return szText.toUtf8().size() < kMaxPath;
}

// Works on the text as it stands in the field. The change handlers and SetSpinMax use this, while
// RegionOfFields and the saving of the options use value().
int32_t LeadingNumberOf(const TsuiSpinEdit* pEdit) {
    return LeadingNumber(pEdit->text().toStdString());
}

MsgAnswer ShowError(QWidget* pOwner, const QString& szText) {
    return AppDialogs().Message(pOwner, szText,
                                QCoreApplication::translate("OnePicturePage", "Error"),
                                MsgIcon::Error, MsgButtons::Ok);
}

// With the reason when one is known.
void ReportConversionFailed(QWidget* pOwner, ConvertFailure failure) {
    // Other carries no reason worth showing, so it gets the plain sentence.
    const QString szText =
        failure == ConvertFailure::Other
            ? QCoreApplication::translate("OnePicturePage", "Sorry, picture conversion failed.")
            : QCoreApplication::translate("OnePicturePage", "Sorry, picture conversion failed: %1.")
                  .arg(CoreText(FailureText(failure)));
    AppDialogs().Message(pOwner, szText,
                         QCoreApplication::translate("OnePicturePage", "Information"),
                         MsgIcon::Information, MsgButtons::Ok);
}

void ReportCannotOpen(QWidget* pOwner, const QString& szName, ConvertFailure failure) {
    // Both values go into one arg call, which replaces the markers in a single pass: a file name
    // that itself contains "%2" stays as it is.
    ShowError(pOwner, QCoreApplication::translate("OnePicturePage", "Cannot open \"%1\": %2")
                          .arg(szName, CoreText(FailureText(failure))));
}

// Whether the user lets the copy replace the file already at szOutput.
bool ConfirmReplace(QWidget* pOwner, const std::string& szOutput) {
    const QString szText = QCoreApplication::translate(
                               "OnePicturePage", "A file named \"%1\" already exists. Replace it?")
                               .arg(QString::fromStdString(szOutput));
    // Only Yes lets the file be replaced; closing the question otherwise counts as a refusal.
    return AppDialogs().Message(pOwner, szText,
                                QCoreApplication::translate("OnePicturePage", "Confirmation"),
                                MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

bool FileExists(const QString& szPath) {
    // With an error code the call does not throw; a path that cannot be examined, such as one in a
    // folder without access, counts as missing. A folder counts as existing.
    std::error_code ec;
    return std::filesystem::exists(szPath.toStdString(), ec);
}

}  // namespace

// The record, the loader and the panel come later, in CreateMembers, while the controls are wired
// here already. Signals can therefore arrive before those members exist, which is why many
// handlers test for null first.
OnePicturePage::OnePicturePage(QWidget* pParent) : QWidget(pParent), m_fnOpen(OpenWithShell) {
    BuildControls();
    ConnectControls();
}

// Defaulted here, where the types held by the unique_ptr members are complete.
OnePicturePage::~OnePicturePage() = default;

void OnePicturePage::ConnectControls() {
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefreshClick(); });
    connect(btnConvert2, &QPushButton::clicked, this, [this] { btnConvert2Click(); });
    connect(rbtnFull, &TsuiRadioButton::chosen, this, [this] { rbtnFullClick(); });
    connect(rbtnPart, &TsuiRadioButton::chosen, this, [this] { rbtnPartClick(); });
    // The four fields share one handler because the frame is set from all of them together,
    // whichever one changed.
    for (TsuiSpinEdit* pRegion : {edtConvLeft, edtConvTop, edtConvWidth, edtConvHeight}) {
        connect(pRegion, &TsuiSpinEdit::changed, this, [this] { edtConvLeftChange(); });
    }
    connect(btnMoreOption2, &QPushButton::clicked, this, &OnePicturePage::optionsRequested);
    // clicked comes from the user's action and not from setChecked, so loading the stored state
    // does not run the handler.
    connect(chkKeepRatio, &QCheckBox::clicked, this, [this] { chkKeepRatioClick(); });
    connect(edtNewWidth2, &TsuiSpinEdit::changed, this, [this] { edtNewWidth2Change(); });
    connect(edtNewHeight2, &TsuiSpinEdit::changed, this, [this] { edtNewHeight2Change(); });
    ConnectZoom();
    OnResize(this, [this] { tOneResize(); });
    OnResize(pPic, [this] { pPicResize(); });
}

void OnePicturePage::ConnectZoom() {
    // Wraps an action so that the panel is looked up when the button or key is used. This runs in
    // the constructor, before there is a panel; capturing the pointer's value here would keep that
    // early one for good.
    const auto panel = [this](auto fnAct) {
        return [this, fnAct] {
            if (m_pPicPanel != nullptr) fnAct(m_pPicPanel);
        };
    };
    const auto zoomIn = panel([](PicPanel* p) { p->ZoomByStep(true); });
    const auto zoomOut = panel([](PicPanel* p) { p->ZoomByStep(false); });
    connect(btnZoomFit, &QPushButton::clicked, this, panel([](PicPanel* p) { p->ZoomFit(); }));
    connect(btnZoom100, &QPushButton::clicked, this, panel([](PicPanel* p) {
                const QSize size = p->GetHwnd()->size();
                // Zooms about the middle of the view, so what is in the centre stays there: in a
                // view of 800 by 600 the fixed point is 400, 300.
                p->ZoomAbout(kZoomOne, size.width() / 2, size.height() / 2);
            }));
    connect(btnZoomIn, &QPushButton::clicked, this, zoomIn);
    connect(btnZoomOut, &QPushButton::clicked, this, zoomOut);
    // Ctrl++ also as Ctrl+=, where "+" needs Shift.
    const QKeySequence inKeys[] = {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)};
    for (const QKeySequence& keys : inKeys) {
        auto* pShortcut = new QShortcut(keys, this);
        // The key works while the focus is in this page or its children, which leaves the same key
        // free for other parts of the window.
        pShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(pShortcut, &QShortcut::activated, this, zoomIn);
    }
    auto* pOut = new QShortcut(QKeySequence::ZoomOut, this);
    pOut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pOut, &QShortcut::activated, this, zoomOut);
}

// Must run before a picture can be loaded or converted. The record exists before the panel and the
// fields are set up, since their handlers read it.
void OnePicturePage::CreateMembers() {
    m_pOnePic = std::make_unique<PicFileInfo>();  // every byte zero
    // The loader gets a way to run a function in the page's own thread: the queued call goes
    // through the event loop, so results may touch widgets even when they are posted from a
    // worker.
    m_pPictureLoader = std::make_unique<LatestRequest>([this](std::function<void()> fn) {
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
    });
    m_pPicPanel = new PicPanel;
    const PanelRect rcHost{0, 0, pPic->width(), pPic->height()};
    m_pPicPanel->Create(pPic, &rcHost);
    m_pPicPanel->SetSelectionListener([this](const PanelRect& rc) { PanelSelectionChange(rc); });
    m_pPicPanel->SetZoomListener([this] { PanelZoomChange(); });
    {
        // Putting in the stored state is no change by the user, so the box sends no signals
        // meanwhile.
        const QSignalBlocker blocker(chkKeepRatio);
        chkKeepRatio->setChecked(AppSettings.OneKeepRatio);
    }
    // Without a record this fills in just the stored new width and height; the region and the
    // names are left alone.
    ExchangeOneOptions(nullptr, false);
}

// The loader goes before the record because its results write into that record. With the loader
// gone, RequestPicture ignores further requests.
void OnePicturePage::ReleaseMembers() {
    m_pPictureLoader.reset();
    m_pOnePic.reset();
}

// Works in two directions. With bSave the fields go to the settings and the new name to the
// record, and false means a check failed and the user was told. Without bSave the record and the
// settings go to the fields, and the result is true. pInfo may be null either way; then the
// record's part is left out.
bool OnePicturePage::ExchangeOneOptions(PicFileInfo* pInfo, bool bSave) {
    if (bSave) {
        {
            // The region is stored before the checks, and stays stored when one fails.
            const auto lock = LockAppSettings();
            // For the full picture four zeros are stored, though the fields themselves keep their
            // numbers.
            const bool bPart = rbtnPart->isChecked();
            AppSettings.OneSelLeft = bPart ? edtConvLeft->value() : 0;
            AppSettings.OneSelTop = bPart ? edtConvTop->value() : 0;
            AppSettings.OneSelWidth = bPart ? edtConvWidth->value() : 0;
            AppSettings.OneSelHeight = bPart ? edtConvHeight->value() : 0;
            AppSettings.OneFullPic = !bPart;
        }
        // The lock has ended here, so it is not held while an error message waits for the user.
        const int nNewWidth = edtNewWidth2->value(), nNewHeight = edtNewHeight2->value();
        switch (CheckOneOptions(nNewWidth, nNewHeight, edtNewPic->text().isEmpty())) {
            case OneOptionsProblem::NewWidth:
                ShowError(window(), tr("Invalid new image width!"));
                edtNewWidth2->setFocus();
                return false;
            case OneOptionsProblem::NewHeight:
                ShowError(window(), tr("Invalid new image height!"));
                return false;
            case OneOptionsProblem::NewName:
                ShowError(window(), tr("Please specify a file name for the new picture!"));
                return false;
            case OneOptionsProblem::None:
                break;
        }
        {
            // Reached when the checks have passed: a refused size is not stored, unlike the region
            // above.
            const auto lock = LockAppSettings();
            AppSettings.OneNewWidth = nNewWidth;
            AppSettings.OneNewHeight = nNewHeight;
        }
        // A name too long is cut here; btnConvert2Click tests the field's text right afterwards
        // and stops before the cut name is used.
        if (pInfo != nullptr) CopyPath(pInfo->szNewName, edtNewPic->text());
        return true;
    }
    if (pInfo != nullptr) {
        // The region is fitted as a whole before each field gets its own limit. For a picture of
        // 800 by 600 the limits are 799, 599, 800 and 600, but these alone would accept left 700
        // with width 800, which reaches past the edge.
        FitRegionFields(pInfo->nWidth, pInfo->nHeight);
        SetSpinMax(edtConvLeft, pInfo->nWidth - 1);
        SetSpinMax(edtConvTop, pInfo->nHeight - 1);
        SetSpinMax(edtConvWidth, pInfo->nWidth);
        SetSpinMax(edtConvHeight, pInfo->nHeight);
        // A record without a name leaves the field's text as it is.
        if (pInfo->szFileName[0] != '\0') edtPicName->setText(QString::fromUtf8(pInfo->szFileName));
        if (pInfo->szNewName[0] != '\0') {
            edtNewPic->setText(QString::fromUtf8(pInfo->szNewName));
        } else if (!edtPicName->text().isEmpty() &&
                   (edtNewPic->text().isEmpty() || edtNewPic->text() == m_szProposedName)) {
            // An empty name, or the one proposed for the previous picture, follows the picture;
            // a name the user typed stays.
            const std::string szName =
                DefaultNewName(edtPicName->text().toUtf8().constData(), AppSettings.AppendText);
            // Remembered so that the next picture can tell a proposal left untouched from a name
            // the user typed.
            m_szProposedName = QString::fromStdString(szName);
            edtNewPic->setText(m_szProposedName);
        }
    }
    edtNewWidth2->setText(QString::number(AppSettings.OneNewWidth));
    edtNewHeight2->setText(QString::number(AppSettings.OneNewHeight));
    return true;
}

// Lowers a number above the new limit before setting the limit: 900 with nMax 799 becomes 799,
// while 300 stays.
void OnePicturePage::SetSpinMax(TsuiSpinEdit* pEdit, int nMax) {
    // clang-format off
    NB_ASSERT(pEdit!=NULL);
    // clang-format on
    if (LeadingNumberOf(pEdit) > nMax) pEdit->setText(QString::number(nMax));
    pEdit->setMaxValue(nMax);
}

void OnePicturePage::LoadOnePic(PicFileInfo* pInfo) {
    // Without a row no picture is loaded; the new size is shown again from the settings.
    if (pInfo == nullptr) {
        ExchangeOneOptions(nullptr, false);
        return;
    }
    // The row is taken once its picture is decoded, measured again: a row the loader has not
    // measured yet would fit the region into no picture, and an unreadable one leaves the page's
    // picture as it was.
    const PicFileInfo row = *pInfo;
    // The callback holds its own copy of the row, since the caller's may have changed or gone by
    // the time the picture is decoded.
    RequestPicture(row.szFileName, [this, row](LoadedPicture& loaded) {
        if (!loaded.HasPicture()) {
            ReportCannotOpen(window(), QString::fromUtf8(row.szFileName), loaded.Failure());
            return;
        }
        *m_pOnePic = row;
        ShowLoadedPicture(loaded);
    });
}

void OnePicturePage::RequestPicture(const std::string& path,
                                    std::function<void(LoadedPicture&)> fnShow) {
    if (m_pPictureLoader == nullptr) return;  // before CreateMembers or after ReleaseMembers
    // Works in two stages: the outer function decodes and touches no widget, and the function it
    // returns calls fnShow, to be run in the page's thread through the poster given in
    // CreateMembers. The picture is held by a shared_ptr because std::function needs captures that
    // can be copied.
    m_pPictureLoader->Submit([path, fnShow = std::move(fnShow)]() -> std::function<void()> {
        std::shared_ptr<LoadedPicture> loaded = LoadedPicture::Load(path.c_str());
        return [loaded, fnShow] { fnShow(*loaded); };
    });
}

// Also false before CreateMembers and after ReleaseMembers, when there is no loader.
bool OnePicturePage::IsLoadingPicture() const {
    return m_pPictureLoader != nullptr && m_pPictureLoader->IsBusy();
}

// Both callers fill in the record's file name first. The sizes are written next, because fitting
// the region, the proportions and the field limits below all read them from the record.
void OnePicturePage::ShowLoadedPicture(LoadedPicture& loaded) {
    loaded.WriteSizes(m_pOnePic.get());
    FitRegionFields(m_pOnePic->nWidth, m_pOnePic->nHeight);
    // Taken before the panel shows the picture, which reports a frame of its own.
    const PanelRect rc = RegionOfFields();
    if (m_pPicPanel != nullptr) {
        m_pPicPanel->ShowPicture(m_pOnePic.get(), loaded.TakePicture());
        m_pPicPanel->ZoomFit();
        // Puts the region taken above back as the frame; while a part is chosen, the frame the
        // panel reported for itself may have reached the fields through PanelSelectionChange.
        m_pPicPanel->SetSelection(&rc, true);
    }
    FollowProportions();
    ExchangeOneOptions(m_pOnePic.get(), false);
}

// The fields' own change handlers are told the text comes from here, not from the user.
void OnePicturePage::ShowRegionInFields(const PanelRect& rc) {
    // Without the flag each setText would send a half-written region to the panel: going from left
    // 0, width 100 to left 300, width 50 would pass through left 300 with width 100.
    m_bWritingRegion = true;
    edtConvLeft->setText(QString::number(rc.left));
    edtConvTop->setText(QString::number(rc.top));
    // The fields hold sizes while the rectangle holds edges: left 40 and right 240 give a width of
    // 200.
    edtConvWidth->setText(QString::number(rc.right - rc.left));
    edtConvHeight->setText(QString::number(rc.bottom - rc.top));
    m_bWritingRegion = false;
}

void OnePicturePage::FitRegionFields(int32_t nWidth, int32_t nHeight) {
    const PanelRect rc = FitRegion(RegionOfFields(), nWidth, nHeight);
    // A region that already fits is not written again, so the texts are left untouched.
    if (rc == RegionOfFields()) return;
    ShowRegionInFields(rc);
}

void OnePicturePage::btnBrowseClick() {
    const QStringList files = OpenPictureFiles(window());
    if (files.isEmpty()) return;
    // The page holds one picture, so further files chosen in the dialog are ignored.
    OpenPicture(files.first());
}

void OnePicturePage::OpenPicture(const QString& path) {
    // The path goes through the name field, so a file opened this way takes the same checks as a
    // typed one.
    edtPicName->setText(path);
    btnRefreshClick();
}

void OnePicturePage::btnRefreshClick() {
    const QString szName = edtPicName->text();
    if (szName.isEmpty()) return;
    // A name too long for the record is refused here with the same message as a missing file, so
    // RefreshWithPicture can copy it without cutting.
    if (!FitsPath(szName) || !FileExists(szName)) {
        ShowError(window(), tr("Picture file \"%1\" not found!").arg(szName));
        return;
    }
    // Decoded on a worker; until it is shown the page keeps the previous picture and record.
    RequestPicture(szName.toUtf8().toStdString(),
                   [this, szName](LoadedPicture& loaded) { RefreshWithPicture(szName, loaded); });
}

void OnePicturePage::RefreshWithPicture(const QString& szName, LoadedPicture& loaded) {
    // A file that is no readable picture is reported; the page keeps the previous picture.
    if (!loaded.HasPicture()) {
        ReportCannotOpen(window(), szName, loaded.Failure());
        // The field goes back to the name of the picture still shown, so that the two agree.
        // Before the first picture there is no such name, and the text stays for the user to
        // correct.
        if (m_pOnePic->szFileName[0] != '\0')
            edtPicName->setText(QString::fromUtf8(m_pOnePic->szFileName));
        return;
    }
    // Takes the name the request was made with, as the field may have been edited while the
    // picture was decoded.
    CopyPath(m_pOnePic->szFileName, szName);
    ShowLoadedPicture(loaded);
}

void OnePicturePage::btnConvert2Click() {
    // Comes first because the snapshot below is taken from the settings this stores: the region
    // and the new size reach the conversion that way.
    if (!ExchangeOneOptions(m_pOnePic.get(), true)) return;
    if (!FitsPath(edtNewPic->text())) {
        ReportConversionFailed(window(), ConvertFailure::NameTooLong);
        return;
    }
    // One snapshot serves the folder question, the overwrite question and the conversion, so the
    // name the user agrees to is the name written, even if the settings change meanwhile.
    const ConvertSettings settings = SnapshotConvertSettings();
    // The output folder of the options, or the folder of a name typed with one.
    const QString szOutput = QString::fromStdString(OutputNameOf(*m_pOnePic, settings));
    // An empty output name skips this question, and ConfirmOverwrite lets it pass too;
    // ConvertPictureFailure then gives the result that is reported.
    if (!szOutput.isEmpty() && !MakeMissingOutputFolder(window(), QFileInfo(szOutput).path()))
        return;
    if (!ConfirmOverwrite(settings)) return;
    const ConvertFailure failure = ConvertPictureFailure(m_pOnePic.get(), true, settings);
    if (failure != ConvertFailure::None) {
        ReportConversionFailed(window(), failure);
        return;
    }
    // Noted after a success only. The pair of output and source lets the user change the region
    // and convert again without being asked about the same copy.
    m_lastCopy = WrittenCopy{OutputNameOf(*m_pOnePic, settings), m_pOnePic->szFileName};
    const MsgAnswer answer = AppDialogs().Message(
        window(),
        tr("Congratulations, picture conversion completed successfully. Do you want to view the "
           "converted picture?"),
        tr("Information"), MsgIcon::Information, MsgButtons::YesNo);
    if (answer == MsgAnswer::Yes) OpenConvertedPicture();
}

bool OnePicturePage::ConfirmOverwrite(const ConvertSettings& settings) {
    // Writing over the source itself is tested first, so it is asked about each time, even when
    // the last copy had the same name.
    if (OverwritesSource(*m_pOnePic, settings)) {
        const QString szText = tr("Are you sure to overwrite the existed picture: %1 ?")
                                   .arg(QString::fromUtf8(m_pOnePic->szFileName));
        const MsgAnswer answer = AppDialogs().Message(window(), szText, tr("Confirmation"),
                                                      MsgIcon::Question, MsgButtons::YesNoCancel);
        // No and Cancel both stop the conversion.
        return answer == MsgAnswer::Yes;
    }
    const std::string szOutput = OutputNameOf(*m_pOnePic, settings);
    // The copy this page just wrote of the same picture is replaced without asking again.
    const WrittenCopy copy{szOutput, m_pOnePic->szFileName};
    // No question is needed when there is no name, no file there, or the file is the last copy.
    // Another source or another output name makes the pair differ, and an existing file is then
    // asked about.
    if (szOutput.empty() || !FileExists(QString::fromStdString(szOutput)) || copy == m_lastCopy)
        return true;
    return ConfirmReplace(window(), szOutput);
}

void OnePicturePage::OpenConvertedPicture() {
    char szOutput[kOutputNameSize];
    if (!MakeOutputName(m_pOnePic.get(), szOutput)) return;
    // m_fnOpen starts as OpenWithShell and can be replaced; an empty one falls back to
    // OpenWithShell.
    if (m_fnOpen) {
        m_fnOpen(szOutput);
    } else {
        OpenWithShell(szOutput);
    }
}

void OnePicturePage::EnableRegionFields(bool bEnabled) {
    for (TsuiSpinEdit* pRegion : {edtConvLeft, edtConvTop, edtConvWidth, edtConvHeight}) {
        pRegion->setEnabled(bEnabled);
    }
}

PanelRect OnePicturePage::RegionOfFields() const {
    return RegionRect(edtConvLeft->value(), edtConvTop->value(), edtConvWidth->value(),
                      edtConvHeight->value());
}

void OnePicturePage::rbtnFullClick() {
    // The fields are disabled but keep their numbers, from which rbtnPartClick sets the frame
    // again.
    EnableRegionFields(false);
    if (m_pPicPanel == nullptr) return;
    m_pPicPanel->ShowSelection(false);
    m_pPicPanel->Redraw();
    // The proportions now come from the whole picture instead of the region, so the new height may
    // have to change.
    FollowProportions();
}

void OnePicturePage::rbtnPartClick() {
    EnableRegionFields(true);
    if (m_pPicPanel == nullptr) return;
    const PanelRect rc = RegionOfFields();
    m_pPicPanel->ShowSelection(true);
    m_pPicPanel->SetSelection(&rc, true);
    // Asks the panel for its frame instead of using rc, so the view follows what the panel really
    // holds.
    m_pPicPanel->ShowRect(m_pPicPanel->GetSelection());
    FollowProportions();
}

void OnePicturePage::edtConvLeftChange() {
    if (m_bWritingRegion) return;  // the fields follow the frame; the frame is already there
    // While the frame is hidden, a changed number stays in its field and nothing else follows.
    if (m_pPicPanel == nullptr || !m_pPicPanel->IsSelectionShown()) return;
    const int32_t nWidth = LeadingNumberOf(edtConvWidth);
    const int32_t nHeight = LeadingNumberOf(edtConvHeight);
    // A size of 0, as may occur halfway through typing, is no region: the frame stays where it was
    // until both sides are positive.
    if (nWidth <= 0 || nHeight <= 0) return;
    const PanelRect rc =
        RegionRect(LeadingNumberOf(edtConvLeft), LeadingNumberOf(edtConvTop), nWidth, nHeight);
    m_pPicPanel->SetSelection(&rc, true);
    m_pPicPanel->ShowRect(m_pPicPanel->GetSelection());
    FollowProportions();
}

void OnePicturePage::PanelSelectionChange(const PanelRect& rc) {
    if (!rbtnPart->isChecked()) return;  // a hidden frame is no region
    // The opposite way to edtConvLeftChange: the frame leads and the fields follow, with
    // m_bWritingRegion keeping the change from going back to the panel.
    ShowRegionInFields(rc);
    FollowProportions();
}

void OnePicturePage::PanelZoomChange() {
    const int32_t nPercent = ZoomPercent(m_pPicPanel->GetZoom());
    const QString szPercent = QString("%1 %").arg(nPercent);
    // At 50 percent this reads "Fit: 50 %" while the picture is fitted to the view, and "50 %"
    // otherwise.
    lblZoom->setText(m_pPicPanel->IsFit() ? tr("Fit: %1").arg(szPercent) : szPercent);
}

void OnePicturePage::chkKeepRatioClick() {
    AppSettings.OneKeepRatio = chkKeepRatio->isChecked();
    // Ticking the box adapts the new height at once; after unticking, FollowSide returns without a
    // change.
    FollowProportions();
}

void OnePicturePage::edtNewWidth2Change() {
    FollowSide(edtNewWidth2, edtNewHeight2, true);
}

void OnePicturePage::edtNewHeight2Change() {
    FollowSide(edtNewHeight2, edtNewWidth2, false);
}

// Sets the other side from the one just changed. bFromWidth says that pChanged is the width.
void OnePicturePage::FollowSide(TsuiSpinEdit* pChanged, TsuiSpinEdit* pOther, bool bFromWidth) {
    if (m_bFollowing || !chkKeepRatio->isChecked()) return;
    const int32_t nSide = ProportionalNewSide(LeadingNumberOf(pChanged), bFromWidth);
    // Zero means there are no proportions to follow; the other field keeps its number.
    if (nSide <= 0) return;
    // Setting the other field runs its own handler, which would come back and alter the number
    // being typed. With a picture of 1000 by 300, a width of 101 asks for a height of 30.3; from
    // that made whole, the width worked back is no longer 101.
    m_bFollowing = true;
    pOther->setText(QString::number(nSide));
    m_bFollowing = false;
}

// The width leads: when the region, the picture or the box changes, the height is worked out anew
// and the width stays.
void OnePicturePage::FollowProportions() {
    edtNewWidth2Change();
}

int32_t OnePicturePage::ProportionalNewSide(int32_t nSide, bool bFromWidth) const {
    const bool bPart = rbtnPart->isChecked();
    // The whole picture's sizes are in the record, so without one there is no ratio; a region
    // needs only its fields.
    if (!bPart && m_pOnePic == nullptr) return 0;
    const int32_t nWidth = bPart ? LeadingNumberOf(edtConvWidth) : m_pOnePic->nWidth;
    const int32_t nHeight = bPart ? LeadingNumberOf(edtConvHeight) : m_pOnePic->nHeight;
    // The sides are swapped for the way back: with a region of 400 by 200, a width of 100 gives a
    // height of 50, and a height of 50 gives a width of 100.
    return bFromWidth ? ProportionalSide(nSide, nWidth, nHeight)
                      : ProportionalSide(nSide, nHeight, nWidth);
}

void OnePicturePage::pPicResize() {
    // A resize can arrive before CreateMembers has made the panel, as the watch is set up in the
    // constructor. Create then takes the size pPic has by that time.
    if (m_pPicPanel == nullptr || m_pPicPanel->GetHwnd() == nullptr) return;
    m_pPicPanel->GetHwnd()->setGeometry(0, 0, pPic->width(), pPic->height());
}
