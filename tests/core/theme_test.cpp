/*
 * Checks with tables of literal cases how contrast is computed, how each source of a desktop's
 * light or dark preference is read, which source wins, and how the user's setting decides in the
 * end. The readers turn a number, a text or a pair of colours into a ColourScheme.
 * DecideDesktopScheme picks one answer from several, and ShowsDark combines a scheme with the
 * setting. The inputs are passed as arguments, so the tests share nothing but the three short
 * names below and may run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "theme/Contrast.h"
#include "theme/DesktopScheme.h"
#include "theme/ThemeChoice.h"

namespace {

// Unknown is a reader's way to say that it cannot tell, which leaves the decision to the next
// source; it is not a third look.
constexpr ColourScheme U = ColourScheme::Unknown;
constexpr ColourScheme L = ColourScheme::Light;
constexpr ColourScheme D = ColourScheme::Dark;

// The ratio is (lighter + 0.05) / (darker + 0.05): white on black gives 1.05 / 0.05 = 21, and
// blue, of luminance 0.0722, under white gives 1.05 / 0.1222 = 8.59. The greys 118 and 119 lie on
// either side of the guidelines' 4.5 limit for normal text.
TEST(ContrastTest, LuminanceAndRatioFollowTheGuidelinesFormula) {
    const struct {
        SrgbColour a, b;
        double fRatio;
    } cases[] = {{{0, 0, 0}, {255, 255, 255}, 21.0},       {{255, 255, 255}, {255, 255, 255}, 1.0},
                 {{0, 0, 255}, {255, 255, 255}, 8.59},     {{118, 118, 118}, {255, 255, 255}, 4.54},
                 {{119, 119, 119}, {255, 255, 255}, 4.48}, {{231, 231, 231}, {0, 0, 0}, 16.98}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fRatio);
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.fRatio, 0.01);
        // The lighter colour has to be found inside the function, so that swapping the arguments
        // changes nothing.
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
    // A full channel counts as 1 once linearised, so the luminance of a pure colour is just that
    // channel's weight.
    EXPECT_NEAR(RelativeLuminance({255, 0, 0}), 0.2126, 1e-4);
    EXPECT_NEAR(RelativeLuminance({0, 255, 0}), 0.7152, 1e-4);
}

// Alpha runs from 0, background only, to 255, foreground only. White at 90 over 231 gives 231 + 24
// * 90 / 255 = 239.47, seen as 239; black at 128 over 200 gives 99.6, seen as 100, so results are
// rounded and not cut off.
TEST(ContrastTest, BlendCoversTheBackgroundByTheAlpha) {
    const struct {
        SrgbColour fg;
        uint8_t nAlpha;
        SrgbColour bg, seen;
    } cases[] = {{{255, 255, 255}, 255, {0, 0, 0}, {255, 255, 255}},
                 {{255, 255, 255}, 0, {10, 20, 30}, {10, 20, 30}},
                 {{255, 255, 255}, 90, {231, 231, 231}, {239, 239, 239}},
                 {{0, 0, 0}, 128, {200, 100, 50}, {100, 50, 25}}};
    for (const auto& c : cases) {
        const SrgbColour seen = Blend(c.fg, c.nAlpha, c.bg);
        EXPECT_EQ(seen.r, c.seen.r);
        EXPECT_EQ(seen.g, c.seen.g);
        EXPECT_EQ(seen.b, c.seen.b);
    }
}

TEST(DesktopSchemeTest, PortalValues) {
    const struct {
        int64_t nValue;
        ColourScheme scheme;
    } cases[] = {{0, U}, {1, D}, {2, L}, {3, U}, {-1, U}};
    for (const auto& c : cases) EXPECT_EQ(SchemeFromPortal(c.nValue), c.scheme) << c.nValue;
}

// Blanks around the value and missing quotes are accepted, but the word must match whole and an
// opened quote must be closed. The error message's literal is split because a hex escape takes in
// every hex digit after it, and the "c" of "color" is one.
TEST(DesktopSchemeTest, GSettingsOutput) {
    const struct {
        const char* pszOutput;
        ColourScheme scheme;
    } cases[] = {{"'prefer-dark'\n", D},
                 {"'prefer-light'\n", L},
                 {"'default'\n", U},
                 {"  'prefer-dark'  ", D},
                 {"prefer-dark", D},
                 {"", U},
                 {"No such key \xe2\x80\x9c"
                  "color-scheme\xe2\x80\x9d\n",
                  U},
                 {"'prefer-darker'", U},
                 {"'prefer-dark", U}};
    for (const auto& c : cases) {
        EXPECT_EQ(SchemeFromGSettings(c.pszOutput), c.scheme) << c.pszOutput;
    }
}

// A change line counts only with its key: the same value under another key, or with no key, tells
// nothing.
TEST(DesktopSchemeTest, GSettingsChangeLines) {
    const struct {
        const char* pszLine;
        ColourScheme scheme;
    } cases[] = {{"color-scheme: 'prefer-dark'\n", D},
                 {"color-scheme: 'prefer-light'", L},
                 {"color-scheme: 'default'\n", U},
                 {"gtk-theme: 'prefer-dark'\n", U},
                 {"'prefer-dark'\n", U},
                 {"", U}};
    for (const auto& c : cases) {
        EXPECT_EQ(SchemeFromGSettingsChange(c.pszLine), c.scheme) << c.pszLine;
    }
}

// A readable window background decides by its brightness, with 110 dark and 130 light, whatever
// the order of the sections. A value out of range, too few components or a "#" form counts as
// unreadable, while a fourth component does no harm. An empty scheme name is no answer, but a name
// without "dark", such as Breeze, is light.
TEST(DesktopSchemeTest, KdeGlobals) {
    const struct {
        const char* pszText;
        ColourScheme scheme;
    } cases[] = {
        {"[General]\nColorScheme=BreezeDark\n", D},
        {"[General]\nColorScheme=Breeze\n", L},
        {"[General]\nColorScheme=BreezeLight\n", L},
        {"[General]\r\nColorScheme = Oxygen Dark Blue\r\n", D},
        {"[General]\nColorScheme=\n", U},
        {"[KDE]\nColorScheme=BreezeDark\n", U},  // not the section that holds it
        {"", U},
        // The colours painted win over the scheme's name.
        {"[General]\nColorScheme=BreezeDark\n[Colors:Window]\nBackgroundNormal=239,240,241\n", L},
        {"[General]\nColorScheme=Breeze\n[Colors:Window]\nBackgroundNormal=32,35,38\n", D},
        {"[Colors:Window]\nBackgroundNormal=49,54,59,255\n", D},
        {"[Colors:Window]\nBackgroundNormal=130,130,130\n", L},
        {"[Colors:Window]\nBackgroundNormal=110,110,110\n", D},
        // A colour that cannot be read leaves the name to say it.
        {"[Colors:Window]\nBackgroundNormal=#202020\n[General]\nColorScheme=BreezeDark\n", D},
        {"[Colors:Window]\nBackgroundNormal=300,0,0\n", U},
        {"[Colors:Window]\nBackgroundNormal=12,12\n", U},
        {"[Colors:View]\nBackgroundNormal=20,20,20\n", U},
    };
    for (const auto& c : cases) EXPECT_EQ(SchemeFromKdeGlobals(c.pszText), c.scheme) << c.pszText;
}

// Unlike a KDE scheme name, a style name without "dark" tells nothing. A palette is dark when its
// first colour is darker than its second; equal colours give light.
TEST(DesktopSchemeTest, StyleNamesAndPalettes) {
    EXPECT_EQ(SchemeFromStyleName("Adwaita-Dark"), D);
    EXPECT_EQ(SchemeFromStyleName("kvantum-dark"), D);
    EXPECT_EQ(SchemeFromStyleName("Fusion"), U);
    EXPECT_EQ(SchemeFromStyleName(""), U);
    EXPECT_EQ(SchemeFromPalette({239, 239, 239}, {0, 0, 0}), L);
    EXPECT_EQ(SchemeFromPalette({49, 54, 59}, {252, 252, 252}), D);
    EXPECT_EQ(SchemeFromPalette({128, 128, 128}, {128, 128, 128}), L);
}

// The list is split at colons and each entry compared whole, ignoring case, so KDEX is no match.
TEST(DesktopSchemeTest, KdeIsFoundInTheDesktopList) {
    EXPECT_TRUE(IsKdeDesktop("KDE"));
    EXPECT_TRUE(IsKdeDesktop("ubuntu:KDE"));
    EXPECT_TRUE(IsKdeDesktop("kde"));
    EXPECT_FALSE(IsKdeDesktop("GNOME"));
    EXPECT_FALSE(IsKdeDesktop("KDEX:GNOME"));
    EXPECT_FALSE(IsKdeDesktop(""));
}

// Which place wins, for each place that can tell.
TEST(DesktopSchemeTest, TheFirstPlaceWithAnAnswerWins) {
    // The signals stand in the order portal, gsettings, KDE's file, style, palette, then whether
    // the desktop is KDE. That flag only swaps the second and third in rank, and with no answer at
    // all the result is light.
    const struct {
        const char* pszCase;
        DesktopSignals signals;
        ColourScheme scheme;
    } cases[] = {
        {"nothing told", {}, L},
        {"portal dark", {D, L, L, U, L, false}, D},
        {"portal light", {L, D, D, D, D, true}, L},
        {"no portal: gsettings", {U, D, L, U, L, false}, D},
        {"no portal: gsettings before KDE's file off KDE", {U, L, D, U, U, false}, L},
        {"on KDE: its file before gsettings", {U, L, D, U, U, true}, D},
        {"on KDE without its file: gsettings", {U, D, U, U, L, true}, D},
        {"off KDE, gsettings silent: KDE's file", {U, U, D, U, L, false}, D},
        {"style override", {U, U, U, D, L, false}, D},
        {"palette", {U, U, U, U, D, false}, D},
        {"palette light", {U, U, U, U, L, false}, L},
    };
    for (const auto& c : cases) EXPECT_EQ(DecideDesktopScheme(c.signals), c.scheme) << c.pszCase;
}

// 0 follows the desktop, 1 is light and 2 is dark; an unknown desktop shows light.
TEST(ThemeChoiceTest, TheSettingChoosesOrFollows) {
    const struct {
        int32_t nSetting;
        ColourScheme desktop;
        bool bDark;
    } cases[] = {{0, L, false}, {0, D, true}, {0, U, false}, {1, D, false}, {1, L, false},
                 {2, L, true},  {2, D, true}, {3, D, true},  {-5, L, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShowsDark(ToThemeChoice(c.nSetting), c.desktop), c.bDark) << c.nSetting;
    }
    // The rows with 3 and -5 would also pass if those values were clamped to dark and light; this
    // line pins down that an out-of-range setting follows the desktop.
    EXPECT_EQ(ToThemeChoice(7), ThemeChoice::FollowDesktop);
}

}  // namespace
