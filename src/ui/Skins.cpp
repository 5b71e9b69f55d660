/*
 * Builds the Qt style sheets that give the program its look and sets them on widgets.
 * SkinStyleSheet() picks the text for a skin and ApplySkin() puts it on a widget, from where Qt
 * passes the rules down to the children. The BlueGlass sheet also carries the control font, while
 * the MacOS and WinXP sheets hold rules for a few widget types and leave the rest to a sheet
 * further up. SetBoldCaption() writes to the same style sheet property, so on one widget the later
 * of ApplySkin() and SetBoldCaption() replaces what the earlier one set.
 */
#include "Skins.h"

#include <QWidget>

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
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6d9be0, stop:1 #3566bb);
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

// Style sheets stop fonts from passing from a window to its controls, so the root skin names
// the font for all of them.
QString ControlFontRule() {
    // With the constants in Skins.h this gives * { font-family: "DejaVu Sans Condensed";
    // font-size: 8pt; }. The quotes keep a family name with spaces together as one name. The
    // universal selector has the lowest specificity, so a rule in the same sheet that names a
    // widget type can still choose another font.
    return QString("* { font-family: \"%1\"; font-size: %2pt; }\n")
        .arg(kControlFontFamily)
        .arg(kControlFontPoints);
}

}  // namespace

// The switch has no default label, so a compiler that checks enum switches can point out a skin
// added to the enum but not here. A new skin meant for single controls should return its sheet
// alone, as MacOS and WinXP do, and leave the font to the window's sheet.
QString SkinStyleSheet(Skin skin) {
    switch (skin) {
        case Skin::MacOS:
            // No font is named here. A button with this sheet still takes its family and size from
            // a BlueGlass ancestor, but where both sheets set the same property, such as the
            // border radius of 12px here and 4px there, the widget's own sheet wins.
            return kMacOS;
        case Skin::WinXP:
            return kWinXP;
        case Skin::BlueGlass:
            // Leaves the switch for the return below, which is also where a value outside the enum
            // would end.
            break;
    }
    // The font rule is joined on after its arg() calls are done, so the text of the sheet is never
    // searched for % placeholders.
    return ControlFontRule() + kBlueGlass;
}

// Qt keeps one style sheet string per widget, so applying a skin again, or another skin, replaces
// the former one instead of adding to it. The pointer is used unchecked and must not be null.
void ApplySkin(QWidget* pWidget, Skin skin) {
    pWidget->setStyleSheet(SkinStyleSheet(skin));
}

// The rule is limited to the widget's own class by its meta-object name, so that children of other
// classes, such as edit fields inside a group box, don't turn bold or blue. Children of the same
// class or derived from it do match.
void SetBoldCaption(QWidget* pWidget, bool bBlue) {
    // For a QLabel in blue the sheet reads QLabel { font-weight: bold; color: rgb(0, 0, 255); }.
    // Without blue the second placeholder becomes empty, and the colour stays with whatever the
    // inherited sheets say.
    pWidget->setStyleSheet(
        QString("%1 { font-weight: bold; %2 }")
            .arg(pWidget->metaObject()->className(), bBlue ? "color: rgb(0, 0, 255);" : ""));
}
