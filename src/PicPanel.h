// The preview panel of the one-picture page: one picture at its own scale with rulers along the
// top and left edges, scroll bars outside the client area, and a dotted selection frame whose
// edges and corners can be dragged. The panel's window (PicPanelWindow) turns its events into
// calls of the virtual operations below; the arithmetic lives in PanelGeometry.
#pragma once

#include <QCursor>
#include <QFont>
#include <QSize>

#include "ImageLibRef.h"
#include "PanelGeometry.h"
#include "PanelMessages.h"
#include "PicFileMgr.h"

class QImage;
class QScrollBar;
class QWidget;
class PicPanelWindow;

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

    // Creates the window as a child of hParent at *prc (the empty rectangle when null), shows
    // and paints it. False when the panel has a window already.
    bool Create(QWidget* hParent, const PanelRect* prc);
    QWidget* GetHwnd() const;

    // Shows the picture of *pInfo, which must outlive its use here. Null does nothing.
    void LoadPicture(PicFileInfo* pInfo);
    void SetSelection(const PanelRect* prcSelection, bool bRedraw);
    void ShowSelection(bool bShow) { m_bShowSelection = bShow; }
    bool IsSelectionShown() const { return m_bShowSelection; }
    void Redraw();
    void UpdateScrollBars();

    const PanelRect& GetSelection() const { return m_rcSelection; }
    int32_t GetScrollX() const { return m_nScrollX; }
    int32_t GetScrollY() const { return m_nScrollY; }
    PanelHandle GetHandle() const { return m_nHandle; }
    bool HasImageObject() const { return m_pImgObject != nullptr; }

private:
    QSize ClientSize() const;
    QScrollBar* Bar(Qt::Orientation orientation) const;
    int32_t ApplyScrollRequest(Qt::Orientation orientation, WParam wParam, int32_t* pOffset);
    void DrawPicture(QImage& surface);
    void DrawSelection(QImage& surface);
    void DrawRulers(QImage& surface);
    PanelPoint ClientToPicture(int32_t x, int32_t y) const;
    bool PtNearSelection(int32_t x, int32_t y) const;
    PanelHandle HitTest(int32_t x, int32_t y) const;
    PanelHandle HandleUnder(int32_t x, int32_t y) const;
    const QCursor& CursorOf(PanelHandle handle) const;
    void SetHandleCursor(PanelHandle handle);
    void DragHandle(int32_t x, int32_t y);

    ImageLibRef m_libRef;  // first in, last out: the image object needs the library
    PicPanelWindow* m_hWnd = nullptr;
    PicFileInfo* m_pPicInfo = nullptr;
    ImageObject* m_pImgObject = nullptr;
    int32_t m_nScrollX = 0;
    int32_t m_nScrollY = 0;
    QCursor m_hCurArrow{Qt::ArrowCursor};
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
};
