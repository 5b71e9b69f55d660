// A radio button whose click handler also runs when it is checked by the program: chosen() is
// emitted whenever the button becomes checked, by a click or by setChecked(true).
#pragma once

#include <QRadioButton>

class TsuiRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TsuiRadioButton(const QString& szCaption, QWidget* pParent = nullptr);

signals:
    void chosen();
};
