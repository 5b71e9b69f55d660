// The text colours a window shows and what they stand on, as the palettes and the style sheets
// applied to its controls make them, so that a test can hold each pair to a contrast ratio.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

class QWidget;

struct TextOnGround {
    QString szWhere;  // the control (its object name or class) and the part of it
    QColor text;
    QColor ground;
    double fRatio;
};

// Every enabled control under pRoot that shows text (shown or not: the hidden page and the
// progress bar count), its menus included: the palette's text role on the background the
// control paints or shows through, and each style-sheet rule that gives one of its parts or
// states a colour of text or background of its own. A gradient counts at its middle, where the
// text's middle line runs; a translucent background over what lies beneath it.
std::vector<TextOnGround> TextColoursOf(QWidget* pRoot);
