// Whether the desktop asks for light or dark windows, from what each place that tells it says.
// The window's glue reads those places (the portal, gsettings, kdeglobals, the environment and
// the palette Qt was given); the reading of their answers and the choice among them are here.
#pragma once

#include <cstdint>
#include <string_view>

#include "theme/Contrast.h"

enum class ColourScheme { Unknown, Light, Dark };

// The freedesktop portal's org.freedesktop.appearance color-scheme: 1 prefers dark, 2 light, 0
// (no preference) and anything else says nothing.
ColourScheme SchemeFromPortal(int64_t nValue);
// The output of `gsettings get org.gnome.desktop.interface color-scheme`: 'prefer-dark' or
// 'prefer-light'; 'default', an error's empty output and anything else say nothing.
ColourScheme SchemeFromGSettings(std::string_view output);
// A line of `gsettings monitor org.gnome.desktop.interface color-scheme`, printed at each change:
// the key, a colon and the value as `gsettings get` prints it; another key's line says nothing.
ColourScheme SchemeFromGSettingsChange(std::string_view line);
// The text of KDE's kdeglobals: the window background of [Colors:Window] BackgroundNormal when
// it is there (what KDE paints windows with), else the name of [General] ColorScheme ("...Dark"
// is dark, any other name light); a file with neither says nothing.
ColourScheme SchemeFromKdeGlobals(std::string_view text);
// A Qt style's name (QT_STYLE_OVERRIDE): dark when it says so ("Adwaita-Dark", "kvantum-dark");
// other names say nothing about the colours.
ColourScheme SchemeFromStyleName(std::string_view name);
// A palette is dark when its window is darker than the text on it.
ColourScheme SchemeFromPalette(SrgbColour window, SrgbColour windowText);
// Whether $XDG_CURRENT_DESKTOP (a colon-separated list) names KDE.
bool IsKdeDesktop(std::string_view currentDesktops);

// What each place said.
struct DesktopSignals {
    ColourScheme portal = ColourScheme::Unknown;
    ColourScheme gsettings = ColourScheme::Unknown;
    ColourScheme kdeGlobals = ColourScheme::Unknown;
    ColourScheme styleOverride = ColourScheme::Unknown;
    ColourScheme palette = ColourScheme::Unknown;
    bool bKdeDesktop = false;
};

// The first place with an answer wins: the portal (every current desktop tells it); then the
// desktop's own setting, KDE's file on KDE and GNOME's setting before it elsewhere; then a style
// named for Qt programs; then the palette Qt was given. With no answer at all, light.
ColourScheme DecideDesktopScheme(const DesktopSignals& said);
