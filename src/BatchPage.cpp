// The "Convert Multiple Pictures" page's wiring and lifecycle, and its picture list: adding,
// removing and checking rows, the thumbnail, the hand-over to the one-picture page, and the
// information loader.
#include "BatchPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTreeWidget>

#include "CoreText.h"
#include "Dialogs.h"
#include "Edit.h"
#include "FileDrop.h"
#include "ImageBox.h"
#include "ImageSurface.h"
#include "ResizeWatch.h"
#include "SpinEdit.h"
#include "batch/BatchSize.h"
#include "catalogue/AddPaths.h"
#include "catalogue/FolderPictures.h"
#include "library/ImageLib.h"
#include "loading/ShownPicture.h"
#include "panel/PanelDevice.h"
#include "panel/PanelRaster.h"
#include "settings/AppSettings.h"

namespace {

constexpr char kAddDirectoryTitle[] = QT_TRANSLATE_NOOP("BatchPage", "Add Picture Directory");

// The wait cursor for the lifetime of the object.
class WaitCursor {
public:
    // Qt stacks override cursors, so each construction needs exactly one destruction; a copy would
    // restore twice, which is why copying is deleted.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Empty until measured, and for a picture that could not be measured: a zero would look like a
// damaged file before anything is known.
void SetSizeCells(QTreeWidgetItem* pItem, const PicFileInfo& info) {
    const bool bMeasured = info.nWidth != 0;
    const auto cell = [bMeasured](const std::string& text) {
        return bMeasured ? QString::fromStdString(text) : QString();
    };
    pItem->setText(BatchPage::kColWidth, cell(PixelCellText(info.nWidth)));
    pItem->setText(BatchPage::kColHeight, cell(PixelCellText(info.nHeight)));
    pItem->setText(BatchPage::kColFileSize, cell(FileSizeCellText(info.nFileSize)));
}

// The picture fitted into a box of the given size, its proportions kept, centred over the
// background, in sRGB (ShownPicture.h), at dRatio device pixels a layout pixel of the box; a null
// image when the picture cannot be read.
QImage DrawThumbnail(const char* pszPath, QSize layoutBox, qreal dRatio, QColor background) {
    const QSize box = (QSizeF(layoutBox) * dRatio).toSize();
    int32_t size[2] = {0, 0};
    if (!ReadPictureSize(pszPath, size)) return {};
    const std::optional<BatchSize> fitted =
        ComputeBatchSize(size[0], size[1], box.width(), box.height(), BatchSizeMode::Fit, false);
    if (!fitted) return {};
    QImage thumbnail(box, QImage::Format_RGB32);
    thumbnail.setDevicePixelRatio(dRatio);
    thumbnail.fill(background);
    NbDC surface = SurfaceOf(thumbnail);
    const int32_t nLeft = (box.width() - fitted->nWidth) / 2;
    const int32_t nTop = (box.height() - fitted->nHeight) / 2;
    // Shows through the transparent parts of a picture with alpha.
    FillCheckerboard(&surface, {nLeft, nTop, nLeft + fitted->nWidth, nTop + fitted->nHeight},
                     DeviceLength(kCheckerSize, DeviceRatio(dRatio)));
    ImageObject* pImage = LoadShownPicture(pszPath, fitted->nWidth, fitted->nHeight);
    const bool bDrawn =
        pImage && NbImg_DrawImageObjectOnDCRect(pImage, &surface, nLeft, nTop,
                                                nLeft + fitted->nWidth, nTop + fitted->nHeight);
    if (pImage) NbImg_DestroyImageObject(pImage);
    return bDrawn ? thumbnail : QImage();
}

}  // namespace

BatchPage::BatchPage(QWidget* pParent) : QWidget(pParent) {
    BuildControls();
    ConnectControls();
}

BatchPage::~BatchPage() = default;

void BatchPage::ConnectControls() {
    connect(btnAddPic, &QPushButton::clicked, this, &BatchPage::btnAddPicClick);
    connect(btnAddDir, &QPushButton::clicked, this, &BatchPage::btnAddDirClick);
    connect(btnDel, &QPushButton::clicked, this, &BatchPage::btnDelClick);
    connect(btnSelAll, &QPushButton::clicked, this, &BatchPage::btnSelAllClick);
    connect(btnClear, &QPushButton::clicked, this, &BatchPage::btnClearClick);
    connect(lvPic, &QTreeWidget::itemChanged, this, &BatchPage::lvPicItemChanged);
    connect(lvPic, &QTreeWidget::itemSelectionChanged, this, &BatchPage::lvPicChange);
    connect(lvPic, &QTreeWidget::itemDoubleClicked, this, &BatchPage::lvPicDblClick);
    AcceptFileDrops(lvPic->viewport(),
                    [this](const QStringList& paths) { AddDroppedPaths(paths); });
    connect(btnMoreOption, &QPushButton::clicked, this, &BatchPage::optionsRequested);
    connect(btnConvert, &QPushButton::clicked, this, &BatchPage::btnConvertClick);
    connect(edtText, &TsuiEdit::exited, this, &BatchPage::edtTextExit);
    // The page's settings name copies and make presets; the list's changes call for new names
    // themselves.
    connect(edtText, &QLineEdit::textChanged, this, &BatchPage::SettingsChanged);
    connect(edtWidth, &TsuiSpinEdit::changed, this, &BatchPage::SettingsChanged);
    connect(edtHeight, &TsuiSpinEdit::changed, this, &BatchPage::SettingsChanged);
    connect(cmbSizeMode, &QComboBox::currentIndexChanged, this, &BatchPage::cmbSizeModeChange);
    connect(cmbSizeMode, &QComboBox::currentIndexChanged, this, &BatchPage::SettingsChanged);
    connect(chkNoEnlarge, &QCheckBox::toggled, this, &BatchPage::SettingsChanged);
    OnResize(this, [this] { tMoreResize(); });
}

void BatchPage::CreateMembers() {
    m_pPicMgr = std::make_unique<PicFileMgr>();
    m_bUpdatePreview = true;
    m_bConverting = false;
    m_bClosing = false;
    m_runQueue = WatchRunQueue();
    const WorkerPoster poster = [this](std::function<void()> fn) { PostToPage(std::move(fn)); };
    m_hLoadThread = std::make_unique<WorkerThread>(kLoaderRestartWait, poster);
    m_hConvertThread = std::make_unique<WorkerThread>(kBatchRestartWait, poster);
    m_hWatchThread = std::make_unique<WorkerThread>(kFinalWait, poster);
    m_pThumbnailer = std::make_unique<LatestRequest>(poster);
    m_pNamePlanner = std::make_unique<LatestRequest>(poster);
    m_pPresets = std::make_unique<PresetStore>(ProgramPresetFolder());
    btnDel->setEnabled(false);
    btnSelAll->setEnabled(false);
    btnClear->setEnabled(false);
    ExchangeMoreOptions(false);
    FillPresets();
}

// Being queued, fn waits for the event loop even when the caller is already on the page's thread,
// so it does not run inside the call.
void BatchPage::PostToPage(std::function<void()> fn) {
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

// A batch run is asked to stop too: it finishes the pictures it is writing and starts no other,
// and the window waits for that however long it takes, so that no output is cut off.
bool BatchPage::StopForClose() {
    m_bClosing = true;
    if (m_hLoadThread) m_hLoadThread->RequestStop();
    if (m_hConvertThread) m_hConvertThread->RequestStop();
    if (m_hWatchThread) m_hWatchThread->RequestStop();
    return m_runQueue.Busy() != WatchRunQueue::Run::None;
}

bool BatchPage::ReleaseMembers() {
    m_hWatchThread->RequestStop();  // a watch never ends by itself, also without StopForClose
    bool bEnded = m_hLoadThread->WaitAndRelease(kFinalWait);
    bEnded = m_hConvertThread->WaitAndRelease(kFinalWait) && bEnded;
    bEnded = m_hWatchThread->WaitAndRelease(kFinalWait) && bEnded;
    m_pThumbnailer.reset();
    m_pNamePlanner.reset();
    m_hLoadThread.reset();
    m_hConvertThread.reset();
    m_hWatchThread.reset();
    m_pPicMgr.reset();
    return bEnded;
}

void BatchPage::RefreshPicList() {
    const int nFirstNew = lvPic->topLevelItemCount();
    if (nFirstNew >= static_cast<int>(m_pPicMgr->GetCount())) return;
    m_bUpdatePreview = false;
    lvPic->setUpdatesEnabled(false);
    for (PicFileInfo* pInfo = m_pPicMgr->GetAt(nFirstNew); pInfo; pInfo = m_pPicMgr->GetNext()) {
        AddPicListItem(pInfo);
    }
    lvPic->setUpdatesEnabled(true);
    m_bUpdatePreview = true;
    lvPic->setCurrentItem(lvPic->topLevelItem(nFirstNew));
    StartLoadThread();
    UpdateNewNames();
}

void BatchPage::AddPicListItem(PicFileInfo* pInfo) {
    auto* pItem = new QTreeWidgetItem;
    // The item belongs to no tree yet, so setting its texts and check box emits no itemChanged.
    pItem->setText(kColName, QString::fromUtf8(pInfo->szFileName));
    SetSizeCells(pItem, *pInfo);
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    pItem->setCheckState(kColName, Qt::Checked);
    // The row is appended before the item, so a handler that looks up an item of the list finds
    // its row at the same index.
    m_rows.Append(m_pPicMgr->Share(pInfo));
    lvPic->addTopLevelItem(pItem);
}

void BatchPage::UpdatePicListItem(int nItem) {
    QTreeWidgetItem* pItem = lvPic->topLevelItem(nItem);
    const PicRowPtr row = m_rows.At(nItem);
    if (!pItem || !row) return;
    SetSizeCells(pItem, *row->pInfo);
}

bool BatchPage::RemovePicture(PicFileInfo* pInfo) {
    return m_pPicMgr->RemoveFile(pInfo);
}

void BatchPage::btnAddPicClick() {
    const QStringList files = OpenPictureFiles(window());
    if (files.isEmpty()) return;
    WaitCursor wait;
    for (const QString& file : files) m_pPicMgr->AddFile(file.toUtf8().constData());
    RefreshPicList();
}

void BatchPage::btnAddDirClick() {
    const QString folder = ChooseFolderFromLast(window(), tr(kAddDirectoryTitle));
    if (folder.isEmpty()) return;
    AddDroppedPaths({folder});
}

void BatchPage::AddDroppedPaths(const QStringList& paths) {
    std::vector<std::string> pathTexts;
    for (const QString& path : paths) pathTexts.push_back(path.toStdString());
    std::vector<std::string> emptyFolders;
    {
        WaitCursor wait;
        emptyFolders = AddPathsToCatalogue(*m_pPicMgr, pathTexts, AppSettings.AddSubfolders);
        RefreshPicList();
    }
    ShowNoPictures(emptyFolders);
}

void BatchPage::ShowNoPictures(const std::vector<std::string>& folders) {
    if (folders.empty()) return;
    QStringList lines;
    for (const std::string& folder : folders) {
        lines << QString::fromStdString(NoPicturesMessage(folder));
    }
    AppDialogs().Message(window(), lines.join('\n'), tr("Information"), MsgIcon::Information,
                         MsgButtons::Ok);
}

void BatchPage::btnDelClick() {
    // Rows leaving the list change the selection; the thumbnail keeps its last picture, also
    // when a row that stays is selected afterwards.
    m_bUpdatePreview = false;
    for (int n = 0; n < lvPic->topLevelItemCount();) {
        if (lvPic->topLevelItem(n)->checkState(kColName) != Qt::Checked) {
            ++n;
            continue;
        }
        RemovePicture(m_rows.At(n)->pInfo.get());
        m_rows.RemoveAt(n);
        delete lvPic->takeTopLevelItem(n);
    }
    m_bUpdatePreview = true;
    UpdateListButtons();
    if (lvPic->topLevelItemCount() == 0) ClearPreview();
    UpdateNewNames();
}

void BatchPage::btnSelAllClick() {
    // Each setCheckState that changes a box reaches lvPicItemChanged, which updates the row's
    // bChecked. With the flag off, checking 200 rows asks for no thumbnail instead of up to 200.
    m_bUpdatePreview = false;
    for (int n = 0; n < lvPic->topLevelItemCount(); ++n) {
        lvPic->topLevelItem(n)->setCheckState(kColName, Qt::Checked);
    }
    m_bUpdatePreview = true;
}

void BatchPage::btnClearClick() {
    m_bUpdatePreview = false;
    for (int n = 0; n < lvPic->topLevelItemCount(); ++n) {
        lvPic->topLevelItem(n)->setCheckState(kColName, Qt::Unchecked);
    }
    m_bUpdatePreview = true;
}

void BatchPage::lvPicItemChanged(QTreeWidgetItem* pItem, int nColumn) {
    if (nColumn != kColName) return;
    const PicRowPtr row = m_rows.At(lvPic->indexOfTopLevelItem(pItem));
    if (!row) return;
    const bool bChecked = pItem->checkState(kColName) == Qt::Checked;
    if (row->bChecked == bChecked) return;  // a cell's text changed, not the check box
    row->bChecked = bChecked;
    lvPicChange();
    UpdateNewNames();
}

void BatchPage::lvPicChange() {
    UpdateListButtons();
    if (m_bUpdatePreview && !lvPic->selectedItems().isEmpty()) ShowPreview();
}

void BatchPage::UpdateListButtons() {
    const bool bHasRows = lvPic->topLevelItemCount() > 0;
    btnDel->setEnabled(bHasRows);
    btnSelAll->setEnabled(bHasRows);
    btnClear->setEnabled(bHasRows);
}

void BatchPage::ShowPreview() {
    const QList<QTreeWidgetItem*> selected = lvPic->selectedItems();
    if (selected.isEmpty()) return;
    const PicRowPtr row = m_rows.At(lvPic->indexOfTopLevelItem(selected.first()));
    if (!row) return;
    // Drawn on a worker; the previous thumbnail stays until this one is ready, and an unreadable
    // picture clears it, so that no other picture stands for it.
    const QColor background = palette().color(QPalette::Window);
    const qreal dRatio = imgPreview->devicePixelRatioF();
    m_pThumbnailer->Submit([this, row, size = imgPreview->size(), dRatio,
                            background]() -> std::function<void()> {
        const QImage thumbnail = DrawThumbnail(row->pInfo->szFileName, size, dRatio, background);
        return [this, thumbnail] { imgPreview->setPicture(thumbnail); };
    });
}

void BatchPage::ClearPreview() {
    m_pThumbnailer->Cancel();
    imgPreview->setPicture(QImage());
}

void BatchPage::lvPicDblClick() {
    const QList<QTreeWidgetItem*> selected = lvPic->selectedItems();
    if (selected.isEmpty()) return;
    const PicRowPtr row = m_rows.At(lvPic->indexOfTopLevelItem(selected.first()));
    if (row) emit onePictureRequested(row->pInfo.get());
}

void BatchPage::StartLoadThread() {
    m_hLoadThread->Restart(MakeLoadInfoJob(
        RowsToMeasure(m_rows),
        [this](const PicRowPtr& row, const PicSizes& sizes) { ApplyPicSizes(row, sizes); }));
}

void BatchPage::ApplyPicSizes(const PicRowPtr& row, const PicSizes& sizes) {
    const int nItem = m_rows.IndexOf(row.get());
    if (nItem < 0) return;  // removed while it was measured
    row->pInfo->nWidth = sizes.nWidth;
    row->pInfo->nHeight = sizes.nHeight;
    row->pInfo->nFileSize = sizes.nFileSize;
    UpdatePicListItem(nItem);
    ShowReadability(nItem, sizes.nWidth != 0);
}

// A run's result in the cell stays: it says more than the measure. The measure is kept beside
// it, for the cell to fall back to when the next run clears the results.
void BatchPage::ShowReadability(int nItem, bool bReadable) {
    QTreeWidgetItem* pItem = lvPic->topLevelItem(nItem);
    pItem->setData(kColResult, kUnreadableRole, !bReadable);
    const QString szShown = pItem->text(kColResult);
    if (!szShown.isEmpty() && szShown != CoreText(kUnreadableRowText)) return;
    SetResultCell(pItem, IdleResultText(pItem));
}

QString BatchPage::IdleResultText(const QTreeWidgetItem* pItem) {
    return pItem->data(kColResult, kUnreadableRole).toBool() ? CoreText(kUnreadableRowText)
                                                             : QString();
}

void BatchPage::SetResultCell(QTreeWidgetItem* pItem, const QString& szText) {
    pItem->setText(kColResult, szText);
    pItem->setToolTip(kColResult, szText);  // the column may be narrower than a reason
}
