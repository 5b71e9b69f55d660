/*
 * Factories that create a control under its parent, name it through Named and set its place, with
 * helpers that adjust labels afterwards. The helpers work from the current geometry, so the
 * neighbouring control must be placed before they run.
 */
#include "NamedControls.h"

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Edit.h"
#include "Skins.h"
#include "SpinEdit.h"

QPushButton* MakeButton(QWidget* pParent, const char* pszName, const QString& szCaption,
                        const QRect& geometry, bool bBold) {
    auto* pButton = Named(new QPushButton(szCaption, pParent), pszName);
    pButton->setGeometry(geometry);
    if (bBold) SetBoldCaption(pButton);
    return pButton;
}

QPushButton* MakeConvertButton(QWidget* pParent, const char* pszName, const QString& szCaption,
                               const QRect& geometry) {
    QPushButton* pButton = MakeButton(pParent, pszName, szCaption, geometry);
    // MakeButton left the caption unstyled (bBold is false), so the sheet is set once, here.
    SetBoldCaption(pButton, true);
    return pButton;
}

QLabel* MakeLabel(QWidget* pParent, const char* pszName, const QString& szCaption, int x, int y) {
    auto* pLabel = Named(new QLabel(szCaption, pParent), pszName);
    pLabel->move(x, y);
    pLabel->adjustSize();
    return pLabel;
}

namespace {
constexpr int kLabelGap = 2;
}  // namespace

void KeepLabelBeforeField(QLabel* pLabel, const QWidget* pField) {
    const int nRight = pField->x() - kLabelGap;
    // With the field at x 100 the limit is 98: a label at 40, 70 wide, ends at 110 and moves to
    // 28; one ending by 98 stays.
    if (pLabel->x() + pLabel->width() <= nRight) return;
    pLabel->move(std::max(nRight - pLabel->width(), 0), pLabel->y());
}

void SizeLabelForControlFont(QLabel* pLabel) {
    pLabel->setFont(QFont(kControlFontFamily, kControlFontPoints));
    pLabel->adjustSize();
}

void WrapLabelAbove(QLabel* pLabel, const QWidget* pBelow) {
    const int nWidth = pLabel->parentWidget()->width() - pLabel->x() - kLabelGap;
    if (pLabel->width() <= nWidth) return;
    pLabel->setWordWrap(true);
    // Word wrap has to be on first, or the height would be that of a single line.
    pLabel->resize(nWidth, pLabel->heightForWidth(nWidth));
    const int nBottom = pBelow->y() - kLabelGap;
    // With the lower control at y 60 the limit is 58: a label at 40, 30 high, moves up to 28.
    if (pLabel->y() + pLabel->height() > nBottom) {
        pLabel->move(pLabel->x(), std::max(nBottom - pLabel->height(), 0));
    }
}

TsuiSpinEdit* MakeSpin(QWidget* pParent, const char* pszName, const QRect& geometry, int nValue) {
    auto* pSpin = Named(new TsuiSpinEdit(pParent), pszName);
    pSpin->setGeometry(geometry);
    pSpin->setValue(nValue);
    return pSpin;
}

TsuiEdit* MakeEdit(QWidget* pParent, const char* pszName, const QRect& geometry) {
    auto* pEdit = Named(new TsuiEdit(pParent), pszName);
    pEdit->setGeometry(geometry);
    return pEdit;
}

QGroupBox* MakeGroup(QWidget* pParent, const char* pszName, const QString& szCaption,
                     const QRect& geometry) {
    auto* pGroup = Named(new QGroupBox(szCaption, pParent), pszName);
    pGroup->setGeometry(geometry);
    return pGroup;
}
