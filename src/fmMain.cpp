// The main window's lifecycle (creation of its members, close, destruction), its commands and
// the wiring between the shell and its pages.
#include "fmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "Artwork.h"
#include "BatchPage.h"
#include "Dialogs.h"
#include "ImageBox.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "Theme.h"
#include "WinUtil.h"
#include "about.h"
#include "option.h"
#include "settings/AppSettings.h"
#include "theme/ThemeChoice.h"
#include "window/LaunchRequest.h"
#include "window/ManualFinder.h"

TfmMain* fmMain = nullptr;
bool g_bWorkerLeftRunning = false;

namespace {

constexpr char kStoppingStatus[] =
    QT_TRANSLATE_NOOP("TfmMain", "Stopping after the current picture...");
constexpr char kNoOpener[] = QT_TRANSLATE_NOOP(
    "TfmMain", "No program to open the manual was found. Open it in a web browser:\n%1");
constexpr char kNoManual[] = QT_TRANSLATE_NOOP("TfmMain", "The manual is not installed.");
constexpr char kCloseDuringRun[] = QT_TRANSLATE_NOOP(
    "TfmMain", "Pictures are being converted. Stop after the pictures in progress and close?");

}  // namespace

TfmMain::TfmMain(const std::string& szSettingsFile, QWidget* pParent)
    : QMainWindow(pParent),
      m_szSettingsFile(szSettingsFile),
      m_fnOpen(OpenWithShell),
      m_manualFolders(ProgramManualFolders()) {
    BuildLayout();
    ConnectLayout();
    ConnectCommands();
    ConnectPages();
    FormCreate();
    WatchDesktopTheme(SessionDesktopPlaces());
    fmMain = this;
}

TfmMain::~TfmMain() {
    FormDestroy();
    if (fmMain == this) fmMain = nullptr;
}

void TfmMain::ConnectCommands() {
    connect(imgLogo, &TImage::clicked, this, &TfmMain::imgLogoClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfmMain::btnHelpClick);
    connect(mnuHelpContent, &QAction::triggered, this, &TfmMain::btnHelpClick);
    connect(btnExit, &QPushButton::clicked, this, &TfmMain::btnExitClick);
    connect(mnuFileExit, &QAction::triggered, this, &TfmMain::btnExitClick);
    connect(mnuToolOption, &QAction::triggered, this, &TfmMain::btnMoreOptionClick);
    connect(mnuViewMultiple, &QAction::triggered, this, &TfmMain::mnuViewMultipleClick);
    connect(ConvertOnePicture1, &QAction::triggered, this, &TfmMain::ConvertOnePicture1Click);
    connect(mnuHelpWeb, &QAction::triggered, this, &TfmMain::mnuHelpWebClick);
    connect(mnuHelpAbout, &QAction::triggered, this, &TfmMain::mnuHelpAboutClick);
    for (size_t n = 0; n < ThemeEntries().size(); ++n) {
        connect(ThemeEntries()[n], &QAction::triggered, this,
                [this, n] { ThemeClick(static_cast<int32_t>(n)); });
    }
}

// The File menu's add and watch entries share the batch page's handlers; the pages' "More Options
// ..." buttons and the list's double click reach the shell's commands; the batch run shows its
// progress on the status line.
void TfmMain::ConnectPages() {
    connect(mnuFileAddPic, &QAction::triggered, tMore, &BatchPage::btnAddPicClick);
    connect(mnuFileAddDir, &QAction::triggered, tMore, &BatchPage::btnAddDirClick);
    connect(mnuFileWatch, &QAction::triggered, tMore, &BatchPage::WatchFolderClick);
    connect(mnuFileStopWatch, &QAction::triggered, tMore, &BatchPage::StopWatchClick);
    connect(tMore, &BatchPage::watchStarted, this, [this] {
        mnuViewMultipleClick();  // the list the pictures arrive in
        mnuFileWatch->setEnabled(false);
        mnuFileStopWatch->setEnabled(true);
    });
    connect(tMore, &BatchPage::watchStatus, suiStatusBar1,
            [this](const QString& szText) { suiStatusBar1->showMessage(szText); });
    connect(tMore, &BatchPage::watchEnded, this, [this] {
        mnuFileWatch->setEnabled(true);
        mnuFileStopWatch->setEnabled(false);
        suiStatusBar1->clearMessage();
    });
    connect(tMore, &BatchPage::optionsRequested, this, &TfmMain::btnMoreOptionClick);
    connect(tOne, &OnePicturePage::optionsRequested, this, &TfmMain::btnMoreOption2Click);
    connect(tMore, &BatchPage::onePictureRequested, this, &TfmMain::ShowOnePic);
    connect(tMore, &BatchPage::batchStarted, this, [this] {
        pbConvert->setValue(0);
        pbConvert->show();
    });
    connect(tMore, &BatchPage::batchProgress, pbConvert, &QProgressBar::setValue);
    connect(tMore, &BatchPage::batchEnded, pbConvert, &QProgressBar::hide);
    connect(tMore, &BatchPage::stoppedForClose, this, &QWidget::close);
}

void TfmMain::SetShellOpener(ShellOpener fnOpen) {
    m_fnOpen = std::move(fnOpen);
    tOne->SetShellOpener(m_fnOpen);
}

// Settings first, as the pages fill themselves from them; then the catalogue and the preview
// panel, in that order, take their references on the image library.
void TfmMain::FormCreate() {
    if (m_szSettingsFile.empty()) {
        LoadSettings();
    } else {
        LoadSettingsFile(m_szSettingsFile.c_str());
    }
    ShowLanguageChoice();
    tMore->CreateMembers();
    tOne->CreateMembers();
}

void TfmMain::closeEvent(QCloseEvent* pEvent) {
    if (!FormClose()) {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
}

// A run in progress goes on unless the user agrees to stop it. The loader stops before its next
// picture, and a batch run after the pictures it is writing. While those are written the window
// stays, saying so on the status line; the page's stoppedForClose closes it again then. False
// while it has to stay.
bool TfmMain::FormClose() {
    if (tMore->RunInProgress() &&
        AppDialogs().Message(this, tr(kCloseDuringRun), tr("Confirm"), MsgIcon::Question,
                             MsgButtons::YesNo) != MsgAnswer::Yes) {
        return false;
    }
    if (!tMore->StopForClose()) return true;
    pbConvert->hide();  // it covers the status line
    suiStatusBar1->showMessage(tr(kStoppingStatus));
    return false;
}

void TfmMain::FormDestroy() {
    ReleaseMembers();
}

void TfmMain::ReleaseMembers() {
    if (m_szSettingsFile.empty()) {
        SaveSettings();
    } else {
        SaveSettingsFile(m_szSettingsFile.c_str());
    }
    if (!tMore->ReleaseMembers()) g_bWorkerLeftRunning = true;
    tOne->ReleaseMembers();
}

void TfmMain::mnuViewMultipleClick() {
    pcMain->setActivePage(tMore);
    mnuViewMultiple->setChecked(true);
    ConvertOnePicture1->setChecked(false);
}

void TfmMain::ConvertOnePicture1Click() {
    pcMain->setActivePage(tOne);
    mnuViewMultiple->setChecked(false);
    ConvertOnePicture1->setChecked(true);
}

void TfmMain::ShowOnePic(PicFileInfo* pInfo) {
    tOne->LoadOnePic(pInfo);
    pcMain->setActivePage(tOne);
}

void TfmMain::OpenFromOutside(const LaunchRequest& request) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (request.page == LaunchPage::OnePicture) {
        ConvertOnePicture1Click();
        if (!request.paths.empty()) tOne->OpenPicture(QString::fromStdString(request.paths[0]));
        return;
    }
    if (request.paths.empty()) return;  // a plain second start: the window, as it is
    QStringList paths;
    for (const std::string& path : request.paths) paths << QString::fromStdString(path);
    mnuViewMultipleClick();
    tMore->AddDroppedPaths(paths);
}

void TfmMain::btnMoreOptionClick() {
    TfmOption option(this);
    option.ExchangeOptions(false);
    AppDialogs().ShowModal(option);
    tMore->SettingsChanged();  // the folder, format, pattern or tree may have changed
}

void TfmMain::btnMoreOption2Click() {
    btnMoreOptionClick();
}

void TfmMain::SetManualFolders(std::vector<std::string> folders) {
    m_manualFolders = std::move(folders);
}

// The local manual when it is installed or built, else the online help if any; without a
// program to open it, where it is.
void TfmMain::btnHelpClick() {
    const std::string szManual = FindManual(m_manualFolders);
    const std::string& szTarget = szManual.empty() ? m_addresses.szHelpPage : szManual;
    if (szTarget.empty()) {
        AppDialogs().Message(this, tr(kNoManual), tr("Help"), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    if (m_fnOpen(szTarget.c_str())) return;
    AppDialogs().Message(this, tr(kNoOpener).arg(QString::fromStdString(szTarget)), tr("Help"),
                         MsgIcon::Information, MsgButtons::Ok);
}

// Without a web page of the program's, its manual is what there is to show.
void TfmMain::mnuHelpWebClick() {
    if (m_addresses.szWebPage.empty()) {
        btnHelpClick();
        return;
    }
    m_fnOpen(m_addresses.szWebPage.c_str());
}

void TfmMain::imgLogoClick() {
    mnuHelpWebClick();
}

void TfmMain::mnuHelpAboutClick() {
    TfmAbout about(this);
    AppDialogs().ShowModal(about);
}

void TfmMain::ThemeClick(int32_t nTheme) {
    AppSettings.Theme = static_cast<int32_t>(ToThemeChoice(nTheme));
    ApplyTheme();
}

void TfmMain::WatchDesktopTheme(DesktopPlaces places) {
    delete m_pDesktopTheme;
    m_pDesktopTheme = new DesktopTheme(std::move(places), this);
    connect(m_pDesktopTheme, &DesktopTheme::changed, this, &TfmMain::ApplyTheme);
    ApplyTheme();
}

void TfmMain::ApplyTheme() {
    const ThemeChoice choice = ToThemeChoice(AppSettings.Theme);
    ThemeEntries()[static_cast<size_t>(choice)]->setChecked(true);
    ShowDarkTheme(ShowsDark(choice, m_pDesktopTheme->Scheme()));
    imgLogo->setArtwork(DrawThemedLogo);  // drawn again in the theme's inks
}

void TfmMain::btnExitClick() {
    close();
}
