// The three skins of the program's controls, as style sheets, and its fonts.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

enum class Skin { BlueGlass, MacOS, WinXP };

// The style sheet of a skin.
QString SkinStyleSheet(Skin skin);

// Gives pWidget and its children the skin (children may carry a skin of their own).
void ApplySkin(QWidget* pWidget, Skin skin);

// The program's one font family (it stands in for MS Sans Serif, Tahoma and Verdana).
inline constexpr const char kFontFamily[] = "DejaVu Sans";

// The font family at a point size, bold or not.
QFont DesignFont(int nPoints, bool bBold = false);
