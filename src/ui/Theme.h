// Light or dark windows: the application's palette, the skins' sheets and what the program
// paints itself (the preview panel, its rulers, the logo) all follow one switch.
#pragma once

#include <QColor>
#include <QPalette>

// Switches every window to dark or light and repaints them; light is the palette the program
// was started with and the skins as they were designed.
void ShowDarkTheme(bool bDark);
bool IsDarkTheme();

// The palette the windows have when dark.
QPalette DarkPalette();
// The palette Qt gave the program at start, which says whether the desktop's own is dark.
QPalette StartPalette();

// The BlueGlass skin's face, light or dark.
QColor FaceColour(bool bDark);
// The background of the one-picture page's preview host, light or dark.
QColor PictureHostColour(bool bDark);
