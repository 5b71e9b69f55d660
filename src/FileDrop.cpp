/*
 * Turns drops of local files and folders on a widget into a call with their paths. AcceptFileDrops
 * puts an event filter on the widget; the filter accepts a drag only while it carries a local
 * path, and on the drop it passes the paths to the callback within the event's handling.
 */
#include "FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

QStringList LocalPaths(const QMimeData* pData) {
    QStringList paths;
    if (!pData) return paths;
    for (const QUrl& url : pData->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    return paths;
}

class FileDropFilter : public QObject {
public:
    // As a child of the target, the filter is deleted with it.
    FileDropFilter(QWidget* pTarget, std::function<void(const QStringList&)> fnDropped)
        : QObject(pTarget), m_fnDropped(std::move(fnDropped)) {}

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        switch (pEvent->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // Qt's drag-enter and drag-move events derive from QDropEvent, so one cast serves
                // both.
                auto* pDrag = static_cast<QDropEvent*>(pEvent);
                if (LocalPaths(pDrag->mimeData()).isEmpty()) {
                    pDrag->ignore();
                } else {
                    pDrag->acceptProposedAction();
                }
                // Returning true keeps the event from the widget's own drag handling, which could
                // refuse it.
                return true;
            }
            case QEvent::Drop: {
                auto* pDrop = static_cast<QDropEvent*>(pEvent);
                const QStringList paths = LocalPaths(pDrop->mimeData());
                if (paths.isEmpty()) return true;
                pDrop->acceptProposedAction();
                m_fnDropped(paths);
                return true;
            }
            default:
                return QObject::eventFilter(pWatched, pEvent);
        }
    }

private:
    std::function<void(const QStringList&)> m_fnDropped;
};

}  // namespace

void AcceptFileDrops(QWidget* pTarget, std::function<void(const QStringList&)> fnDropped) {
    pTarget->setAcceptDrops(true);
    pTarget->installEventFilter(new FileDropFilter(pTarget, std::move(fnDropped)));
}
