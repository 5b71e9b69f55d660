// The shell's controls at their design places (the pages place their own), and the rules that
// keep them in place when the window is resized.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "Artwork.h"
#include "BatchPage.h"
#include "ImageBox.h"
#include "NamedControls.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "ResizeWatch.h"
#include "Skins.h"
#include "Theme.h"
#include "fmMain.h"
#include "window/MainLayout.h"

namespace {

// The heights add up to 22 + 91 + 602 + 19 = 734, so the window first asks for 1018 x 734.
constexpr int kDesignWidth = 1018;
constexpr int kMenuHeight = 22;
constexpr int kTopHeight = 91;
constexpr int kPagesHeight = 602;
constexpr int kStatusHeight = 19;

QAction* MakeEntry(QMenu* pMenu, const char* pszName, const QString& szCaption) {
    return Named(pMenu->addAction(szCaption), pszName);
}

QMenu* MakeMenu(QMenuBar* pBar, const char* pszName, const QString& szCaption) {
    return Named(pBar->addMenu(szCaption), pszName);
}

void AddSeparator(QMenu* pMenu, const char* pszName) {
    Named(pMenu->addSeparator(), pszName);
}

}  // namespace

// Has to run before the rest of the constructor: the control pointers have no initial values, and
// the connecting methods and FormCreate use them at once.
void TfmMain::BuildLayout() {
    setWindowTitle(tr("Vistrel Converter - Convert Your Pictures Smartly"));
    ApplySkin(this, Skin::BlueGlass);
    BuildMenu();

    auto* pBody = Named(new QWidget(this), "suiForm1");
    auto* pColumn = new QVBoxLayout(pBody);
    // Without margins or spacing the fixed heights of the top panel and the status line leave the
    // pages exactly their design height.
    pColumn->setContentsMargins(0, 0, 0, 0);
    pColumn->setSpacing(0);
    setCentralWidget(pBody);

    BuildTopPanel(pBody);
    pColumn->addWidget(pTop);

    pcMain = Named(new TsuiPageControl(pBody), "pcMain");
    pcMain->setLeftMargin(10);
    pcMain->setAutoFillBackground(true);
    // The type selector keeps the background to the page control itself; a bare declaration would
    // cascade to the controls on its pages.
    const QString szFace("TsuiPageControl { background: %1; }");
    SetThemedStyleSheet(pcMain, szFace.arg(FaceColour(false).name()),
                        szFace.arg(FaceColour(true).name()));
    // The only stretch in the column: a window 100 pixels taller gives all 100 to the pages, 602
    // becoming 702.
    pColumn->addWidget(pcMain, 1);
    tMore = new BatchPage;
    pcMain->addPage(tMore, tr("Convert Multiple Pictures"));
    tOne = new OnePicturePage;
    pcMain->addPage(tOne, tr("Convert One Picture"));
    // A plain start stays on this page; pictures for the batch list bring the other one forward in
    // OpenFromOutside.
    pcMain->setActivePage(tOne);

    suiStatusBar1 = Named(new QStatusBar(pBody), "suiStatusBar1");
    suiStatusBar1->setSizeGripEnabled(false);
    suiStatusBar1->setFixedHeight(kStatusHeight);
    pColumn->addWidget(suiStatusBar1);
    // A plain child of the status line, not added with addWidget, so it lies over the message text
    // and no layout places it; suiStatusBar1Resize does.
    pbConvert = Named(new QProgressBar(suiStatusBar1), "pbConvert");
    pbConvert->setRange(0, 100);
    pbConvert->setTextVisible(true);
    pbConvert->setGeometry(0, 5, kDesignWidth - 2, 12);
    pbConvert->hide();
    ApplySkin(pbConvert, Skin::WinXP);

    setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    resize(kDesignWidth, kMenuHeight + kTopHeight + kPagesHeight + kStatusHeight);
    // Needs the size set just above. On a free area of 1920 x 1080 at the origin the centres are
    // (959, 539) and (508, 366), so the corner goes to (451, 173). Without a screen the position
    // is left alone.
    if (const QScreen* pScreen = screen()) {
        move(pScreen->availableGeometry().center() - rect().center());
    }
}

void TfmMain::BuildMenu() {
    QMenuBar* pBar = menuBar();
    pBar->setObjectName("suiMainMenu1");
    pBar->setFixedHeight(kMenuHeight);

    mnuFile = MakeMenu(pBar, "mnuFile", tr("&File"));
    mnuFileAddPic = MakeEntry(mnuFile, "mnuFileAddPic", tr("Add &Pictures"));
    mnuFileAddDir = MakeEntry(mnuFile, "mnuFileAddDir", tr("Add &Directory"));
    mnuFileWatch = MakeEntry(mnuFile, "mnuFileWatch", tr("&Watch Folder..."));
    mnuFileStopWatch = MakeEntry(mnuFile, "mnuFileStopWatch", tr("&Stop Watching"));
    // Disabled until a watch runs; ConnectPages swaps this entry and mnuFileWatch as watches start
    // and end.
    mnuFileStopWatch->setEnabled(false);
    AddSeparator(mnuFile, "N1");
    mnuFileExit = MakeEntry(mnuFile, "mnuFileExit", tr("E&xit"));

    mnuView = MakeMenu(pBar, "mnuView", tr("&View"));
    mnuViewMultiple = MakeEntry(mnuView, "mnuViewMultiple", tr("Convert &Multiple Pictures"));
    ConvertOnePicture1 = MakeEntry(mnuView, "ConvertOnePicture1", tr("Convert &One Picture"));
    // These two share no action group. Choosing a checked entry would clear its mark, so the click
    // handlers set both marks themselves.
    mnuViewMultiple->setCheckable(true);
    ConvertOnePicture1->setCheckable(true);
    AddSeparator(mnuView, "N2");
    BuildThemeMenu();
    BuildLanguageMenu();

    mnuTools = MakeMenu(pBar, "mnuTools", tr("&Tools"));
    mnuToolOption = MakeEntry(mnuTools, "mnuToolOption", tr("&Options ..."));

    mnuHelp = MakeMenu(pBar, "mnuHelp", tr("&Help"));
    mnuHelpContent = MakeEntry(mnuHelp, "mnuHelpContent", tr("&Content ..."));
    mnuHelpWeb = MakeEntry(mnuHelp, "mnuHelpWeb", tr("Vistrel on the &Web"));
    AddSeparator(mnuHelp, "N3");
    mnuHelpAbout = MakeEntry(mnuHelp, "mnuHelpAbout", tr("&About Vistrel"));
}

// Three choices, one of them checked: the desktop's, light, dark (in the order of the Theme
// setting's values).
void TfmMain::BuildThemeMenu() {
    mnuViewTheme = Named(mnuView->addMenu(tr("&Theme")), "mnuViewTheme");
    Named(mnuViewTheme->menuAction(), "mnuViewTheme");
    // The group is exclusive by default, so checking one entry in ApplyTheme clears the other two.
    auto* pGroup = new QActionGroup(mnuViewTheme);
    mnuThemeDesktop = MakeEntry(mnuViewTheme, "mnuThemeDesktop", tr("&Follow the Desktop"));
    mnuThemeLight = MakeEntry(mnuViewTheme, "mnuThemeLight", tr("&Light"));
    mnuThemeDark = MakeEntry(mnuViewTheme, "mnuThemeDark", tr("&Dark"));
    // ThemeEntries reads the three members, so all of them must have been made by now.
    for (QAction* pEntry : ThemeEntries()) {
        pEntry->setCheckable(true);
        pGroup->addAction(pEntry);
    }
}

void TfmMain::BuildTopPanel(QWidget* pBody) {
    pTop = Named(new QFrame(pBody), "pTop");
    pTop->setFixedHeight(kTopHeight);
    ApplySkin(pTop, Skin::MacOS);

    imgLogo = Named(new TImage(pTop), "imgLogo");
    imgLogo->setGeometry(4, 33, 485, 51);
    imgLogo->setArtwork(DrawThemedLogo);
    imgLogo->setCursor(Qt::PointingHandCursor);

    // Only the top, 45, and the size last: pTopResize moves both buttons sideways to suit the
    // panel's width.
    btnHelp = MakeButton(pTop, "btnHelp", tr("Help"), QRect(760, 45, 80, 27), true);
    btnExit = MakeButton(pTop, "btnExit", tr("Exit"), QRect(892, 45, 80, 27), true);
}

// Takes the controls BuildLayout made, so it can only follow it.
void TfmMain::ConnectLayout() {
    OnResize(pTop, [this] { pTopResize(); });
    OnResize(suiStatusBar1, [this] { suiStatusBar1Resize(); });
}

// A window manager keeps the window at its minimum size itself; a size set from outside without
// one is refused here by going back to the last accepted size.
void TfmMain::resizeEvent(QResizeEvent* pEvent) {
    QMainWindow::resizeEvent(pEvent);
    const QSize size = pEvent->size();
    if (CanResizeWindow(size.width(), size.height())) return;
    // The first resize event has no valid old size, and an old size may itself be too small;
    // either way the code falls through to the minimum.
    const QSize previous = pEvent->oldSize();
    if (previous.isValid() && CanResizeWindow(previous.width(), previous.height())) {
        resize(previous);
    } else {
        // Raises only the side that is too short: a window too narrow but tall enough keeps its
        // height.
        resize(size.expandedTo(minimumSize()));
    }
}

void TfmMain::pTopResize() {
    const TopButtons buttons = PlaceTopButtons(pTop->width(), imgLogo->width());
    btnExit->move(buttons.nExitLeft, btnExit->y());
    btnHelp->move(buttons.nHelpLeft, btnHelp->y());
}

// The bar fills the whole status line, which is why FormClose hides it before showing a message
// there.
void TfmMain::suiStatusBar1Resize() {
    pbConvert->setGeometry(suiStatusBar1->rect());
}
