// Light and dark windows: the choice from the View menu and from each place the desktop tells
// it, a switch while the window is open, and the contrast of every control's text in both.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "BatchPage.h"
#include "FakePortal.h"
#include "ImageBox.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "TextContrast.h"
#include "Theme.h"
#include "WindowFixture.h"
#include "about.h"
#include "option.h"
#include "panel/PanelGeometry.h"
#include "panel/PanelRaster.h"
#include "settings/AppSettings.h"
#include "theme/Contrast.h"

// Colours as their names in failure messages.
void PrintTo(const QColor& colour, std::ostream* pOut) {
    *pOut << colour.name(QColor::HexArgb).toStdString();
}

namespace {

// No desktop at all: nothing tells, so the windows are light unless the setting says dark.
DesktopPlaces NoDesktop() {
    DesktopPlaces places;
    places.bUsePalette = false;
    return places;
}

class ThemeTest : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        ShowDarkTheme(false);
    }

    void OpenWindowWith(const char* pszSettings, DesktopPlaces places) {
        WriteSettings(pszSettings);
        OpenWindow();
        m_pWindow->WatchDesktopTheme(std::move(places));
    }

    QString KdeGlobalsPath() const { return m_folder.filePath("kdeglobals"); }
    // As KDE writes it: a new file renamed over the old one.
    void WriteKdeGlobals(const char* pszText) const {
        const QString szNew = KdeGlobalsPath() + ".new";
        QFile file(szNew);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pszText);
        file.close();
        ASSERT_EQ(std::rename(szNew.toLocal8Bit().constData(),
                              KdeGlobalsPath().toLocal8Bit().constData()),
                  0);
    }

    // The text colours of a dialog the window opens modally with fnOpen.
    std::vector<TextOnGround> DialogColours(const std::function<void()>& fnOpen) {
        std::vector<TextOnGround> pairs;
        m_pDialogs->QueueModal([&pairs](QDialog& dialog) {
            pairs = TextColoursOf(&dialog);
            return int(QDialog::Rejected);
        });
        fnOpen();
        return pairs;
    }

    // The preview panel's window, its rulers and the view behind the picture.
    QImage PanelPixels() const {
        auto* pPanel = m_pWindow->tOne->pPic->findChild<QAbstractScrollArea*>();
        EXPECT_NE(pPanel, nullptr);
        if (!pPanel) return {};
        m_pWindow->ConvertOnePicture1->trigger();
        return pPanel->viewport()->grab().toImage();
    }
};

// Gives the window's events time until fnDone holds (a file watch or a bus message to arrive).
bool WaitFor(const std::function<bool()>& fnDone) {
    return QTest::qWaitFor(fnDone, 5000);
}

// What the window is shown as: the switch, the main window's face and the checked entry.
void ExpectShown(TfmMain& w, bool bDark, const char* pszCase) {
    SCOPED_TRACE(pszCase);
    EXPECT_EQ(IsDarkTheme(), bDark);
    EXPECT_EQ(QApplication::palette(), bDark ? DarkPalette() : StartPalette());
    EXPECT_EQ(w.palette().color(QPalette::Window), FaceColour(bDark));
    EXPECT_EQ(w.pcMain->palette().color(QPalette::Window), FaceColour(bDark));
    // Beside the tabs, as painted.
    const QImage pages = w.pcMain->grab().toImage();
    EXPECT_EQ(pages.pixelColor(pages.width() - 4, 4), FaceColour(bDark));
}

TEST_F(ThemeTest, TheMenuChoosesOneOfThreeAndTheSettingKeepsIt) {
    WriteSettings("[Options]\nTheme=2\n");
    OpenWindow();  // dark before it is first shown
    TfmMain& w = *m_pWindow;
    EXPECT_TRUE(w.mnuThemeDark->isChecked());
    ExpectShown(w, true, "loaded dark");
    w.WatchDesktopTheme(NoDesktop());
    const struct {
        QAction* pEntry;
        int32_t nTheme;
        bool bDark;
    } cases[] = {{w.mnuThemeLight, 1, false},
                 {w.mnuThemeDesktop, 0, false},
                 {w.mnuThemeDark, 2, true},
                 {w.mnuThemeDesktop, 0, false}};
    for (const auto& c : cases) {
        c.pEntry->trigger();
        EXPECT_EQ(AppSettings.Theme, c.nTheme);
        ExpectShown(w, c.bDark, qPrintable(c.pEntry->objectName()));
        for (QAction* pEntry : {w.mnuThemeDesktop, w.mnuThemeLight, w.mnuThemeDark}) {
            EXPECT_EQ(pEntry->isChecked(), pEntry == c.pEntry) << qPrintable(pEntry->objectName());
        }
    }
    w.mnuThemeDark->trigger();
    CloseAndDestroy();
    EXPECT_EQ(ReadSettings()["Options/Theme"], "2");
}

// Each place the desktop tells its choice, alone and against the others, and the setting over
// them.
TEST_F(ThemeTest, TheDesktopsChoiceComesFromEachPlace) {
    const QStringList kDark = {"/bin/echo", "'prefer-dark'"};
    const QStringList kLight = {"/bin/echo", "'prefer-light'"};
    const QStringList kDefault = {"/bin/echo", "'default'"};
    const QStringList kFails = {"/bin/false"};
    const char kKdeDark[] = "[General]\nColorScheme=BreezeDark\n";
    const char kKdeLight[] = "[Colors:Window]\nBackgroundNormal=239,240,241\n";
    const struct {
        const char* pszCase;
        int nTheme;
        QStringList gsettings;
        const char* pszKde;  // null: no file
        const char* pszStyle;
        const char* pszDesktop;
        bool bDark;
    } cases[] = {
        {"nothing told", 0, {}, nullptr, "", "", false},
        {"gsettings dark", 0, kDark, nullptr, "", "GNOME", true},
        {"gsettings light", 0, kLight, kKdeDark, "", "GNOME", false},
        {"gsettings default, KDE's file dark", 0, kDefault, kKdeDark, "", "GNOME", true},
        {"gsettings failing", 0, kFails, nullptr, "", "GNOME", false},
        {"KDE's file dark", 0, {}, kKdeDark, "", "KDE", true},
        {"on KDE its file wins", 0, kDark, kKdeLight, "", "KDE", false},
        {"style override dark", 0, {}, nullptr, "Adwaita-Dark", "", true},
        {"style override plain", 0, {}, nullptr, "Fusion", "", false},
        {"light chosen on a dark desktop", 1, kDark, kKdeDark, "Adwaita-Dark", "KDE", false},
        {"dark chosen on a light desktop", 2, kLight, kKdeLight, "", "KDE", true},
    };
    for (const auto& c : cases) {
        QFile::remove(KdeGlobalsPath());
        if (c.pszKde) WriteKdeGlobals(c.pszKde);
        DesktopPlaces places = NoDesktop();
        places.gsettings = c.gsettings;
        places.szKdeGlobals = KdeGlobalsPath();
        places.szStyleOverride = c.pszStyle;
        places.szCurrentDesktop = c.pszDesktop;
        OpenWindowWith(("[Options]\nTheme=" + std::to_string(c.nTheme) + "\n").c_str(), places);
        ExpectShown(*m_pWindow, c.bDark, c.pszCase);
        CloseAndDestroy();
    }
}

// The palette Qt was given counts when nothing else tells: a light one here.
TEST_F(ThemeTest, ThePaletteQtWasGivenCountsLast) {
    DesktopPlaces places = NoDesktop();
    places.bUsePalette = true;
    OpenWindowWith("[Options]\nTheme=0\n", places);
    EXPECT_EQ(m_pWindow->Desktop().Signals().palette, ColourScheme::Light);
    ExpectShown(*m_pWindow, false, "light palette");
}

// The desktop turning dark while the window is open changes every control's colours, the
// panel's and the logo's; turning light again gives back the light ones. KDE's file appears
// when the user first picks a scheme, and is written anew (a new file renamed over the old one)
// at every later pick.
TEST_F(ThemeTest, TheOpenWindowFollowsTheDesktopsChange) {
    DesktopPlaces places = NoDesktop();
    places.szKdeGlobals = KdeGlobalsPath();
    places.szCurrentDesktop = "KDE";
    OpenWindowWith("[Options]\nTheme=0\n", places);
    TfmMain& w = *m_pWindow;
    ExpectShown(w, false, "light at start");
    const std::vector<TextOnGround> light = TextColoursOf(&w);
    const QImage lightPanel = PanelPixels();
    const QImage lightLogo = w.imgLogo->picture();

    WriteKdeGlobals("[General]\nColorScheme=BreezeDark\n");
    ASSERT_TRUE(WaitFor([] { return IsDarkTheme(); }));
    ExpectShown(w, true, "dark after the change");
    const std::vector<TextOnGround> dark = TextColoursOf(&w);
    ASSERT_EQ(dark.size(), light.size());
    for (size_t n = 0; n < dark.size(); ++n) {
        SCOPED_TRACE(qPrintable(dark[n].szWhere));
        EXPECT_EQ(dark[n].szWhere, light[n].szWhere);
        // A selection keeps its blue; everything else turns.
        if (dark[n].szWhere.endsWith(" selected")) continue;
        EXPECT_NE(dark[n].ground, light[n].ground);
        EXPECT_GT(dark[n].text.lightness(), dark[n].ground.lightness());
    }
    const QImage darkPanel = PanelPixels();
    const PanelColours panel = PanelColoursFor(true);
    EXPECT_EQ(darkPanel.pixel(1, 1), panel.nBand);
    EXPECT_EQ(darkPanel.pixel(RULER_SIZE + 10, RULER_SIZE + 10), panel.nView);
    EXPECT_EQ(lightPanel.pixel(RULER_SIZE + 10, RULER_SIZE + 10), PanelColoursFor(false).nView);
    EXPECT_NE(w.imgLogo->picture(), lightLogo);

    WriteKdeGlobals("[General]\nColorScheme=Breeze\n");
    ASSERT_TRUE(WaitFor([] { return !IsDarkTheme(); }));

    const std::vector<TextOnGround> lightAgain = TextColoursOf(&w);
    ASSERT_EQ(lightAgain.size(), light.size());
    for (size_t n = 0; n < light.size(); ++n) {
        EXPECT_EQ(lightAgain[n].text, light[n].text) << qPrintable(light[n].szWhere);
        EXPECT_EQ(lightAgain[n].ground, light[n].ground) << qPrintable(light[n].szWhere);
    }
    EXPECT_EQ(PanelPixels(), lightPanel);
    EXPECT_EQ(w.imgLogo->picture(), lightLogo);
}

// The portal answers first and wins over the other places; its SettingChanged switches the open
// window, and a portal without a preference leaves the choice to the others.
TEST_F(ThemeTest, ThePortalTellsAtStartAndWhenTheUserSwitches) {
    FakePortal portal(1);
    ASSERT_FALSE(portal.Address().isEmpty()) << "dbus-daemon did not start";
    DesktopPlaces places = NoDesktop();
    places.szBusAddress = portal.Address();
    places.gsettings = {"/bin/echo", "'prefer-light'"};
    OpenWindowWith("[Options]\nTheme=0\n", places);
    ASSERT_TRUE(WaitFor([] { return IsDarkTheme(); }));
    EXPECT_EQ(m_pWindow->Desktop().Signals().portal, ColourScheme::Dark);

    portal.Change(2);
    ASSERT_TRUE(WaitFor([] { return !IsDarkTheme(); }));
    portal.Change(1);
    ASSERT_TRUE(WaitFor([] { return IsDarkTheme(); }));
    ExpectShown(*m_pWindow, true, "dark again");
    // No preference: gsettings' light.
    portal.Change(0);
    ASSERT_TRUE(WaitFor([] { return !IsDarkTheme(); }));
    EXPECT_EQ(m_pWindow->Desktop().Signals().portal, ColourScheme::Unknown);
}

// Without a bus the portal says nothing, and the window comes up all the same.
TEST_F(ThemeTest, NoBusLeavesThePortalSilent) {
    DesktopPlaces places = NoDesktop();
    places.szBusAddress = "unix:path=" + m_folder.filePath("no-bus");
    places.gsettings = {"/bin/echo", "'prefer-dark'"};
    OpenWindowWith("[Options]\nTheme=0\n", places);
    EXPECT_EQ(m_pWindow->Desktop().Signals().portal, ColourScheme::Unknown);
    ExpectShown(*m_pWindow, true, "gsettings' dark");
}

// On a desktop without a portal, GNOME's setting is watched: each change gsettings reports
// switches the open window, and its 'default' leaves the choice to the other places.
TEST_F(ThemeTest, GSettingsChangesSwitchTheOpenWindow) {
    const QString szChanges = m_folder.filePath("gsettings-changes");
    QFile changes(szChanges);
    ASSERT_TRUE(changes.open(QIODevice::WriteOnly));
    DesktopPlaces places = NoDesktop();
    places.szBusAddress = "unix:path=" + m_folder.filePath("no-portal");
    places.gsettings = {"/bin/echo", "'prefer-light'"};
    places.gsettingsWatch = {"tail", "-f", "-n", "+1", szChanges};
    OpenWindowWith("[Options]\nTheme=0\n", places);
    ASSERT_FALSE(IsDarkTheme());

    const struct {
        const char* pszLine;
        bool bDark;
    } steps[] = {{"color-scheme: 'prefer-dark'\n", true},
                 {"color-scheme: 'prefer-light'\n", false},
                 {"color-scheme: 'prefer-dark'\n", true},
                 {"color-scheme: 'default'\n", false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pszLine);
        changes.write(step.pszLine);
        changes.flush();
        EXPECT_TRUE(WaitFor([&step] { return IsDarkTheme() == step.bDark; }));
    }
    EXPECT_EQ(m_pWindow->Desktop().Signals().gsettings, ColourScheme::Unknown);
}

// Every text of the main window (both pages, the menus, the status line and the progress bar),
// the options dialog and the about box stands out at least 4.5 : 1 from what it stands on, in
// both themes.
TEST_F(ThemeTest, EveryControlsTextStandsOutInBothThemes) {
    OpenWindowWith("[Options]\nTheme=1\n", NoDesktop());
    TfmMain& w = *m_pWindow;
    for (QAction* pEntry : {w.mnuThemeLight, w.mnuThemeDark}) {
        pEntry->trigger();
        const struct {
            const char* pszWindow;
            std::vector<TextOnGround> pairs;
            size_t nAtLeast;  // so that a walk that finds nothing cannot pass
        } windows[] = {
            {"main window", TextColoursOf(&w), 100},
            {"options", DialogColours([&w] { w.mnuToolOption->trigger(); }), 40},
            {"about", DialogColours([&w] { w.mnuHelpAbout->trigger(); }), 6},
        };
        for (const auto& window : windows) {
            SCOPED_TRACE(std::string(window.pszWindow) + ", " + qPrintable(pEntry->objectName()));
            EXPECT_GE(window.pairs.size(), window.nAtLeast);
            const auto lowest = std::min_element(
                window.pairs.begin(), window.pairs.end(),
                [](const TextOnGround& a, const TextOnGround& b) { return a.fRatio < b.fRatio; });
            ASSERT_NE(lowest, window.pairs.end());
            std::printf("lowest contrast, %s, %s: %.2f (%s, %s on %s)\n", window.pszWindow,
                        qPrintable(pEntry->objectName()), lowest->fRatio,
                        qPrintable(lowest->szWhere), qPrintable(lowest->text.name()),
                        qPrintable(lowest->ground.name()));
            for (const TextOnGround& pair : window.pairs) {
                EXPECT_GE(pair.fRatio, kMinTextContrast)
                    << qPrintable(pair.szWhere) << ": " << qPrintable(pair.text.name()) << " on "
                    << qPrintable(pair.ground.name());
            }
        }
    }
}

// The panel's rulers are text too.
TEST_F(ThemeTest, TheRulersStandOutInBothThemes) {
    for (const bool bDark : {false, true}) {
        const PanelColours c = PanelColoursFor(bDark);
        const QColor ink = QColor::fromRgb(c.nInk), band = QColor::fromRgb(c.nBand);
        EXPECT_GE(ContrastRatio({uint8_t(ink.red()), uint8_t(ink.green()), uint8_t(ink.blue())},
                                {uint8_t(band.red()), uint8_t(band.green()), uint8_t(band.blue())}),
                  kMinTextContrast)
            << bDark;
    }
}

}  // namespace
