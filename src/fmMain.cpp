// The main window's lifecycle (creation of its members, close, destruction) and its commands.
#include "fmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>

#include "AppSettings.h"
#include "Dialogs.h"
#include "ImageBox.h"
#include "PageControl.h"
#include "PicPanel.h"
#include "WinUtil.h"
#include "about.h"
#include "option.h"

TfmMain* fmMain = nullptr;
bool g_bWorkerLeftRunning = false;

TfmMain::TfmMain(const std::string& szSettingsFile, QWidget* pParent)
    : QMainWindow(pParent), m_szSettingsFile(szSettingsFile), m_fnOpen(OpenWithShell) {
    BuildLayout();
    ConnectLayout();
    ConnectCommands();
    ConnectMultiplePage();
    ConnectOnePage();
    FormCreate();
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
    connect(btnMoreOption, &QPushButton::clicked, this, &TfmMain::btnMoreOptionClick);
    connect(mnuToolOption, &QAction::triggered, this, &TfmMain::btnMoreOptionClick);
    connect(btnMoreOption2, &QPushButton::clicked, this, &TfmMain::btnMoreOption2Click);
    connect(mnuViewMultiple, &QAction::triggered, this, &TfmMain::mnuViewMultipleClick);
    connect(ConvertOnePicture1, &QAction::triggered, this, &TfmMain::ConvertOnePicture1Click);
    connect(mnuHelpWeb, &QAction::triggered, this, &TfmMain::mnuHelpWebClick);
    connect(mnuHelpAbout, &QAction::triggered, this, &TfmMain::mnuHelpAboutClick);
}

void TfmMain::FormCreate() {
    CreateMembers();
    const PanelRect rcHost{0, 0, pPic->width(), pPic->height()};
    m_pPicPanel->Create(pPic, &rcHost);
    btnDel->setEnabled(false);
    btnSelAll->setEnabled(false);
    btnClear->setEnabled(false);
    ExchangeMoreOptions(false);
    ExchangeOneOptions(nullptr, false);
}

void TfmMain::CreateMembers() {
    if (m_szSettingsFile.empty()) {
        LoadSettings();
    } else {
        LoadSettingsFile(m_szSettingsFile.c_str());
    }
    m_pPicMgr = std::make_unique<PicFileMgr>();
    m_pOnePic = std::make_unique<PicFileInfo>();  // every byte zero
    m_pPicPanel = new PicPanel;
    m_bUpdatePreview = true;
    m_bConverting = false;
    const WorkerPoster poster = [this](std::function<void()> fn) { PostToWindow(std::move(fn)); };
    m_hLoadThread = std::make_unique<WorkerThread>(kLoaderRestartWait, poster);
    m_hConvertThread = std::make_unique<WorkerThread>(kBatchRestartWait, poster);
}

// Any thread: the call runs later on the user-interface thread, and not at all once the window
// is gone.
void TfmMain::PostToWindow(std::function<void()> fn) {
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void TfmMain::closeEvent(QCloseEvent* pEvent) {
    FormClose();
    pEvent->accept();
}

// The loader stops before its next picture; a batch run is asked to stop too, so that it
// finishes the picture it is writing and starts no other while the window goes away.
void TfmMain::FormClose() {
    if (m_hLoadThread) m_hLoadThread->RequestStop();
    if (m_hConvertThread) m_hConvertThread->RequestStop();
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
    bool bEnded = m_hLoadThread->WaitAndRelease(kFinalWait);
    bEnded = m_hConvertThread->WaitAndRelease(kFinalWait) && bEnded;
    if (!bEnded) g_bWorkerLeftRunning = true;
    m_hLoadThread.reset();
    m_hConvertThread.reset();
    m_pPicMgr.reset();
    m_pOnePic.reset();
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

void TfmMain::btnMoreOptionClick() {
    TfmOption option(this);
    option.ExchangeOptions(false);
    AppDialogs().ShowModal(option);
}

void TfmMain::btnMoreOption2Click() {
    btnMoreOptionClick();
}

void TfmMain::btnHelpClick() {
    m_fnOpen(m_addresses.szHelpPage.c_str());
}

void TfmMain::mnuHelpWebClick() {
    m_fnOpen(m_addresses.szWebPage.c_str());
}

void TfmMain::imgLogoClick() {
    mnuHelpWebClick();
}

void TfmMain::mnuHelpAboutClick() {
    TfmAbout about(this);
    AppDialogs().ShowModal(about);
}

void TfmMain::btnExitClick() {
    close();
}
