// The window's language from the setting and the locale variables, and where its translations
// are looked for.
#include <gtest/gtest.h>

#include <string>

#include "text/LanguageChoice.h"
#include "text/TranslationFolders.h"

namespace {

TEST(LanguageChoice, FromTheSettingElseTheLocaleVariables) {
    struct Case {
        const char* pszSetting;
        LocaleEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        const char* pszExpected;
    };
    const Case cases[] = {
        // The locale's language, whatever its country, codeset and modifier.
        {"", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"", {"", "", "", "de_AT.UTF-8"}, "de"},
        {"", {"", "", "", "fr_CA.UTF-8@euro"}, "fr"},
        {"", {"", "", "", "it"}, "it"},
        {"", {"", "", "", "es_MX.UTF-8"}, "es"},
        {"", {"", "", "", "ja_JP.eucJP"}, "ja"},
        // One country's translation only for that country: Portugal and Taiwan read English.
        {"", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {"", {"", "", "", "pt_PT.UTF-8"}, "en"},
        {"", {"", "", "", "pt"}, "en"},
        {"", {"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {"", {"", "", "", "zh_TW.UTF-8"}, "en"},
        {"", {"", "", "", "zh"}, "en"},
        // No translation of the language, or no locale at all: English.
        {"", {"", "", "", "nl_NL.UTF-8"}, "en"},
        {"", {"", "", "", "en_GB.UTF-8"}, "en"},
        {"", {"", "", "", ""}, "en"},
        // LC_ALL before LC_MESSAGES before LANG.
        {"", {"", "fr_FR.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8"}, "fr"},
        {"", {"", "", "de_DE.UTF-8", "it_IT.UTF-8"}, "de"},
        // LANGUAGE's list before them, its first shipped entry (English among them) winning...
        {"", {"nl:pt:es_ES:fr", "", "", "de_DE.UTF-8"}, "es"},
        {"", {"en:de", "", "", "de_DE.UTF-8"}, "en"},
        {"", {"nl", "", "", "de_DE.UTF-8"}, "de"},
        // ... but only under a real locale, as gettext reads it.
        {"", {"de", "C", "", "fr_FR.UTF-8"}, "en"},
        {"", {"de", "", "", "C.UTF-8"}, "en"},
        {"", {"de", "", "", "POSIX"}, "en"},
        {"", {"de", "", "", ""}, "en"},
        // The setting before all of them; one that names no translation is the system's.
        {"ja", {"de", "fr_FR.UTF-8", "", ""}, "ja"},
        {"pt_BR", {"", "", "", "de_DE.UTF-8"}, "pt_BR"},
        {"en", {"", "", "", "de_DE.UTF-8"}, "en"},
        {"zh_TW", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"klingon", {"", "", "", "it_IT.UTF-8"}, "it"},
    };
    for (const Case& c : cases) {
        const LocaleEnvironment& e = c.environment;
        SCOPED_TRACE(testing::Message()
                     << "setting " << c.pszSetting << ", LANGUAGE " << e.language << ", LC_ALL "
                     << e.lcAll << ", LC_MESSAGES " << e.lcMessages << ", LANG " << e.lang);
        EXPECT_EQ(ChooseLanguage(c.pszSetting, e), c.pszExpected);
    }
}

TEST(LanguageChoice, EveryShippedLanguageIsChosenByItsOwnCode) {
    for (const ShippedLanguage& shipped : kShippedLanguages) {
        EXPECT_EQ(ChooseLanguage(shipped.pszCode, {}), shipped.pszCode);
        EXPECT_EQ(ChooseLanguage("", {"", "", "", std::string(shipped.pszCode) + ".UTF-8"}),
                  shipped.pszCode);
    }
}

TEST(LanguageChoice, ReadsTheProcessEnvironment) {
    setenv("LANGUAGE", "it:de", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    setenv("LANG", "es_ES.UTF-8", 1);
    const LocaleEnvironment environment = LocaleEnvironment::FromProcess();
    EXPECT_EQ(environment.language, "it:de");
    EXPECT_EQ(environment.lcAll, "");
    EXPECT_EQ(environment.lcMessages, "fr_FR.UTF-8");
    EXPECT_EQ(environment.lang, "es_ES.UTF-8");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(LocaleEnvironment::FromProcess().lcMessages, "");
}

// Beside the built program (bin/translations), then where the package puts them
// (share/vistrel/translations beside lib/vistrel).
TEST(TranslationFolders, BesideTheBuiltProgramThenTheInstalledPlace) {
    const std::string program = "/usr/" INSTALL_LIBDIR "/vistrel";
    for (const std::string& folder : {program, program + "/"}) {
        EXPECT_EQ(TranslationFolders(folder),
                  (std::vector<std::string>{program + "/translations",
                                            "/usr/" INSTALL_DATADIR "/vistrel/translations"}));
    }
}

}  // namespace
