// The main window, the shell around the two pages: menus, top panel, page control, status line
// with the batch progress, its lifecycle and commands (fmMain.cpp) and its layout
// (fmMainLayout.cpp). The pages are widgets of their own: BatchPage ("Convert Multiple
// Pictures") and OnePicturePage ("Convert One Picture").
#pragma once

#include <QMainWindow>
#include <array>
#include <string>
#include <vector>

#include "DesktopTheme.h"
#include "ShellOpener.h"

class QAction;
class QFrame;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class BatchPage;
class OnePicturePage;
class TImage;
class TsuiPageControl;
struct LaunchRequest;
struct PicFileInfo;

// The two web addresses the Help menu and the logo open; empty while the project has no pages
// on the web: the installed manual stands in for both.
struct ShellAddresses {
    std::string szWebPage;
    std::string szHelpPage;
};

class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    // szSettingsFile: the settings file to load and save; empty for the program's own
    // "vistrel.ini". Runs FormCreate.
    explicit TfmMain(const std::string& szSettingsFile = {}, QWidget* pParent = nullptr);
    // Runs FormDestroy.
    ~TfmMain() override;

    // Opens the help and web pages, and the one-picture page's converted picture.
    void SetShellOpener(ShellOpener fnOpen);
    // Where Help looks for the local manual (ProgramManualFolders until set); with none holding
    // it, Help opens the online help page, if there is one.
    void SetManualFolders(std::vector<std::string> folders);
    const ShellAddresses& Addresses() const { return m_addresses; }
    void SetAddresses(ShellAddresses addresses) { m_addresses = std::move(addresses); }

    // Main menu
    QMenu* mnuFile;
    QAction* mnuFileAddPic;
    QAction* mnuFileAddDir;
    QAction* mnuFileWatch;
    QAction* mnuFileStopWatch;
    QAction* mnuFileExit;
    QMenu* mnuView;
    QAction* mnuViewMultiple;
    QAction* ConvertOnePicture1;
    QMenu* mnuViewTheme;
    QAction* mnuThemeDesktop;
    QAction* mnuThemeLight;
    QAction* mnuThemeDark;
    QMenu* mnuViewLanguage;  // "System language", then each translation (fmMainLanguage.cpp)
    QMenu* mnuTools;
    QAction* mnuToolOption;
    QMenu* mnuHelp;
    QAction* mnuHelpContent;
    QAction* mnuHelpWeb;
    QAction* mnuHelpAbout;

    // Top panel, page control, status line
    QFrame* pTop;
    TImage* imgLogo;
    QPushButton* btnHelp;
    QPushButton* btnExit;
    TsuiPageControl* pcMain;
    BatchPage* tMore;
    OnePicturePage* tOne;
    QStatusBar* suiStatusBar1;
    QProgressBar* pbConvert;

    // Commands
    void imgLogoClick();
    void btnHelpClick();
    void btnExitClick();
    void btnMoreOptionClick();
    void btnMoreOption2Click();
    void mnuViewMultipleClick();
    void ConvertOnePicture1Click();
    void mnuHelpWebClick();
    void mnuHelpAboutClick();
    // Stores the Theme setting (a ThemeChoice value) and shows it.
    void ThemeClick(int32_t nTheme);

    // Listens to the desktop's choice of light or dark at places (SessionDesktopPlaces until
    // set) and shows the theme it makes.
    void WatchDesktopTheme(DesktopPlaces places);
    const DesktopTheme& Desktop() const { return *m_pDesktopTheme; }

    // Layout
    void pTopResize();
    void suiStatusBar1Resize();

    // What the program was started with, or a later start handed over: pictures and folders
    // for the batch list, shown on its page, or the one-picture page with the picture if one is
    // given. The window comes forward; without paths for the batch list nothing else changes.
    void OpenFromOutside(const LaunchRequest& request);

    // Copies *pInfo into the one-picture page's own record, shows it and brings the page
    // forward (a list row's double click).
    void ShowOnePic(PicFileInfo* pInfo);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void BuildLayout();
    void BuildMenu();
    void BuildTopPanel(QWidget* pBody);
    void BuildThemeMenu();
    // The theme entries in the order of the Theme setting's values.
    std::array<QAction*, 3> ThemeEntries() const {
        return {mnuThemeDesktop, mnuThemeLight, mnuThemeDark};
    }
    // Light or dark, as the Theme setting and the desktop make it; the logo is drawn for it.
    void ApplyTheme();
    void BuildLanguageMenu();
    // Checks the entry of the setting Language.
    void ShowLanguageChoice();
    // Stores the entry's language; it is used from the next start, as the message says.
    void LanguageChosen(QAction* pEntry);
    void ConnectCommands();
    void ConnectPages();
    void ConnectLayout();

    void FormCreate();
    bool FormClose();
    void FormDestroy();
    void ReleaseMembers();

    std::string m_szSettingsFile;
    ShellAddresses m_addresses;
    ShellOpener m_fnOpen;
    std::vector<std::string> m_manualFolders;
    DesktopTheme* m_pDesktopTheme = nullptr;
};

// The program's one main window, while it exists.
extern TfmMain* fmMain;

// Set when the main window's destruction had to leave a worker running: the process must then
// end at once, before anything that worker may still reach is torn down.
extern bool g_bWorkerLeftRunning;
