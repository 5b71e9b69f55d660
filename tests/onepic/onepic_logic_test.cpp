// The one-picture page's rules without a window: proposed names, region rectangles, the
// order of the checks and the overwrite test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "window/OnePicPage.h"

namespace {

// One row of the name table. pszAppend may be null, and the rows expect null and "" alike to give
// the text "_small".
struct NameCase {
    const char* pszPath;
    const char* pszAppend;
    const char* pszExpected;
};

TEST(OnePicNames, StemAppendExtension) {
    const NameCase cases[] = {
        {"/pics/beach.png", "_small", "beach_small.png"},
        {"/pics/beach.png", "", "beach_small.png"},
        {"/pics/beach.png", nullptr, "beach_small.png"},
        {"/pics/Beach.JPEG", "-web", "Beach-web.JPEG"},
        {"beach", "_x", "beach_x"},
        {"/pics.d/beach", "_x", "beach_x"},  // a dot in the folder is no extension
        {"/pics/a.b.tif", "_x", "a.b_x.tif"},
        {"/pics/", "_x", "_x"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(DefaultNewName(c.pszPath, c.pszAppend), c.pszExpected) << c.pszPath;
    }
}

TEST(OnePicRegion, RectFromFieldsSaturates) {
    // The fields hold a corner and a size, the rectangle two corners: 600 + 300 = 900 and 0 + 200
    // = 200.
    EXPECT_EQ(RegionRect(600, 0, 300, 200), (PanelRect{600, 0, 900, 200}));
    // Both sums leave the 32-bit range and must stop at its ends instead of wrapping: 2147483000 +
    // 1000 is 353 above the maximum, and -5 - 2147483647 is 4 below the minimum.
    EXPECT_EQ(RegionRect(2147483000, -5, 1000, -2147483647),
              (PanelRect{2147483000, -5, 2147483647, -2147483648LL}));
}

// Width is checked before height and height before the name, so the first call, wrong in all
// three, reports the width. The last argument is true when the name is missing.
TEST(OnePicChecks, FirstProblemInOrder) {
    EXPECT_EQ(CheckOneOptions(0, 0, true), OneOptionsProblem::NewWidth);
    EXPECT_EQ(CheckOneOptions(-3, 100, false), OneOptionsProblem::NewWidth);
    EXPECT_EQ(CheckOneOptions(100, 0, true), OneOptionsProblem::NewHeight);
    EXPECT_EQ(CheckOneOptions(1, 1, true), OneOptionsProblem::NewName);
    EXPECT_EQ(CheckOneOptions(1, 1, false), OneOptionsProblem::None);
}

// snprintf cuts a path longer than the field and still ends it with a null.
PicFileInfo Record(const std::string& file, const std::string& newName) {
    PicFileInfo info{};
    std::snprintf(info.szFileName, sizeof info.szFileName, "%s", file.c_str());
    std::snprintf(info.szNewName, sizeof info.szNewName, "%s", newName.c_str());
    return info;
}

TEST(OnePicChecks, OverwriteOfTheSource) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("onepic_logic_" + std::to_string(getpid()));
    // "sub" must exist for the file system to resolve "sub/.." below, and it later serves as the
    // output folder.
    std::filesystem::create_directories(dir / "sub");
    const std::string source = (dir / "beach.jpg").string();
    std::FILE* pFile = std::fopen(source.c_str(), "wb");
    ASSERT_NE(pFile, nullptr);
    std::fclose(pFile);
    // Zeroed settings leave OutputPath empty, so until it is filled below a bare name lands beside
    // the source.
    ConvertSettings settings{};
    std::snprintf(settings.AppendText, sizeof settings.AppendText, "_small");

    EXPECT_TRUE(OverwritesSource(Record(source, source), settings));
    // Typed without extension, or with another: the output is still beach.jpg beside it.
    EXPECT_TRUE(OverwritesSource(Record(source, "beach"), settings));
    EXPECT_TRUE(OverwritesSource(Record(source, "beach.png"), settings));
    // The same file through another spelling of its folder.
    EXPECT_TRUE(OverwritesSource(Record(source, (dir / "sub/../beach.png").string()), settings));
    // The typed name is used as it stands; AppendText is not added to it.
    EXPECT_FALSE(OverwritesSource(Record(source, "beach_small.png"), settings));
    // A PNG source named as itself is still confirmed, though its copy is a .jpg.
    const std::string png = (dir / "pic.png").string();
    // pic.png is never created, so this answer cannot depend on the source being on disk.
    EXPECT_TRUE(OverwritesSource(Record(png, png), settings));
    // With an output folder, a bare name goes there.
    std::snprintf(settings.OutputPath, sizeof settings.OutputPath, "%s",
                  (dir / "sub").string().c_str());
    // The copy would be sub/beach.jpg, a different file from the source one folder up.
    EXPECT_FALSE(OverwritesSource(Record(source, "beach"), settings));
    std::filesystem::remove_all(dir);
}

// nSide is the known new side, measured along nFrom; nExpected is the side along nTo, nSide * nTo
// / nFrom.
struct ProportionCase {
    const char* pszCase;
    int32_t nSide, nFrom, nTo, nExpected;
};

// In the large row 60000 * 60000 = 3600000000 passes the 32-bit signed maximum before the division
// by 3 brings it back in range. A result of 0 means no proposal, which is why a tiny ratio such as
// 10 / 6000 gives 1 instead.
TEST(OnePicLogic, ProportionalSideKeepsTheRatioToTheNearestPixel) {
    const ProportionCase cases[] = {
        {"4:3 width 640 gives height 480", 640, 4000, 3000, 480},
        {"and back", 480, 3000, 4000, 640},
        {"rounds to nearest (200 * 2 / 3 = 133.3)", 200, 3, 2, 133},
        {"rounds half up (1 * 3 / 2 = 1.5)", 1, 2, 3, 2},
        {"never below 1", 1, 6000, 10, 1},
        {"large values in 64 bits", 60000, 3, 60000, 1200000000},
        {"no ratio without a region", 640, 0, 480, 0},
        {"no proposal for a width of 0", 0, 4, 3, 0},
        {"nor a negative one", -5, 4, 3, 0},
    };
    for (const ProportionCase& c : cases) {
        EXPECT_EQ(ProportionalSide(c.nSide, c.nFrom, c.nTo), c.nExpected) << c.pszCase;
    }
}

}  // namespace
