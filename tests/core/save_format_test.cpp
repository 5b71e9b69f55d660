// The formats a copy is written in, each with what names it, the extension of its copies, and
// what its writer makes of the quality: a table the options dialog, the settings file, the
// command line and the planner all read, so a slip in one row misnames or misencodes copies.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>

#include "convert/SaveFormat.h"

namespace {

struct FormatRow {
    SaveFormat format;
    const char* pszName;
    const char* pszExtension;
    bool bUsesQuality;
    bool bEveryDepth;
    int32_t nFlagAt0;
    int32_t nFlagAt99;
    int32_t nFlagAt100;
};

// TGA's writer takes 1 for run-length encoded rows, without which it writes no pixels.
const FormatRow kRows[] = {
    {SaveFormat::Jpeg, "JPEG", ".jpg", true, true, 0, 99, 100},
    {SaveFormat::Png, "PNG", ".png", false, true, 0, 0, 0},
    {SaveFormat::Webp, "WebP", ".webp", true, true, 0, 99, 100},
    {SaveFormat::Tiff, "TIFF", ".tif", false, true, 0, 0, 0},
    {SaveFormat::Bmp, "BMP", ".bmp", false, true, 0, 0, 0},
    {SaveFormat::Gif, "GIF", ".gif", false, true, 0, 0, 0},
    {SaveFormat::Tga, "TGA", ".tga", false, false, 1, 1, 1},
};

TEST(SaveFormat, EachFormatsNameExtensionAndWriterFlag) {
    ASSERT_EQ(std::size(kRows), std::size(kSaveFormats));
    for (size_t n = 0; n < std::size(kRows); ++n) {
        const FormatRow& row = kRows[n];
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(row.format, kSaveFormats[n]);  // the dialog's order
        EXPECT_STREQ(row.pszName, SaveFormatName(row.format));
        EXPECT_STREQ(row.pszExtension, SaveFormatExtension(row.format));
        EXPECT_EQ(row.bUsesQuality, SaveFormatUsesQuality(row.format));
        EXPECT_EQ(row.bEveryDepth, SaveFormatTakesEveryDepth(row.format));
        EXPECT_EQ(row.nFlagAt0, SaveFlag(row.format, 0));
        EXPECT_EQ(row.nFlagAt99, SaveFlag(row.format, 99));
        EXPECT_EQ(row.nFlagAt100, SaveFlag(row.format, 100));
    }
}

TEST(SaveFormat, NamesAreFoundInAnyLetterCaseAndNothingElseIs) {
    for (const FormatRow& row : kRows) {
        SCOPED_TRACE(row.pszName);
        std::string lower = row.pszName, upper = row.pszName;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(row.format, FindSaveFormat(row.pszName));
        EXPECT_EQ(row.format, FindSaveFormat(lower));
        EXPECT_EQ(row.format, FindSaveFormat(upper));
        EXPECT_FALSE(FindSaveFormat(std::string(row.pszName) + " "));
        EXPECT_FALSE(FindSaveFormat(std::string(row.pszName).substr(1)));
    }
    for (const char* pszOther : {"", "HEIC", "JPEG2000", "PN", "ICO"}) {
        SCOPED_TRACE(pszOther);
        EXPECT_FALSE(FindSaveFormat(pszOther));
    }
}

}  // namespace
