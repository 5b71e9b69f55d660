// The Theme setting: the desktop's choice of light or dark, or one of them always.
#pragma once

#include <cstdint>

#include "theme/DesktopScheme.h"

enum class ThemeChoice : int32_t { FollowDesktop = 0, Light = 1, Dark = 2 };

// A value this program does not know (a newer program's, or a hand-edited one) follows the
// desktop.
ThemeChoice ToThemeChoice(int32_t nValue);

// Whether the windows are dark under choice while the desktop asks for desktop.
bool ShowsDark(ThemeChoice choice, ColourScheme desktop);
