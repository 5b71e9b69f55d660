#include "text/LanguageChoice.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr char kEnglish[] = "en";

// "de_AT.UTF-8@euro" as "de_AT": the codeset and modifier say nothing of the language.
std::string_view WithoutCodeset(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

// The shipped language a locale names; none for one it does not (English included).
std::optional<std::string> ShippedLanguageOf(std::string_view locale) {
    const std::string_view name = WithoutCodeset(locale);
    const std::string_view language = name.substr(0, name.find('_'));
    for (const ShippedLanguage& shipped : kShippedLanguages) {
        const std::string_view code = shipped.pszCode;
        const bool bCountry = code.find('_') != std::string_view::npos;
        if (bCountry ? name == code : language == code) return std::string(code);
    }
    return std::nullopt;
}

bool IsPlainLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The first entry of LANGUAGE's list that is a shipped language; none when none is.
std::optional<std::string> FromPriorityList(std::string_view list) {
    while (!list.empty()) {
        const size_t nColon = list.find(':');
        if (std::optional<std::string> language = ShippedLanguageOf(list.substr(0, nColon)))
            return language;
        if (nColon == std::string_view::npos) break;
        list.remove_prefix(nColon + 1);
    }
    return std::nullopt;
}

std::string Variable(const char* pszName) {
    const char* pszValue = std::getenv(pszName);
    return pszValue ? pszValue : "";
}

}  // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string ChooseLanguage(std::string_view setting, const LocaleEnvironment& environment) {
    if (std::optional<std::string> language = ShippedLanguageOf(setting)) return *language;
    // The messages' locale: the first of these that is set.
    std::string_view locale = environment.lcAll;
    if (locale.empty()) locale = environment.lcMessages;
    if (locale.empty()) locale = environment.lang;
    // As gettext does, LANGUAGE counts only under a real locale: "C" means untranslated.
    if (IsPlainLocale(locale)) return kEnglish;
    if (std::optional<std::string> language = FromPriorityList(environment.language))
        return *language;
    return ShippedLanguageOf(locale).value_or(kEnglish);
}
