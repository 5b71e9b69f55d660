// The formats a copy is written in, each with what names it, the extension of its copies, and
// what its writer makes of the quality: a table the options dialog, the settings file, the
// command line and the planner all read, so a slip in one row misnames or misencodes copies.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>

#include "convert/SaveFormat.h"
#include "pixmill.h"

namespace {

struct FormatRow {
    SaveFormat format;
    const char* pszName;
    const char* pszExtension;
    bool bUsesQuality;
    bool bSizeLimit;
    bool bEffort;
    bool bEveryDepth;
    bool bAlpha;
    int nThreads;
    int32_t nFlagAt0;
    int32_t nFlagAt99;
    int32_t nFlagAt100;
};

// TGA's writer takes 1 for run-length encoded rows, without which it writes no pixels. AVIF and
// JPEG XL get the effort (7 here) beside the quality.
constexpr int32_t kEffort = 7;
const FormatRow kRows[] = {
    {SaveFormat::Jpeg, "JPEG", ".jpg", true, true, false, true, false, 1, 0, 99, 100},
    {SaveFormat::Png, "PNG", ".png", false, false, false, true, true, 1, 0, 0, 0},
    {SaveFormat::Webp, "WebP", ".webp", true, true, false, true, true, 1, 0, 99, 100},
    {SaveFormat::Avif, "AVIF", ".avif", true, false, true, true, true, NB_ENCODER_THREADS,
     NB_EFFORT_FLAG(0, kEffort), NB_EFFORT_FLAG(99, kEffort), NB_EFFORT_FLAG(100, kEffort)},
    {SaveFormat::Jxl, "JXL", ".jxl", true, false, true, true, true, NB_ENCODER_THREADS,
     NB_EFFORT_FLAG(0, kEffort), NB_EFFORT_FLAG(99, kEffort), NB_EFFORT_FLAG(100, kEffort)},
    {SaveFormat::Tiff, "TIFF", ".tif", false, false, false, true, true, 1, 0, 0, 0},
    {SaveFormat::Bmp, "BMP", ".bmp", false, false, false, true, false, 1, 0, 0, 0},
    {SaveFormat::Gif, "GIF", ".gif", false, false, false, true, false, 1, 0, 0, 0},
    {SaveFormat::Tga, "TGA", ".tga", false, false, false, false, true, 1, 1, 1, 1},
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
        EXPECT_EQ(row.bSizeLimit, SaveFormatTakesSizeLimit(row.format));
        EXPECT_EQ(row.bEffort, SaveFormatUsesEffort(row.format));
        EXPECT_EQ(row.bEffort, SaveFormatNeedsLibrarysWord(row.format));
        EXPECT_EQ(row.bEveryDepth, SaveFormatTakesEveryDepth(row.format));
        EXPECT_EQ(row.bAlpha, SaveFormatKeepsAlpha(row.format));
        EXPECT_EQ(row.nThreads, SaveFormatEncoderThreads(row.format));
        EXPECT_EQ(row.nFlagAt0, SaveFlag(row.format, 0, kEffort));
        EXPECT_EQ(row.nFlagAt99, SaveFlag(row.format, 99, kEffort));
        EXPECT_EQ(row.nFlagAt100, SaveFlag(row.format, 100, kEffort));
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
