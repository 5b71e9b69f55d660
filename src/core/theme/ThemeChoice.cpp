/*
 * Turns the setting's number into a ThemeChoice, then settles that choice against the desktop's
 * scheme into a plain dark or light.
 */
#include "theme/ThemeChoice.h"

ThemeChoice ToThemeChoice(int32_t nValue) {
    switch (nValue) {
        case static_cast<int32_t>(ThemeChoice::Light):
            return ThemeChoice::Light;
        case static_cast<int32_t>(ThemeChoice::Dark):
            return ThemeChoice::Dark;
        default:
            return ThemeChoice::FollowDesktop;
    }
}

bool ShowsDark(ThemeChoice choice, ColourScheme desktop) {
    switch (choice) {
        case ThemeChoice::Light:
            return false;
        case ThemeChoice::Dark:
            return true;
        case ThemeChoice::FollowDesktop:
            break;
    }
    // An Unknown desktop scheme counts as light here.
    return desktop == ColourScheme::Dark;
}
