// Where controls collide: a layout check shared by the window's and the dialogs' tests.
#pragma once

#include <QStringList>

class QWidget;

// Every pair of visible named controls with one parent that overlap, and every one that reaches
// out of its parent, anywhere under pParent, as readable lines added to *pFound.
void CollectCollisions(QWidget* pParent, QStringList* pFound);
