/*
 * Moves the whole application between the palette it started with and a dark one built here. The
 * flag for dark is kept by the skins; ShowDarkTheme() sets it first, then the palette, and then
 * restyles each top-level window, because the sheets are chosen by that flag.
 */
#include "Theme.h"

#include <QApplication>
#include <QWidget>

#include "Skins.h"

namespace {

// The BlueGlass face darkened, light text, the list and fields a shade deeper than the face.
constexpr QColor kDarkFace{43, 46, 52};
constexpr QColor kDarkText{232, 236, 242};
constexpr QColor kDarkBase{29, 31, 36};
constexpr QColor kDarkDisabledText{120, 124, 130};

}  // namespace

QPalette StartPalette() {
    // Taken on the first call and kept from then on, so that call has to come before the palette
    // is first changed.
    static const QPalette palette = QApplication::palette();
    return palette;
}

QPalette DarkPalette() {
    // This constructor derives a full palette from the face colour; the roles set below replace
    // the derived ones.
    QPalette palette(kDarkFace);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, kDarkText);
        // Has to follow the line above, which sets the role for every colour group, Disabled
        // included.
        palette.setColor(QPalette::Disabled, role, kDarkDisabledText);
    }
    palette.setColor(QPalette::Base, kDarkBase);
    palette.setColor(QPalette::AlternateBase, QColor(37, 40, 46));
    palette.setColor(QPalette::Button, QColor(60, 66, 76));
    palette.setColor(QPalette::ToolTipBase, QColor(52, 56, 64));
    palette.setColor(QPalette::Highlight, QColor(49, 106, 197));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 155, 162));
    palette.setColor(QPalette::Link, QColor(130, 180, 255));
    palette.setColor(QPalette::BrightText, Qt::white);
    return palette;
}

bool IsDarkTheme() {
    return DarkSkins();
}

void ShowDarkTheme(bool bDark) {
    const QPalette start = StartPalette();  // taken before the first change
    if (bDark == DarkSkins()) return;
    SetDarkSkins(bDark);
    QApplication::setPalette(bDark ? DarkPalette() : start);
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        RestyleThemedSheets(pWindow);
        pWindow->update();
    }
}

QColor FaceColour(bool bDark) {
    return bDark ? kDarkFace : QColor(231, 231, 231);
}

// Pale green when light, a deep green when dark.
QColor PictureHostColour(bool bDark) {
    return bDark ? QColor(38, 56, 42) : QColor(192, 220, 192);
}
