// Where controls collide, and where a caption does not fit its control: layout checks shared by
// the window's and the dialogs' tests, in every language.
#pragma once

#include <QStringList>

class QWidget;

// Every pair of visible named controls with one parent that overlap, and every one that reaches
// out of its parent, anywhere under pParent, as readable lines added to *pFound.
void CollectCollisions(QWidget* pParent, QStringList* pFound);

// Every visible named control anywhere under pParent whose caption is cut: a label, check box,
// radio button, button or list whose text is wider than the control (or, wrapped, taller), a
// group box whose title is wider than the box, a list header's section narrower than its
// caption; as readable lines added to *pFound.
void CollectCutCaptions(QWidget* pParent, QStringList* pFound);
