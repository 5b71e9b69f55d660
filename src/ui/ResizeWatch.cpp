/*
 * Watches a widget's resize events through an event filter, so the widget needs no subclass. The
 * stored function lives as long as the widget, and whatever it captures must too.
 */
#include "ResizeWatch.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Lives as the watched widget's child, so it goes with it.
class ResizeFilter : public QObject {
public:
    ResizeFilter(QWidget* pWidget, std::function<void()> fnHandler)
        : QObject(pWidget), m_fnHandler(std::move(fnHandler)) {}

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        // Runs before the widget's own resizeEvent(), when the widget already has its new size but
        // has not yet reacted to it.
        if (pEvent->type() == QEvent::Resize) m_fnHandler();
        // The base class returns false, so the event still reaches the widget.
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    std::function<void()> m_fnHandler;
};

}  // namespace

void OnResize(QWidget* pWidget, std::function<void()> fnHandler) {
    pWidget->installEventFilter(new ResizeFilter(pWidget, std::move(fnHandler)));
}
