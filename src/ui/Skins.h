// The three skins of the program's controls, as style sheets, and the controls' font.
#pragma once

#include <QString>

class QWidget;

enum class Skin { BlueGlass, MacOS, WinXP };

// The style sheet of a skin, light or dark.
QString SkinStyleSheet(Skin skin, bool bDark);

// Whether the skins are drawn dark; set by the theme (Theme.h) before it restyles the windows.
bool DarkSkins();
void SetDarkSkins(bool bDark);

// Gives pWidget the light or dark sheet, as the skins are drawn now, and keeps both so that
// RestyleThemedSheets can swap them.
void SetThemedStyleSheet(QWidget* pWidget, const QString& szLight, const QString& szDark);
// Gives pRoot and its children the sheets kept for the skins' current look.
void RestyleThemedSheets(QWidget* pRoot);

// Gives pWidget and its children the skin (children may carry a skin of their own).
void ApplySkin(QWidget* pWidget, Skin skin);

// The program's font family (it stands in for MS Sans Serif, Tahoma and Verdana).
inline constexpr const char kFontFamily[] = "DejaVu Sans";
// The controls are written in its condensed face at 8 points (set by the BlueGlass skin, which
// every window carries): DejaVu Sans runs wider than the fonts the design was measured with, and
// the condensed face keeps the captions inside their design boxes. Where it is not installed,
// the desktop falls back to DejaVu Sans.
inline constexpr const char kControlFontFamily[] = "DejaVu Sans Condensed";
inline constexpr int kControlFontPoints = 8;

// A bold caption, in blue when bBlue.
void SetBoldCaption(QWidget* pWidget, bool bBlue = false);
