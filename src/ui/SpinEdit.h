// A numeric field with up and down arrows, with the behaviour the pages rely on:
// - value() is the number in the text, or the minimum when the text is no number (read by
//   WholeNumber, TextNumber.h: a number beyond 32 bits is held at the nearest limit);
// - when minimum and maximum differ, the value is limited to them when the field loses the
//   focus, on the arrows and by setValue(); while they are equal (both 0 at first) there is
//   no limit;
// - changed() is emitted on every change of the text, by the user or by the program;
// - only digits and the minus sign can be typed.
#pragma once

#include <QAbstractSpinBox>

class TsuiSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TsuiSpinEdit(QWidget* pParent = nullptr);

    int value() const;
    void setValue(int nValue);            // the text becomes the limited value in decimal
    void setText(const QString& szText);  // as typed: no limit applied

    int minValue() const { return m_nMin; }
    int maxValue() const { return m_nMax; }
    void setMinValue(int nMin) { m_nMin = nMin; }
    void setMaxValue(int nMax) { m_nMax = nMax; }
    void setIncrement(int nIncrement) { m_nIncrement = nIncrement; }

    // nValue brought into the limits, when there are limits.
    int limited(int nValue) const;

    void stepBy(int nSteps) override;
    QValidator::State validate(QString& szInput, int& nPos) const override;

signals:
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nIncrement = 1;
};
