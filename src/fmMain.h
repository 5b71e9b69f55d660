// The main window: its controls (built in fmMainLayout.cpp), its lifecycle and commands
// (fmMain.cpp), the picture list and batch run (fmMainList.cpp, fmMainBatch.cpp) and the
// one-picture page (fmMainOnePic.cpp).
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "BatchRun.h"
#include "InfoLoader.h"
#include "PicFileMgr.h"
#include "WorkerThread.h"

class QAction;
class QFrame;
class QLabel;
class QGroupBox;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class PicPanel;
class TImage;
class TsuiEdit;
class TsuiPageControl;
class TsuiRadioButton;
class TsuiSpinEdit;

// Opens a file or web address with the desktop (OpenWithShell, replaced in tests).
using ShellOpener = std::function<bool(const char*)>;

// The two web addresses the Help menu and the logo open.
struct ShellAddresses {
    std::string szWebPage = "https://vistrel.example.com/";
    std::string szHelpPage = "https://vistrel.example.com/help/";
};

class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    // szSettingsFile: the settings file to load and save; empty for the program's own
    // "vistrel.ini". Runs FormCreate.
    explicit TfmMain(const std::string& szSettingsFile = {}, QWidget* pParent = nullptr);
    // Runs FormDestroy.
    ~TfmMain() override;

    void SetShellOpener(ShellOpener fnOpen) { m_fnOpen = std::move(fnOpen); }
    const ShellAddresses& Addresses() const { return m_addresses; }

    // Main menu
    QMenu* mnuFile;
    QAction* mnuFileAddPic;
    QAction* mnuFileAddDir;
    QAction* mnuFileExit;
    QMenu* mnuView;
    QAction* mnuViewMultiple;
    QAction* ConvertOnePicture1;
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
    QWidget* tMore;
    QWidget* tOne;
    QStatusBar* suiStatusBar1;
    QProgressBar* pbConvert;

    // Page "Convert Multiple Pictures"
    QPushButton* btnAddPic;
    QPushButton* btnAddDir;
    QPushButton* btnDel;
    QTreeWidget* lvPic;
    QPushButton* btnSelAll;
    QPushButton* btnClear;
    QGroupBox* grpPreview;
    TImage* imgPreview;
    QGroupBox* grpConvMore;
    QLabel* Label1;
    TsuiSpinEdit* edtWidth;
    QLabel* Label2;
    TsuiSpinEdit* edtHeight;
    QLabel* Label3;
    TsuiEdit* edtText;
    QPushButton* btnMoreOption;
    QPushButton* btnConvert;

    // Page "Convert One Picture"
    QLabel* Label4;
    TsuiEdit* edtPicName;
    QPushButton* btnBrowse;
    QPushButton* btnRefresh;
    QFrame* pPic;
    QGroupBox* grpConvRgn;
    TsuiRadioButton* rbtnFull;
    TsuiRadioButton* rbtnPart;
    QLabel* Label5;
    TsuiSpinEdit* edtConvLeft;
    QLabel* Label6;
    TsuiSpinEdit* edtConvTop;
    QLabel* Label7;
    TsuiSpinEdit* edtConvWidth;
    QLabel* Label8;
    TsuiSpinEdit* edtConvHeight;
    QGroupBox* grpConvOne;
    QLabel* Label9;
    TsuiSpinEdit* edtNewWidth2;
    QLabel* Label10;
    TsuiSpinEdit* edtNewHeight2;
    QLabel* Label11;
    TsuiEdit* edtNewPic;
    QPushButton* btnMoreOption2;
    QPushButton* btnConvert2;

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

    // Layout
    void pTopResize();
    void tMoreResize();
    void tOneResize();
    void suiStatusBar1Resize();

    // Convert Multiple Pictures page: list, loader, batch run
    // Connects the page's controls and the File menu's add entries to their handlers; called
    // once the controls exist, before FormCreate.
    void ConnectMultiplePage();
    bool ExchangeMoreOptions(bool bSave);
    void btnAddPicClick();
    void btnAddDirClick();
    void btnDelClick();
    void btnSelAllClick();
    void btnClearClick();
    void lvPicChange();
    void lvPicDblClick();
    void btnConvertClick();
    void edtTextExit();
    // Appends rows for the records the list does not show yet, selects the first new one and
    // restarts the information loader.
    void RefreshPicList();
    void AddPicListItem(PicFileInfo* pInfo);
    // Rewrites the size cells of row nItem from its record.
    void UpdatePicListItem(int nItem);
    bool RemovePicture(PicFileInfo* pInfo);
    // Draws the selected row's picture into imgPreview.
    void ShowPreview();
    void StartLoadThread();
    void StartConvertThread();

    // The list's rows as the workers see them, in the list's order.
    PicRowList m_rows;
    // Converts one picture of a batch run; tests may wrap the real conversion.
    ConvertListPictureFn m_fnConvertListPicture = ConvertListPicture;

private:
    void lvPicItemChanged(QTreeWidgetItem* pItem, int nColumn);
    void AddDroppedPaths(const QStringList& paths);
    void ApplyPicSizes(const PicRowPtr& row, const PicSizes& sizes);
    void ShowBatchProgress(int nPosition);
    void EndBatchRun(int nConverted);

public:
    // End of the Convert Multiple Pictures page block

    // Convert One Picture page
    // Connects the page's controls to their handlers; called once the controls exist, before
    // FormCreate.
    void ConnectOnePage();
    // bSave false fills the page from pInfo (may be null) and AppSettings; true stores the
    // region and new size into AppSettings and the new name into pInfo, reporting the first
    // problem and returning false.
    bool ExchangeOneOptions(PicFileInfo* pInfo, bool bSave);
    // Sets the field's maximum, lowering its value to it first.
    void SetSpinMax(TsuiSpinEdit* pEdit, int nMax);
    // Copies *pInfo into the page's own record, shows it and brings the page forward.
    void ShowOnePic(PicFileInfo* pInfo);
    void btnBrowseClick();
    void btnRefreshClick();
    void btnConvert2Click();
    void rbtnFullClick();
    void rbtnPartClick();
    void edtConvLeftChange();
    void pPicResize();

private:
    // Opens the file the last one-picture conversion wrote.
    void OpenConvertedPicture();

public:
    // End of the Convert One Picture page block

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void BuildLayout();
    void BuildMenu();
    void BuildTopPanel(QWidget* pBody);
    void BuildMultiplePage();
    void BuildOnePage();
    void ConnectCommands();
    void ConnectLayout();

    void FormCreate();
    void FormClose();
    void FormDestroy();
    void CreateMembers();
    void ReleaseMembers();
    void PostToWindow(std::function<void()> fn);

    std::string m_szSettingsFile;
    ShellAddresses m_addresses;
    ShellOpener m_fnOpen;

public:
    // Members, shared with the pages' handlers
    std::unique_ptr<PicFileMgr> m_pPicMgr;
    std::unique_ptr<PicFileInfo> m_pOnePic;
    PicPanel* m_pPicPanel = nullptr;  // belongs to its window once that exists
    bool m_bUpdatePreview = true;
    bool m_bConverting = false;
    std::unique_ptr<WorkerThread> m_hLoadThread;     // its stop request is m_bStopLoad's
    std::unique_ptr<WorkerThread> m_hConvertThread;  // its stop request is m_bStopConvert's
};

// The program's one main window, while it exists.
extern TfmMain* fmMain;

// Set when the main window's destruction had to leave a worker running: the process must then
// end at once, before anything that worker may still reach is torn down.
extern bool g_bWorkerLeftRunning;
