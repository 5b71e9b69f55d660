// The picture list of the "Convert Multiple Pictures" page: adding, removing and checking
// rows, the thumbnail, the hand-over to the one-picture page, and the information loader.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTreeWidget>

#include "AddPaths.h"
#include "Dialogs.h"
#include "Edit.h"
#include "FileDrop.h"
#include "ImageBox.h"
#include "ImageLib.h"
#include "fmMain.h"

namespace {

// Caption and patterns alternate, separated by bars, with semicolons between patterns: two filters
// here. This is not Qt's own filter syntax, so the text can't be handed directly to a QFileDialog.
constexpr char kPictureFilter[] =
    "Picture Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|Other Image Files(*.bmp, *.png, *.gif, "
    "*.tiff)|*.bmp;*.png;*.gif;*.tiff";
constexpr char kAddDirectoryTitle[] = "Add Picture Directory";

// The values are the column numbers of the tree. kColumnCount has to stay last to equal the number
// of columns, 4.
enum PicColumn { kColName, kColWidth, kColHeight, kColFileSize, kColumnCount };

// The wait cursor for the lifetime of the object.
class WaitCursor {
public:
    // Qt stacks override cursors, so these objects may nest: adding pictures holds one while the
    // selection change in RefreshPicList makes ShowPreview create another. Each needs its own
    // restore, also on an early return.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A pixel surface over the image's own pixels, for the library to draw on.
NbDC SurfaceOf(QImage& image) {
    // The result points into the image's memory, so the image has to outlive it and must not be
    // reallocated meanwhile. bits() first gives the image its own copy of the pixels if they were
    // shared.
    return {image.bits(),  image.width(),  image.height(), int32_t(image.bytesPerLine()),
            image.depth(), NB_BLACKONWHITE};
}

void SetSizeCells(QTreeWidgetItem* pItem, const PicFileInfo& info) {
    pItem->setText(kColWidth, QString::fromStdString(PixelCellText(info.nWidth)));
    pItem->setText(kColHeight, QString::fromStdString(PixelCellText(info.nHeight)));
    pItem->setText(kColFileSize, QString::fromStdString(FileSizeCellText(info.nFileSize)));
}

}  // namespace

void TfmMain::ConnectMultiplePage() {
    connect(btnAddPic, &QPushButton::clicked, this, &TfmMain::btnAddPicClick);
    connect(mnuFileAddPic, &QAction::triggered, this, &TfmMain::btnAddPicClick);
    connect(btnAddDir, &QPushButton::clicked, this, &TfmMain::btnAddDirClick);
    connect(mnuFileAddDir, &QAction::triggered, this, &TfmMain::btnAddDirClick);
    connect(btnDel, &QPushButton::clicked, this, &TfmMain::btnDelClick);
    connect(btnSelAll, &QPushButton::clicked, this, &TfmMain::btnSelAllClick);
    connect(btnClear, &QPushButton::clicked, this, &TfmMain::btnClearClick);
    connect(lvPic, &QTreeWidget::itemChanged, this, &TfmMain::lvPicItemChanged);
    connect(lvPic, &QTreeWidget::itemSelectionChanged, this, &TfmMain::lvPicChange);
    connect(lvPic, &QTreeWidget::itemDoubleClicked, this, &TfmMain::lvPicDblClick);
    // In a Qt item view the drag and drop events arrive at the viewport, not at the view itself.
    AcceptFileDrops(lvPic->viewport(),
                    [this](const QStringList& paths) { AddDroppedPaths(paths); });
    connect(btnConvert, &QPushButton::clicked, this, &TfmMain::btnConvertClick);
    connect(edtText, &TsuiEdit::exited, this, &TfmMain::edtTextExit);
}

// Adds rows for the pictures the catalogue has beyond those listed. It relies on row n of the
// tree, entry n of m_rows and picture n of the catalogue being the same picture: with 3 rows and 5
// pictures, pictures 3 and 4 get rows. If nothing was added, selection and loader are left alone.
void TfmMain::RefreshPicList() {
    const int nFirstNew = lvPic->topLevelItemCount();
    if (nFirstNew >= static_cast<int>(m_pPicMgr->GetCount())) return;
    m_bUpdatePreview = false;
    lvPic->setUpdatesEnabled(false);
    for (PicFileInfo* pInfo = m_pPicMgr->GetAt(nFirstNew); pInfo; pInfo = m_pPicMgr->GetNext()) {
        AddPicListItem(pInfo);
    }
    lvPic->setUpdatesEnabled(true);
    // Switched on again before the current row is set, so that the selection change shows the
    // first new picture's thumbnail.
    m_bUpdatePreview = true;
    lvPic->setCurrentItem(lvPic->topLevelItem(nFirstNew));
    StartLoadThread();
}

void TfmMain::AddPicListItem(PicFileInfo* pInfo) {
    auto* pItem = new QTreeWidgetItem;
    pItem->setText(kColName, QString::fromUtf8(pInfo->szFileName));
    SetSizeCells(pItem, *pInfo);
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    pItem->setCheckState(kColName, Qt::Checked);
    // Appended before the item joins the tree, so a signal from the tree finds the row's record.
    // The check state is set while the item is still outside the tree and therefore raises no
    // itemChanged.
    m_rows.Append(m_pPicMgr->Share(pInfo));
    lvPic->addTopLevelItem(pItem);
}

void TfmMain::UpdatePicListItem(int nItem) {
    QTreeWidgetItem* pItem = lvPic->topLevelItem(nItem);
    const PicRowPtr row = m_rows.At(nItem);
    if (!pItem || !row) return;
    // These texts raise itemChanged too; lvPicItemChanged ignores them because they are not in the
    // name column.
    SetSizeCells(pItem, *row->pInfo);
}

bool TfmMain::RemovePicture(PicFileInfo* pInfo) {
    return m_pPicMgr->RemoveFile(pInfo);
}

void TfmMain::btnAddPicClick() {
    const QStringList files = AppDialogs().OpenFiles(this, kPictureFilter, true);
    if (files.isEmpty()) return;
    WaitCursor wait;
    for (const QString& file : files) m_pPicMgr->AddFile(file.toUtf8().constData());
    RefreshPicList();
}

void TfmMain::btnAddDirClick() {
    const QString folder = AppDialogs().ChooseFolder(this, kAddDirectoryTitle);
    if (folder.isEmpty()) return;
    WaitCursor wait;
    m_pPicMgr->AddDirectory(folder.toUtf8().constData());
    RefreshPicList();
}

void TfmMain::AddDroppedPaths(const QStringList& paths) {
    std::vector<std::string> pathTexts;
    for (const QString& path : paths) pathTexts.push_back(path.toStdString());
    WaitCursor wait;
    AddPathsToCatalogue(*m_pPicMgr, pathTexts);
    RefreshPicList();
}

// Removes the checked rows, not the selected ones, from catalogue, m_rows and tree together, which
// keeps their indexes matched for RefreshPicList.
void TfmMain::btnDelClick() {
    // Rows leaving the list change the selection; the thumbnail keeps its last picture.
    m_bUpdatePreview = false;
    for (int n = 0; n < lvPic->topLevelItemCount();) {
        // n advances only past a row that stays, because a removal moves the next row into place
        // n. With A and C checked and B not: A goes at 0, B is passed at 0, C goes at 1, and the
        // loop ends with one row.
        if (lvPic->topLevelItem(n)->checkState(kColName) != Qt::Checked) {
            ++n;
            continue;
        }
        // The catalogue comes first, as the record is reached through the m_rows entry that the
        // next line drops.
        RemovePicture(m_rows.At(n)->pInfo.get());
        m_rows.RemoveAt(n);
        // takeTopLevelItem hands the item over to the caller, who has to delete it.
        delete lvPic->takeTopLevelItem(n);
    }
    m_bUpdatePreview = true;
    lvPicChange();
}

void TfmMain::btnSelAllClick() {
    // Each box that changes reaches lvPicChange through lvPicItemChanged; with the flag off, the
    // selected picture is not decoded again for every row.
    m_bUpdatePreview = false;
    for (int n = 0; n < lvPic->topLevelItemCount(); ++n) {
        lvPic->topLevelItem(n)->setCheckState(kColName, Qt::Checked);
    }
    m_bUpdatePreview = true;
}

void TfmMain::btnClearClick() {
    m_bUpdatePreview = false;
    for (int n = 0; n < lvPic->topLevelItemCount(); ++n) {
        lvPic->topLevelItem(n)->setCheckState(kColName, Qt::Unchecked);
    }
    m_bUpdatePreview = true;
}

void TfmMain::lvPicItemChanged(QTreeWidgetItem* pItem, int nColumn) {
    if (nColumn != kColName) return;
    const PicRowPtr row = m_rows.At(lvPic->indexOfTopLevelItem(pItem));
    if (!row) return;
    const bool bChecked = pItem->checkState(kColName) == Qt::Checked;
    if (row->bChecked == bChecked) return;  // a cell's text changed, not the check box
    row->bChecked = bChecked;
    lvPicChange();
}

// Runs after changes of selection and of check boxes. The three buttons depend on there being rows
// at all, not on what is checked.
void TfmMain::lvPicChange() {
    const bool bHasRows = lvPic->topLevelItemCount() > 0;
    btnDel->setEnabled(bHasRows);
    btnSelAll->setEnabled(bHasRows);
    btnClear->setEnabled(bHasRows);
    if (m_bUpdatePreview && !lvPic->selectedItems().isEmpty()) ShowPreview();
}

void TfmMain::ShowPreview() {
    const QList<QTreeWidgetItem*> selected = lvPic->selectedItems();
    if (selected.isEmpty()) return;
    const PicRowPtr row = m_rows.At(lvPic->indexOfTopLevelItem(selected.first()));
    if (!row) return;
    WaitCursor wait;
    QImage thumbnail(imgPreview->width(), imgPreview->height(), QImage::Format_RGB32);
    // White remains wherever the library draws nothing.
    thumbnail.fill(Qt::white);
    NbDC surface = SurfaceOf(thumbnail);
    if (!NbImg_DrawImageOnDCRect(row->pInfo->szFileName, &surface, 0, 0, thumbnail.width(),
                                 thumbnail.height())) {
        return;  // not decodable: the previous thumbnail stays
    }
    imgPreview->setPicture(thumbnail);
}

void TfmMain::lvPicDblClick() {
    const QList<QTreeWidgetItem*> selected = lvPic->selectedItems();
    if (selected.isEmpty()) return;
    const PicRowPtr row = m_rows.At(lvPic->indexOfTopLevelItem(selected.first()));
    // The local row keeps the record alive during the call, and ShowOnePic copies it into the
    // other page's own record.
    if (row) ShowOnePic(row->pInfo.get());
}

void TfmMain::StartLoadThread() {
    // The rows to measure are picked here, before the restart, so the job does not read m_rows
    // while the list is being changed.
    m_hLoadThread->Restart(MakeLoadInfoJob(
        RowsToMeasure(m_rows),
        [this](const PicRowPtr& row, const PicSizes& sizes) { ApplyPicSizes(row, sizes); }));
}

void TfmMain::ApplyPicSizes(const PicRowPtr& row, const PicSizes& sizes) {
    // The row is looked up by identity because deletions shift indexes: a picture measured as row
    // 4 is row 2 after two rows above it were removed.
    const int nItem = m_rows.IndexOf(row.get());
    if (nItem < 0) return;  // removed while it was measured
    row->pInfo->nWidth = sizes.nWidth;
    row->pInfo->nHeight = sizes.nHeight;
    row->pInfo->nFileSize = sizes.nFileSize;
    UpdatePicListItem(nItem);
}
