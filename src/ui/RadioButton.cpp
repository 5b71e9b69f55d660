/*
 * Passes on just the checked half of toggled(), so a button losing its check stays silent, as does
 * checking one already checked.
 */
#include "RadioButton.h"

TsuiRadioButton::TsuiRadioButton(const QString& szCaption, QWidget* pParent)
    : QRadioButton(szCaption, pParent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool bChecked) {
        if (bChecked) emit chosen();
    });
}
