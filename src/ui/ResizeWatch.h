// Runs a function whenever a widget changes size (including its first layout), the way a
// control's resize event runs its handler.
#pragma once

#include <functional>

class QWidget;

void OnResize(QWidget* pWidget, std::function<void()> fnHandler);
