/*
 * Translates the viewport's Qt events and the scroll bars' actions into calls of the panel's On...
 * operations, packing points, key states and scroll requests into wParam and lParam. Viewport
 * events enter at viewportEvent, arrow keys at keyPressEvent and bar actions through a connection
 * to ForwardBarAction. What the panel does not use goes on to QAbstractScrollArea. The window owns
 * the panel from construction on: the panel must come from new, and the destructor calls OnDestroy
 * before deleting it.
 */
#include "PicPanelWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>

#include "PicPanel.h"

namespace {

// The scroll request of a scroll bar action, or -1 for none.
int32_t RequestOf(int nAction) {
    // The action tells only the kind of scrolling, so ForwardBarAction sends the slider position
    // along with the request.
    switch (nAction) {
        case QAbstractSlider::SliderSingleStepSub:
            return kScrollLineUp;
        case QAbstractSlider::SliderSingleStepAdd:
            return kScrollLineDown;
        case QAbstractSlider::SliderPageStepSub:
            return kScrollPageUp;
        case QAbstractSlider::SliderPageStepAdd:
            return kScrollPageDown;
        case QAbstractSlider::SliderMove:
            return kScrollThumbTrack;
        case QAbstractSlider::SliderToMinimum:
            return kScrollTop;
        case QAbstractSlider::SliderToMaximum:
            return kScrollBottom;
        default:
            return -1;
    }
}

WParam ModifierState(Qt::KeyboardModifiers modifiers) {
    return ((modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0) |
           ((modifiers & Qt::ControlModifier) ? MK_CONTROL : 0);
}

// buttons() holds the buttons still down after the event: a move during a left drag carries
// MK_LBUTTON, the release that ends it does not.
WParam KeyState(const QMouseEvent* pEvent) {
    return ((pEvent->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0) |
           ModifierState(pEvent->modifiers());
}

// The key code of an arrow key, or 0.
WParam ArrowKey(int nKey) {
    switch (nKey) {
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            return 0;
    }
}

}  // namespace

PicPanelWindow::PicPanelWindow(PicPanel* pPanel, QWidget* pParent)
    : QAbstractScrollArea(pParent), m_pPanel(pPanel) {
    // A frame would take its width from the viewport, whose size OnSize reports as the client
    // area.
    setFrameShape(QFrame::NoFrame);
    // A click gives the panel the focus, for the arrow keys.
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each repaint covers the whole client area: no erasing, no flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt sends moves only while a button is held, and the panel could not change
    // its cursor on hovering.
    viewport()->setMouseTracking(true);
    // The empty range keeps a bar hidden under the as-needed policy until a wider range is set.
    for (QScrollBar* pBar : {horizontalScrollBar(), verticalScrollBar()}) {
        pBar->setRange(0, 0);
        pBar->setSingleStep(kScrollLineStep);
        pBar->setPageStep(kScrollPageStep);
        const Qt::Orientation orientation = pBar->orientation();
        // Qt emits actionTriggered before the bar's value changes, which leaves the panel to
        // decide the new position. The orientation is captured by value because it is local to the
        // loop.
        connect(pBar, &QAbstractSlider::actionTriggered, this,
                [this, orientation](int nAction) { ForwardBarAction(orientation, nAction); });
    }
    // Comes last, so that OnCreate finds the viewport and both bars set up.
    if (m_pPanel != nullptr) m_pPanel->OnCreate(0, 0);
}

// The base class deletes the viewport and the bars only after this body, so they still exist
// during OnDestroy and the panel's own destructor.
PicPanelWindow::~PicPanelWindow() {
    if (m_pPanel == nullptr) return;
    m_pPanel->OnDestroy(0, 0);
    delete m_pPanel;
    m_pPanel = nullptr;
}

bool PicPanelWindow::viewportEvent(QEvent* pEvent) {
    if (m_pPanel == nullptr) return QAbstractScrollArea::viewportEvent(pEvent);
    switch (pEvent->type()) {
        case QEvent::Resize: {
            const QSize size = static_cast<QResizeEvent*>(pEvent)->size();
            m_pPanel->OnSize(0, MakePointLParam(size.width(), size.height()));
            return true;
        }
        case QEvent::Paint:
            m_pPanel->OnPaint(0, 0);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return ForwardMouse(pEvent);
        case QEvent::Wheel:
            // Without Ctrl, ForwardWheel returns false and the base class hands the wheel to a
            // scroll bar, whose action comes back through ForwardBarAction.
            return ForwardWheel(static_cast<QWheelEvent*>(pEvent)) ||
                   QAbstractScrollArea::viewportEvent(pEvent);
        default:
            return QAbstractScrollArea::viewportEvent(pEvent);
    }
}

bool PicPanelWindow::ForwardMouse(QEvent* pEvent) {
    auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    // The point is relative to the viewport and can lie outside it during a drag, because Qt keeps
    // sending moves to the widget where the button went down.
    const QPoint pt = pMouse->position().toPoint();
    const LParam lParam = MakePointLParam(pt.x(), pt.y());
    const WParam wParam = KeyState(pMouse);
    // button() is the button that changed, not those held, so a right click during a left drag
    // neither starts nor ends anything in the panel. Moves have no such button and are forwarded
    // without this test.
    const bool bLeft = pMouse->button() == Qt::LeftButton;
    switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
            // The order of the two tests matters: IsSecondPressOfDoubleClick updates its record of
            // the last press, so it must be asked about left presses only.
            if (bLeft && !IsSecondPressOfDoubleClick(pMouse)) {
                m_pPanel->OnLButtonDown(wParam, lParam);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (bLeft) m_pPanel->OnLButtonUp(wParam, lParam);
            break;
        case QEvent::MouseButtonDblClick:
            if (bLeft) m_pPanel->OnLButtonDblClk(wParam, lParam);
            break;
        default:
            m_pPanel->OnMouseMove(wParam, lParam);
            break;
    }
    // Buttons the panel is not told about are accepted too, which keeps their events from going on
    // to the parent widget.
    pEvent->accept();
    return true;
}

// Ctrl with the wheel goes to the panel; the plain wheel scrolls as the bars do.
bool PicPanelWindow::ForwardWheel(QWheelEvent* pEvent) {
    if (!(pEvent->modifiers() & Qt::ControlModifier)) return false;
    const QPoint pt = pEvent->position().toPoint();
    m_pPanel->OnMouseWheel(
        MakeWheelWParam(ModifierState(pEvent->modifiers()), pEvent->angleDelta().y()),
        MakePointLParam(pt.x(), pt.y()));
    pEvent->accept();
    return true;
}

void PicPanelWindow::keyPressEvent(QKeyEvent* pEvent) {
    const WParam nKey = ArrowKey(pEvent->key());
    // OnKeyDown returns 0 for a key it did not use; the base class then gets the arrow key and
    // scrolls with it.
    if (m_pPanel != nullptr && nKey != 0 &&
        m_pPanel->OnKeyDown(nKey, static_cast<LParam>(ModifierState(pEvent->modifiers())))) {
        pEvent->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(pEvent);
}

// Qt reports the second click of a double click as a press followed by a double click; the
// panel sees only the double click, so that the second click starts no drag.
bool PicPanelWindow::IsSecondPressOfDoubleClick(const QMouseEvent* pEvent) {
    const QStyleHints* pHints = QGuiApplication::styleHints();
    // A negative interval would become a huge unsigned number and make nearly every press a second
    // one; as 0 it lets none count.
    const quint64 nInterval = quint64(std::max(pHints->mouseDoubleClickInterval(), 0));
    // With an interval of 400 ms and a distance of 5, a press 300 ms after the first and moved by
    // 2 and 1 pixels (length 3) is the second. A press too late or too far away becomes the new
    // first press.
    const bool bSecond = m_bFirstPressKept && pEvent->timestamp() - m_nFirstPressTime < nInterval &&
                         (pEvent->position() - m_ptFirstPress).manhattanLength() <=
                             pHints->mouseDoubleClickDistance();
    // After a double click the next press begins a new one.
    m_bFirstPressKept = !bSecond;
    m_nFirstPressTime = pEvent->timestamp();
    m_ptFirstPress = pEvent->position();
    return bSecond;
}

void PicPanelWindow::ForwardBarAction(Qt::Orientation orientation, int nAction) {
    const int32_t nRequest = RequestOf(nAction);
    if (m_pPanel == nullptr || nRequest < 0) return;
    QScrollBar* pBar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    // The slider position already holds the place the action asks for, while value() still holds
    // the old one.
    const WParam wParam = MakeScrollWParam(nRequest, pBar->sliderPosition());
    if (orientation == Qt::Horizontal) {
        m_pPanel->OnHScroll(wParam, 0);
    } else {
        m_pPanel->OnVScroll(wParam, 0);
    }
    // The bar would apply its own step after this signal; the panel has set the position.
    const QSignalBlocker blocker(pBar);
    // When this handler returns, Qt sets the value from the slider position; making them equal
    // keeps the panel's choice. If a step asks for 20 and the panel leaves the value at 10, the
    // bar stays at 10.
    pBar->setSliderPosition(pBar->value());
}
