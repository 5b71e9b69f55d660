// The core's texts in the user's language: the placeholders a translation may reorder, and the
// texts the window shows going through the installed translator (English without one).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "batch/BatchResult.h"
#include "catalogue/FolderPictures.h"
#include "naming/NamePattern.h"
#include "settings/Presets.h"
#include "text/UiText.h"

namespace {

TEST(FormatText, ReplacesNumberedPlaceholdersInOnePass) {
    struct Case {
        const char* pszPattern;
        std::initializer_list<std::string_view> args;
        const char* pszExpected;
    };
    const Case cases[] = {
        {"Skipped: a copy of %1", {"a.jpg"}, "Skipped: a copy of a.jpg"},
        // A translation puts the arguments in its own order.
        {"%2 in \"%1\"", {"folder", "file"}, "file in \"folder\""},
        // An argument's own placeholder is not replaced again.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // A percent sign and the date tokens of the name pattern's messages stay.
        {"%1, %2 % less", {"3.4 MB", "62"}, "3.4 MB, 62 % less"},
        {"only %Y, %m and %% after a \"%\"", {}, "only %Y, %m and %% after a \"%\""},
        // A placeholder without its argument stays, as does a "%" at the end.
        {"%1 of %3%", {"a", "b"}, "a of %3%"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.pszPattern, c.args), c.pszExpected) << c.pszPattern;
    }
}

// A translation of a few texts, the others left as they are; the context is always the core's.
std::string TestTranslation(const char* pszContext, const char* pszText) {
    if (std::strcmp(pszContext, "Core") != 0) return "wrong context";
    if (std::strcmp(pszText, "Skipped: a copy of %1") == 0) return "Übersprungen: Kopie von %1";
    if (std::strcmp(pszText, "Failed: %1") == 0) return "%1 — fehlgeschlagen";
    if (std::strcmp(pszText, "the disk is full") == 0) return "die Platte ist voll";
    if (std::strcmp(pszText, "%1 pictures converted successfully.") == 0)
        return "%1 Bilder umgewandelt.";
    if (std::strcmp(pszText, "No pictures found in \"%1\".") == 0) return "Keine Bilder in »%1«.";
    if (std::strcmp(pszText, "The name pattern is empty.") == 0) return "Das Muster ist leer.";
    if (std::strcmp(pszText, "%1.%2 MB") == 0) return "%1,%2 MB";
    if (std::strcmp(pszText, "Web: fit 2048 px, JPEG 82") == 0) return "Web: bis 2048 px, JPEG 82";
    return pszText;
}

class TranslatedCoreTexts : public testing::Test {
protected:
    void SetUp() override { SetTextTranslator(TestTranslation); }
    void TearDown() override { SetTextTranslator(nullptr); }
};

TEST_F(TranslatedCoreTexts, ShownTextsGoThroughTheTranslator) {
    EXPECT_EQ(ResultText({RowOutcome::Skipped, ConvertFailure::None, {}, "/p/a.jpg"}),
              "Übersprungen: Kopie von a.jpg");
    EXPECT_EQ(ResultText({RowOutcome::Failed, ConvertFailure::DiskFull}),
              "die Platte ist voll — fehlgeschlagen");
    EXPECT_EQ(BatchDoneMessage(3), "3 Bilder umgewandelt.");
    // Untranslated texts stay English.
    EXPECT_EQ(BatchDoneMessage(1), "1 picture converted successfully.");
    EXPECT_EQ(NoPicturesMessage("/fotos"), "Keine Bilder in »/fotos«.");
    std::string problem;
    EXPECT_FALSE(NamePattern::Parse("", problem));
    EXPECT_EQ(problem, "Das Muster ist leer.");
    // The decimal sign is the language's.
    EXPECT_EQ(ByteSizeText(int64_t{3} << 19), "1,5 MB");
    // A built-in preset is named as the list shows it.
    EXPECT_EQ(PresetStore("/nonexistent").Remove("Web: fit 2048 px, JPEG 82"),
              "The preset \"Web: bis 2048 px, JPEG 82\" is built in and cannot be changed or "
              "deleted.");
}

TEST_F(TranslatedCoreTexts, WithoutATranslatorEveryTextIsEnglish) {
    SetTextTranslator(nullptr);
    EXPECT_EQ(ResultText({RowOutcome::Skipped, ConvertFailure::None, {}, "/p/a.jpg"}),
              "Skipped: a copy of a.jpg");
    EXPECT_EQ(UiText("Core", "the disk is full"), "the disk is full");
}

}  // namespace
