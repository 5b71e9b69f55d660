// Accepts files and folders dropped from the desktop's file manager onto a widget.
#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// From now on, local files and folders dropped on pTarget are handed to fnDropped as paths, in
// the order of the drop. Drops without a local path are refused.
void AcceptFileDrops(QWidget* pTarget, std::function<void(const QStringList&)> fnDropped);
