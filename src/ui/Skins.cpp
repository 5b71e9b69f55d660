/*
 * Builds the style sheets of the three skins in light and dark and puts them on widgets. The light
 * sheets are written out as text; Darkened derives the dark ones from them with a table of swaps
 * for each skin. SetThemedStyleSheet stores both variants on the widget and shows the one
 * g_bDarkSkins selects, so RestyleThemedSheets can later switch a whole widget tree without
 * knowing which skin each widget has. To change the theme, call SetDarkSkins first and then
 * RestyleThemedSheets on the root widgets.
 */
#include "Skins.h"

#include <QVariant>
#include <QWidget>
#include <cstring>
#include <span>

namespace {

// Grey face of the window, pale blue glass on controls, a darker blue rim.
const char kBlueGlass[] = R"(
QMainWindow, QDialog { background: rgb(231, 231, 231); }
QMenuBar { background: rgb(231, 231, 231); border-bottom: 1px solid rgb(200, 206, 216); }
QMenuBar::item { padding: 3px 9px; background: transparent; border-radius: 3px; }
QMenuBar::item:selected, QMenuBar::item:pressed {
    color: white;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6d9be0, stop:0.5 #3f74c9,
                                stop:0.51 #2f62b8, stop:1 #4f86d8);
}
QMenu { background: white; border: 1px solid rgb(60, 96, 156); padding: 2px; }
QMenu::item { padding: 4px 24px 4px 26px; }
QMenu::item:selected {
    color: white;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6d9be0, stop:0.5 #3f74c9,
                                stop:0.51 #2f62b8, stop:1 #4f86d8);
}
QMenu::separator { height: 1px; background: rgb(190, 200, 216); margin: 3px 6px; }
QPushButton {
    color: black;
    border: 1px solid rgb(58, 96, 156);
    border-radius: 4px;
    padding: 1px 2px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfdff, stop:0.48 #dbe8f8,
                                stop:0.52 #c3d8f2, stop:1 #e2eefb);
}
QPushButton:hover {
    border-color: rgb(40, 110, 210);
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.48 #e6f1fd,
                                stop:0.52 #cfe3fa, stop:1 #eef6ff);
}
QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b5cdeb, stop:1 #dde9f7);
}
QPushButton:focus { border-color: rgb(30, 80, 170); }
QPushButton:disabled { color: rgb(150, 150, 150); border-color: rgb(170, 178, 190);
                       background: rgb(236, 238, 241); }
QGroupBox {
    border: 1px solid rgb(127, 157, 185);
    border-radius: 5px;
    margin-top: 6px;
    background: rgba(255, 255, 255, 90);
}
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 1px; color: rgb(0, 60, 150); }
QLabel, QRadioButton, QCheckBox { background: transparent; }
QLineEdit {
    border: 1px solid rgb(127, 157, 185);
    background: white;
    padding: 0px 2px;
    selection-background-color: rgb(49, 106, 197);
}
QLineEdit:disabled { background: rgb(238, 238, 238); color: rgb(140, 140, 140); }
QAbstractSpinBox QLineEdit { border: none; padding: 0px; background: transparent; }
QAbstractSpinBox, QComboBox QAbstractItemView { selection-background-color: rgb(49, 106, 197);
                                                selection-color: white; }
QRadioButton::indicator {
    width: 11px;
    height: 11px;
    border: 1px solid rgb(58, 96, 156);
    border-radius: 6px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d6e4f5);
}
QRadioButton::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.4, fy:0.4, stop:0 #6fa2ee,
                                stop:0.45 #1f56b4, stop:0.55 #ffffff, stop:1 #d6e4f5);
}
QRadioButton::indicator:disabled { border-color: rgb(170, 178, 190); }
QCheckBox::indicator {
    width: 11px;
    height: 11px;
    border: 1px solid rgb(58, 96, 156);
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d6e4f5);
}
QCheckBox::indicator:checked {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6fa2ee, stop:1 #1f56b4);
    border: 1px solid rgb(20, 50, 110);
}
QTreeView { background: white; border: 2px solid rgb(127, 157, 185);
            selection-background-color: rgb(49, 106, 197); selection-color: white; }
QHeaderView::section {
    padding: 2px 4px;
    border: none;
    border-right: 1px solid rgb(170, 190, 215);
    border-bottom: 1px solid rgb(127, 157, 185);
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfdff, stop:1 #d6e4f5);
}
QTabBar::tab {
    height: 19px;
    padding: 0px 12px;
    margin-top: 3px;
    margin-right: 2px;
    border: 1px solid rgb(58, 96, 156);
    border-bottom: none;
    border-top-left-radius: 5px;
    border-top-right-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fd, stop:0.5 #d2e2f6,
                                stop:0.51 #bcd3f0, stop:1 #dbe8f8);
}
QTabBar::tab:selected { margin-top: 0px; height: 22px; background: rgb(231, 231, 231);
                        color: rgb(0, 50, 140); }
QTabBar::tab:hover:!selected { background: #eef5ff; }
TsuiPageControl > QFrame#pane { border: 1px solid rgb(58, 96, 156); background: rgb(231, 231, 231); }
QStatusBar { background: rgb(231, 231, 231); border-top: 1px solid rgb(190, 190, 190); }
)";

// The white top panel with aqua buttons.
const char kMacOS[] = R"(
.QFrame {
    border: 1px solid rgb(127, 127, 127);
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3e9f1, stop:0.3 #ffffff,
                                stop:1 #ffffff);
}
QPushButton {
    color: rgb(20, 30, 50);
    border: 1px solid rgb(80, 110, 160);
    border-radius: 12px;
    padding: 2px 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef6ff, stop:0.45 #bcdcfb,
                                stop:0.5 #92c3f4, stop:1 #d6ecff);
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f8fbff,
                                stop:0.45 #cfe6fd, stop:0.5 #a6cff7, stop:1 #e4f3ff); }
QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8dbbe9,
                                stop:1 #c8e2fb); }
)";

// Green blocks in a rounded trough.
const char kWinXP[] = R"(
QProgressBar {
    border: 1px solid rgb(104, 104, 104);
    border-radius: 3px;
    background: white;
    color: black;
    text-align: center;
}
QProgressBar::chunk {
    width: 7px;
    margin: 1px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b4f0b4, stop:0.45 #40cc40,
                                stop:1 #22a822);
}
)";

// A dark skin is its light one with each colour swapped for its dark counterpart, so that both
// keep the same shapes, gradients and borders. Keys are the light sheet's text; where one colour
// plays different parts, the key holds enough of its line to tell them apart.
struct Swap {
    // Compared character by character, spacing and case included. A colour changed in a light
    // sheet needs the same change in its key, or the dark skin keeps the light colour there. A key
    // that spans two gradient stops must find both on one line of the sheet, as a line break
    // between them would prevent the match.
    const char* pszLight;
    // Replaces the whole key, so any property name or stop position in the key has to be repeated
    // here.
    const char* pszDark;
};

// White shows why keys carry context: "background: white" turns dark, while "color: white" on
// selected menu items has no entry and stays white. The selection colour rgb(49, 106, 197) has
// none either and is the same in both themes.
const Swap kBlueGlassDark[] = {
    {"rgb(231, 231, 231)", "rgb(43, 46, 52)"},
    {"rgb(200, 206, 216)", "rgb(72, 80, 94)"},
    {"rgb(190, 200, 216)", "rgb(72, 80, 94)"},
    {"rgb(60, 96, 156)", "rgb(84, 122, 188)"},
    {"background: white", "background: rgb(29, 31, 36)"},
    {"color: black", "color: rgb(232, 236, 242)"},
    {"stop:0 #6d9be0, stop:0.5 #3f74c9", "stop:0 #4f7fc8, stop:0.5 #2f5fae"},
    {"stop:0.51 #2f62b8, stop:1 #4f86d8", "stop:0.51 #244f9a, stop:1 #3b6cbc"},
    {"rgb(58, 96, 156)", "rgb(96, 134, 196)"},
    {"stop:0 #fbfdff, stop:0.48 #dbe8f8", "stop:0 #5a7394, stop:0.48 #3c5474"},
    {"stop:0.52 #c3d8f2, stop:1 #e2eefb", "stop:0.52 #30486a, stop:1 #445e82"},
    {"rgb(40, 110, 210)", "rgb(110, 160, 230)"},
    {"stop:0 #ffffff, stop:0.48 #e6f1fd", "stop:0 #62799a, stop:0.48 #40597c"},
    {"stop:0.52 #cfe3fa, stop:1 #eef6ff", "stop:0.52 #354f73, stop:1 #4a6588"},
    {"stop:0 #b5cdeb, stop:1 #dde9f7", "stop:0 #2a3c56, stop:1 #3a5070"},
    {"rgb(30, 80, 170)", "rgb(130, 176, 240)"},
    {"color: rgb(150, 150, 150)", "color: rgb(120, 124, 130)"},
    {"rgb(170, 178, 190)", "rgb(78, 84, 94)"},
    {"rgb(236, 238, 241)", "rgb(52, 55, 61)"},
    {"rgb(127, 157, 185)", "rgb(88, 112, 140)"},
    {"rgba(255, 255, 255, 90)", "rgba(255, 255, 255, 12)"},
    {"rgb(0, 60, 150)", "rgb(140, 186, 250)"},
    {"rgb(238, 238, 238)", "rgb(50, 52, 57)"},
    {"rgb(140, 140, 140)", "rgb(115, 118, 124)"},
    {"stop:0 #ffffff, stop:1 #d6e4f5", "stop:0 #4a5a70, stop:1 #34445a"},
    {"stop:0.55 #ffffff, stop:1 #d6e4f5", "stop:0.55 #4a5a70, stop:1 #34445a"},
    {"#6fa2ee", "#8ab8ff"},
    {"#1f56b4", "#4f88e6"},
    {"rgb(20, 50, 110)", "rgb(120, 160, 220)"},
    {"stop:0 #fbfdff, stop:1 #d6e4f5", "stop:0 #4a5a70, stop:1 #34445a"},
    {"rgb(170, 190, 215)", "rgb(70, 84, 104)"},
    {"stop:0 #f4f8fd, stop:0.5 #d2e2f6", "stop:0 #4b5d78, stop:0.5 #37475f"},
    {"stop:0.51 #bcd3f0, stop:1 #dbe8f8", "stop:0.51 #2e3d53, stop:1 #3c4c64"},
    {"rgb(0, 50, 140)", "rgb(150, 192, 255)"},
    {"#eef5ff", "#55688a"},
    {"rgb(190, 190, 190)", "rgb(70, 74, 80)"},
};

// The top panel turns from white to a deep slate, its aqua buttons to deep water.
const Swap kMacOSDark[] = {
    {"rgb(127, 127, 127)", "rgb(78, 82, 90)"},
    {"#e3e9f1", "#2d3440"},
    {"#ffffff", "#20242b"},
    {"rgb(20, 30, 50)", "rgb(236, 244, 255)"},
    {"rgb(80, 110, 160)", "rgb(110, 150, 210)"},
    {"#eef6ff", "#5b86bd"},
    {"#bcdcfb", "#35659f"},
    {"#92c3f4", "#285890"},
    {"#d6ecff", "#4676b2"},
    {"#f8fbff", "#6a94ca"},
    {"#cfe6fd", "#4272ac"},
    {"#a6cff7", "#33659e"},
    {"#e4f3ff", "#5384c0"},
    {"#8dbbe9", "#23487a"},
    {"#c8e2fb", "#3a6aa4"},
};

// A dark trough with deeper green blocks, light enough text over both.
const Swap kWinXPDark[] = {
    {"rgb(104, 104, 104)", "rgb(96, 100, 108)"},
    {"background: white", "background: rgb(30, 32, 36)"},
    {"color: black", "color: rgb(235, 235, 235)"},
    {"#b4f0b4", "#5aa05a"},
    {"#40cc40", "#2a7a2a"},
    {"#22a822", "#1c641c"},
};

// One pass over the sheet, the longest key first where several start at one place, so that no
// dark colour is swapped again.
QString Darkened(const char* pszLight, std::span<const Swap> swaps) {
    // Latin-1 gives one character per byte, so the strlen of a key is also its length in this
    // string.
    const QString light = QString::fromLatin1(pszLight);
    QString dark;
    // The loop header does not advance n; the body moves it by one character or by the length of
    // the matched key. A key must therefore not be empty, or the loop would never end.
    for (qsizetype n = 0; n < light.size();) {
        const Swap* pMatch = nullptr;
        for (const Swap& swap : swaps) {
            const QLatin1String key(swap.pszLight);
            // Keys are tried at every position, also in the middle of a word: "color: black" would
            // match inside "border-color: black" too. Between keys of equal length the first in
            // the table wins; otherwise the table's order does not matter.
            if (QStringView(light).mid(n).startsWith(key) &&
                (!pMatch || key.size() > qsizetype(std::strlen(pMatch->pszLight))))
                pMatch = &swap;
        }
        if (!pMatch) {
            dark += light[n++];
            continue;
        }
        // In "QMenu { background: white; ..." the 17 characters of "background: white" match at
        // the b, "background: rgb(29, 31, 36)" is appended, and n lands on the semicolon.
        dark += QLatin1String(pMatch->pszDark);
        n += qsizetype(std::strlen(pMatch->pszLight));
    }
    return dark;
}

// Style sheets stop fonts from passing from a window to its controls, so the root skin names
// the font for all of them.
QString ControlFontRule() {
    // The * selector has the lowest specificity, so a rule for a particular control can still
    // choose another font.
    return QString("* { font-family: \"%1\"; font-size: %2pt; }\n")
        .arg(kControlFontFamily)
        .arg(kControlFontPoints);
}

// One flag for the whole program, light at the start. Both SetThemedStyleSheet and
// RestyleThemedSheets read it.
bool g_bDarkSkins = false;

// Names of the dynamic properties that keep both sheets on the widget itself. No separate list of
// themed widgets is needed, and the sheets go when the widget is deleted.
constexpr char kLightSheetProperty[] = "vistrelLightSheet";
constexpr char kDarkSheetProperty[] = "vistrelDarkSheet";

}  // namespace

// The theme is a parameter, not read from g_bDarkSkins, because ApplySkin needs both variants
// whichever is in use.
QString SkinStyleSheet(Skin skin, bool bDark) {
    switch (skin) {
        case Skin::MacOS:
            return bDark ? Darkened(kMacOS, kMacOSDark) : QString(kMacOS);
        case Skin::WinXP:
            return bDark ? Darkened(kWinXP, kWinXPDark) : QString(kWinXP);
        case Skin::BlueGlass:
            break;
    }
    // Only this skin carries the font rule, so it is the one meant for the root widget. The rule
    // is added after the swap, as it holds no colours.
    return ControlFontRule() + (bDark ? Darkened(kBlueGlass, kBlueGlassDark) : kBlueGlass);
}

bool DarkSkins() {
    return g_bDarkSkins;
}

// Changes no widget by itself: sheets already on show keep their colours until RestyleThemedSheets
// reaches them.
void SetDarkSkins(bool bDark) {
    g_bDarkSkins = bDark;
}

// Replaces the widget's whole style sheet and both stored variants. If ApplySkin and
// SetBoldCaption are used on the same widget, only the later one lasts.
void SetThemedStyleSheet(QWidget* pWidget, const QString& szLight, const QString& szDark) {
    pWidget->setProperty(kLightSheetProperty, szLight);
    pWidget->setProperty(kDarkSheetProperty, szDark);
    pWidget->setStyleSheet(g_bDarkSkins ? szDark : szLight);
}

void RestyleThemedSheets(QWidget* pRoot) {
    // findChildren goes down through all levels but leaves out pRoot itself, which is why it is
    // added. Windows that are not descendants of pRoot need a call of their own.
    QList<QWidget*> widgets = pRoot->findChildren<QWidget*>();
    widgets.prepend(pRoot);
    const char* pszProperty = g_bDarkSkins ? kDarkSheetProperty : kLightSheetProperty;
    for (QWidget* pWidget : widgets) {
        const QVariant sheet = pWidget->property(pszProperty);
        // An invalid variant means the widget never went through SetThemedStyleSheet, so a sheet
        // it was given directly is left alone. An empty stored sheet is still valid and clears the
        // widget's sheet.
        if (sheet.isValid()) pWidget->setStyleSheet(sheet.toString());
    }
}

// Builds both variants at once, so a later change of theme only has to pick a stored string.
void ApplySkin(QWidget* pWidget, Skin skin) {
    SetThemedStyleSheet(pWidget, SkinStyleSheet(skin, false), SkinStyleSheet(skin, true));
}

void SetBoldCaption(QWidget* pWidget, bool bBlue) {
    const auto rule = [pWidget, bBlue](const char* pszBlue) {
        // For a QPushButton in the light theme with bBlue set this gives "QPushButton {
        // font-weight: bold; color: rgb(0, 0, 255); }". Without bBlue the colour part is empty,
        // both variants are equal and the text colour comes from the skin.
        return QString("%1 { font-weight: bold; %2 }")
            .arg(pWidget->metaObject()->className(),
                 bBlue ? QString("color: %1;").arg(pszBlue) : QString());
    };
    // On the dark buttons the blue lightens to stay legible.
    SetThemedStyleSheet(pWidget, rule("rgb(0, 0, 255)"), rule("rgb(170, 208, 255)"));
}
