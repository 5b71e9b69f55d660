// A one-line edit field that reports when the focus leaves it for another control of the
// window (not when the whole window loses the focus or a menu opens).
#pragma once

#include <QLineEdit>

class TsuiEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TsuiEdit(QWidget* pParent = nullptr);

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* pEvent) override;
};
