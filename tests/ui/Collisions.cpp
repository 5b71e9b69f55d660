/*
 * Checks a laid-out window for controls that overlap, stick out or cut their text, and adds one
 * line of text for each finding. Both public functions walk the widget tree the same way: they
 * test the named, visible children of one parent, then call themselves for each visible child,
 * named or not, so that a named control inside an unnamed container is still reached. Visibility
 * is Qt's, so the window has to be shown before either is called.
 */
#include "Collisions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QWidget>
#include <vector>

namespace {

// Visible controls that carry a component's name (Qt's own parts are named "qt_..." or not at
// all), directly under pParent. The page control's pane lies under its pages by design.
std::vector<QWidget*> NamedControlsIn(QWidget* pParent) {
    std::vector<QWidget*> controls;
    for (QWidget* pChild : pParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString szName = pChild->objectName();
        if (pChild->isVisible() && !szName.isEmpty() && !szName.startsWith("qt_") &&
            szName != "pane") {
            controls.push_back(pChild);
        }
    }
    return controls;
}

QString Text(const QRect& rc) {
    return QString("(%1, %2, %3 x %4)").arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height());
}

}  // namespace

void CollectCollisions(QWidget* pParent, QStringList* pFound) {
    const std::vector<QWidget*> controls = NamedControlsIn(pParent);
    for (size_t i = 0; i < controls.size(); ++i) {
        // A child's geometry is in its parent's coordinates, and rect() is the parent's own area
        // from (0, 0), so the two compare directly.
        if (!pParent->rect().contains(controls[i]->geometry())) {
            *pFound << controls[i]->objectName() + " " + Text(controls[i]->geometry()) +
                           " outside " + pParent->objectName() + " " + Text(pParent->rect());
        }
        // Starts after i so that each pair is reported once.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            // Controls that only touch do not intersect: one 10 wide at x 0 and another at x 10
            // pass.
            if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                *pFound << QString("%1 %2 / %3 %4")
                               .arg(controls[i]->objectName(), Text(controls[i]->geometry()),
                                    controls[j]->objectName(), Text(controls[j]->geometry()));
            }
        }
    }
    for (QWidget* pChild : pParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pChild->isVisible()) CollectCollisions(pChild, pFound);
    }
}

namespace {

// The caption's width as drawn, the accelerator's "&" not counted.
int CaptionWidth(const QWidget* pControl, QString szText) {
    // Removes each "&" not followed by another: "&Open" is measured as "Open", and "A && B" as "A
    // & B", as it is drawn.
    szText.remove(QRegularExpression("&(?!&)"));
    return pControl->fontMetrics().horizontalAdvance(szText);
}

// Why the control's caption is cut; empty when it is shown whole.
QString CutCaption(const QWidget* pControl) {
    if (const auto* pLabel = qobject_cast<const QLabel*>(pControl)) {
        if (pLabel->text().isEmpty()) return {};
        // Wrapping trades width for height, so what counts is the height the text needs at the
        // present width.
        if (pLabel->wordWrap()) {
            return pLabel->heightForWidth(pLabel->width()) > pLabel->height() ? pLabel->text()
                                                                              : QString();
        }
        return pLabel->sizeHint().width() > pLabel->width() ? pLabel->text() : QString();
    }
    if (qobject_cast<const QCheckBox*>(pControl) || qobject_cast<const QRadioButton*>(pControl)) {
        const auto* pButton = static_cast<const QAbstractButton*>(pControl);
        return pButton->sizeHint().width() > pButton->width() ? pButton->text() : QString();
    }
    if (const auto* pCombo = qobject_cast<const QComboBox*>(pControl)) {
        // The hint covers all entries under Qt's default policy, so the current text named here
        // may not be the one that is too wide.
        return pCombo->sizeHint().width() > pCombo->width() ? pCombo->currentText() : QString();
    }
    // A caption 60 wide needs a button of at least 66.
    if (const auto* pButton = qobject_cast<const QPushButton*>(pControl)) {
        // Within the skin's border and padding, 3 pixels a side.
        return CaptionWidth(pButton, pButton->text()) + 6 > pButton->width() ? pButton->text()
                                                                             : QString();
    }
    if (const auto* pGroup = qobject_cast<const QGroupBox*>(pControl)) {
        // The title starts 8 pixels in and keeps as many from the right edge.
        return CaptionWidth(pGroup, pGroup->title()) + 16 > pGroup->width() ? pGroup->title()
                                                                            : QString();
    }
    if (const auto* pList = qobject_cast<const QTreeWidget*>(pControl)) {
        const QHeaderView* pHeader = pList->header();
        // Stops at the first section that is too narrow, so a list gives at most one line. With 8
        // pixels added, a caption 50 wide needs a section of 58.
        for (int i = 0; i < pHeader->count(); ++i) {
            const int nNeeded = CaptionWidth(pHeader, pList->headerItem()->text(i)) + 8;
            if (nNeeded > pHeader->sectionSize(i)) return pList->headerItem()->text(i);
        }
    }
    return {};
}

}  // namespace

void CollectCutCaptions(QWidget* pParent, QStringList* pFound) {
    for (const QWidget* pControl : NamedControlsIn(pParent)) {
        const QString szCut = CutCaption(pControl);
        if (!szCut.isEmpty()) {
            *pFound << pControl->objectName() + " " + Text(pControl->geometry()) + " cuts \"" +
                           szCut + "\"";
        }
    }
    for (QWidget* pChild : pParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pChild->isVisible()) CollectCutCaptions(pChild, pFound);
    }
}
