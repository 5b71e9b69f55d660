/*
 * Checks how MakeOutputName builds the path of a converted picture from its record and the
 * settings, and when it refuses. A record without a new name gets the source's stem plus the
 * append text; one with a new name gets that name's stem alone. The folder comes from the new name
 * if it has one, else from the output path, else from the source. A refusal returns false and
 * leaves an empty string in the buffer. The helpers Record and Settings fill the fixed-size
 * structures that the tests pass in.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "convert/Convert.h"

namespace {

struct NamingCase {
    const char* pszSource;
    const char* pszNewName;
    const char* pszOutputPath;
    const char* pszAppendText;
    const char* pszExpected;  // nullptr: refused
};

PicFileInfo Record(const std::string& source, const std::string& newName) {
    // Zeroed first and filled up to one byte short of each array, so the texts stay NUL-ended;
    // strncpy adds no terminator when it cuts a long one.
    PicFileInfo info{};
    std::strncpy(info.szFileName, source.c_str(), sizeof info.szFileName - 1);
    std::strncpy(info.szNewName, newName.c_str(), sizeof info.szNewName - 1);
    return info;
}

ConvertSettings Settings(const std::string& outputPath, const std::string& appendText) {
    ConvertSettings settings{};
    std::strncpy(settings.OutputPath, outputPath.c_str(), sizeof settings.OutputPath - 1);
    std::strncpy(settings.AppendText, appendText.c_str(), sizeof settings.AppendText - 1);
    return settings;
}

class NamingTest : public testing::TestWithParam<NamingCase> {};

TEST_P(NamingTest, ComposesTheOutputName) {
    const NamingCase& c = GetParam();
    const PicFileInfo info = Record(c.pszSource, c.pszNewName);
    char szOut[kOutputNameSize];
    // Filled with "x" so that a missing terminator, or a refusal that leaves the buffer untouched,
    // is noticed.
    std::memset(szOut, 'x', sizeof szOut);
    const bool bMade = MakeOutputName(&info, Settings(c.pszOutputPath, c.pszAppendText), szOut);
    if (c.pszExpected) {
        EXPECT_TRUE(bMade);
        EXPECT_STREQ(szOut, c.pszExpected);
    } else {
        EXPECT_FALSE(bMade);
        EXPECT_STREQ(szOut, "");
    }
}

// In ".hidden" the last dot starts the extension, so the stem is empty and "_s.jpg" remains, while
// the dot in "/pic.d" belongs to a folder and is ignored. A typed name may come out as the
// source's own path, as "beach" does; a list picture with an empty append text may not.
INSTANTIATE_TEST_SUITE_P(
    Rows, NamingTest,
    testing::Values(
        // List pictures: the source's folder or the output folder, stem, append text, ".jpg".
        NamingCase{"/pics/beach.jpg", "", "", "_small", "/pics/beach_small.jpg"},
        NamingCase{"/pics/beach.png", "", "", "_small", "/pics/beach_small.jpg"},
        NamingCase{"/pics/Beach.JPEG", "", "/out", "_small", "/out/Beach_small.jpg"},
        NamingCase{"/pics/beach.png", "", "/out/", "_small", "/out/beach_small.jpg"},
        NamingCase{"beach.jpg", "", "", "-x", "beach-x.jpg"},
        NamingCase{"/pics/archive.tar.gz", "", "", "_s", "/pics/archive.tar_s.jpg"},
        NamingCase{"/pic.d/noext", "", "", "_s", "/pic.d/noext_s.jpg"},
        NamingCase{"/pics/.hidden", "", "", "_s", "/pics/_s.jpg"},
        // One-picture records: the typed name's stem, never the append text.
        NamingCase{"/pics/beach.jpg", "holiday.png", "", "_small", "/pics/holiday.jpg"},
        NamingCase{"/pics/beach.jpg", "holiday.png", "/out", "_small", "/out/holiday.jpg"},
        NamingCase{"/pics/beach.jpg", "/keep/holiday.bmp", "/out", "_small", "/keep/holiday.jpg"},
        NamingCase{"/pics/beach.jpg", "sub/holiday", "/out", "_small", "sub/holiday.jpg"},
        NamingCase{"/pics/beach.jpg", "beach", "", "_small", "/pics/beach.jpg"},
        // Refused: a separator in the append text, or a name that is the source itself.
        NamingCase{"/pics/beach.jpg", "", "", "/../x", nullptr},
        NamingCase{"/pics/beach.jpg", "", "", "", nullptr},
        NamingCase{"", "holiday", "", "_small", nullptr}));

// Linux's limits: a file name of 255 bytes, a path of 4095.
TEST(NamingLengthTest, NamesWithinLinuxsLimitsAreMadeAndLongerOnesRefused) {
    const std::string folder = "/" + std::string(240, 'f');
    char szOut[kOutputNameSize];
    // stem + "_s.jpg" (6): a stem of 249 gives a name of 255 bytes, of 250 one of 256.
    PicFileInfo info = Record(folder + "/" + std::string(249, 's') + ".png", "");
    ASSERT_TRUE(MakeOutputName(&info, Settings("", "_s"), szOut));
    // The name alone is at its limit here: the path has 241 + 1 + 255 = 497 bytes, far below 4095.
    EXPECT_EQ(std::strlen(szOut), folder.size() + 1 + 255);
    info = Record(folder + "/" + std::string(250, 's') + ".png", "");
    EXPECT_FALSE(MakeOutputName(&info, Settings("", "_s"), szOut));
    EXPECT_STREQ(szOut, "");

    // Folders of 200 bytes up to a path of 4095 bytes with "/a_s.jpg", and one byte more.
    std::string deep;
    while (deep.size() + 201 <= 4095 - 8) deep += "/" + std::string(200, 'd');
    // The loop stops at 20 folders of 201 bytes, 4020 in all. A slash and 66 letters bring that to
    // 4087, and "/a_s.jpg" adds the last 8 up to 4095. No folder name comes near 255 bytes, so the
    // path length decides.
    deep += "/" + std::string(4095 - 8 - deep.size() - 1, 'e');
    for (const size_t nExtra : {size_t{0}, size_t{1}}) {
        const std::string outputFolder = deep + std::string(nExtra, 'x');
        info = Record("/pics/a.jpg", "");
        EXPECT_EQ(nExtra == 0, MakeOutputName(&info, Settings(outputFolder, "_s"), szOut));
        EXPECT_EQ(std::strlen(szOut), nExtra == 0 ? size_t{4095} : size_t{0});
    }
}

TEST(NamingLengthTest, NullArgumentsAreRefused) {
    char szOut[kOutputNameSize] = "x";
    EXPECT_FALSE(MakeOutputName(nullptr, Settings("", "_s"), szOut));
    // With a null record the buffer is still emptied; a null buffer just returns false.
    EXPECT_STREQ(szOut, "");
    const PicFileInfo info = Record("/a.jpg", "");
    EXPECT_FALSE(MakeOutputName(&info, Settings("", "_s"), nullptr));
}

TEST(NamingSettingsTest, TheNameFollowsTheCurrentSettings) {
    {
        // AppSettings is shared, so it is written under its lock. The block releases the lock
        // before MakeOutputName runs in its two-argument form, which takes the settings from
        // there.
        const auto lock = LockAppSettings();
        std::strcpy(AppSettings.OutputPath, "/now");
        std::strcpy(AppSettings.AppendText, "_t");
    }
    const PicFileInfo info = Record("/pics/beach.jpg", "");
    char szOut[kOutputNameSize];
    ASSERT_TRUE(MakeOutputName(&info, szOut));
    EXPECT_STREQ(szOut, "/now/beach_t.jpg");
}

}  // namespace
