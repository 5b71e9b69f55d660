// The preview panel's window: a client area (the viewport) with the scroll bars outside it. It
// turns the window's events into calls of the panel's operations, and deletes the panel when it
// is destroyed.
#pragma once

#include <QAbstractScrollArea>
#include <QPointF>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

class PicPanel;

class PicPanelWindow : public QAbstractScrollArea {
public:
    // Calls pPanel->OnCreate, as the window system does on creation.
    PicPanelWindow(PicPanel* pPanel, QWidget* pParent);
    // Calls OnDestroy and deletes the panel.
    ~PicPanelWindow() override;

protected:
    bool viewportEvent(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    // The panel repaints itself from its offsets; nothing is moved here.
    void scrollContentsBy(int, int) override {}

private:
    bool ForwardMouse(QEvent* pEvent);
    bool ForwardWheel(QWheelEvent* pEvent);
    bool IsSecondPressOfDoubleClick(const QMouseEvent* pEvent);
    void ForwardBarAction(Qt::Orientation orientation, int nAction);

    PicPanel* m_pPanel;
    // The last left press that may begin a double click.
    bool m_bFirstPressKept = false;
    quint64 m_nFirstPressTime = 0;
    QPointF m_ptFirstPress;
};
