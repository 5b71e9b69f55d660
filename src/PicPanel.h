// The preview panel of the one-picture page: one picture at a zoom with rulers along the top
// and left edges that count picture pixels, scroll bars outside the client area, and a dotted
// selection frame with square handles. Its edges and corners can be dragged, the frame moved
// whole or drawn anew with the mouse and moved or resized with the arrow keys; every change is
// reported to the owner. The panel's window (PicPanelWindow) turns its events into calls of the
// virtual operations below; the arithmetic lives in PanelGeometry, PanelZoom and
// PanelSelection.
#pragma once

#include <QCursor>
#include <QFont>
#include <QSize>
#include <functional>

#include "catalogue/PicFileMgr.h"
#include "library/ImageLibRef.h"
#include "panel/PanelGeometry.h"
#include "panel/PanelMessages.h"
#include "panel/PanelSelection.h"
#include "panel/PanelZoom.h"

class QImage;
class QScrollBar;
class QWidget;
class PicPanelWindow;
struct PanelDeviceView;

class PicPanel {
public:
    // Takes a reference on the image library and makes an empty image object; without the
    // library there is none, and the panel shows only white with its rulers.
    PicPanel();
    // Once its window exists, the window deletes the panel when it is destroyed.
    virtual ~PicPanel();
    PicPanel(const PicPanel&) = delete;
    PicPanel& operator=(const PicPanel&) = delete;

    virtual int32_t OnCreate(WParam wParam, LParam lParam);
    virtual int32_t OnSize(WParam wParam, LParam lParam);
    virtual int32_t OnPaint(WParam wParam, LParam lParam);
    virtual int32_t OnHScroll(WParam wParam, LParam lParam);
    virtual int32_t OnVScroll(WParam wParam, LParam lParam);
    virtual int32_t OnLButtonDown(WParam wParam, LParam lParam);
    virtual int32_t OnLButtonUp(WParam wParam, LParam lParam);
    virtual int32_t OnLButtonDblClk(WParam wParam, LParam lParam);
    virtual int32_t OnMouseMove(WParam wParam, LParam lParam);
    virtual int32_t OnDestroy(WParam wParam, LParam lParam);
    // Ctrl with the wheel zooms about the pointer (wParam: MakeWheelWParam, lParam: the point).
    virtual int32_t OnMouseWheel(WParam wParam, LParam lParam);
    // An arrow key (wParam) with the key state (lParam) moves or resizes a shown frame; 1 when
    // the key was used.
    virtual int32_t OnKeyDown(WParam wParam, LParam lParam);

    // Creates the window as a child of hParent at *prc (the empty rectangle when null), shows
    // and paints it. False when the panel has a window already.
    bool Create(QWidget* hParent, const PanelRect* prc);
    QWidget* GetHwnd() const;

    // Measures and decodes the picture of *pInfo here and shows it (ShowPicture). Null does
    // nothing.
    void LoadPicture(PicFileInfo* pInfo);
    // Shows pImage, decoded elsewhere, as the picture of *pInfo with the record's size; the
    // panel takes pImage. Null pImage keeps the picture shown before. *pInfo must outlive its
    // use here; null does nothing.
    void ShowPicture(PicFileInfo* pInfo, ImageObject* pImage);
    void SetSelection(const PanelRect* prcSelection, bool bRedraw);
    void ShowSelection(bool bShow) { m_bShowSelection = bShow; }
    bool IsSelectionShown() const { return m_bShowSelection; }
    void Redraw();
    void UpdateScrollBars();

    // Zoom: Fit (the whole picture in the view, never above 1 : 1, kept on resizing until
    // another zoom is chosen), a given zoom about a client point, or the next step about the
    // view's centre.
    void ZoomFit();
    void ZoomAbout(const PanelZoom& zoom, int32_t x, int32_t y);
    void ZoomByStep(bool bIn);
    const PanelZoom& GetZoom() const { return m_zoom; }
    bool IsFit() const { return m_bFit; }
    // Scrolls the view as little as it takes to show the picture rectangle.
    void ShowRect(const PanelRect& rc);

    // Called with the selection, limited to the picture, whenever the user changes it.
    void SetSelectionListener(std::function<void(const PanelRect&)> fn) {
        m_fnSelectionChanged = std::move(fn);
    }
    // Called whenever the zoom changes.
    void SetZoomListener(std::function<void()> fn) { m_fnZoomChanged = std::move(fn); }

    const PanelRect& GetSelection() const { return m_rcSelection; }
    int32_t GetScrollX() const { return m_nScrollX; }
    int32_t GetScrollY() const { return m_nScrollY; }
    PanelHandle GetHandle() const { return m_nHandle; }
    bool HasImageObject() const { return m_pImgObject != nullptr; }

private:
    QSize ClientSize() const;
    QScrollBar* Bar(Qt::Orientation orientation) const;
    int32_t ApplyScrollRequest(Qt::Orientation orientation, WParam wParam, int32_t* pOffset);
    // Each draws on a surface at the device pixels of `view`.
    void DrawPicture(QImage& surface, const PanelDeviceView& view);
    void DrawSelection(QImage& surface, const PanelDeviceView& view);
    void DrawRulers(QImage& surface, const PanelDeviceView& view);
    PanelPoint ClientToPicture(int32_t x, int32_t y) const;
    // The client point in view pixels from the zoomed picture's origin, where the handles are
    // found: their zones keep their size on the screen at any zoom.
    PanelPoint ClientToView(int32_t x, int32_t y) const;
    bool PtNearSelection(int32_t x, int32_t y) const;
    PanelHandle HitTest(int32_t x, int32_t y) const;
    PanelHandle HandleUnder(int32_t x, int32_t y) const;
    PanelGesture GestureUnder(int32_t x, int32_t y, PanelHandle handle) const;
    const QCursor& CursorOf(PanelCursor cursor) const;
    void SetHandleCursor(PanelHandle handle);
    void ShowCursor(PanelCursor cursor);
    void DragHandle(int32_t x, int32_t y);
    void DragFrame(int32_t x, int32_t y);
    // Stores a selection the user made, shows it and reports it.
    void TakeSelection(const PanelRect& rc);
    void ReportSelection();
    // The fitted zoom for the window's whole size (no scroll bars at Fit).
    PanelZoom FittedZoom() const;

    ImageLibRef m_libRef;  // first in, last out: the image object needs the library
    PicPanelWindow* m_hWnd = nullptr;
    PicFileInfo* m_pPicInfo = nullptr;
    ImageObject* m_pImgObject = nullptr;
    int32_t m_nScrollX = 0;
    int32_t m_nScrollY = 0;
    QCursor m_hCurArrow{Qt::ArrowCursor};
    QCursor m_hCurCross{Qt::CrossCursor};
    QCursor m_hCurMove{Qt::SizeAllCursor};
    QCursor m_hCurSizeNS{Qt::SizeVerCursor};
    QCursor m_hCurSizeWE{Qt::SizeHorCursor};
    QCursor m_hCurSizeNESW{Qt::SizeBDiagCursor};
    QCursor m_hCurSizeNWSE{Qt::SizeFDiagCursor};
    PanelPoint m_ptLast;
    PanelHandle m_nHandle = PanelHandle::None;
    bool m_bMouseDown = false;
    bool m_bShowSelection = false;
    PanelRect m_rcSelection;
    PanelRect m_rcPicture;
    QFont m_hFont;
    PanelZoom m_zoom = kZoomOne;
    bool m_bFit = false;
    PanelCursor m_nCursor = PanelCursor::Arrow;  // the cursor shown while hovering
    // The press that began the current gesture.
    PanelGesture m_nGesture = PanelGesture::None;
    PanelPoint m_ptPress;  // client point
    PanelPoint m_ptPressPicture;
    PanelRect m_rcPressSelection;
    bool m_bFrameDrawn = false;  // a new frame has left the click
    bool m_bSelectionChanged = false;
    int64_t m_nRestX = 0;  // pointer movement not yet a whole picture pixel
    int64_t m_nRestY = 0;
    std::function<void(const PanelRect&)> m_fnSelectionChanged;
    std::function<void()> m_fnZoomChanged;
};
