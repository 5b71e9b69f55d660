#include "PicPanel.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "ImageLib.h"
#include "ImageSurface.h"
#include "NbAssert.h"
#include "PanelRaster.h"
#include "PicPanelWindow.h"

namespace {

// The ruler font: Verdana's stand-in, 9 pixels high, normal weight.
QFont RulerFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setWeight(QFont::Normal);
    return font;
}

void DrawMarks(NbDC* pDC, QPainter& painter, const std::vector<RulerMark>& marks) {
    for (const RulerMark& m : marks) {
        DrawPanelLine(pDC, m.x0, m.y0, m.x1, m.y1, PanelPen::Solid);
    }
    for (const RulerMark& m : marks) {
        if (!m.bLabelled) continue;
        // Top-left aligned, as the label's position gives the top-left corner of its text.
        painter.drawText(QRect(m.nLabelX, m.nLabelY, 64, 16),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::number(m.nValue));
    }
}

}  // namespace

PicPanel::PicPanel() : m_pImgObject(NbImg_CreateEmptyImageObject()), m_hFont(RulerFont()) {}

PicPanel::~PicPanel() {
    if (m_pImgObject != nullptr) NbImg_DestroyImageObject(m_pImgObject);
}

int32_t PicPanel::OnCreate(WParam, LParam) {
    m_nScrollX = 0;
    m_nScrollY = 0;
    return 0;
}

int32_t PicPanel::OnSize(WParam, LParam) {
    UpdateScrollBars();
    return 0;
}

int32_t PicPanel::OnPaint(WParam, LParam) {
    const QSize size = ClientSize();
    if (size.isEmpty()) return 0;
    QImage surface(size, QImage::Format_RGB32);
    if (surface.isNull()) return 0;  // no memory for the off-screen image
    surface.fill(Qt::white);
    DrawPicture(surface);
    if (m_bShowSelection) DrawSelection(surface);
    DrawRulers(surface);
    QPainter painter(m_hWnd->viewport());
    painter.drawImage(0, 0, surface);
    return 0;
}

int32_t PicPanel::OnHScroll(WParam wParam, LParam) {
    return ApplyScrollRequest(Qt::Horizontal, wParam, &m_nScrollX);
}

int32_t PicPanel::OnVScroll(WParam wParam, LParam) {
    return ApplyScrollRequest(Qt::Vertical, wParam, &m_nScrollY);
}

int32_t PicPanel::OnLButtonDown(WParam, LParam lParam) {
    const int32_t x = PointX(lParam), y = PointY(lParam);
    m_bMouseDown = true;
    m_nHandle = HandleUnder(x, y);
    if (m_nHandle == PanelHandle::None) return 0;
    m_ptLast = {x, y};
    SetHandleCursor(m_nHandle);
    // Moves and the release reach the panel also outside its window while the drag lasts.
    if (m_hWnd != nullptr) m_hWnd->viewport()->grabMouse();
    return 0;
}

int32_t PicPanel::OnLButtonUp(WParam, LParam) {
    m_bMouseDown = false;
    if (m_nHandle != PanelHandle::None && m_hWnd != nullptr) m_hWnd->viewport()->releaseMouse();
    return 0;
}

// The second press of a double click starts no drag.
int32_t PicPanel::OnLButtonDblClk(WParam, LParam) {
    return 0;
}

int32_t PicPanel::OnMouseMove(WParam, LParam lParam) {
    const int32_t x = PointX(lParam), y = PointY(lParam);
    if (!m_bMouseDown) {
        const PanelHandle handle = HandleUnder(x, y);
        if (handle != m_nHandle) {
            m_nHandle = handle;
            SetHandleCursor(handle);
        }
    } else if (m_nHandle != PanelHandle::None) {
        DragHandle(x, y);
    }
    return 0;
}

int32_t PicPanel::OnDestroy(WParam, LParam) {
    return 0;
}

bool PicPanel::Create(QWidget* hParent, const PanelRect* prc) {
    if (m_hWnd != nullptr) return false;
    const PanelRect rc = prc != nullptr ? *prc : PanelRect{};
    m_hWnd = new PicPanelWindow(this, hParent);
    m_hWnd->setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    m_hWnd->show();
    Redraw();
    return true;
}

QWidget* PicPanel::GetHwnd() const {
    return m_hWnd;
}

void PicPanel::LoadPicture(PicFileInfo* pInfo) {
    if (pInfo == nullptr) return;
    m_pPicInfo = pInfo;
    ReadPicFileInfo(pInfo);
    m_rcPicture = {0, 0, pInfo->nWidth, pInfo->nHeight};
    // A failed load keeps the previous picture in the object.
    if (m_pImgObject != nullptr) NbImg_ImageObjectLoad(m_pImgObject, pInfo->szFileName);
    UpdateScrollBars();
}

void PicPanel::SetSelection(const PanelRect* prcSelection, bool bRedraw) {
    // clang-format off
    NB_ASSERT(prcSelection!=NULL);
    // clang-format on
    PanelRect rc;
    if (!ClampSelection(*prcSelection, m_rcPicture.right, m_rcPicture.bottom, &rc)) return;
    m_rcSelection = rc;
    if (bRedraw) Redraw();
}

void PicPanel::Redraw() {
    if (m_hWnd == nullptr || !m_hWnd->isVisible()) return;
    m_hWnd->viewport()->repaint();
}

void PicPanel::UpdateScrollBars() {
    if (m_pPicInfo == nullptr || m_hWnd == nullptr) return;
    const QSize client = ClientSize();
    const ScrollFit fitX = FitScrollBar(client.width(), m_pPicInfo->nWidth, m_nScrollX);
    const ScrollFit fitY = FitScrollBar(client.height(), m_pPicInfo->nHeight, m_nScrollY);
    m_nScrollX = fitX.nOffset;
    m_nScrollY = fitY.nOffset;
    // A range of 0 to 0 hides the bar.
    Bar(Qt::Horizontal)->setRange(0, fitX.nMax);
    Bar(Qt::Horizontal)->setValue(m_nScrollX);
    Bar(Qt::Vertical)->setRange(0, fitY.nMax);
    Bar(Qt::Vertical)->setValue(m_nScrollY);
    if (fitX.bChanged || fitY.bChanged) Redraw();
}

QSize PicPanel::ClientSize() const {
    return m_hWnd != nullptr ? m_hWnd->viewport()->size() : QSize();
}

QScrollBar* PicPanel::Bar(Qt::Orientation orientation) const {
    if (m_hWnd == nullptr) return nullptr;
    return orientation == Qt::Horizontal ? m_hWnd->horizontalScrollBar()
                                         : m_hWnd->verticalScrollBar();
}

int32_t PicPanel::ApplyScrollRequest(Qt::Orientation orientation, WParam wParam, int32_t* pOffset) {
    QScrollBar* pBar = Bar(orientation);
    if (pBar == nullptr) return -1;
    const int32_t p = pBar->value();
    const int32_t n =
        ScrollRequestPosition(ScrollRequestCode(wParam), p, pBar->maximum(), ScrollThumb(wParam));
    if (n == p) return 0;
    pBar->setValue(n);
    *pOffset = n;
    Redraw();
    return 0;
}

void PicPanel::DrawPicture(QImage& surface) {
    const int32_t cr = surface.width(), cb = surface.height();
    if (m_pImgObject == nullptr || cr <= RULER_SIZE || cb <= RULER_SIZE) return;
    NbDC dc = SurfaceOf(surface);
    const int32_t sx = m_nScrollX, sy = m_nScrollY;
    NbImg_DrawImageObjectRectOnDCRect(m_pImgObject, &dc, sx, sy, cr + sx - RULER_SIZE,
                                      cb + sy - RULER_SIZE, RULER_SIZE, RULER_SIZE, cr, cb);
}

void PicPanel::DrawSelection(QImage& surface) {
    NbDC dc = SurfaceOf(surface);
    const PanelRect c = PictureToClient(m_rcSelection, m_nScrollX, m_nScrollY);
    DrawPanelLine(&dc, c.left, c.top, c.left, c.bottom, PanelPen::Dot);
    DrawPanelLine(&dc, c.left, c.top, c.right, c.top, PanelPen::Dot);
    DrawPanelLine(&dc, c.right, c.bottom, c.right, c.top, PanelPen::Dot);
    DrawPanelLine(&dc, c.right, c.bottom, c.left, c.bottom, PanelPen::Dot);
}

void PicPanel::DrawRulers(QImage& surface) {
    NbDC dc = SurfaceOf(surface);
    const int32_t cr = surface.width(), cb = surface.height();
    FillPanelRect(&dc, {0, 0, cr, RULER_SIZE}, kPanelWhite);
    FillPanelRect(&dc, {0, 0, RULER_SIZE, cb}, kPanelWhite);
    DrawPanelLine(&dc, RULER_SIZE, RULER_SIZE, cr, RULER_SIZE, PanelPen::Solid);
    DrawPanelLine(&dc, RULER_SIZE, RULER_SIZE, RULER_SIZE, cb, PanelPen::Solid);
    QPainter painter(&surface);
    painter.setFont(m_hFont);
    painter.setPen(Qt::black);
    DrawMarks(&dc, painter, HorizontalRulerMarks(m_nScrollX, cr));
    DrawMarks(&dc, painter, VerticalRulerMarks(m_nScrollY, cb));
}

PanelPoint PicPanel::ClientToPicture(int32_t x, int32_t y) const {
    return ::ClientToPicture(x, y, m_nScrollX, m_nScrollY);
}

bool PicPanel::PtNearSelection(int32_t x, int32_t y) const {
    return ::PtNearSelection(m_rcSelection, ClientToPicture(x, y));
}

PanelHandle PicPanel::HitTest(int32_t x, int32_t y) const {
    return HitTestZones(m_rcSelection, ClientToPicture(x, y));
}

PanelHandle PicPanel::HandleUnder(int32_t x, int32_t y) const {
    if (!PtNearSelection(x, y)) return PanelHandle::None;
    return HitTest(x, y);
}

const QCursor& PicPanel::CursorOf(PanelHandle handle) const {
    switch (HandleCursor(handle)) {
        case PanelCursor::SizeNS:
            return m_hCurSizeNS;
        case PanelCursor::SizeWE:
            return m_hCurSizeWE;
        case PanelCursor::SizeNESW:
            return m_hCurSizeNESW;
        case PanelCursor::SizeNWSE:
            return m_hCurSizeNWSE;
        case PanelCursor::Arrow:
            break;
    }
    return m_hCurArrow;
}

void PicPanel::SetHandleCursor(PanelHandle handle) {
    if (m_hWnd != nullptr) m_hWnd->viewport()->setCursor(CursorOf(handle));
}

void PicPanel::DragHandle(int32_t x, int32_t y) {
    const int32_t dx = x - m_ptLast.x, dy = y - m_ptLast.y;
    m_ptLast = {x, y};
    DragState state{m_rcSelection, m_nScrollX, m_nScrollY};
    const QSize client = ClientSize();
    const DragOutcome outcome =
        DragHandleStep(m_nHandle, dx, dy, client.width(), client.height(), &state);
    m_nScrollX = state.nScrollX;
    m_nScrollY = state.nScrollY;
    if (!outcome.bMoved) return;
    m_rcSelection = state.rcSelection;
    if (outcome.bScrolled) UpdateScrollBars();
    Redraw();
}
