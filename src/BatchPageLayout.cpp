// The "Convert Multiple Pictures" page's controls at their design places, and the rule that
// keeps them in place when the page is resized.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "BatchPage.h"
#include "Edit.h"
#include "ImageBox.h"
#include "NamedControls.h"
#include "ResizeWatch.h"
#include "SpinEdit.h"
#include "window/MainLayout.h"

// Creates each control as a child of the page or of one of its groups. It has to run before
// tMoreResize, which uses these pointers without checking them.
void BatchPage::BuildControls() {
    setObjectName("tMore");

    btnAddPic = MakeButton(this, "btnAddPic", tr("&Add Pictures"), QRect(20, 10, 100, 27));
    btnAddDir = MakeButton(this, "btnAddDir", tr("Add &Directory"), QRect(140, 11, 100, 27));
    btnDel = MakeButton(this, "btnDel", tr("&Remove Selected"), QRect(260, 11, 120, 27));

    lvPic = Named(new QTreeWidget(this), "lvPic");
    lvPic->setGeometry(20, 50, 709, 489);
    lvPic->setColumnCount(kColumnCount);
    lvPic->setHeaderLabels({tr("Picture File Name"), tr("Width"), tr("Height"), tr("File Size"),
                            tr("New Size"), tr("Saved"), tr("Result"), tr("New Name")});
    // Only the first entry names std::pair; the braces after it take their type from it, so one
    // entry must keep it. The name column's 300 is a start value that the resize rule below
    // replaces.
    for (const auto& [nColumn, nWidth] : {std::pair{kColName, 300},
                                          {kColWidth, 60},
                                          {kColHeight, 60},
                                          {kColFileSize, 80},
                                          {kColNewSize, kNewSizeColumnWidth},
                                          {kColSaved, kSavedColumnWidth}}) {
        lvPic->setColumnWidth(nColumn, nWidth);
    }
    lvPic->setColumnWidth(kColResult, kResultColumnWidth);
    lvPic->setColumnWidth(kColNewName, kResultColumnWidth);
    lvPic->setRootIsDecorated(false);
    lvPic->setItemsExpandable(false);
    lvPic->setUniformRowHeights(true);
    lvPic->setAllColumnsShowFocus(true);
    lvPic->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvPic->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPic->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A tree's header stretches its last column by default, which would give the spare width to
    // the new name and work against the rule below.
    lvPic->header()->setStretchLastSection(false);
    lvPic->header()->setSectionsMovable(false);
    // The name column takes what the list has beyond the other columns.
    OnResize(lvPic->viewport(),
             [this] { lvPic->setColumnWidth(0, NameColumnWidth(lvPic->viewport()->width())); });

    btnSelAll = MakeButton(this, "btnSelAll", tr("S&elect All"), QRect(20, 554, 100, 27));
    btnClear = MakeButton(this, "btnClear", tr("C&lear Selections"), QRect(140, 554, 100, 27));

    grpPreview = MakeGroup(this, "grpPreview", tr(" Picture Preview "), QRect(752, 50, 205, 160));
    imgPreview = Named(new TImage(grpPreview), "imgPreview");
    imgPreview->setGeometry(23, 25, 160, 120);
    imgPreview->setStretch(true);

    // The preview above ends at 50 + 160 = 210, so this group starts 6 pixels lower. Taking the
    // same 216 off the height makes it end at kMoreOptionsBottom; both must change together.
    grpConvMore = MakeGroup(this, "grpConvMore", tr(" Conversion Options "),
                            QRect(752, 216, 205, kMoreOptionsBottom - 216));
    // The size fields are wider than at design, so that five digits show whole beside the arrows.
    Label1 = MakeLabel(grpConvMore, "Label1", tr("Width:"), 15, 30);
    // Between this field's left edge at 50 and the design place of Label2 at 107 there are 57
    // pixels, and the height field has 59 from 146 to the group's edge at 205: kSpinWidth must fit
    // both.
    edtWidth = MakeSpin(grpConvMore, "edtWidth", QRect(50, 27, kSpinWidth, 19));
    Label2 = MakeLabel(grpConvMore, "Label2", tr("Height:"), 107, 29);
    edtHeight = MakeSpin(grpConvMore, "edtHeight", QRect(146, 26, kSpinWidth, 19));
    // The size mode and its check sit under the size; the rest is two rows lower than at design.
    Label12 = MakeLabel(grpConvMore, "Label12", tr("Size:"), 15, 53);
    cmbSizeMode = Named(new QComboBox(grpConvMore), "cmbSizeMode");
    // The index is the size mode itself: NamingSettings stores it as SizeMode and
    // ExchangeMoreOptions selects by it. "Exact size" is 0 and "Percent" is 5, so a new entry in
    // between would change what stored settings mean.
    cmbSizeMode->addItems({tr("Exact size"), tr("Fit inside"), tr("Fill and cut"), tr("Same size"),
                           tr("Long edge"), tr("Percent")});
    cmbSizeMode->setGeometry(50, 50, 141, 19);
    chkNoEnlarge =
        Named(new QCheckBox(tr("Don't enlarge smaller pictures"), grpConvMore), "chkNoEnlarge");
    chkNoEnlarge->setGeometry(15, 72, 185, 17);
    Label3 = MakeLabel(grpConvMore, "Label3", tr("Append Text to New Picture Name:"), 16, 91);
    edtText = MakeEdit(grpConvMore, "edtText", QRect(22, 121, 156, 19));
    btnMoreOption =
        MakeButton(grpConvMore, "btnMoreOption", tr("More Options ..."), QRect(44, 146, 120, 27));
    SizeLabelForControlFont(Label1);
    SizeLabelForControlFont(Label2);
    KeepLabelBeforeField(Label1, edtWidth);
    KeepLabelBeforeField(Label2, edtHeight);
    KeepLabelBeforeField(Label12, cmbSizeMode);
    WrapLabelAbove(Label3, edtText);

    btnConvert =
        MakeConvertButton(this, "btnConvert", tr("&Convert Now!"), QRect(777, 510, 160, 27));
    BuildPresetRow();
}

// Only what depends on the page's size changes: the buttons below the list keep their x, the two
// groups keep their y, and the list keeps its top left corner.
void BatchPage::tMoreResize() {
    const MultiplePageLayout layout = LayMultiplePage(width(), height());
    btnSelAll->move(btnSelAll->x(), layout.nSelAllTop);
    btnClear->move(btnClear->x(), layout.nSelAllTop);
    // This also resizes the list's viewport, which makes the rule set in BuildControls fit the
    // name column again.
    lvPic->resize(layout.nListWidth, layout.nListHeight);
    grpConvMore->move(layout.nGroupLeft, grpConvMore->y());
    grpPreview->move(layout.nGroupLeft, grpPreview->y());
    btnConvert->move(layout.nConvertLeft, layout.nConvertTop);
    LayPresetRow();
}
