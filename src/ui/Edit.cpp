/*
 * Lets QLineEdit finish its own focus handling first, then decides by the event's reason whether
 * to emit exited().
 */
#include "Edit.h"

#include <QFocusEvent>

TsuiEdit::TsuiEdit(QWidget* pParent) : QLineEdit(pParent) {}

void TsuiEdit::focusOutEvent(QFocusEvent* pEvent) {
    QLineEdit::focusOutEvent(pEvent);
    const Qt::FocusReason reason = pEvent->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    emit exited();
}
