// Controls made at their design places and named after their components, as the window and its
// pages lay them out.
#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TsuiEdit;
class TsuiSpinEdit;

// Gives the object its component's name, so that tests and style sheets find it.
template <typename T>
T* Named(T* pObject, const char* pszName) {
    pObject->setObjectName(pszName);
    return pObject;
}

QPushButton* MakeButton(QWidget* pParent, const char* pszName, const QString& szCaption,
                        const QRect& geometry, bool bBold = false);
// The bold blue caption of the two conversion buttons.
QPushButton* MakeConvertButton(QWidget* pParent, const char* pszName, const QString& szCaption,
                               const QRect& geometry);
// A label sized to its caption, its top-left corner at (x, y).
QLabel* MakeLabel(QWidget* pParent, const char* pszName, const QString& szCaption, int x, int y);
// Moves a label left, as far as it takes, to end before the field on its right: the program's
// font is wider than the one the design places were drawn for.
void KeepLabelBeforeField(QLabel* pLabel, const QWidget* pField);
// Sizes a label for the controls' font, which a label made before its window is shown does not
// have yet: beside a field that leaves no room to spare, the wider default font would overlap.
void SizeLabelForControlFont(QLabel* pLabel);
// Wraps a label to the width left in its parent and lifts it, as far as it takes, to end above
// the control below it.
void WrapLabelAbove(QLabel* pLabel, const QWidget* pBelow);
// The width of a numeric field that shows five digits whole beside its arrows in the program's
// font.
inline constexpr int kSpinWidth = 55;
TsuiSpinEdit* MakeSpin(QWidget* pParent, const char* pszName, const QRect& geometry,
                       int nValue = 0);
TsuiEdit* MakeEdit(QWidget* pParent, const char* pszName, const QRect& geometry);
QGroupBox* MakeGroup(QWidget* pParent, const char* pszName, const QString& szCaption,
                     const QRect& geometry);
