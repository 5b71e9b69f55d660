/*
 * Lists the text colours of a widget tree, each with the ground it stands on and their contrast
 * ratio. TextColoursOf visits the enabled widgets; for each, AddControl takes the plain pair from
 * the palette and further pairs for selections and for the parts and states named in style sheets.
 * The sheets are parsed here by regular expressions, just far enough for text and background
 * colours. Translucent backgrounds of widgets and sheet rules are blended over what lies beneath
 * them.
 */
#include "TextContrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <optional>

#include "theme/Contrast.h"

namespace {

SrgbColour ToSrgb(const QColor& colour) {
    return {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())};
}

QColor Over(const QColor& top, const QColor& beneath) {
    const SrgbColour seen = Blend(ToSrgb(top), uint8_t(top.alpha()), ToSrgb(beneath));
    return QColor(seen.r, seen.g, seen.b);
}

// A gradient at its middle; a plain brush as it is.
QColor MiddleOf(const QBrush& brush) {
    const QGradient* pGradient = brush.gradient();
    if (!pGradient) return brush.color();
    const QGradientStops stops = pGradient->stops();
    if (stops.isEmpty()) return Qt::transparent;
    // Finds the stops on either side of 0.5: the last one at or before it and the first at or
    // after it. Stops at 0, 0.4 and 1 give 0.4 and 1, and f below is 0.1 / 0.6, about 0.17. The
    // loop relies on the stops being in ascending order, as QGradient keeps them.
    QGradientStop before = stops.first(), after = stops.last();
    for (const QGradientStop& stop : stops) {
        if (stop.first <= 0.5) before = stop;
        if (stop.first >= 0.5) {
            after = stop;
            break;
        }
    }
    // With a stop exactly at 0.5, or with all stops on one side, both are the same stop; f is then
    // 0, which avoids dividing by zero.
    const qreal f =
        after.first > before.first ? (0.5 - before.first) / (after.first - before.first) : 0;
    const auto mix = [f](int a, int b) { return int(a + (b - a) * f + 0.5); };
    return QColor(mix(before.second.red(), after.second.red()),
                  mix(before.second.green(), after.second.green()),
                  mix(before.second.blue(), after.second.blue()),
                  mix(before.second.alpha(), after.second.alpha()));
}

bool PaintsBackground(const QWidget* pWidget) {
    return pWidget->isWindow() || pWidget->autoFillBackground() ||
           pWidget->testAttribute(Qt::WA_StyledBackground);
}

// What shows behind pWidget's text: its own background if it paints one, over its parents'.
QColor GroundOf(const QWidget* pWidget, QPalette::ColorRole role) {
    std::vector<QColor> layers;
    // Collects from the widget outwards, up to its window or the first opaque colour, beyond which
    // nothing shows. The widget's own colour is taken in any case, with the role its kind of
    // control uses, while parents use their background role.
    for (const QWidget* p = pWidget; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        if (p != pWidget && !PaintsBackground(p)) continue;
        const QColor colour =
            MiddleOf(p->palette().brush(p == pWidget ? role : p->backgroundRole()));
        layers.push_back(colour);
        if (colour.alpha() == 255) break;
    }
    QColor seen = Qt::white;  // nothing opaque beneath: the screen shows through as the light
    // Blends in the opposite order, from the farthest layer to the nearest.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) seen = Over(*it, seen);
    return seen;
}

QString NameOf(const QWidget* pWidget) {
    return pWidget->objectName().isEmpty() ? pWidget->metaObject()->className()
                                           : pWidget->objectName();
}

// One style-sheet rule: the classes it names (before any part or state), its part and states,
// and the colours it gives.
struct SheetRule {
    QStringList classes;
    QString szTail;  // "::title", ":selected", "::item:selected", ...
    QColor text;
    QBrush ground;
};

// Reads a colour value from a sheet: a gradient, rgba(), rgb() or whatever QColor can parse.
// Anything else gives a brush without a style, which for a background counts as none given.
QBrush ParseBrush(const QString& szValue) {
    const QString value = szValue.trimmed();
    if (!value.startsWith("qlineargradient") && !value.startsWith("qradialgradient")) {
        static const QRegularExpression rgba(R"(rgba\((\d+),\s*(\d+),\s*(\d+),\s*(\d+)\))");
        const auto m = rgba.match(value);
        if (m.hasMatch())
            return QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                          m.captured(4).toInt());
        static const QRegularExpression rgb(R"(rgb\((\d+),\s*(\d+),\s*(\d+)\))");
        const auto m3 = rgb.match(value);
        if (m3.hasMatch())
            return QColor(m3.captured(1).toInt(), m3.captured(2).toInt(), m3.captured(3).toInt());
        const QColor named(value);
        return named.isValid() ? QBrush(named) : QBrush();
    }
    // Radial gradients land here too; direction and shape do not matter, since MiddleOf looks only
    // at the stops.
    QLinearGradient gradient(0, 0, 0, 1);
    static const QRegularExpression stop(R"(stop:\s*([\d.]+)\s+([^,)]+(?:\([^)]*\))?))");
    for (auto it = stop.globalMatch(value); it.hasNext();) {
        const auto m = it.next();
        gradient.setColorAt(m.captured(1).toDouble(), ParseBrush(m.captured(2)).color());
    }
    return gradient;
}

std::vector<SheetRule> ParseSheet(const QString& szSheet) {
    std::vector<SheetRule> rules;
    static const QRegularExpression block(R"(([^{}]+)\{([^{}]*)\})");
    // The value runs up to the semicolon, so the colons and commas of a gradient stay inside it.
    // The whole property name is captured, so "selection-color" is not mistaken for "color".
    static const QRegularExpression declaration(R"(([\w-]+)\s*:\s*([^;]+))");
    for (auto it = block.globalMatch(szSheet); it.hasNext();) {
        const auto m = it.next();
        QColor text;
        QBrush ground;
        for (auto d = declaration.globalMatch(m.captured(2)); d.hasNext();) {
            const auto dm = d.next();
            if (dm.captured(1) == "color") text = ParseBrush(dm.captured(2)).color();
            if (dm.captured(1) == "background" || dm.captured(1) == "background-color")
                ground = ParseBrush(dm.captured(2));
        }
        // Each selector of a comma list becomes a rule of its own with the same colours.
        // "QMenu::item:selected" splits at its first colon into the class QMenu and the tail
        // "::item:selected"; "QDialog > QLabel" gives two classes and no tail.
        for (QString selector : m.captured(1).split(',')) {
            selector = selector.trimmed();
            const qsizetype nTail = selector.indexOf(':');
            SheetRule rule;
            rule.szTail = nTail < 0 ? QString() : selector.mid(nTail);
            rule.classes = (nTail < 0 ? selector : selector.left(nTail))
                               .split(QRegularExpression(R"([\s>]+)"), Qt::SkipEmptyParts);
            rule.text = text;
            rule.ground = ground;
            rules.push_back(rule);
        }
    }
    return rules;
}

bool NamesWidget(const SheetRule& rule, const QWidget* pWidget);

// The rules of the sheets that reach pWidget with a part or state: its own and its parents'. A
// nearer sheet's rule for the same part and state hides a farther one's, and a colour the
// widget's own sheet (or a nearer one) gives, for any state, hides the same property of farther
// sheets: Qt prefers the nearer sheet whatever the specificity.
std::vector<SheetRule> RulesReaching(const QWidget* pWidget) {
    std::vector<SheetRule> rules;
    QStringList tails;
    bool bTextGiven = false, bGroundGiven = false;
    for (const QWidget* p = pWidget; p; p = p->parentWidget()) {
        // Tails of this sheet are held back until it is done, so that two of its own rules for one
        // part are both kept; only farther sheets are hidden by them.
        QStringList tailsHere;
        bool bTextHere = false, bGroundHere = false;
        for (SheetRule rule : ParseSheet(p->styleSheet())) {
            if (!NamesWidget(rule, pWidget) || tails.contains(rule.szTail)) continue;
            // A rule left with neither colour stays in the list, and DrawsText drops it later.
            if (bTextGiven) rule.text = QColor();
            if (bGroundGiven) rule.ground = QBrush();
            bTextHere = bTextHere || rule.text.isValid();
            bGroundHere = bGroundHere || rule.ground.style() != Qt::NoBrush;
            // Rules without a tail have set the flags above and are then left out: AddControl
            // takes the plain look from the palette.
            if (rule.szTail.isEmpty()) continue;
            rules.push_back(rule);
            tailsHere << rule.szTail;
        }
        tails << tailsHere;
        bTextGiven = bTextGiven || bTextHere;
        bGroundGiven = bGroundGiven || bGroundHere;
    }
    return rules;
}

// Goes by the last name of the selector only, which is the widget the rule styles; the parents
// named before it are not compared. inherits() makes a rule for QAbstractButton match a
// QPushButton too.
bool NamesWidget(const SheetRule& rule, const QWidget* pWidget) {
    if (rule.classes.isEmpty()) return false;
    QString szLast = rule.classes.last();
    if (szLast.startsWith('.')) szLast.remove(0, 1);
    const qsizetype nId = szLast.indexOf('#');
    if (nId >= 0) {
        if (pWidget->objectName() != szLast.mid(nId + 1)) return false;
        szLast = szLast.left(nId);
    }
    return szLast == "*" || pWidget->inherits(szLast.toLatin1().constData());
}

// The parts and states that draw text; indicators, separators and disabled states do not (a
// disabled control is exempt, as the guidelines have it).
bool DrawsText(const SheetRule& rule) {
    if (rule.szTail.contains(":disabled")) return false;
    for (const char* pszPart : {"::indicator", "::separator", "::chunk", "::tear", "::scroller"})
        if (rule.szTail.contains(pszPart)) return false;
    return rule.text.isValid() || rule.ground.style() != Qt::NoBrush;
}

struct Roles {
    QPalette::ColorRole text;
    QPalette::ColorRole ground;
};

// The palette roles a control's text and background take; none for controls without text.
std::optional<Roles> RolesOf(const QWidget* pWidget) {
    // The order matters: QPushButton is also a QAbstractButton, and QHeaderView a
    // QAbstractItemView, so the narrower classes have to be asked about first.
    if (qobject_cast<const QLabel*>(pWidget)) {
        if (static_cast<const QLabel*>(pWidget)->text().isEmpty()) return std::nullopt;
        return Roles{QPalette::WindowText, QPalette::Window};
    }
    if (qobject_cast<const QPushButton*>(pWidget) || qobject_cast<const QComboBox*>(pWidget) ||
        qobject_cast<const QHeaderView*>(pWidget))
        return Roles{QPalette::ButtonText, QPalette::Button};
    if (qobject_cast<const QAbstractButton*>(pWidget) || qobject_cast<const QGroupBox*>(pWidget) ||
        qobject_cast<const QStatusBar*>(pWidget) || qobject_cast<const QMenuBar*>(pWidget) ||
        qobject_cast<const QMenu*>(pWidget) || qobject_cast<const QTabBar*>(pWidget))
        return Roles{QPalette::WindowText, QPalette::Window};
    if (qobject_cast<const QLineEdit*>(pWidget) || qobject_cast<const QAbstractSpinBox*>(pWidget) ||
        qobject_cast<const QProgressBar*>(pWidget))
        return Roles{QPalette::Text, QPalette::Base};
    if (qobject_cast<const QAbstractItemView*>(pWidget))
        return Roles{QPalette::Text, QPalette::Base};
    return std::nullopt;
}

void Add(std::vector<TextOnGround>& pairs, const QString& szWhere, const QColor& text,
         const QColor& ground) {
    pairs.push_back({szWhere, text, ground, ContrastRatio(ToSrgb(text), ToSrgb(ground))});
}

void AddControl(std::vector<TextOnGround>& pairs, QWidget* pWidget) {
    const auto roles = RolesOf(pWidget);
    if (!roles) return;
    // An item view draws its rows on its viewport, so the ground is looked up from there, while
    // the text colour comes from the view's palette.
    QWidget* pPainted = pWidget;
    if (const auto* pView = qobject_cast<QAbstractItemView*>(pWidget)) pPainted = pView->viewport();
    const QColor ground = GroundOf(pPainted, roles->ground);
    Add(pairs, NameOf(pWidget), pWidget->palette().color(roles->text), ground);
    // Headers show no selection.
    if ((qobject_cast<QAbstractItemView*>(pWidget) && !qobject_cast<QHeaderView*>(pWidget)) ||
        qobject_cast<QLineEdit*>(pWidget)) {
        Add(pairs, NameOf(pWidget) + " selected",
            pWidget->palette().color(QPalette::HighlightedText),
            pWidget->palette().color(QPalette::Highlight));
    }
    for (const SheetRule& rule : RulesReaching(pWidget)) {
        if (!DrawsText(rule)) continue;
        // A rule that gives only one of the two colours is paired with the control's own for the
        // other, and a translucent ground is blended over the control's.
        const QColor text = rule.text.isValid() ? rule.text : pWidget->palette().color(roles->text);
        const QColor part =
            rule.ground.style() == Qt::NoBrush ? ground : Over(MiddleOf(rule.ground), ground);
        Add(pairs, NameOf(pWidget) + rule.szTail, text, part);
    }
    // The percentage stands over the blocks as well as the trough.
    if (auto* pBar = qobject_cast<QProgressBar*>(pWidget)) {
        // DrawsText turns chunks away, so they are paired with the bar's text here.
        for (const SheetRule& rule : RulesReaching(pWidget)) {
            if (rule.szTail == "::chunk")
                Add(pairs, NameOf(pWidget) + "::chunk", pBar->palette().color(QPalette::Text),
                    Over(MiddleOf(rule.ground), ground));
        }
    }
}

}  // namespace

std::vector<TextOnGround> TextColoursOf(QWidget* pRoot) {
    QList<QWidget*> widgets = pRoot->findChildren<QWidget*>();
    // findChildren leaves out the root itself.
    widgets.prepend(pRoot);
    std::vector<TextOnGround> pairs;
    for (QWidget* pWidget : widgets) {
        // Applies the style and its sheets first, so that the palettes read below are those the
        // widget is drawn with. Hidden widgets are included; only disabled ones are passed over.
        pWidget->ensurePolished();
        if (!pWidget->isEnabled()) continue;
        AddControl(pairs, pWidget);
    }
    return pairs;
}
