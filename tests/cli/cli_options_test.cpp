// vistrel-convert's arguments: what each reads into, and how the options are stored into the
// settings by the window's rules.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <tuple>

#include "CliOptions.h"
#include "CliPaths.h"
#include "CliText.h"
#include "TestFiles.h"
#include "library/ImageLibRef.h"
#include "settings/AppSettings.h"
#include "settings/MoreOptions.h"

namespace {

TEST(CliArguments, ReadEveryOptionInBothFormsAndThePathsAfterThem) {
    // The bare "--" ends the options, which is why "--odd.jpg" after it is a path. A "-" is kept
    // as a path on either side of it; parsing does not read standard input, ExpandPaths does that
    // later.
    const ParsedArguments parsed = ParseArguments(
        {"--width=800", "--height", "600",         "--quality", "55", "--append=_x", "--output-dir",
         "out",         "--smooth", "--no-smooth", "--jobs",    "3",  "--settings",  "s.ini",
         "--dry-run",   "--quiet",  "a.jpg",       "-",         "--", "--odd.jpg",   "-"});
    ASSERT_EQ(parsed.problem, "");
    const CliOptions& o = parsed.options;
    EXPECT_EQ(o.width, "800");
    EXPECT_EQ(o.height, "600");
    EXPECT_EQ(o.quality, "55");
    EXPECT_EQ(o.appendText, "_x");
    EXPECT_EQ(o.outputDir, "out");
    EXPECT_EQ(o.bSmooth, false);  // the last one counts
    EXPECT_EQ(o.nJobs, 3);
    EXPECT_EQ(o.settingsFile, "s.ini");
    EXPECT_TRUE(o.bDryRun);
    EXPECT_TRUE(o.bQuiet);
    EXPECT_EQ(o.paths, (std::vector<std::string>{"a.jpg", "-", "--odd.jpg", "-"}));
}

TEST(CliArguments, SizeModeEnlargingAndFormat) {
    const ParsedArguments parsed =
        ParseArguments({"--mode", "fill", "--enlarge", "--no-enlarge", "--format=webp", "p"});
    ASSERT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.options.sizeMode, BatchSizeMode::Fill);
    EXPECT_EQ(parsed.options.bNoEnlarge, true);  // the last one counts
    EXPECT_EQ(parsed.options.format, SaveFormat::Webp);
    // An option that was not given holds nothing, which differs from one given as off.
    // StoreCliOptions depends on this to leave the stored setting alone.
    const ParsedArguments none = ParseArguments({"p"});
    EXPECT_FALSE(none.options.sizeMode || none.options.bNoEnlarge || none.options.format);
}

TEST(CliArguments, RecursiveInBothFormsAndOffUnlessGiven) {
    for (const char* pszFlag : {"-r", "--recursive"}) {
        const ParsedArguments parsed = ParseArguments({pszFlag, "p"});
        ASSERT_EQ(parsed.problem, "") << pszFlag;
        EXPECT_TRUE(parsed.options.bRecursive) << pszFlag;
    }
    EXPECT_FALSE(ParseArguments({"p"}).options.bRecursive);
    // A flag takes no value, so with "=1" attached the whole word is unknown rather than read as
    // the flag.
    EXPECT_EQ(ParseArguments({"--recursive=1", "p"}).problem, "unknown option \"--recursive=1\"");
}

TEST(CliArguments, AValueMayLookLikeAnOption) {
    // The word after an option that needs a value is taken whatever it looks like. "--output-dir="
    // gives an empty value, which still counts as given.
    const ParsedArguments parsed = ParseArguments({"--append", "--x", "--output-dir=", "p"});
    ASSERT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.options.appendText, "--x");
    EXPECT_EQ(parsed.options.outputDir, "");
}

// StoreCliOptions writes into the one global AppSettings, so every test starts by loading the
// settings afresh and then planting values that are easy to recognise when they survive.
class CliStore : public ::testing::Test {
protected:
    void SetUp() override {
        LoadSettingsFile(nullptr);
        AppSettings.Width = 321;
        AppSettings.Height = 123;
        std::strcpy(AppSettings.AppendText, "_k");
        std::strcpy(AppSettings.OutputPath, "/");
        AppSettings.Quality = 42;
        AppSettings.Smooth = true;
    }
    // The problem text is dropped here, so this suits only arguments that parse; refused ones are
    // tested through ParseArguments itself.
    static CliOptions Parsed(const std::vector<std::string>& args) {
        return ParseArguments(args).options;
    }
    // The texts are copied into strings so that the tuples compare by content. Bare arrays would
    // decay to pointers into the local snapshot, which is gone when this returns.
    static auto Fields() {
        const ConvertSettings s = SnapshotConvertSettings();
        return std::tuple(s.Width, s.Height, std::string(s.AppendText), std::string(s.OutputPath),
                          s.Quality, s.Smooth);
    }
};

TEST_F(CliStore, OptionsNotGivenKeepTheSettings) {
    const auto before = Fields();
    // A null result means everything was stored; otherwise StoreCliOptions returns the text of the
    // refusal.
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(Fields(), before);
}

TEST_F(CliStore, QualityIsClampedAndTheAppendTextCutAsTheWindowDoes) {
    struct Case {
        const char* pszQuality;
        int32_t nStored;
    };
    // Quality stays text until it is stored. The last case does not fit in 32 bits and must still
    // end at 100, not wrap round to some other number.
    for (const Case& c : {Case{"150", 100}, Case{"-5", 0}, Case{"0", 0}, Case{"100", 100},
                          Case{"99999999999", 100}}) {
        SCOPED_TRACE(c.pszQuality);
        EXPECT_EQ(StoreCliOptions(Parsed({"--quality", c.pszQuality, "p"})), nullptr);
        EXPECT_EQ(AppSettings.Quality, c.nStored);
    }
    // A long text the command line refuses (it comes from the settings file) is cut.
    CliOptions options = Parsed({"--output-dir=", "--no-smooth", "p"});
    // The text is set directly, past the parser. Of its 40 characters 31 are kept, followed by the
    // ending NUL.
    options.appendText = std::string(40, 'x');
    EXPECT_EQ(StoreCliOptions(options), nullptr);
    EXPECT_EQ(std::string(AppSettings.AppendText), std::string(31, 'x'));
    EXPECT_STREQ(AppSettings.OutputPath, "");  // an empty folder: beside each source
    EXPECT_FALSE(AppSettings.Smooth);
}

TEST_F(CliStore, SizeChoiceAndFormatAreStoredOnlyWhenGiven) {
    // None of these three may change in the first store, and each must change in the second, so
    // every planted value differs from the one given later.
    AppSettings.SizeMode = static_cast<int32_t>(BatchSizeMode::Fit);
    AppSettings.NoEnlarge = true;
    AppSettings.OutputFormat = SaveFormat::Tiff;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(AppSettings.SizeMode, static_cast<int32_t>(BatchSizeMode::Fit));
    EXPECT_TRUE(AppSettings.NoEnlarge);
    EXPECT_EQ(AppSettings.OutputFormat, SaveFormat::Tiff);
    EXPECT_EQ(StoreCliOptions(Parsed({"--mode", "exact", "--enlarge", "--format", "gif", "p"})),
              nullptr);
    EXPECT_EQ(AppSettings.SizeMode, static_cast<int32_t>(BatchSizeMode::Exact));
    EXPECT_FALSE(AppSettings.NoEnlarge);
    EXPECT_EQ(AppSettings.OutputFormat, SaveFormat::Gif);
}

TEST_F(CliStore, EffortIsStoredOnlyWhenGiven) {
    AppSettings.EncoderEffort = 2;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(AppSettings.EncoderEffort, 2);
    // Zero is a real effort, so the store has to ask whether the option was given, not whether its
    // value is nonzero.
    for (int32_t nEffort : {0, 9}) {
        SCOPED_TRACE(nEffort);
        EXPECT_EQ(StoreCliOptions(Parsed({"--effort", std::to_string(nEffort), "p"})), nullptr);
        EXPECT_EQ(AppSettings.EncoderEffort, nEffort);
    }
}

// --long-edge and --percent set the mode and the width at once; --mode names every mode.
TEST_F(CliStore, ProportionalModesTakeOneOption) {
    struct Case {
        // In the "same" case the width of 0 is neither refused nor stored: that mode has no use
        // for a width, so the 321 from SetUp stays.
        std::vector<std::string> args;
        BatchSizeMode mode;
        int32_t nWidth;
    } const cases[] = {
        {{"--long-edge", "2048", "p"}, BatchSizeMode::LongEdge, 2048},
        {{"--percent=50", "p"}, BatchSizeMode::Percent, 50},
        {{"--mode", "same", "--width", "0", "p"}, BatchSizeMode::Same, 321},
        {{"--mode=long-edge", "--width", "900", "p"}, BatchSizeMode::LongEdge, 900},
        {{"--mode", "percent", "--width", "1000", "p"}, BatchSizeMode::Percent, 1000},
    };
    for (const Case& c : cases) {
        // Each case needs the planted width back. Without this the "same" case would find the 50
        // that "--percent=50" stored just before it.
        SetUp();
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(StoreCliOptions(Parsed(c.args)), nullptr);
        EXPECT_EQ(AppSettings.SizeMode, static_cast<int32_t>(c.mode));
        EXPECT_EQ(AppSettings.Width, c.nWidth);
        EXPECT_EQ(AppSettings.Height, 123);  // none of them reads the height
    }
    // Ranges are checked when storing, since they depend on the mode: as a percentage 1000 passed
    // above and 1001 fails. Text that is no number or no mode name is refused earlier, by the
    // parser.
    EXPECT_STREQ(StoreCliOptions(Parsed({"--percent", "1001", "p"})), kPercentOutOfRange);
    EXPECT_STREQ(StoreCliOptions(Parsed({"--long-edge", "10", "p"})), kWidthTooSmall);
    EXPECT_EQ(ParseArguments({"--percent", "half", "p"}).problem,
              "--percent needs a whole number, not \"half\"");
    EXPECT_EQ(ParseArguments({"--mode", "long", "p"}).problem,
              "--mode needs exact, fit, fill, same, long-edge or percent, not \"long\"");
}

// --max-size takes KB or MB ("500k", "2m", "500"), 0 for none; --progressive and
// --no-progressive; each is stored only when given.
TEST_F(CliStore, FileSizeLimitAndProgressiveAreReadAndStoredOnlyWhenGiven) {
    AppSettings.MaxFileKB = 77;
    AppSettings.Progressive = true;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(AppSettings.MaxFileKB, 77);
    EXPECT_TRUE(AppSettings.Progressive);
    // The setting counts in KB, and a number without a letter is already KB. With "m" it is
    // multiplied by 1024, so "2m" gives 2048 and the largest, "2048m", gives 2097152.
    const struct {
        const char* pszSize;
        int32_t nKB;
    } sizes[] = {{"500k", 500},
                 {"500K", 500},
                 {"2m", 2048},
                 {"2M", 2048},
                 {"300", 300},
                 {"0", 0},
                 {"2048m", 2 * 1024 * 1024}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.pszSize);
        EXPECT_EQ(StoreCliOptions(Parsed({"--max-size", c.pszSize, "--no-progressive", "p"})),
                  nullptr);
        EXPECT_EQ(AppSettings.MaxFileKB, c.nKB);
        EXPECT_FALSE(AppSettings.Progressive);
    }
    EXPECT_EQ(StoreCliOptions(Parsed({"--progressive", "p"})), nullptr);
    EXPECT_TRUE(AppSettings.Progressive);
    // These cover a missing number, a second letter after the unit, a negative number, a fraction,
    // and 2049m, the first whole MB past the limit.
    for (const char* pszBad : {"", "k", "500kb", "-1k", "2049m", "1.5m", "big"}) {
        SCOPED_TRACE(pszBad);
        EXPECT_EQ(ParseArguments({"--max-size", pszBad, "p"}).problem,
                  std::string("--max-size needs a size such as 500k or 2m, up to 2048m, not \"") +
                      pszBad + "\"");
    }
}

// --existing takes the three words, is stored only when given, and refuses anything else.
TEST_F(CliStore, ExistingIsReadAsAWordAndStoredOnlyWhenGiven) {
    AppSettings.ExistingFiles = 1;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(AppSettings.ExistingFiles, 1);
    // The setting holds a number, but the command line takes only the word: "2" is refused below
    // although it is what "skip" stores. Capitals matter too.
    const struct {
        const char* pszWord;
        int32_t nStored;
    } cases[] = {{"replace", 0}, {"number", 1}, {"skip", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWord);
        EXPECT_EQ(StoreCliOptions(Parsed({"--existing", c.pszWord, "p"})), nullptr);
        EXPECT_EQ(AppSettings.ExistingFiles, c.nStored);
    }
    for (const char* pszBad : {"Skip", "2", ""}) {
        EXPECT_EQ(ParseArguments({"--existing", pszBad, "p"}).problem,
                  std::string("--existing needs replace, number or skip, not \"") + pszBad + "\"");
    }
}

TEST_F(CliStore, NameIsCheckedWhenReadAndStoredOnlyWhenGiven) {
    std::strcpy(AppSettings.NameTemplate, "{n}");
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_STREQ(AppSettings.NameTemplate, "{n}");
    EXPECT_EQ(StoreCliOptions(Parsed({"--name", "{date:%Y}/{name}", "p"})), nullptr);
    EXPECT_STREQ(AppSettings.NameTemplate, "{date:%Y}/{name}");
    // An empty pattern counts as given and clears the stored one, unlike leaving the option out.
    EXPECT_EQ(StoreCliOptions(Parsed({"--name=", "p"})), nullptr);
    EXPECT_STREQ(AppSettings.NameTemplate, "");
    // A bad pattern is refused while parsing, before any setting is touched; the message puts the
    // option and its value in front of the reason.
    EXPECT_EQ(ParseArguments({"--name", "{x}", "p"}).problem,
              "--name \"{x}\": The name pattern holds an unknown token {x}.");
}

// The options before a --preset are kept apart, to be overridden by it; those after it override
// it; a second preset takes the first, with what came before it, along.
TEST(CliParse, APresetSplitsTheOptionsGivenBeforeItFromThoseAfter) {
    // The result is a chain read from the end: "two" with quality 90, then "one" with height 200,
    // then width 300 with quality 50 and no preset. Each link holds only what was given in its own
    // stretch, so quality is absent from the middle one.
    const ParsedArguments parsed =
        ParseArguments({"--width", "300", "--quality=50", "--preset", "one", "--height", "200",
                        "--preset=two", "--quality", "90", "p"});
    ASSERT_EQ(parsed.problem, "");
    const CliOptions& last = parsed.options;
    EXPECT_EQ(last.preset, "two");
    EXPECT_EQ(last.quality, "90");
    EXPECT_FALSE(last.width);
    ASSERT_TRUE(last.beforePreset);
    const CliOptions& middle = *last.beforePreset;
    EXPECT_EQ(middle.preset, "one");
    EXPECT_EQ(middle.height, "200");
    EXPECT_FALSE(middle.quality);
    ASSERT_TRUE(middle.beforePreset);
    EXPECT_EQ(middle.beforePreset->width, "300");
    EXPECT_EQ(middle.beforePreset->quality, "50");
    EXPECT_FALSE(middle.beforePreset->preset);
    EXPECT_EQ(last.paths, std::vector<std::string>{"p"});

    // Listing or saving presets is work enough without a path, but choosing a preset still needs
    // something to convert.
    EXPECT_EQ(ParseArguments({"--list-presets"}).problem, "");
    EXPECT_EQ(ParseArguments({"--save-preset", "mine"}).problem, "");
    EXPECT_EQ(ParseArguments({"--preset", "mine"}).problem, "no PATH given");
}

TEST_F(CliStore, KeepTreeIsStoredOnlyWhenGiven) {
    // Starting from true shows that a missing flag is not stored as false.
    AppSettings.KeepFolderTree = true;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_TRUE(AppSettings.KeepFolderTree);
    EXPECT_EQ(StoreCliOptions(Parsed({"--no-keep-tree", "p"})), nullptr);
    EXPECT_FALSE(AppSettings.KeepFolderTree);
    EXPECT_EQ(StoreCliOptions(Parsed({"--keep-tree", "p"})), nullptr);
    EXPECT_TRUE(AppSettings.KeepFolderTree);
}

// The camera information and its location are stored only when given; the last flag counts.
TEST_F(CliStore, CameraInformationAndLocationAreStoredOnlyWhenGiven) {
    // The two flags are stored independently: "--no-exif" leaves the location setting at true.
    // Both expectations of the first row are simply what a fresh load gives.
    const struct {
        std::vector<std::string> args;
        bool bKeepExif, bKeepLocation;
    } cases[] = {
        {{"p"}, true, true},
        {{"--no-exif", "p"}, false, true},
        {{"--no-location", "p"}, true, false},
        {{"--no-exif", "--exif", "--no-location", "p"}, true, false},
        {{"--no-location", "--keep-location", "p"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // Without a fresh load, a false stored by one case would carry over into the next.
        LoadSettingsFile(nullptr);
        EXPECT_EQ(StoreCliOptions(Parsed(c.args)), nullptr);
        EXPECT_EQ(AppSettings.KeepExif, c.bKeepExif);
        EXPECT_EQ(AppSettings.KeepLocation, c.bKeepLocation);
    }
    // Now both start as false, which tells keeping the setting apart from storing a default of
    // true.
    AppSettings.KeepExif = false;
    AppSettings.KeepLocation = false;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_FALSE(AppSettings.KeepExif);
    EXPECT_FALSE(AppSettings.KeepLocation);
}

// --colours takes one of three names, is stored only when given, and refuses other text.
TEST_F(CliStore, ColoursAreReadByNameAndStoredOnlyWhenGiven) {
    // The planted value is not 0, so a store that wrote zero for a missing option would be
    // noticed.
    AppSettings.ColourOutput = 2;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(AppSettings.ColourOutput, 2);
    const std::pair<const char*, int32_t> names[] = {
        {"keep", 0}, {"srgb", 1}, {"srgb-untagged", 2}};
    for (const auto& [pszName, nStored] : names) {
        SCOPED_TRACE(pszName);
        EXPECT_EQ(StoreCliOptions(Parsed({std::string("--colours=") + pszName, "p"})), nullptr);
        EXPECT_EQ(AppSettings.ColourOutput, nStored);
    }
    // Names must match in their exact case: "srgb" is accepted above, "sRGB" is not.
    EXPECT_EQ(ParseArguments({"--colours", "sRGB", "p"}).problem,
              "--colours needs keep, srgb or srgb-untagged, not \"sRGB\"");
}

// --file-time takes one of three names, is stored only when given, and refuses other text.
TEST_F(CliStore, FileTimeIsReadByNameAndStoredOnlyWhenGiven) {
    AppSettings.CopyFileTime = 1;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(AppSettings.CopyFileTime, 1);
    // The position in this list is the number stored, so the names and the meaning of the
    // setting's values must change together.
    const std::pair<const char*, int32_t> names[] = {{"now", 0}, {"original", 1}, {"taken", 2}};
    for (const auto& [pszName, nStored] : names) {
        SCOPED_TRACE(pszName);
        EXPECT_EQ(StoreCliOptions(Parsed({"--file-time", pszName, "p"})), nullptr);
        EXPECT_EQ(AppSettings.CopyFileTime, nStored);
    }
    EXPECT_EQ(ParseArguments({"--file-time=Taken", "p"}).problem,
              "--file-time needs now, original or taken, not \"Taken\"");
}

// --background takes #RRGGBB in either case, is stored only when given, and refuses other text.
TEST_F(CliStore, BackgroundIsReadAsRrggbbAndStoredOnlyWhenGiven) {
    AppSettings.Background = 0x123456;
    EXPECT_EQ(StoreCliOptions(Parsed({"p"})), nullptr);
    EXPECT_EQ(AppSettings.Background, 0x123456u);
    // Red lands in the highest of the three bytes: "#ff8000" becomes 0xFF8000. The next value has
    // three different bytes, so a swapped order would show there as well.
    EXPECT_EQ(StoreCliOptions(Parsed({"--background", "#ff8000", "p"})), nullptr);
    EXPECT_EQ(AppSettings.Background, 0xFF8000u);
    EXPECT_EQ(StoreCliOptions(Parsed({"--background=#0A0B0C", "p"})), nullptr);
    EXPECT_EQ(AppSettings.Background, 0x0A0B0Cu);
    // The refused texts are a colour name, digits without the "#", too few digits, and letters
    // that are not hexadecimal.
    for (const char* pszBad : {"red", "FF8000", "#FF80", "#GG8000"}) {
        SCOPED_TRACE(pszBad);
        EXPECT_EQ(ParseArguments({"--background", pszBad, "p"}).problem,
                  std::string("--background needs a colour as #RRGGBB, not \"") + pszBad + "\"");
    }
}

TEST_F(CliStore, AWidthThatPassesIsStoredWhenTheHeightFails) {
    // Width is checked and stored before height is looked at, so a refusal does not mean that the
    // settings are unchanged: 800 is in place while the height keeps its 123.
    EXPECT_STREQ(StoreCliOptions(Parsed({"--width", "800", "--height", "3", "p"})),
                 "The height of the new picture is too small.");
    EXPECT_EQ(AppSettings.Width, 800);
    EXPECT_EQ(AppSettings.Height, 123);
}

TEST(CliPaths, StandardInputStandsForEachDashOnceWithoutEmptyLinesOrCarriageReturns) {
    // The first dash takes all the lines and the second adds nothing. Leading spaces belong to the
    // name, and the last line counts although no newline ends it.
    std::istringstream input("one.jpg\r\n\ntwo words.jpg\n  indented.jpg");
    EXPECT_EQ(
        ExpandPaths({"a.jpg", "-", "b.jpg", "-"}, input),
        (std::vector<std::string>{"a.jpg", "one.jpg", "two words.jpg", "  indented.jpg", "b.jpg"}));
}

TEST(CliPaths, NulEndedInputKeepsEveryByteOfEachPath) {
    // The length must be given, since the constructor would otherwise stop at the first NUL. The
    // two NULs in a row enclose an empty path, which is dropped, and the last path needs no NUL
    // after it.
    const std::string text("a b.jpg\0line\nend.jpg\r\0\0last.jpg", 31);
    std::istringstream input(text);
    EXPECT_EQ(ExpandPaths({"-"}, input, true),
              (std::vector<std::string>{"a b.jpg", "line\nend.jpg\r", "last.jpg"}));
}

TEST(CliText, NamesAreEscapedIntoOneLineAndIntoJson) {
    // Both forms double the backslash, so a real newline, shown as \n, cannot be mistaken for a
    // backslash followed by an n. Only the JSON form escapes quotes, and bytes beyond ASCII pass
    // through unchanged in both.
    const struct {
        std::string name, text, json;
    } cases[] = {
        {"plain é.jpg", "plain é.jpg", "\"plain é.jpg\""},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd", "\"a\\nb\\tc\\rd\""},
        {"back\\slash \"q\"", "back\\\\slash \"q\"", "\"back\\\\slash \\\"q\\\"\""},
        {std::string("\x01\x1F\x7F", 3), "\\x01\\x1F\\x7F", "\"\\u0001\\u001F\\u007F\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapedText(c.name), c.text) << c.name;
        EXPECT_EQ(JsonString(c.name), c.json) << c.name;
    }
}

// The memory budget counts each picture by the size its headers give; a file without one counts
// as the largest picture the library takes.
TEST(CliPaths, RowsCountThePixelsTheirHeadersGive) {
    // The library has to be bound before MakeRows, which gets the sizes from the pictures'
    // headers.
    const ImageLibRef library;
    ASSERT_TRUE(library.IsBound());
    const TempFolder folder;
    ASSERT_TRUE(MakePicture(folder / "photo.jpg", 300, 200, 24));
    WriteText(folder / "text.jpg", "not a picture");
    PicFileMgr catalogue;
    const CliRows made = MakeRows(catalogue, {folder / "photo.jpg", folder / "text.jpg"});
    ASSERT_EQ(made.rows.size(), 2u);
    EXPECT_EQ(made.rows[0]->nPixels.load(), 300 * 200);
    // The unreadable file still gets a row, counted as 2^30 / 4 = 268435456 pixels. Counting it as
    // 0 would let it slip past the budget.
    EXPECT_EQ(made.rows[1]->nPixels.load(), (int64_t{1} << 30) / 4);
}

}  // namespace
