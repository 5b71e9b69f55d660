// The main window's controls at their design places, and the rules that keep them in place
// when the window is resized.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Artwork.h"
#include "Edit.h"
#include "ImageBox.h"
#include "MainLayout.h"
#include "PageControl.h"
#include "RadioButton.h"
#include "ResizeWatch.h"
#include "Skins.h"
#include "SpinEdit.h"
#include "fmMain.h"

namespace {

constexpr int kDesignWidth = 1018;
constexpr int kMenuHeight = 22;
constexpr int kTopHeight = 91;
constexpr int kPagesHeight = 602;
constexpr int kStatusHeight = 19;
constexpr QColor kFaceColour{231, 231, 231};
constexpr QColor kPicHostColour{192, 220, 192};

template <typename T>
T* Named(T* pWidget, const char* pszName) {
    pWidget->setObjectName(pszName);
    return pWidget;
}

QPushButton* MakeButton(QWidget* pParent, const char* pszName, const QString& szCaption,
                        const QRect& geometry, bool bBold = false) {
    auto* pButton = Named(new QPushButton(szCaption, pParent), pszName);
    pButton->setGeometry(geometry);
    if (bBold) SetBoldCaption(pButton);
    return pButton;
}

// The bold blue caption of the two conversion buttons.
QPushButton* MakeConvertButton(QWidget* pParent, const char* pszName, const QString& szCaption,
                               const QRect& geometry) {
    QPushButton* pButton = MakeButton(pParent, pszName, szCaption, geometry);
    SetBoldCaption(pButton, true);
    return pButton;
}

QLabel* MakeLabel(QWidget* pParent, const char* pszName, const QString& szCaption, int x, int y) {
    auto* pLabel = Named(new QLabel(szCaption, pParent), pszName);
    pLabel->move(x, y);
    pLabel->adjustSize();
    return pLabel;
}

TsuiSpinEdit* MakeSpin(QWidget* pParent, const char* pszName, const QRect& geometry,
                       int nValue = 0) {
    auto* pSpin = Named(new TsuiSpinEdit(pParent), pszName);
    pSpin->setGeometry(geometry);
    pSpin->setValue(nValue);
    return pSpin;
}

TsuiEdit* MakeEdit(QWidget* pParent, const char* pszName, const QRect& geometry) {
    auto* pEdit = Named(new TsuiEdit(pParent), pszName);
    pEdit->setGeometry(geometry);
    return pEdit;
}

QGroupBox* MakeGroup(QWidget* pParent, const char* pszName, const QString& szCaption,
                     const QRect& geometry) {
    auto* pGroup = Named(new QGroupBox(szCaption, pParent), pszName);
    pGroup->setGeometry(geometry);
    return pGroup;
}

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

void TfmMain::BuildLayout() {
    setWindowTitle("Vistrel Converter - Convert Your Pictures Smartly");
    ApplySkin(this, Skin::BlueGlass);
    BuildMenu();

    auto* pBody = Named(new QWidget(this), "suiForm1");
    auto* pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(0, 0, 0, 0);
    pColumn->setSpacing(0);
    setCentralWidget(pBody);

    BuildTopPanel(pBody);
    pColumn->addWidget(pTop);

    pcMain = Named(new TsuiPageControl(pBody), "pcMain");
    pcMain->setLeftMargin(10);
    pcMain->setAutoFillBackground(true);
    QPalette palette = pcMain->palette();
    palette.setColor(QPalette::Window, kFaceColour);
    pcMain->setPalette(palette);
    pColumn->addWidget(pcMain, 1);
    BuildMultiplePage();
    BuildOnePage();
    pcMain->setActivePage(tOne);

    suiStatusBar1 = Named(new QStatusBar(pBody), "suiStatusBar1");
    suiStatusBar1->setSizeGripEnabled(false);
    suiStatusBar1->setFixedHeight(kStatusHeight);
    pColumn->addWidget(suiStatusBar1);
    pbConvert = Named(new QProgressBar(suiStatusBar1), "pbConvert");
    pbConvert->setRange(0, 100);
    pbConvert->setTextVisible(true);
    pbConvert->setGeometry(0, 5, kDesignWidth - 2, 12);
    pbConvert->hide();
    ApplySkin(pbConvert, Skin::WinXP);

    setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    resize(kDesignWidth, kMenuHeight + kTopHeight + kPagesHeight + kStatusHeight);
    if (const QScreen* pScreen = screen()) {
        move(pScreen->availableGeometry().center() - rect().center());
    }
}

void TfmMain::BuildMenu() {
    QMenuBar* pBar = menuBar();
    pBar->setObjectName("suiMainMenu1");
    pBar->setFixedHeight(kMenuHeight);

    mnuFile = MakeMenu(pBar, "mnuFile", "&File");
    mnuFileAddPic = MakeEntry(mnuFile, "mnuFileAddPic", "Add &Pictures");
    mnuFileAddDir = MakeEntry(mnuFile, "mnuFileAddDir", "Add &Directory");
    AddSeparator(mnuFile, "N1");
    mnuFileExit = MakeEntry(mnuFile, "mnuFileExit", "E&xit");

    mnuView = MakeMenu(pBar, "mnuView", "&View");
    mnuViewMultiple = MakeEntry(mnuView, "mnuViewMultiple", "Convert &Multiple Pictures");
    ConvertOnePicture1 = MakeEntry(mnuView, "ConvertOnePicture1", "Convert &One Picture");
    mnuViewMultiple->setCheckable(true);
    ConvertOnePicture1->setCheckable(true);

    mnuTools = MakeMenu(pBar, "mnuTools", "&Tools");
    mnuToolOption = MakeEntry(mnuTools, "mnuToolOption", "&Options ...");

    mnuHelp = MakeMenu(pBar, "mnuHelp", "&Help");
    mnuHelpContent = MakeEntry(mnuHelp, "mnuHelpContent", "&Content ...");
    mnuHelpWeb = MakeEntry(mnuHelp, "mnuHelpWeb", "Vistrel on the &Web");
    AddSeparator(mnuHelp, "N3");
    mnuHelpAbout = MakeEntry(mnuHelp, "mnuHelpAbout", "&About Vistrel");
}

void TfmMain::BuildTopPanel(QWidget* pBody) {
    pTop = Named(new QFrame(pBody), "pTop");
    pTop->setFixedHeight(kTopHeight);
    ApplySkin(pTop, Skin::MacOS);

    imgLogo = Named(new TImage(pTop), "imgLogo");
    imgLogo->setGeometry(4, 33, 485, 51);
    imgLogo->setPicture(DrawLogo(imgLogo->size()));
    imgLogo->setCursor(Qt::PointingHandCursor);

    btnHelp = MakeButton(pTop, "btnHelp", "Help", QRect(760, 45, 80, 27), true);
    btnExit = MakeButton(pTop, "btnExit", "Exit", QRect(892, 45, 80, 27), true);
}

void TfmMain::BuildMultiplePage() {
    tMore = Named(new QWidget, "tMore");
    pcMain->addPage(tMore, "Convert Multiple Pictures");

    btnAddPic = MakeButton(tMore, "btnAddPic", "&Add Pictures", QRect(20, 10, 100, 27));
    btnAddDir = MakeButton(tMore, "btnAddDir", "Add &Directory", QRect(140, 11, 100, 27));
    btnDel = MakeButton(tMore, "btnDel", "&Remove Selected", QRect(260, 11, 120, 27));

    lvPic = Named(new QTreeWidget(tMore), "lvPic");
    lvPic->setGeometry(20, 50, 709, 489);
    lvPic->setColumnCount(4);
    lvPic->setHeaderLabels({"Picture File Name", "Width", "Height", "File Size"});
    for (const auto& [nColumn, nWidth] : {std::pair{0, 300}, {1, 60}, {2, 60}, {3, 80}}) {
        lvPic->setColumnWidth(nColumn, nWidth);
    }
    lvPic->setRootIsDecorated(false);
    lvPic->setItemsExpandable(false);
    lvPic->setUniformRowHeights(true);
    lvPic->setAllColumnsShowFocus(true);
    lvPic->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvPic->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPic->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPic->header()->setStretchLastSection(false);
    lvPic->header()->setSectionsMovable(false);

    btnSelAll = MakeButton(tMore, "btnSelAll", "&Select All", QRect(20, 554, 100, 27));
    btnClear = MakeButton(tMore, "btnClear", "Clea&r Selections", QRect(140, 554, 100, 27));

    grpPreview = MakeGroup(tMore, "grpPreview", " Picture Preview ", QRect(752, 50, 205, 160));
    imgPreview = Named(new TImage(grpPreview), "imgPreview");
    imgPreview->setGeometry(23, 25, 160, 120);
    imgPreview->setStretch(true);

    grpConvMore =
        MakeGroup(tMore, "grpConvMore", " Conversion Options ", QRect(752, 241, 205, 160));
    Label1 = MakeLabel(grpConvMore, "Label1", "Width:", 15, 30);
    edtWidth = MakeSpin(grpConvMore, "edtWidth", QRect(50, 27, 46, 19));
    Label2 = MakeLabel(grpConvMore, "Label2", "Height:", 106, 29);
    edtHeight = MakeSpin(grpConvMore, "edtHeight", QRect(145, 26, 46, 19));
    Label3 = MakeLabel(grpConvMore, "Label3", "Append Text to New Picture Name:", 16, 61);
    edtText = MakeEdit(grpConvMore, "edtText", QRect(22, 87, 156, 19));
    btnMoreOption =
        MakeButton(grpConvMore, "btnMoreOption", "More Options ...", QRect(44, 114, 120, 27));

    btnConvert = MakeConvertButton(tMore, "btnConvert", "&Convert Now!", QRect(777, 510, 160, 27));
}

void TfmMain::BuildOnePage() {
    tOne = Named(new QWidget, "tOne");
    pcMain->addPage(tOne, "Convert One Picture");

    Label4 = MakeLabel(tOne, "Label4", "Picture File:", 21, 19);
    edtPicName = MakeEdit(tOne, "edtPicName", QRect(88, 17, 364, 19));
    btnBrowse = MakeButton(tOne, "btnBrowse", "&Browse", QRect(466, 12, 80, 27));
    btnRefresh = MakeButton(tOne, "btnRefresh", "&Refresh", QRect(557, 12, 80, 27));

    pPic = Named(new QFrame(tOne), "pPic");
    pPic->setGeometry(20, 50, 717, 503);
    pPic->setFrameShape(QFrame::NoFrame);
    pPic->setStyleSheet(QString("QFrame#pPic { background: %1; }").arg(kPicHostColour.name()));

    grpConvRgn = MakeGroup(tOne, "grpConvRgn", " Conversion Region ", QRect(768, 50, 205, 146));
    rbtnFull = Named(new TsuiRadioButton("Full Picture", grpConvRgn), "rbtnFull");
    rbtnFull->setGeometry(16, 22, 170, 19);
    rbtnFull->setChecked(true);
    rbtnPart = Named(new TsuiRadioButton("Part of Picture", grpConvRgn), "rbtnPart");
    rbtnPart->setGeometry(16, 46, 170, 19);
    Label5 = MakeLabel(grpConvRgn, "Label5", "Left:", 16, 80);
    edtConvLeft = MakeSpin(grpConvRgn, "edtConvLeft", QRect(58, 77, 46, 19));
    Label6 = MakeLabel(grpConvRgn, "Label6", "Top:", 112, 80);
    edtConvTop = MakeSpin(grpConvRgn, "edtConvTop", QRect(150, 77, 46, 19));
    Label7 = MakeLabel(grpConvRgn, "Label7", "Width:", 16, 110);
    edtConvWidth = MakeSpin(grpConvRgn, "edtConvWidth", QRect(58, 107, 46, 19), 300);
    Label8 = MakeLabel(grpConvRgn, "Label8", "Height:", 112, 110);
    edtConvHeight = MakeSpin(grpConvRgn, "edtConvHeight", QRect(150, 107, 46, 19), 200);
    for (TsuiSpinEdit* pRegion : {edtConvLeft, edtConvTop, edtConvWidth, edtConvHeight}) {
        pRegion->setEnabled(false);
    }

    grpConvOne = MakeGroup(tOne, "grpConvOne", " Conversion Options ", QRect(768, 216, 205, 166));
    Label9 = MakeLabel(grpConvOne, "Label9", "New Width:", 16, 30);
    edtNewWidth2 = MakeSpin(grpConvOne, "edtNewWidth2", QRect(100, 27, 60, 19));
    Label10 = MakeLabel(grpConvOne, "Label10", "New Height:", 16, 59);
    edtNewHeight2 = MakeSpin(grpConvOne, "edtNewHeight2", QRect(100, 56, 60, 19));
    Label11 = MakeLabel(grpConvOne, "Label11", "New Name:", 16, 88);
    edtNewPic = MakeEdit(grpConvOne, "edtNewPic", QRect(16, 105, 172, 19));
    btnMoreOption2 =
        MakeButton(grpConvOne, "btnMoreOption2", "More Options ...", QRect(44, 131, 120, 27));

    btnConvert2 = MakeConvertButton(tOne, "btnConvert2", "Convert Now!", QRect(769, 525, 160, 27));
}

void TfmMain::ConnectLayout() {
    OnResize(pTop, [this] { pTopResize(); });
    OnResize(tMore, [this] { tMoreResize(); });
    OnResize(tOne, [this] { tOneResize(); });
    OnResize(suiStatusBar1, [this] { suiStatusBar1Resize(); });
}

// A window manager keeps the window at its minimum size itself; a size set from outside without
// one is refused here by going back to the last accepted size.
void TfmMain::resizeEvent(QResizeEvent* pEvent) {
    QMainWindow::resizeEvent(pEvent);
    const QSize size = pEvent->size();
    if (CanResizeWindow(size.width(), size.height())) return;
    const QSize previous = pEvent->oldSize();
    if (previous.isValid() && CanResizeWindow(previous.width(), previous.height())) {
        resize(previous);
    } else {
        resize(size.expandedTo(minimumSize()));
    }
}

void TfmMain::pTopResize() {
    const TopButtons buttons = PlaceTopButtons(pTop->width(), imgLogo->width());
    btnExit->move(buttons.nExitLeft, btnExit->y());
    btnHelp->move(buttons.nHelpLeft, btnHelp->y());
}

void TfmMain::tMoreResize() {
    const MultiplePageLayout layout = LayMultiplePage(tMore->width(), tMore->height());
    btnSelAll->move(btnSelAll->x(), layout.nSelAllTop);
    btnClear->move(btnClear->x(), layout.nSelAllTop);
    lvPic->resize(layout.nListWidth, layout.nListHeight);
    grpConvMore->move(layout.nGroupLeft, grpConvMore->y());
    grpPreview->move(layout.nGroupLeft, grpPreview->y());
    btnConvert->move(layout.nConvertLeft, layout.nConvertTop);
}

void TfmMain::tOneResize() {
    const OnePageLayout layout = LayOnePage(tOne->width(), tOne->height());
    pPic->resize(layout.nPicWidth, layout.nPicHeight);
    grpConvRgn->move(layout.nGroupLeft, grpConvRgn->y());
    grpConvOne->move(layout.nGroupLeft, grpConvOne->y());
    btnConvert2->move(layout.nConvertLeft, layout.nConvertTop);
}

void TfmMain::suiStatusBar1Resize() {
    pbConvert->setGeometry(suiStatusBar1->rect());
}
