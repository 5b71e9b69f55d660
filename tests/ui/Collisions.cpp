/*
 * Walks a widget tree from the top down and reports layout faults as text. At each level the
 * visible named children are checked against the parent's rectangle and against one another, then
 * the walk goes into every visible child. Widgets must already be shown, since a child of a hidden
 * window does not count as visible and the result would be empty.
 */
#include "Collisions.h"

#include <QRect>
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
        if (!pParent->rect().contains(controls[i]->geometry())) {
            *pFound << controls[i]->objectName() + " " + Text(controls[i]->geometry()) +
                           " outside " + pParent->objectName() + " " + Text(pParent->rect());
        }
        // Starting at i + 1 reports each pair once. Controls that merely touch do not intersect:
        // one at x 0, 10 wide, and one at x 10 are fine.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                *pFound << QString("%1 %2 / %3 %4")
                               .arg(controls[i]->objectName(), Text(controls[i]->geometry()),
                                    controls[j]->objectName(), Text(controls[j]->geometry()));
            }
        }
    }
    // Unnamed children are entered too, so named controls inside a plain container are still
    // checked.
    for (QWidget* pChild : pParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pChild->isVisible()) CollectCollisions(pChild, pFound);
    }
}
