// How the window opens a file or web address with the desktop: OpenWithShell, replaced in tests.
#pragma once

#include <functional>

using ShellOpener = std::function<bool(const char*)>;
