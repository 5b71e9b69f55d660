// Name patterns: every token and its widths, subfolders, the patterns refused when entered, and
// the facts a pattern reads from a photo.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <ctime>
#include <string>

#include "PhotoSegments.h"
#include "TestFiles.h"
#include "library/ImageLib.h"
#include "library/ImageLibRef.h"
#include "naming/NamePattern.h"
#include "naming/PictureFacts.h"

namespace {

// The size differs on purpose from the 800x600 that ExpandTest passes beside it, so a mix-up of
// the two shows. Month, day and time are single digits, which makes missing zero padding visible.
const PictureFacts kFacts{4000, 3000, {2021, 7, 4, 9, 8, 7}, "Pixel 7"};

struct ExpandCase {
    const char* pszPattern;
    const char* pszSource;
    std::string expected;
};

// The last dot splits stem from extension, so "a.b.PNG" gives "a.b" and "PNG" with its case kept.
// A counter width is a minimum: 42 stays "42" at width 1 and becomes "0042" at width 4. {date}
// alone means year-month-day, and {folder} is the name of the folder directly holding the source.
// A "/" in the pattern stays a "/" in the result.
const ExpandCase kExpandCases[] = {
    {"{name}", "/p/IMG_1.jpeg", "IMG_1"},
    {"{name}_{ext}", "/p/a.b.PNG", "a.b_PNG"},
    {"{name}{ext}", "/p/noext", "noext"},
    {"{name}{append}", "/p/a.jpg", "a_small"},
    {"{n}", "/p/a.jpg", "42"},
    {"{n:1}", "/p/a.jpg", "42"},
    {"{n:4}", "/p/a.jpg", "0042"},
    {"{n:9}", "/p/a.jpg", "000000042"},
    {"{width}x{height}", "/p/a.jpg", "800x600"},
    {"{date}", "/p/a.jpg", "2021-07-04"},
    {"{date:%Y%m%d_%H%M%S}", "/p/a.jpg", "20210704_090807"},
    {"{date:%y}-{date:%%}", "/p/a.jpg", "21-%"},
    {"{camera}", "/p/a.jpg", "Pixel 7"},
    {"{folder}", "/photos/may/a.jpg", "may"},
    {"{date:%Y}/{date:%m}/{name}", "/p/a.jpg", "2021/07/a"},
    {"{folder}/{n:3} {name}", "/p/x/a.jpg", "x/042 a"},
    {"plain text", "/p/a.jpg", "plain text"},
};

class ExpandTest : public testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandTest, EveryTokenIsExpanded) {
    const ExpandCase& c = GetParam();
    std::string problem;
    const std::optional<NamePattern> pattern = NamePattern::Parse(c.pszPattern, problem);
    ASSERT_TRUE(pattern) << problem;
    // In order: source path, append text, counter, width, height and the picture's facts. {width}
    // and {height} print the 800 and 600 given here, not the 4000 and 3000 in kFacts.
    EXPECT_EQ(pattern->Expand({c.pszSource, "_small", 42, 800, 600, &kFacts}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tokens, ExpandTest, testing::ValuesIn(kExpandCases));

// Values from the picture that a file name cannot hold, or that are missing.
TEST(NamePatternTest, PictureValuesAreMadeFitForAFileName) {
    std::string problem;
    const std::optional<NamePattern> pattern = NamePattern::Parse("{camera}-{folder}", problem);
    ASSERT_TRUE(pattern);
    PictureFacts facts = kFacts;
    facts.camera = "EOS 5D/Mark\nII";
    // The "/" and the line end in the camera's name each become "_", so a camera cannot start a
    // new folder. A source directly under the root has no folder name, which gives "unknown".
    EXPECT_EQ(pattern->Expand({"/a.jpg", "", 1, 1, 1, &facts}), "EOS 5D_Mark_II-unknown");
    facts.camera.clear();
    // An empty camera also becomes "unknown", so the name keeps its shape.
    EXPECT_EQ(pattern->Expand({"/p/a.jpg", "", 1, 1, 1, &facts}), "unknown-p");
    // A part that comes out "." or ".." makes no name rather than one that leads elsewhere.
    const std::optional<NamePattern> dots = NamePattern::Parse("x/.{ext}/y", problem);
    // Parse accepts this pattern because the outcome depends on the source. With "a.jpg" the first
    // name after "x/" is ".jpg"; with "a", which has no extension, it is ".", and Expand answers
    // with an empty string. Callers must therefore check for an empty result even with a parsed
    // pattern.
    ASSERT_TRUE(dots) << problem;
    EXPECT_EQ(dots->Expand({"/p/a.jpg", "", 1, 1, 1, nullptr}), "x/.jpg/y");
    EXPECT_EQ(dots->Expand({"/p/a", "", 1, 1, 1, nullptr}), "");
    // Here the append text "." completes the pattern's own dot to "..", which would lead to the
    // parent folder. The facts may be null in these calls as neither pattern has a token that
    // needs them.
    const std::optional<NamePattern> twoDots = NamePattern::Parse(".{append}/y", problem);
    ASSERT_TRUE(twoDots) << problem;
    EXPECT_EQ(twoDots->Expand({"/p/a", ".", 1, 1, 1, nullptr}), "");
}

// The two answers are separate: a date or camera needs the facts without the size, while {width}
// and {height} set both. A new token belongs in this table, because Expand can be called without
// facts for patterns that report no need of them.
TEST(NamePatternTest, OnlyDatesCamerasAndSizesNeedTheFacts) {
    const struct {
        const char* pszPattern;
        bool bFacts, bSize;
    } cases[] = {{"{name}_{n}{append}{ext}{folder}", false, false},
                 {"{date}", true, false},
                 {"{camera}", true, false},
                 {"{width}", true, true},
                 {"{height}", true, true}};
    for (const auto& c : cases) {
        std::string problem;
        const std::optional<NamePattern> pattern = NamePattern::Parse(c.pszPattern, problem);
        ASSERT_TRUE(pattern) << c.pszPattern;
        EXPECT_EQ(pattern->NeedsFacts(), c.bFacts) << c.pszPattern;
        EXPECT_EQ(pattern->NeedsSize(), c.bSize) << c.pszPattern;
    }
}

// The problem is compared as a whole sentence, so a change of wording in the parser has to be made
// here too.
struct RefusedCase {
    std::string pattern;
    std::string problem;
};

// Token names are case-sensitive, and a message quotes the token as it was typed. The width rows
// stand on both sides of the range 1 to 9. The check for an empty result goes by the parts between
// slashes: "{ext}{append}/{name}" is refused for its first part, although its second has a name.
// The last row is one byte over the limit of 255.
const RefusedCase kRefusedCases[] = {
    {"{nme}", "The name pattern holds an unknown token {nme}."},
    {"{Name}", "The name pattern holds an unknown token {Name}."},
    {"{}", "The name pattern holds an unknown token {}."},
    {"{name", "The name pattern holds a \"{\" without its \"}\"."},
    {"{na{me}", "The name pattern holds a \"{\" without its \"}\"."},
    {"name}", "The name pattern holds a \"}\" without its \"{\"."},
    {"{n:0}", "The counter's width in {n:0} must be 1 to 9, as in {n:3}."},
    {"{n:10}", "The counter's width in {n:10} must be 1 to 9, as in {n:3}."},
    {"{n:x}", "The counter's width in {n:x} must be 1 to 9, as in {n:3}."},
    {"{name:3}", "The token {name:3} takes nothing after a \":\"."},
    {"{date:%Q}",
     "The date in {date:%Q} takes only %Y, %y, %m, %d, %H, %M, %S and %% after a "
     "\"%\"."},
    {"{date:%Y%}",
     "The date in {date:%Y%} takes only %Y, %y, %m, %d, %H, %M, %S and %% after a "
     "\"%\"."},
    {"{date:}", "The date in {date:} needs a format without a \"/\", as in {date:%Y-%m}."},
    {"{date:%Y/%m}",
     "The date in {date:%Y/%m} needs a format without a \"/\", as in {date:%Y-%m}."},
    {"a\tb", "The name pattern may not hold control characters (such as a line end)."},
    {"a\nb", "The name pattern may not hold control characters (such as a line end)."},
    {"/{name}",
     "The name pattern may not start with \"/\": its folders are made under the output "
     "folder."},
    {"a//{name}",
     "The name pattern may not hold an empty folder name (\"//\", or a \"/\" at its "
     "end)."},
    {"{name}/",
     "The name pattern may not hold an empty folder name (\"//\", or a \"/\" at its "
     "end)."},
    {"../{name}", "The name pattern may not hold a folder named \".\" or \"..\"."},
    {"a/./{name}", "The name pattern may not hold a folder named \".\" or \"..\"."},
    {"{append}",
     "A part of the name pattern could come out empty: give it text or a token other "
     "than {append} and {ext}."},
    {"{ext}{append}/{name}",
     "A part of the name pattern could come out empty: give it text or a "
     "token other than {append} and {ext}."},
    {std::string(256, 'x'), "The name pattern takes at most 255 bytes."},
};

class RefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTest, ABadPatternIsRefusedWithItsProblem) {
    EXPECT_EQ(NamePatternProblem(GetParam().pattern), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Patterns, RefusedTest, testing::ValuesIn(kRefusedCases));

// These are the close neighbours of refused patterns: 255 bytes instead of 256, "..{name}" and
// "a.b", which contain dots without being "." or "..", and "{ext}x", whose "x" keeps it from
// coming out empty. The empty pattern counts as usable too.
TEST(NamePatternTest, UsablePatternsHaveNoProblem) {
    for (const std::string& pattern :
         {std::string(), std::string(255, 'x'), std::string("..{name}"), std::string("{ext}x"),
          std::string("a.b/{name}")}) {
        EXPECT_EQ(NamePatternProblem(pattern), "") << pattern;
    }
}

TEST(PictureFactsTest, ExifTimesAreReadWholeAndInRange) {
    // The text must match the EXIF layout to the last byte, so a trailing space or dashes in the
    // date are refused, and so are month 13 and hour 24. Second 60 is accepted, as a leap second
    // has it.
    const struct {
        const char* pszText;
        bool bRead;
        TakenTime time;
    } cases[] = {{"2021:07:04 09:08:07", true, {2021, 7, 4, 9, 8, 7}},
                 {"1999:12:31 23:59:60", true, {1999, 12, 31, 23, 59, 60}},
                 {"0000:00:00 00:00:00", false, {}},
                 {"2021:13:04 09:08:07", false, {}},
                 {"2021:07:04 24:08:07", false, {}},
                 {"2021-07-04 09:08:07", false, {}},
                 {"2021:07:04 09:08:07 ", false, {}},
                 {"    :  :     :  :  ", false, {}},
                 {"", false, {}}};
    for (const auto& c : cases) {
        // Made anew for each row: a refused text must leave it equal to a default TakenTime, so
        // that "2021:13:04" does not leave its year behind.
        TakenTime time;
        EXPECT_EQ(ParseExifTime(c.pszText, time), c.bRead) << c.pszText;
        EXPECT_EQ(time, c.time) << c.pszText;
    }
}

// A photo's own date and camera, a picture without them its file's time, a missing file the
// epoch.
TEST(PictureFactsTest, DateAndCameraComeFromExifElseTheFilesTime) {
    TempFolder folder;
    ASSERT_TRUE(MakePicture(folder / "plain.jpg", 40, 30, 24));
    const std::string jpeg = ReadText(folder / "plain.jpg");
    WriteText(folder / "photo.jpg",
              WithSegment(jpeg, kExifMarker, DatedCameraExif("Pixel 7", "2021:07:04 09:08:07")));
    const PictureFacts photo = ReadPictureFacts(folder / "photo.jpg");
    EXPECT_EQ(photo, (PictureFacts{40, 30, {2021, 7, 4, 9, 8, 7}, "Pixel 7"}));

    // The blank date is refused by the time parser, but the camera beside it still counts: date
    // and camera fall back separately, giving "X100" with the file's time.
    WriteText(folder / "undated.jpg",
              WithSegment(jpeg, kExifMarker, DatedCameraExif("X100", "    :  :     :  :  ")));
    ASSERT_TRUE(MakePicture(folder / "plain.png", 20, 10, 24));
    const std::time_t nTime = 1600000000;  // 2020-09-13 in every time zone
    for (const char* pszName : {"undated.jpg", "plain.png"}) {
        // utimes takes the access time first and the modification time second; both are set alike.
        const timeval times[2] = {{nTime, 0}, {nTime, 0}};
        ASSERT_EQ(utimes((folder / pszName).c_str(), times), 0);
    }
    // The expected time is worked out in the machine's own time zone, as the facts hold local
    // time. tm_year counts from 1900 and tm_mon from 0, hence the additions: in UTC, 120 and 8
    // become 2020 and 9.
    std::tm local{};
    localtime_r(&nTime, &local);
    const TakenTime fileTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     local.tm_sec};
    EXPECT_EQ(ReadPictureFacts(folder / "undated.jpg"), (PictureFacts{40, 30, fileTime, "X100"}));
    EXPECT_EQ(ReadPictureFacts(folder / "plain.png"), (PictureFacts{20, 10, fileTime, ""}));
    // A file that cannot be found gives default facts rather than an error.
    EXPECT_EQ(ReadPictureFacts(folder / "missing.jpg"), PictureFacts{});
}

// A TIFF file holds its camera's texts in its own directories, not in an EXIF block: read from
// the library's TIFF copy of a photo (little-endian, the EXIF directory before the image's) and
// from bare big-endian TIFF data (no picture, so no size).
TEST(PictureFactsTest, DateAndCameraComeFromATiffFilesOwnDirectories) {
    TempFolder folder;
    const ImageLibRef library;
    // The NbImg_ calls below need the library bound, so the test stops here if it is not.
    ASSERT_TRUE(library.IsBound());
    ASSERT_TRUE(MakePicture(folder / "plain.jpg", 40, 30, 24));
    const std::string exif = DatedCameraExif("Pixel 7", "2021:07:04 09:08:07");
    WriteText(folder / "photo.jpg", WithSegment(ReadText(folder / "plain.jpg"), kExifMarker, exif));
    ImageObject* pPhoto = NbImg_CreateImageObjectByFile((folder / "photo.jpg").c_str());
    ASSERT_NE(pPhoto, nullptr);
    // An EXPECT rather than an ASSERT, so that a failed save still reaches the call that destroys
    // the image object.
    EXPECT_EQ(NbImg_SaveImageObject(pPhoto, (folder / "photo.tif").c_str(), 0), 1);
    NbImg_DestroyImageObject(pPhoto);
    // An EXIF block starts with the six bytes "Exif" and two NULs; what follows is complete TIFF
    // data with its own header.
    WriteText(folder / "bare.tif", exif.substr(6));

    const struct {
        const char* pszName;
        PictureFacts facts;
    } cases[] = {{"photo.tif", {40, 30, {2021, 7, 4, 9, 8, 7}, "Pixel 7"}},
                 {"bare.tif", {0, 0, {2021, 7, 4, 9, 8, 7}, "Pixel 7"}}};
    std::string problem;
    const std::optional<NamePattern> pattern = NamePattern::Parse("{date}_{camera}", problem);
    ASSERT_TRUE(pattern) << problem;
    for (const auto& c : cases) {
        const std::string path = folder / c.pszName;
        const PictureFacts facts = ReadPictureFacts(path);
        EXPECT_EQ(facts, c.facts) << c.pszName;
        EXPECT_EQ(pattern->Expand({path, "", 1, 1, 1, &facts}), "2021-07-04_Pixel 7") << c.pszName;
    }
}

}  // namespace
