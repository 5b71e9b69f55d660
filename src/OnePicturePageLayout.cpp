// The "Convert One Picture" page's controls at their design places, and the rule that keeps
// them in place when the page is resized.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "Edit.h"
#include "NamedControls.h"
#include "OnePicturePage.h"
#include "RadioButton.h"
#include "Skins.h"
#include "SpinEdit.h"
#include "Theme.h"
#include "window/MainLayout.h"

// Creates each control as a child of the page or of a group box, so Qt deletes them along with the
// page. Positions inside a group box count from that box's corner. The control pointers have no
// initial value in the class, so nothing may use them before this has run.
void OnePicturePage::BuildControls() {
    setObjectName("tOne");

    Label4 = MakeLabel(this, "Label4", tr("Picture File:"), 21, 19);
    edtPicName = MakeEdit(this, "edtPicName", QRect(88, 17, 364, 19));
    btnBrowse = MakeButton(this, "btnBrowse", tr("&Browse"), QRect(466, 12, 80, 27));
    btnRefresh = MakeButton(this, "btnRefresh", tr("&Refresh"), QRect(557, 12, 80, 27));

    pPic = Named(new QFrame(this), "pPic");
    pPic->setGeometry(20, 50, 717, 503);
    pPic->setFrameShape(QFrame::NoFrame);
    const QString szHost("QFrame#pPic { background: %1; }");
    // The rule selects the frame by its object name, so the background stays off the widgets
    // placed inside it. One sheet is built for each theme.
    SetThemedStyleSheet(pPic, szHost.arg(PictureHostColour(false).name()),
                        szHost.arg(PictureHostColour(true).name()));

    grpConvRgn = MakeGroup(this, "grpConvRgn", tr(" Conversion Region "), QRect(768, 50, 205, 146));
    rbtnFull = Named(new TsuiRadioButton(tr("Full Picture"), grpConvRgn), "rbtnFull");
    rbtnFull->setGeometry(16, 22, 170, 19);
    // "Full Picture" starts checked, which goes with the region fields being disabled further
    // down.
    rbtnFull->setChecked(true);
    rbtnPart = Named(new TsuiRadioButton(tr("Part of Picture"), grpConvRgn), "rbtnPart");
    rbtnPart->setGeometry(16, 46, 170, 19);
    // The region fields are wider than at design, so that five digits show whole beside the
    // arrows; the labels start further left to make room.
    Label5 = MakeLabel(grpConvRgn, "Label5", tr("Left:"), 10, 80);
    // The field starts at 45 and the next label is placed at 104, so kSpinWidth has to stay below
    // 59 for the two to keep clear of each other.
    edtConvLeft = MakeSpin(grpConvRgn, "edtConvLeft", QRect(45, 77, kSpinWidth, 19));
    Label6 = MakeLabel(grpConvRgn, "Label6", tr("Top:"), 104, 80);
    edtConvTop = MakeSpin(grpConvRgn, "edtConvTop", QRect(143, 77, kSpinWidth, 19));
    Label7 = MakeLabel(grpConvRgn, "Label7", tr("Width:"), 10, 110);
    edtConvWidth = MakeSpin(grpConvRgn, "edtConvWidth", QRect(45, 107, kSpinWidth, 19), 300);
    Label8 = MakeLabel(grpConvRgn, "Label8", tr("Height:"), 104, 110);
    edtConvHeight = MakeSpin(grpConvRgn, "edtConvHeight", QRect(143, 107, kSpinWidth, 19), 200);
    // This may run only once all four region fields exist.
    EnableRegionFields(false);
    KeepLabelBeforeField(Label4, edtPicName);
    // The first pair spells out its type so that the bare braces after it can be read as the same
    // type.
    for (auto [pLabel, pField] : {std::pair{Label5, edtConvLeft},
                                  {Label6, edtConvTop},
                                  {Label7, edtConvWidth},
                                  {Label8, edtConvHeight}}) {
        // Sized first, so that the placement in the next call sees the label's final size.
        SizeLabelForControlFont(pLabel);
        KeepLabelBeforeField(pLabel, pField);
    }

    grpConvOne =
        MakeGroup(this, "grpConvOne", tr(" Conversion Options "), QRect(768, 216, 205, 166));
    Label9 = MakeLabel(grpConvOne, "Label9", tr("New Width:"), 16, 30);
    edtNewWidth2 = MakeSpin(grpConvOne, "edtNewWidth2", QRect(100, 27, 60, 19));
    Label10 = MakeLabel(grpConvOne, "Label10", tr("New Height:"), 16, 59);
    edtNewHeight2 = MakeSpin(grpConvOne, "edtNewHeight2", QRect(100, 56, 60, 19));
    chkKeepRatio = Named(new QCheckBox(tr("Keep proportions"), grpConvOne), "chkKeepRatio");
    chkKeepRatio->setGeometry(16, 82, 170, 19);
    // The name and "More Options ..." sit one row lower than at design, under the check.
    Label11 = MakeLabel(grpConvOne, "Label11", tr("New Name:"), 16, 110);
    edtNewPic = MakeEdit(grpConvOne, "edtNewPic", QRect(16, 127, 172, 19));
    btnMoreOption2 =
        MakeButton(grpConvOne, "btnMoreOption2", tr("More Options ..."), QRect(44, 153, 120, 27));
    // The box's top is at 216, so this height puts its bottom edge at kOneOptionsBottom. The last
    // button ends at 153 + 27 = 180 inside the box, more than the 166 given at creation.
    grpConvOne->resize(205, kOneOptionsBottom - 216);

    btnConvert2 =
        MakeConvertButton(this, "btnConvert2", tr("Convert Now!"), QRect(769, 525, 160, 27));

    // The row's buttons start at height 0 and get their real height from tOneResize. Their left
    // edges are final: 20 + 44 and a gap of 4 give 68 for the next one.
    btnZoomFit = MakeButton(this, "btnZoomFit", tr("Fit"), QRect(20, 0, 44, 23));
    btnZoomFit->setToolTip(tr("Whole picture in the view"));
    btnZoom100 = MakeButton(this, "btnZoom100", "100 %", QRect(68, 0, 52, 23));
    btnZoom100->setToolTip(tr("One picture pixel on one screen pixel"));
    btnZoomOut = MakeButton(this, "btnZoomOut", "-", QRect(124, 0, 27, 23));
    btnZoomOut->setToolTip(tr("Zoom out (Ctrl+-, Ctrl+wheel)"));
    btnZoomIn = MakeButton(this, "btnZoomIn", "+", QRect(155, 0, 27, 23));
    btnZoomIn->setToolTip(tr("Zoom in (Ctrl++, Ctrl+wheel)"));
    lblZoom = MakeLabel(this, "lblZoom", "100 %", 190, 5);
    lblZoom->setFixedWidth(80);
}

// Takes the positions from LayOnePage for the page's present size. The preview keeps its top left
// corner and changes size, while the groups keep their size and height and move sideways only.
void OnePicturePage::tOneResize() {
    const OnePageLayout layout = LayOnePage(width(), height());
    pPic->resize(layout.nPicWidth, layout.nPicHeight);
    grpConvRgn->move(layout.nGroupLeft, grpConvRgn->y());
    grpConvOne->move(layout.nGroupLeft, grpConvOne->y());
    btnConvert2->move(layout.nConvertLeft, layout.nConvertTop);
    for (QWidget* pZoom : {static_cast<QWidget*>(btnZoomFit), static_cast<QWidget*>(btnZoom100),
                           static_cast<QWidget*>(btnZoomOut), static_cast<QWidget*>(btnZoomIn)}) {
        pZoom->move(pZoom->x(), layout.nZoomRowTop);
    }
    // The 5 pixels match the label's offset from the buttons in BuildControls; change both
    // together.
    lblZoom->move(lblZoom->x(), layout.nZoomRowTop + 5);
}
