/*
 * Shows a picture with rulers and a selection frame in a scrolling window, and turns mouse, wheel,
 * key and scroll messages into changes of zoom, scroll offset and frame. The handlers leave most
 * of the arithmetic to free functions, store the results in members and repaint from those. Scroll
 * offsets count zoomed view pixels, while the frame is kept in picture pixels, so a zoom leaves
 * the frame's numbers alone. UpdateScrollBars brings zoom, offsets and bars back into agreement
 * after a change of size, picture or zoom. Create must run before anything can be seen.
 */
#include "PicPanel.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "ImageSurface.h"
#include "NbAssert.h"
#include "PicPanelWindow.h"
#include "Theme.h"
#include "library/ImageLib.h"
#include "loading/ShownPicture.h"
#include "panel/PanelDevice.h"
#include "panel/PanelRaster.h"

namespace {

// The ruler font: Verdana's stand-in, 9 pixels high, normal weight.
QFont RulerFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setWeight(QFont::Normal);
    return font;
}

// The marks are in the surface's device pixels; the painter writes in layout pixels, so that the
// labels keep their size and are drawn at the screen's resolution.
void DrawMarks(NbDC* pDC, QPainter& painter, const std::vector<RulerMark>& marks,
               const PanelStroke& pen) {
    for (const RulerMark& m : marks) {
        DrawPanelLine(pDC, m.x0, m.y0, m.x1, m.y1, PanelPen::Solid, pen);
    }
    const qreal dRatio = painter.device()->devicePixelRatio();
    for (const RulerMark& m : marks) {
        if (!m.bLabelled) continue;
        // Top-left aligned, as the label's position gives the top-left corner of its text.
        painter.drawText(QRectF(m.nLabelX / dRatio, m.nLabelY / dRatio, 64, 16),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::number(m.nValue));
    }
}

}  // namespace

// The panel owns an image object from the start; ShowPicture exchanges it and the destructor frees
// the last one.
PicPanel::PicPanel() : m_pImgObject(NbImg_CreateEmptyImageObject()), m_hFont(RulerFont()) {}

PicPanel::~PicPanel() {
    if (m_pImgObject != nullptr) NbImg_DestroyImageObject(m_pImgObject);
}

int32_t PicPanel::OnCreate(WParam, LParam) {
    m_nScrollX = 0;
    m_nScrollY = 0;
    return 0;
}

// The new size is read from the window, not from the message. At Fit this also works out the zoom
// again.
int32_t PicPanel::OnSize(WParam, LParam) {
    UpdateScrollBars();
    return 0;
}

int32_t PicPanel::OnPaint(WParam, LParam) {
    const QSize size = ClientSize();
    if (size.isEmpty()) return 0;
    // Drawn at the screen's own pixels, so that the painter below only copies them.
    const qreal dRatio = m_hWnd->viewport()->devicePixelRatioF();
    const PanelDeviceView view = DeviceView(size.width(), size.height(), m_nScrollX, m_nScrollY,
                                            m_zoom, DeviceRatio(dRatio));
    QImage surface(view.nWidth, view.nHeight, QImage::Format_RGB32);
    if (surface.isNull()) return 0;  // no memory for the off-screen image
    // Set before any drawing, since painters opened on the surface take their scale from it.
    surface.setDevicePixelRatio(dRatio);
    surface.fill(QColor::fromRgb(PanelColoursFor(IsDarkTheme()).nView));
    DrawPicture(surface, view);
    if (m_bShowSelection) DrawSelection(surface, view);
    // The rulers come last, so that they cover any part of the frame that runs under their band.
    DrawRulers(surface, view);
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
    // Set even when the press starts no gesture, so the cursor and the handle stay as they are
    // until the release.
    m_bMouseDown = true;
    if (m_hWnd != nullptr) m_hWnd->setFocus(Qt::MouseFocusReason);
    m_nHandle = HandleUnder(x, y);
    m_nGesture = GestureUnder(x, y, m_nHandle);
    if (m_nGesture == PanelGesture::None) return 0;
    // m_ptLast moves on with each handle step, while m_ptPress and the two values below stay fixed
    // for the whole drag.
    m_ptLast = m_ptPress = {x, y};
    m_ptPressPicture = ClientToPicture(x, y);
    m_rcPressSelection = m_rcSelection;
    m_bFrameDrawn = false;
    m_bSelectionChanged = false;
    // DragHandleStep hands these from one step to the next; a new drag must not inherit them from
    // the last.
    m_nRestX = m_nRestY = 0;
    ShowCursor(GestureCursor(m_nGesture, m_nHandle));
    // Moves and the release reach the panel also outside its window while the drag lasts.
    if (m_hWnd != nullptr) m_hWnd->viewport()->grabMouse();
    return 0;
}

int32_t PicPanel::OnLButtonUp(WParam, LParam) {
    m_bMouseDown = false;
    const PanelGesture gesture = m_nGesture;
    m_nGesture = PanelGesture::None;
    if (gesture == PanelGesture::None) return 0;
    // The mouse is grabbed only for a real gesture, so the early return above skips the release as
    // well.
    if (m_hWnd != nullptr) m_hWnd->viewport()->releaseMouse();
    // A drag may leave the frame past the picture's end or smaller than a frame may be; a
    // shown frame is the region, which lies inside the picture.
    if (m_bSelectionChanged && m_bShowSelection) {
        // Passing the member itself works because SetSelection clamps into a local copy before it
        // writes.
        SetSelection(&m_rcSelection, true);
        ReportSelection();
    }
    return 0;
}

// The second press of a double click starts no drag.
int32_t PicPanel::OnLButtonDblClk(WParam, LParam) {
    return 0;
}

int32_t PicPanel::OnMouseMove(WParam, LParam lParam) {
    const int32_t x = PointX(lParam), y = PointY(lParam);
    // With no button down, the move only updates the handle and the cursor. During a drag the
    // cursor chosen at the press stays.
    if (!m_bMouseDown) {
        const PanelHandle handle = HandleUnder(x, y);
        const PanelCursor cursor = GestureCursor(GestureUnder(x, y, handle), handle);
        m_nHandle = handle;
        if (cursor != m_nCursor) ShowCursor(cursor);
    } else if (m_nGesture == PanelGesture::Handle) {
        DragHandle(x, y);
    } else if (m_nGesture != PanelGesture::None) {
        DragFrame(x, y);
    }
    return 0;
}

// Nothing is freed here; the image object lives until the panel's destructor.
int32_t PicPanel::OnDestroy(WParam, LParam) {
    return 0;
}

int32_t PicPanel::OnMouseWheel(WParam wParam, LParam lParam) {
    const int32_t nDelta = WheelDelta(wParam);
    // Only the wheel with Ctrl zooms. A delta of 0 has no direction to step in.
    if (!(wParam & MK_CONTROL) || nDelta == 0) return 0;
    ZoomAbout(::ZoomStep(m_zoom, nDelta > 0), PointX(lParam), PointY(lParam));
    return 0;
}

// Moves or resizes the frame with the arrow keys. Returns 1 only when the key was used, and 0 for
// other keys or when there is no frame to change.
int32_t PicPanel::OnKeyDown(WParam wParam, LParam lParam) {
    PanelKey key;
    switch (wParam) {
        case VK_LEFT:
            key = PanelKey::Left;
            break;
        case VK_RIGHT:
            key = PanelKey::Right;
            break;
        case VK_UP:
            key = PanelKey::Up;
            break;
        case VK_DOWN:
            key = PanelKey::Down;
            break;
        default:
            return 0;
    }
    // The picture's rectangle starts at 0, 0, so its right and bottom are the width and height.
    const int32_t W = m_rcPicture.right, H = m_rcPicture.bottom;
    if (!m_bShowSelection || m_bMouseDown || W < kMinSelectionSize || H < kMinSelectionSize) {
        return 0;
    }
    PanelRect rc;
    if (!ClampSelection(m_rcSelection, W, H, &rc)) return 0;
    // For this message lParam carries the Shift and Ctrl flags.
    const WParam nKeys = static_cast<WParam>(lParam);
    rc = KeyedSelection(rc, key, (nKeys & MK_SHIFT) != 0, (nKeys & MK_CONTROL) != 0, W, H);
    // No repaint yet: ShowRect may still scroll, and the Redraw after it shows frame and offset
    // together.
    SetSelection(&rc, false);
    ShowRect(m_rcSelection);
    Redraw();
    ReportSelection();
    return 1;
}

// Works once; a second call is refused and changes nothing. Without prc the window starts as an
// empty rectangle at the parent's corner and has to be sized later.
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
    // The info is read first because ShowPicture takes the picture's size from it.
    ReadPicFileInfo(pInfo);
    ShowPicture(pInfo, LoadShownPicture(pInfo->szFileName));
}

// Takes over pImage in every case, destroying it at once when pInfo is null. Of pInfo only the
// pointer is kept, so the record must stay alive while the panel uses it. The frame is not touched
// here.
void PicPanel::ShowPicture(PicFileInfo* pInfo, ImageObject* pImage) {
    if (pInfo == nullptr) {
        if (pImage != nullptr) NbImg_DestroyImageObject(pImage);
        return;
    }
    m_pPicInfo = pInfo;
    m_rcPicture = {0, 0, pInfo->nWidth, pInfo->nHeight};
    // Without a new picture (the file did not load) the previous one stays.
    if (pImage != nullptr) {
        if (m_pImgObject != nullptr) NbImg_DestroyImageObject(m_pImgObject);
        m_pImgObject = pImage;
    }
    UpdateScrollBars();
}

// Keeps the old frame when ClampSelection refuses the new one. m_fnSelectionChanged is not called
// from here, so code that sets the frame from outside gets no call back.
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
    // repaint draws at once instead of queuing, so the frame keeps up with the pointer during a
    // drag.
    m_hWnd->viewport()->repaint();
}

// Does nothing until there is both a picture and a window, so a picture may be set before Create.
// It repaints only when a fit reports a change or the zoom differs; otherwise the caller has to
// call Redraw.
void PicPanel::UpdateScrollBars() {
    if (m_pPicInfo == nullptr || m_hWnd == nullptr) return;
    const PanelZoom before = m_zoom;
    if (m_bFit) m_zoom = FittedZoom();
    // At Fit the picture fits the window's whole area, where no bars are left.
    const QSize client = m_bFit ? m_hWnd->size() : ClientSize();
    // The ranges follow the picture's zoomed size.
    const auto zoomed = [this](int32_t n) {
        // The zoomed size is worked out in 64 bits and capped, so a large picture at high zoom
        // cannot overflow the bar's range.
        return static_cast<int32_t>(std::min<int64_t>(ZoomToView(n, m_zoom), INT32_MAX));
    };
    const ScrollFit fitX = FitScrollBar(client.width(), zoomed(m_pPicInfo->nWidth), m_nScrollX);
    const ScrollFit fitY = FitScrollBar(client.height(), zoomed(m_pPicInfo->nHeight), m_nScrollY);
    m_nScrollX = fitX.nOffset;
    m_nScrollY = fitY.nOffset;
    // A range of 0 to 0 hides the bar.
    Bar(Qt::Horizontal)->setRange(0, fitX.nMax);
    // The value must follow the range, because a scroll bar cuts its value to the range it has at
    // that moment.
    Bar(Qt::Horizontal)->setValue(m_nScrollX);
    Bar(Qt::Vertical)->setRange(0, fitY.nMax);
    Bar(Qt::Vertical)->setValue(m_nScrollY);
    if (fitX.bChanged || fitY.bChanged || !(m_zoom == before)) Redraw();
    if (!(m_zoom == before) && m_fnZoomChanged) m_fnZoomChanged();
}

void PicPanel::ZoomFit() {
    m_bFit = true;
    m_nScrollX = m_nScrollY = 0;
    UpdateScrollBars();
    Redraw();
    // Called even if the zoom stayed the same, since Fit itself has been switched on. When the
    // zoom did change, UpdateScrollBars has already called it once, so the receiver must bear
    // being called twice.
    if (m_fnZoomChanged) m_fnZoomChanged();
}

void PicPanel::ZoomAbout(const PanelZoom& zoom, int32_t x, int32_t y) {
    // The same zoom still goes through when Fit is on, because it then switches Fit off.
    if (zoom == m_zoom && !m_bFit) return;
    const QSize client = ClientSize();
    // The point is measured from the rulers' inner corner, and one on a ruler counts as 0. The
    // inner max keeps the upper limit from going negative in a window narrower than the ruler.
    const int32_t atX = std::clamp(x - RULER_SIZE, 0, std::max(client.width() - RULER_SIZE, 0));
    const int32_t atY = std::clamp(y - RULER_SIZE, 0, std::max(client.height() - RULER_SIZE, 0));
    const auto keep = [&](int32_t nScroll, int32_t nAt) {
        const int64_t n = ScrollKeepingPoint(nScroll, nAt, m_zoom, zoom);
        return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX));
    };
    // Both offsets need the old m_zoom, so they come before it is replaced. Going from 100 % to
    // 200 % with offset 100 and the pointer 50 past the ruler, picture point 150 moves to 300, and
    // offset 250 keeps it under the pointer.
    m_nScrollX = keep(m_nScrollX, atX);
    m_nScrollY = keep(m_nScrollY, atY);
    m_bFit = false;
    m_zoom = zoom;
    UpdateScrollBars();
    Redraw();
    if (m_fnZoomChanged) m_fnZoomChanged();
}

void PicPanel::ZoomByStep(bool bIn) {
    const QSize client = ClientSize();
    // Zooms about the middle of the area beside the rulers, not of the whole window.
    ZoomAbout(::ZoomStep(m_zoom, bIn), RULER_SIZE + (client.width() - RULER_SIZE) / 2,
              RULER_SIZE + (client.height() - RULER_SIZE) / 2);
}

void PicPanel::ShowRect(const PanelRect& rc) {
    const QSize client = ClientSize();
    // The frame is turned into view pixels first, as the scroll offsets are counted in those.
    const PanelRect v = PictureToView(rc, m_zoom);
    const auto show = [](int32_t nScroll, int32_t nLength, int32_t lo, int32_t hi) {
        const int64_t n = ScrollToShow(nScroll, std::max(nLength, 0), lo, hi);
        return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX));
    };
    const int32_t sx = show(m_nScrollX, client.width() - RULER_SIZE, v.left, v.right);
    const int32_t sy = show(m_nScrollY, client.height() - RULER_SIZE, v.top, v.bottom);
    if (sx == m_nScrollX && sy == m_nScrollY) return;
    m_nScrollX = sx;
    m_nScrollY = sy;
    // Moves the bars to the new offsets and brings the offsets back into range.
    UpdateScrollBars();
    Redraw();
}

PanelZoom PicPanel::FittedZoom() const {
    if (m_pPicInfo == nullptr || m_hWnd == nullptr) return kZoomOne;
    // Measured on the whole window rather than the viewport, which shrinks while bars are shown
    // and would make the zoom depend on them.
    return FitZoom(m_hWnd->width() - RULER_SIZE, m_hWnd->height() - RULER_SIZE, m_pPicInfo->nWidth,
                   m_pPicInfo->nHeight);
}

QSize PicPanel::ClientSize() const {
    // Before Create this is Qt's invalid size, which counts as empty.
    return m_hWnd != nullptr ? m_hWnd->viewport()->size() : QSize();
}

QScrollBar* PicPanel::Bar(Qt::Orientation orientation) const {
    if (m_hWnd == nullptr) return nullptr;
    return orientation == Qt::Horizontal ? m_hWnd->horizontalScrollBar()
                                         : m_hWnd->verticalScrollBar();
}

// Returns -1 without a window, otherwise 0. The new position is worked out from the bar's own
// value, then stored in both the bar and *pOffset so that the two agree.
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

void PicPanel::DrawPicture(QImage& surface, const PanelDeviceView& view) {
    const int32_t nBand = view.ruler.nBand;
    if (m_pImgObject == nullptr || view.nWidth <= nBand || view.nHeight <= nBand) return;
    NbDC dc = SurfaceOf(surface);
    const PanelDrawRects r = DeviceDrawRects(view);
    // Shows through the transparent parts of a picture with alpha; an opaque one covers it.
    int32_t size[2] = {0, 0};
    // The size comes from the image object itself and not from the picture's info, as the previous
    // image stays when a file did not load.
    NbImg_GetSizeOfImageObject(m_pImgObject, size);
    const PanelRect shown = DevicePictureRect(view, {0, 0, size[0], size[1]});
    FillCheckerboard(
        &dc, {std::max(shown.left, nBand), std::max(shown.top, nBand), shown.right, shown.bottom},
        view.nCheckerSize);
    NbImg_DrawImageObjectRectOnDCRect(m_pImgObject, &dc, r.rcSource.left, r.rcSource.top,
                                      r.rcSource.right, r.rcSource.bottom, r.rcTarget.left,
                                      r.rcTarget.top, r.rcTarget.right, r.rcTarget.bottom);
}

void PicPanel::DrawSelection(QImage& surface, const PanelDeviceView& view) {
    NbDC dc = SurfaceOf(surface);
    const PanelRect c = DevicePictureRect(view, m_rcSelection);
    const PanelStroke& pen = view.stroke;
    DrawPanelLine(&dc, c.left, c.top, c.left, c.bottom, PanelPen::Dot, pen);
    DrawPanelLine(&dc, c.left, c.top, c.right, c.top, PanelPen::Dot, pen);
    DrawPanelLine(&dc, c.right, c.bottom, c.right, c.top, PanelPen::Dot, pen);
    DrawPanelLine(&dc, c.right, c.bottom, c.left, c.bottom, PanelPen::Dot, pen);
    // Black squares in a white ring: seen on dark and light pictures alike.
    const int32_t w = pen.nWidth;
    for (const PanelRect& square : HandleSquares(c, view.nHandleHalf, w)) {
        // The white square goes down first and the black one on top leaves w pixels of it showing:
        // with w = 1, a square from 10 to 15 gets white from 9 to 16.
        FillPanelRect(&dc, {square.left - w, square.top - w, square.right + w, square.bottom + w},
                      kPanelWhite);
        FillPanelRect(&dc, square, kPanelBlack);
    }
}

void PicPanel::DrawRulers(QImage& surface, const PanelDeviceView& view) {
    NbDC dc = SurfaceOf(surface);
    const int32_t cr = view.nWidth, cb = view.nHeight, nBand = view.ruler.nBand;
    const PanelColours colours = PanelColoursFor(IsDarkTheme());
    // A copy of the stroke, so the rulers take the theme's ink while the line width stays that of
    // the view.
    PanelStroke ink = view.stroke;
    ink.nInk = colours.nInk;
    FillPanelRect(&dc, {0, 0, cr, nBand}, colours.nBand);
    FillPanelRect(&dc, {0, 0, nBand, cb}, colours.nBand);
    DrawPanelLine(&dc, nBand, nBand, cr, nBand, PanelPen::Solid, ink);
    DrawPanelLine(&dc, nBand, nBand, nBand, cb, PanelPen::Solid, ink);
    QPainter painter(&surface);
    painter.setFont(m_hFont);
    painter.setPen(QColor::fromRgb(colours.nInk));
    DrawMarks(&dc, painter,
              HorizontalRulerMarks(view.nScrollX, cr, view.zoom, view.spacing, view.ruler), ink);
    DrawMarks(&dc, painter,
              VerticalRulerMarks(view.nScrollY, cb, view.zoom, view.spacing, view.ruler), ink);
}

PanelPoint PicPanel::ClientToPicture(int32_t x, int32_t y) const {
    return ::ClientToPicture(x, y, m_nScrollX, m_nScrollY, m_zoom);
}

PanelPoint PicPanel::ClientToView(int32_t x, int32_t y) const {
    // With offset 100, a point 5 pixels past the ruler is view pixel 105.
    return {x + m_nScrollX - RULER_SIZE, y + m_nScrollY - RULER_SIZE};
}

bool PicPanel::PtNearSelection(int32_t x, int32_t y) const {
    // Tested in view pixels, so the distance for catching the frame does not grow or shrink with
    // the zoom.
    return ::PtNearSelection(PictureToView(m_rcSelection, m_zoom), ClientToView(x, y));
}

PanelHandle PicPanel::HitTest(int32_t x, int32_t y) const {
    return HitTestZones(PictureToView(m_rcSelection, m_zoom), ClientToView(x, y));
}

PanelHandle PicPanel::HandleUnder(int32_t x, int32_t y) const {
    if (!PtNearSelection(x, y)) return PanelHandle::None;
    return HitTest(x, y);
}

PanelGesture PicPanel::GestureUnder(int32_t x, int32_t y, PanelHandle handle) const {
    // Whether the frame is shown is weighed here; HandleUnder tests against the stored frame even
    // when it is hidden.
    return GestureAt(handle, m_bShowSelection, m_rcSelection, ClientToPicture(x, y),
                     m_rcPicture.right, m_rcPicture.bottom);
}

const QCursor& PicPanel::CursorOf(PanelCursor cursor) const {
    switch (cursor) {
        case PanelCursor::SizeNS:
            return m_hCurSizeNS;
        case PanelCursor::SizeWE:
            return m_hCurSizeWE;
        case PanelCursor::SizeNESW:
            return m_hCurSizeNESW;
        case PanelCursor::SizeNWSE:
            return m_hCurSizeNWSE;
        case PanelCursor::Move:
            return m_hCurMove;
        case PanelCursor::Cross:
            return m_hCurCross;
        case PanelCursor::Arrow:
            break;
    }
    return m_hCurArrow;
}

void PicPanel::SetHandleCursor(PanelHandle handle) {
    ShowCursor(HandleCursor(handle));
}

void PicPanel::ShowCursor(PanelCursor cursor) {
    // Remembered even without a window, since OnMouseMove compares with it to avoid setting the
    // same cursor again.
    m_nCursor = cursor;
    if (m_hWnd != nullptr) m_hWnd->viewport()->setCursor(CursorOf(cursor));
}

void PicPanel::DragHandle(int32_t x, int32_t y) {
    // Each step works on the distance since the last move, because the view may scroll between two
    // steps.
    const int32_t dx = x - m_ptLast.x, dy = y - m_ptLast.y;
    m_ptLast = {x, y};
    DragState state{m_rcSelection, m_nScrollX, m_nScrollY, m_zoom, m_nRestX, m_nRestY};
    const QSize client = ClientSize();
    const DragOutcome outcome =
        DragHandleStep(m_nHandle, dx, dy, client.width(), client.height(), &state);
    // Written back even when the frame did not move, so that what this step carried over counts in
    // the next one.
    m_nScrollX = state.nScrollX;
    m_nScrollY = state.nScrollY;
    m_nRestX = state.nRestX;
    m_nRestY = state.nRestY;
    if (!outcome.bMoved) return;
    if (outcome.bScrolled) UpdateScrollBars();
    TakeSelection(state.rcSelection);
}

// Moving the frame whole, or drawing a new one, follows the picture point under the pointer.
void PicPanel::DragFrame(int32_t x, int32_t y) {
    const PanelPoint pt = ClientToPicture(x, y);
    const int32_t W = m_rcPicture.right, H = m_rcPicture.bottom;
    if (m_nGesture == PanelGesture::Move) {
        // Uses the frame as it was at the press and the whole distance since: pressed at picture
        // column 100 and now at 130, the shift is 30 however many moves came between. Limits met
        // on the way do not add up.
        TakeSelection(MovedSelection(m_rcPressSelection, pt.x - m_ptPressPicture.x,
                                     pt.y - m_ptPressPicture.y, W, H));
        return;
    }
    // Until the pointer has left the click distance the old frame stays, so a plain click does not
    // replace it. Once drawing has begun, coming back near the press goes on drawing.
    if (!m_bFrameDrawn && !LeavesClick(m_ptPress, {x, y})) return;
    m_bFrameDrawn = true;
    TakeSelection(SpannedSelection(m_ptPressPicture, pt, W, H));
}

void PicPanel::TakeSelection(const PanelRect& rc) {
    // An unchanged frame causes neither a repaint nor a report, and leaves m_bSelectionChanged as
    // it was for OnLButtonUp.
    if (rc == m_rcSelection) return;
    m_rcSelection = rc;
    m_bSelectionChanged = true;
    Redraw();
    ReportSelection();
}

void PicPanel::ReportSelection() {
    PanelRect rc;
    if (!m_fnSelectionChanged) return;
    if (!ClampSelection(m_rcSelection, m_rcPicture.right, m_rcPicture.bottom, &rc)) return;
    if (rc.right == 0 && rc.bottom == 0) return;  // the empty selection
    // The receiver gets the clamped copy, while m_rcSelection keeps its value, which may reach
    // past the picture until the drag ends.
    m_fnSelectionChanged(rc);
}
