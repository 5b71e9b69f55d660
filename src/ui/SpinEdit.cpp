/*
 * The number is kept only as the text of the line edit: value() parses it, while the arrows and
 * setValue() write it back through limited(). Typing and setText() pass the limits by, so a number
 * outside them can stand until the field loses the focus.
 */
#include "SpinEdit.h"

#include <QLineEdit>
#include <algorithm>
#include <climits>

#include "settings/TextNumber.h"

TsuiSpinEdit::TsuiSpinEdit(QWidget* pParent) : QAbstractSpinBox(pParent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setText("0");
    connect(lineEdit(), &QLineEdit::textChanged, this, &TsuiSpinEdit::changed);
}

int TsuiSpinEdit::value() const {
    return WholeNumber(text().toStdString()).value_or(m_nMin);
}

int TsuiSpinEdit::limited(int nValue) const {
    if (m_nMin == m_nMax) return nValue;
    if (nValue < m_nMin) return m_nMin;
    if (nValue > m_nMax) return m_nMax;
    return nValue;
}

void TsuiSpinEdit::setValue(int nValue) {
    setText(QString::number(limited(nValue)));
}

void TsuiSpinEdit::setText(const QString& szText) {
    lineEdit()->setText(szText);
}

void TsuiSpinEdit::stepBy(int nSteps) {
    // Added in 64 bits and then clamped, so that a step up from 2147483647 stays there instead of
    // overflowing.
    const qint64 nNext = qint64(value()) + qint64(nSteps) * m_nIncrement;
    setValue(int(std::clamp<qint64>(nNext, INT_MIN, INT_MAX)));
}

QValidator::State TsuiSpinEdit::validate(QString& szInput, int& /*nPos*/) const {
    for (const QChar c : szInput) {
        if (!c.isDigit() && c != '-') return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TsuiSpinEdit::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void TsuiSpinEdit::focusOutEvent(QFocusEvent* pEvent) {
    QAbstractSpinBox::focusOutEvent(pEvent);
    const int nValue = value();
    // Written only when the limit changes the number. A text that is no number stays as it is,
    // since value() already gives the minimum for it.
    if (limited(nValue) != nValue) setValue(nValue);
}
