// Which of the shipped translations the window speaks: the setting Language when it names one
// ("" for the system's), else the system's locale as the environment tells it, the way gettext
// reads it (LANGUAGE's list, then LC_ALL, LC_MESSAGES, LANG). English, the program's own, when
// nothing names a shipped translation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ShippedLanguage {
    const char* pszCode;        // the translation file's: vistrel_<code>.qm
    const char* pszNativeName;  // as its speakers write it, for the language menu
};

// English first (no file), then the translations, in the language menu's order.
inline constexpr ShippedLanguage kShippedLanguages[] = {
    {"en", "English"},     {"de", "Deutsch"},  {"es", "Español"},
    {"fr", "Français"},    {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"},
    {"zh_CN", "简体中文"}, {"ja", "日本語"},
};

// The locale variables, as the environment holds them; empty for one that is not set.
struct LocaleEnvironment {
    std::string language;  // LANGUAGE: a priority list "de_AT:de:en"
    std::string lcAll;
    std::string lcMessages;
    std::string lang;

    // The running program's.
    static LocaleEnvironment FromProcess();
};

// The code of the shipped language to show ("en" for English). A locale names a translation
// when it is the translation's language and, for a translation of one country's language
// (pt_BR, zh_CN), that country too: "de_AT.UTF-8" gives "de", "pt_BR" "pt_BR", while "pt_PT",
// "zh_TW" and "zh" stay English, whose words read better there than another country's. A setting
// that names no shipped language counts as "", the system's.
std::string ChooseLanguage(std::string_view setting, const LocaleEnvironment& environment);
