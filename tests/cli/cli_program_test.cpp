// The built vistrel-convert run as a script runs it: its options, names, failures and signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "CliProgramFixture.h"
#include "TestFiles.h"
#include "batch/BatchSize.h"
#include "batch/Parallel.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"
#include "settings/AppSettings.h"
#include "settings/Background.h"

namespace fs = std::filesystem;

namespace {

// Starts the built program as a separate process with real command lines and judges it from
// outside, by its exit status, what it printed on standard output and standard error, and the
// files it left. Tests place their sources under In(), read copies back from beside them or under
// Out(), and mostly go through Run(), which waits for the process and hands back a ProgramResult.
// Files and settings stay in place between the runs of one test, so several tests depend on the
// order of their runs. Where sizes and messages cannot tell enough, a copy is compared byte for
// byte with one made in this process by ConvertToOutput().
constexpr char kUsage[] = "Usage: vistrel-convert";

// One command line and what it must lead to. The message is looked for as a part of the output, so
// a row can give just the telling piece, such as the refused value in quotes.
struct UsageCase {
    const char* pszName;
    std::vector<std::string> args;
    int nStatus;
    std::string message;  // on standard error, or on standard output with status 0
};

// One picture serves the whole table because no row converts it: the rows expecting status 0 ask
// for a dry run, the help or the version, and the others must be refused.
TEST_F(CliProgramTest, EveryOptionAndItsErrors) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 40, 30, 24));
    const std::string pic = In("a.jpg");
    // Pairs of rows mark the limits: a width of 10 is refused while 11 passes, and 32 bytes of
    // appended text are refused with 31 named as the most. Qualities of 150 and -5 are whole
    // numbers and are accepted, unlike "high". The row with every option also shows that "-5"
    // after --quality is taken as its value, and that a path may follow "--". Values come both as
    // the next argument and after "=", so both spellings stay covered.
    const UsageCase cases[] = {
        {"no path", {}, 2, "vistrel-convert: no PATH given"},
        {"width without value", {"--width"}, 2, "--width needs a value"},
        {"width not a number",
         {"--width", "wide", pic},
         2,
         "--width needs a whole number, not \"wide\""},
        {"width 10", {"--width", "10", pic}, 2, "The width of new picture is too small."},
        {"height 10", {"--height=10", pic}, 2, "The height of the new picture is too small."},
        {"height of text", {"--height", "12px", pic}, 2, "--height needs a whole number"},
        {"quality not a number", {"--quality", "high", pic}, 2, "--quality needs a whole number"},
        {"empty append text",
         {"--append", "", pic},
         2,
         "Invalid appended text for the new picture name."},
        {"output folder that is a file",
         {"--output-dir", pic, pic},
         2,
         "the output folder \"" + pic + "\" is not a folder"},
        {"append text with a slash", {"--append", "_a/b", pic}, 2, "--append may not hold a \"/\""},
        {"append text of 32 bytes",
         {"--append", std::string(32, 'x'), pic},
         2,
         "--append takes at most 31 bytes, not 32"},
        {"format by its extension", {"--format", "JPG", "--dry-run", pic}, 0, "a_small.jpg\n"},
        {"format tif", {"--format=tif", "--dry-run", pic}, 0, "a_small.tif\n"},
        {"no jobs",
         {"--jobs", "0", pic},
         2,
         "--jobs needs a whole number of at least 1, not \"0\""},
        {"jobs of text", {"--jobs", "all", pic}, 2, "--jobs needs a whole number of at least 1"},
        {"unknown option", {"--size", "fit", pic}, 2, "unknown option \"--size\""},
        {"unknown mode",
         {"--mode", "stretch", pic},
         2,
         "--mode needs exact, fit, fill, same, long-edge or percent"},
        {"mode in capitals", {"--mode=FIT", pic}, 2, "not \"FIT\""},
        {"unknown format",
         {"--format", "jpeg2000", pic},
         2,
         "--format needs jpeg, png, webp, avif, jxl, tiff, bmp, gif or tga, not \"jpeg2000\""},
        {"format avif", {"--format", "avif", "--dry-run", pic}, 0, "a_small.avif\n"},
        {"format JXL", {"--format=JXL", "--dry-run", pic}, 0, "a_small.jxl\n"},
        {"effort beyond 9",
         {"--effort", "10", pic},
         2,
         "--effort needs a whole number from 0 to 9, not \"10\""},
        {"effort below 0", {"--effort=-1", pic}, 2, "--effort needs a whole number from 0 to 9"},
        {"enlarge with a value", {"--no-enlarge=1", pic}, 2, "unknown option \"--no-enlarge=1\""},
        {"flag with a value", {"--dry-run=yes", pic}, 2, "unknown option \"--dry-run=yes\""},
        {"settings file missing", {"--settings", In("none.ini"), pic}, 2, "cannot be read"},
        {"help", {"--help"}, 0, kUsage},
        {"version", {"--version"}, 0, "vistrel-convert " VISTREL_PROJECT_VERSION "\n"},
        {"sizes of 11 and a quality beyond 100",
         {"--width", "11", "--height", "11", "--quality", "150", "--dry-run", pic},
         0,
         "a.jpg -> "},
        {"every option at once",
         {"--width=800", "--height", "600", "--quality", "-5", "--append", "_x", "--output-dir",
          m_tmp / "out", "--smooth", "--no-smooth", "--jobs", "3", "--quiet", "--dry-run", "--",
          pic},
         0,
         "a.jpg -> "},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.nStatus, c.nStatus);
        // The status decides the stream: results, help and version belong on standard output,
        // refusals on standard error. A message sent to the wrong one fails the row.
        const std::string& text = c.nStatus == 0 ? result.out : result.err;
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // A usage error shows the usage text along with its own message.
        if (c.nStatus == 2) {
            EXPECT_NE(result.err.find(kUsage), std::string::npos);
        }
    }
    // The last row names this folder as its output folder, yet its --dry-run must leave it empty.
    EXPECT_EQ(FolderNames(m_tmp / "out"), std::vector<std::string>{});
}

TEST_F(CliProgramTest, WritesTheExactSizeAndQualityUnderTheWindowsNames) {
    ASSERT_TRUE(MakePicture(In("photo.jpg"), 200, 150, 24));
    ASSERT_TRUE(MakePicture(In("drawing.png"), 90, 300, 24));
    ASSERT_TRUE(MakePicture(In("Upper.JPG"), 30, 20, 24));
    // In("") is the source folder itself, so drawing.png is given twice, once by its folder and
    // once by name. It must still be converted once, which the three names and the count of three
    // below confirm.
    const ProgramResult result =
        Run({"--width", "120", "--height", "90", "--quality", "35", "--append", "_web",
             "--output-dir", m_tmp / "out", In(""), In("drawing.png")});
    EXPECT_EQ(result.nStatus, 0) << result.err;
    // Both the .png and the .JPG source end in ".jpg" here, in small letters. The capital U sorts
    // before the small letters, so the expected list is in byte order.
    EXPECT_EQ(FolderNames(m_tmp / "out"),
              (std::vector<std::string>{"Upper_web.jpg", "drawing_web.jpg", "photo_web.jpg"}));
    // Without a --mode the size is taken as given, whatever the shape: 200 x 150, 90 x 300 and 30
    // x 20 all become 120 x 90, the first reduced and the last enlarged.
    for (const char* pszName : {"Upper_web.jpg", "drawing_web.jpg", "photo_web.jpg"}) {
        EXPECT_EQ(PictureSize(Out(pszName)), (std::pair<int32_t, int32_t>{120, 90})) << pszName;
    }
    // Byte for byte what the window's conversion writes with these settings.
    ConvertSettings settings{};
    // These three values must match the command line above. A change to one side alone makes the
    // byte comparison fail, although nothing is wrong with the program.
    settings.Width = 120;
    settings.Height = 90;
    settings.Quality = 35;
    // Made after the run and put among the sources: had expected.jpg been there earlier, the run
    // over that folder would have converted it as a fourth picture.
    ASSERT_EQ(ConvertToOutput(In("photo.jpg").c_str(), In("expected.jpg").c_str(), settings),
              ConvertFailure::None);
    EXPECT_EQ(ReadText(Out("photo_web.jpg")), ReadText(In("expected.jpg")));
    EXPECT_NE(result.out.find("photo.jpg -> " + Out("photo_web.jpg") + "\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.err.find("vistrel-convert: 3 converted, 0 renamed, 0 failed"),
              std::string::npos)
        << result.err;
}

// The size mode, "don't enlarge" and the format reach the copies: a portrait photo fitted inside
// 120 x 90, a small one kept at its size, both written as PNG under ".png" names.
TEST_F(CliProgramTest, SizeModeNoEnlargeAndFormatReachTheCopies) {
    ASSERT_TRUE(MakePicture(In("portrait.jpg"), 150, 200, 24));
    ASSERT_TRUE(MakePicture(In("tiny.jpg"), 40, 30, 24));
    const ProgramResult result =
        Run({"--width", "120", "--height", "90", "--mode", "fit", "--no-enlarge", "--format", "png",
             "--output-dir", m_tmp / "out", In("portrait.jpg"), In("tiny.jpg")});
    EXPECT_EQ(result.nStatus, 0) << result.err;
    EXPECT_EQ(FolderNames(m_tmp / "out"),
              (std::vector<std::string>{"portrait_small.png", "tiny_small.png"}));
    // The smaller of 120/150 = 0.8 and 90/200 = 0.45 sets the scale, so the width is 150 x 0.45 =
    // 67.5, rounded to 68, and the height is exactly 90.
    EXPECT_EQ(PictureSize(Out("portrait_small.png")), (std::pair<int32_t, int32_t>{68, 90}));
    // Fitting alone would have enlarged 40 x 30 to 120 x 90, so this size shows --no-enlarge at
    // work.
    EXPECT_EQ(PictureSize(Out("tiny_small.png")), (std::pair<int32_t, int32_t>{40, 30}));
    // A PNG file starts with one byte that is no letter, followed by "PNG", hence the start at 1.
    // A JPEG merely named ".png" would fail here.
    EXPECT_EQ(ReadText(Out("tiny_small.png")).substr(1, 3), "PNG");

    // The same folder can be used again because the .webp names do not meet the .png ones. Filling
    // gives the full 120 x 90 for both shapes, and --enlarge lets the small picture grow to it.
    const ProgramResult fill =
        Run({"--width", "120", "--height", "90", "--mode=fill", "--enlarge", "--format=WebP",
             "--output-dir", m_tmp / "out", In("portrait.jpg"), In("tiny.jpg")});
    EXPECT_EQ(fill.nStatus, 0) << fill.err;
    EXPECT_EQ(PictureSize(Out("portrait_small.webp")), (std::pair<int32_t, int32_t>{120, 90}));
    EXPECT_EQ(PictureSize(Out("tiny_small.webp")), (std::pair<int32_t, int32_t>{120, 90}));
}

// One option each for "2048 px long edge under 300 KB" and "50 %"; the totals and the note of a
// copy over its limit go to standard error unless --quiet.
TEST_F(CliProgramTest, LongEdgePercentTheLimitAndTheTotals) {
    // Noise compresses badly, which keeps a 200 x 150 copy above the limit of 1 KB. A plain
    // picture might fit, and the note checked below would not be printed.
    ASSERT_TRUE(MakeNoisePicture(In("noise.jpg"), 400, 300));
    const ProgramResult edge = Run(
        {"--long-edge", "200", "--max-size", "1k", "--output-dir", m_tmp / "out", In("noise.jpg")});
    EXPECT_EQ(edge.nStatus, 0) << edge.err;  // over the limit is still a success
    EXPECT_EQ(PictureSize(Out("noise_small.jpg")), (std::pair<int32_t, int32_t>{200, 150}));
    const int64_t nCopy = static_cast<int64_t>(ReadText(Out("noise_small.jpg")).size());
    const int64_t nSource = static_cast<int64_t>(ReadText(In("noise.jpg")).size());
    // Stops the test here if the copy met its limit after all, since the message expected next
    // would then have no cause.
    ASSERT_GT(nCopy, 1024);
    // The size in this note is rounded up: a copy of 1025 bytes counts as (1025 + 1023) / 1024 = 2
    // KB. Rounded to the nearest it would read "1 KB, over the 1 KB asked".
    EXPECT_NE(edge.err.find(In("noise.jpg") + ": " + std::to_string((nCopy + 1023) / 1024) +
                            " KB, over the 1 KB asked\n"),
              std::string::npos)
        << edge.err;
    // The saving in percent, rounded to the nearest whole number with integers alone: numerator
    // and denominator are doubled so that adding nSource adds one half. With a source of 1000
    // bytes and a copy of 375, (625 x 200 + 1000) / 2000 = 63, for 62.5 %.
    const int64_t nPercent = ((nSource - nCopy) * 200 + nSource) / (2 * nSource);
    // The total is rounded to the nearest KB, unlike the note above: 1500 bytes give (1500 + 512)
    // / 1024 = 1 KB here, but would give 2 KB there.
    EXPECT_NE(
        edge.err.find("vistrel-convert: The copies take " + std::to_string((nCopy + 512) / 1024) +
                      " KB, " + std::to_string(nPercent) + " % less than the originals.\n"),
        std::string::npos)
        << edge.err;

    // The limit is written "1K" after "=" this time, where the first run had "1k" as the next
    // argument. The copy is asked to be just as small, so --quiet is what keeps the note and the
    // totals away.
    const ProgramResult half = Run({"--percent", "50", "--max-size=1K", "--quiet", "--output-dir",
                                    m_tmp / "out", In("noise.jpg")});
    EXPECT_EQ(half.nStatus, 0) << half.err;
    EXPECT_EQ(PictureSize(Out("noise_small.jpg")), (std::pair<int32_t, int32_t>{200, 150}));
    EXPECT_EQ(half.err.find("The copies take"), std::string::npos) << half.err;
    EXPECT_EQ(half.err.find("over the"), std::string::npos) << half.err;
}

// A second run into the same folder: --existing skip leaves the first copies and says so,
// number keeps them and writes numbered ones, replace writes over them.
TEST_F(CliProgramTest, ASecondRunSkipsNumbersOrReplacesAsChosen) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    const std::string out = m_tmp / "out";
    ASSERT_EQ(Run({"--output-dir", out, In("a.jpg")}).nStatus, 0);
    // Puts text in place of the copy as a marker. If a later run writes to this name the text is
    // gone, which comparing two converted copies could not show, as they might be equal.
    WriteText(Out("a_small.jpg"), "the first copy");

    const ProgramResult skip = Run({"--existing", "skip", "--output-dir", out, In("a.jpg")});
    EXPECT_EQ(skip.nStatus, 0) << skip.err;
    EXPECT_EQ(ReadText(Out("a_small.jpg")), "the first copy");
    // What happened to each source is told on standard output by its path, while the counts
    // checked next go to standard error. A skipped picture is no failure, so the status stays 0.
    EXPECT_NE(skip.out.find(In("a.jpg") + ": Skipped: a file of that name exists\n"),
              std::string::npos)
        << skip.out;
    EXPECT_NE(skip.err.find("0 converted, 0 renamed, 0 failed, 1 not written (a file of that "
                            "name exists)"),
              std::string::npos)
        << skip.err;

    // Runs while the marker still holds the plain name, so the copy has to move to the first
    // numbered name, which ends in "-2" and not "-1".
    const ProgramResult number = Run({"--existing=number", "--output-dir", out, In("a.jpg")});
    EXPECT_EQ(number.nStatus, 0) << number.err;
    EXPECT_EQ(ReadText(Out("a_small.jpg")), "the first copy");
    EXPECT_EQ(PictureSize(Out("a_small-2.jpg")), (std::pair<int32_t, int32_t>{64, 48}));

    const ProgramResult replace = Run({"--existing", "replace", "--output-dir", out, In("a.jpg")});
    EXPECT_EQ(replace.nStatus, 0) << replace.err;
    // The marker text has no picture size, so reading 64 x 48 here proves that the copy was
    // written over it.
    EXPECT_EQ(PictureSize(Out("a_small.jpg")), (std::pair<int32_t, int32_t>{64, 48}));
    // The numbered copy of the run before is still there, and replacing added no third name.
    EXPECT_EQ(FolderNames(out), (std::vector<std::string>{"a_small-2.jpg", "a_small.jpg"}));
}

// --keep-tree -r: a folder's pictures keep its tree under the output folder, made as needed; a
// picture named by itself goes to the output folder; a dry run makes no folder.
TEST_F(CliProgramTest, KeepTreeWritesAFoldersTreeUnderTheOutputFolder) {
    fs::create_directories(m_tmp / "in/phone/2024/may");
    ASSERT_TRUE(MakePicture(In("phone/a.jpg"), 80, 60, 24));
    ASSERT_TRUE(MakePicture(In("phone/2024/may/b.jpg"), 80, 60, 24));
    ASSERT_TRUE(MakePicture(In("single.jpg"), 80, 60, 24));
    const std::vector<std::string> args = {"--keep-tree", "-r",        "--output-dir",
                                           m_tmp / "out", In("phone"), In("single.jpg")};
    // The dry run gets exactly the arguments of the real run plus one, so its plan can be held
    // against what is written afterwards.
    std::vector<std::string> dryArgs = args;
    dryArgs.insert(dryArgs.begin(), "--dry-run");
    const ProgramResult dry = Run(dryArgs);
    EXPECT_EQ(dry.nStatus, 0) << dry.err;
    // The tree starts below the folder that was named: in/phone/2024/may/b.jpg goes to
    // out/2024/may, without a "phone" folder in between.
    EXPECT_NE(dry.out.find(In("phone/2024/may/b.jpg") + " -> " + Out("2024/may/b_small.jpg")),
              std::string::npos)
        << dry.out;
    // Has to be checked before the real run, which makes this folder.
    EXPECT_FALSE(Exists(Out("2024")));

    const ProgramResult result = Run(args);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    // a_small.jpg comes from the top of the named folder and single_small.jpg from the picture
    // named by itself, so the two meet at the top of the output folder.
    EXPECT_EQ(FolderNames(m_tmp / "out"),
              (std::vector<std::string>{"2024", "a_small.jpg", "single_small.jpg"}));
    EXPECT_EQ(PictureSize(Out("2024/may/b_small.jpg")), (std::pair<int32_t, int32_t>{64, 48}));
}

// A tree of phone photos into a dated, renamed copy of the same tree in one command; the second
// run skips them. The photos carry no camera block, so their files' times date them.
TEST_F(CliProgramTest, APhoneTreeBecomesADatedRenamedTreeAndASecondRunSkips) {
    fs::create_directories(m_tmp / "in/phone/trip");
    const std::time_t nTime = 1600000000;  // 2020-09-13 in every time zone
    for (const char* pszName : {"phone/a.jpg", "phone/trip/b.jpg", "phone/trip/c.jpg"}) {
        ASSERT_TRUE(MakePicture(In(pszName), 80, 60, 24));
        // utimes() takes the access time first and the modification time second; both get the same
        // value. It is called after the picture is made, as writing a file sets its times to the
        // present.
        const timeval times[2] = {{nTime, 0}, {nTime, 0}};
        ASSERT_EQ(utimes(In(pszName).c_str(), times), 0);
    }
    // The "/" in the pattern makes a folder for the year inside each folder of the kept tree.
    // {n:4} pads the number to four digits and goes on counting across folders: phone/a.jpg is
    // 0001 and the first picture in trip is 0002. The names carry no "_small", since the pattern
    // gives the whole name.
    const std::vector<std::string> args = {
        "--keep-tree",  "-r",          "--name",   "{date:%Y}/{name}_{n:4}", "--existing", "skip",
        "--output-dir", m_tmp / "out", In("phone")};
    const ProgramResult first = Run(args);
    EXPECT_EQ(first.nStatus, 0) << first.err;
    for (const char* pszName : {"2020/a_0001.jpg", "trip/2020/b_0002.jpg", "trip/2020/c_0003.jpg"})
        EXPECT_EQ(PictureSize(Out(pszName)), (std::pair<int32_t, int32_t>{64, 48})) << pszName;
    // Skipping depends on both runs arriving at the same names. The sources, their times and their
    // order are unchanged, so each picture gets its number again and finds its earlier copy.
    const ProgramResult second = Run(args);
    EXPECT_EQ(second.nStatus, 0) << second.err;
    EXPECT_NE(second.err.find("0 converted, 0 renamed, 0 failed, 3 not written"), std::string::npos)
        << second.err;
    // Exactly the two copies of the first run, with no numbered or newly counted ones beside them.
    EXPECT_EQ(FolderNames(m_tmp / "out/trip/2020"),
              (std::vector<std::string>{"b_0002.jpg", "c_0003.jpg"}));
}

TEST_F(CliProgramTest, ABadNamePatternIsAUsageErrorBeforeAnythingIsRead) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    // A pattern may hold folders, as "{date:%Y}/{name}" does in another test, but not one that
    // leads out of the output folder. The message repeats the option with its value, so the user
    // sees which argument to mend.
    const ProgramResult given = Run({"--name", "../{name}", In("a.jpg")});
    EXPECT_EQ(given.nStatus, 2);
    EXPECT_NE(given.err.find("vistrel-convert: --name \"../{name}\": The name pattern may not hold "
                             "a folder named \".\" or \"..\"."),
              std::string::npos)
        << given.err;
    // The same kind of mistake coming from a settings file. The command line holds no --name, so
    // the message has to name the file instead, and the status is that of a usage error all the
    // same.
    WriteText(m_tmp / "bad.ini", "[Options]\nNameTemplate={nme}\n");
    const ProgramResult fromFile = Run({"--settings", m_tmp / "bad.ini", In("a.jpg")});
    EXPECT_EQ(fromFile.nStatus, 2);
    EXPECT_NE(fromFile.err.find("the settings file \"" + (m_tmp / "bad.ini") +
                                "\": The name pattern holds an unknown token {nme}."),
              std::string::npos)
        << fromFile.err;
    // Copies would land beside a.jpg, as neither run names an output folder; finding the source
    // alone shows that both stopped before writing.
    EXPECT_EQ(FolderNames(m_tmp / "in"), std::vector<std::string>{"a.jpg"});
}

// --save-preset writes the command's settings beside the settings file and nothing else; --preset
// starts from it, options after it overriding it; --list-presets names them all.
TEST_F(CliProgramTest, PresetsAreSavedListedAndUsedWithOptionsAfterThemWinning) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 400, 300, 24));
    const std::string settings = m_tmp / "conf/vistrel.ini";
    fs::create_directories(m_tmp / "conf");
    WriteText(settings, "[Options]\nWidth=640\nHeight=480\n");
    // No picture is named, which is otherwise a usage error; saving a preset is a task of its own
    // and ends with status 0.
    const ProgramResult save = Run({"--settings", settings, "--width", "100", "--height", "100",
                                    "--mode", "fit", "--append", "_p", "--save-preset", "small"});
    EXPECT_EQ(save.nStatus, 0) << save.err;
    // The width and height of the command go into the preset and must not leak into the settings
    // file it started from.
    EXPECT_EQ(ReadText(settings), "[Options]\nWidth=640\nHeight=480\n");
    // The line break in front makes "Width" start a line, so a longer key that merely ends in it
    // does not match.
    EXPECT_NE(ReadText(m_tmp / "conf/presets/small.ini").find("\nWidth=100\nHeight=100\n"),
              std::string::npos);

    // Compared as a whole, so the order counts too: the built-in presets first, each marked, then
    // the saved one by its bare name.
    const ProgramResult list = Run({"--settings", settings, "--list-presets"});
    EXPECT_EQ(list.nStatus, 0) << list.err;
    EXPECT_EQ(list.out,
              "Web: fit 2048 px, JPEG 82  (built in)\n"
              "E-mail: fit 1280 px, JPEG 75, no location  (built in)\n"
              "Thumbnails: fill 320 x 320  (built in)\nSame size as JPEG  (built in)\nsmall\n");

    const ProgramResult used = Run({"--settings", settings, "--width", "300", "--preset", "small",
                                    "--height", "60", "--output-dir", m_tmp / "out", In("a.jpg")});
    EXPECT_EQ(used.nStatus, 0) << used.err;
    // The preset's 100 wide over the 300 before it, the 60 high after it over the preset's.
    EXPECT_EQ(PictureSize(Out("a_p.jpg")), (std::pair<int32_t, int32_t>{80, 60}));

    // An unknown preset is a mistake in the command, hence status 2. Saving under a built-in name,
    // below, is a well-formed command that cannot be carried out, hence status 1.
    const ProgramResult missing = Run({"--settings", settings, "--preset", "none", In("a.jpg")});
    EXPECT_EQ(missing.nStatus, 2);
    EXPECT_NE(missing.err.find("there is no preset \"none\" (--list-presets lists them)"),
              std::string::npos)
        << missing.err;
    const ProgramResult builtIn =
        Run({"--settings", settings, "--save-preset", "Web: fit 2048 px, JPEG 82"});
    EXPECT_EQ(builtIn.nStatus, 1);
    EXPECT_NE(builtIn.err.find("is built in and cannot be changed or deleted"), std::string::npos);
}

TEST_F(CliProgramTest, ClashesAreRenamedAsTheWindowDoesAndListedEarlierCopiesReplaced) {
    fs::create_directory(m_tmp / "in/x");
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    // Made 80 x 60 and not 64 x 48, so that its size later tells whether it was replaced.
    ASSERT_TRUE(MakePicture(In("a_small.jpg"), 80, 60, 24));  // an earlier copy, listed
    ASSERT_TRUE(MakePicture(In("x/a.png"), 80, 60, 24));
    // No output folder is given, so each copy goes beside its own source, and the two sources
    // called "a" do not clash: one writes in/a_small.jpg, the other in/x/a_small.jpg.
    const ProgramResult result = Run({In("a.jpg"), In("a_small.jpg"), In("x/a.png")});
    EXPECT_EQ(result.nStatus, 0) << result.err;
    // Beside each source: the listed a_small.jpg is a.jpg's copy, replaced and not converted.
    EXPECT_EQ(FolderNames(m_tmp / "in"), (std::vector<std::string>{"a.jpg", "a_small.jpg", "x"}));
    EXPECT_EQ(PictureSize(In("a_small.jpg")), (std::pair<int32_t, int32_t>{64, 48}));
    EXPECT_TRUE(Exists(In("x/a_small.jpg")));
    EXPECT_NE(result.out.find(In("a_small.jpg") + ": Skipped: a copy of a.jpg\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.err.find("2 converted, 0 renamed, 0 failed, 1 skipped"), std::string::npos)
        << result.err;

    // With one output folder both sources ask for a_small.jpg, and the second gets the number. It
    // is counted as converted and as renamed, so the two counts overlap and do not add up to the
    // pictures given.
    const ProgramResult into = Run({"--output-dir", m_tmp / "out", In("a.jpg"), In("x/a.png")});
    EXPECT_EQ(into.nStatus, 0) << into.err;
    EXPECT_EQ(FolderNames(m_tmp / "out"),
              (std::vector<std::string>{"a_small-2.jpg", "a_small.jpg"}));
    EXPECT_NE(into.err.find("2 converted, 1 renamed, 0 failed"), std::string::npos) << into.err;
}

TEST_F(CliProgramTest, FailuresAreListedWithReasonsAndStatusOne) {
    ASSERT_TRUE(MakePicture(In("good.jpg"), 80, 60, 24));
    // The extension promises a JPEG, so the file passes as a source by its name and fails when its
    // contents are read.
    WriteText(In("text.jpg"), "not a picture");
    // One good source among two bad ones: the run has to carry on past a failure, and the status
    // is still 1 although a copy was written.
    const ProgramResult result =
        Run({"--output-dir", m_tmp / "out", In("good.jpg"), In("text.jpg"), In("gone.jpg")});
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_NE(result.err.find("vistrel-convert: " + In("text.jpg") +
                              ": not a picture this program reads, or damaged\n"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("vistrel-convert: " + In("gone.jpg") + ": the file is missing\n"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("1 converted, 0 renamed, 2 failed"), std::string::npos) << result.err;
    EXPECT_EQ(FolderNames(m_tmp / "out"), std::vector<std::string>{"good_small.jpg"});

    const ProgramResult quiet = Run({"--quiet", In("text.jpg"), In("good.jpg")});
    EXPECT_EQ(quiet.nStatus, 1);
    // Equality and not a search: --quiet removes the summary, but the reason for a failure still
    // has to be printed, and nothing else with it.
    EXPECT_EQ(quiet.err, "vistrel-convert: " + In("text.jpg") +
                             ": not a picture this program reads, or damaged\n");
}

TEST_F(CliProgramTest, PathsFromStandardInputWithSpacesAndUtf8) {
    const std::vector<std::string> names = {"two words.jpg", "Zürich été 写真.jpg", " lead.jpg"};
    std::string input;
    for (const std::string& name : names) {
        ASSERT_TRUE(MakePicture(In(name), 50, 40, 24));
        // One path to a line, without quotes or escapes, so a space inside a path is an ordinary
        // character.
        input += In(name) + "\n";
    }
    // The "-" stands where a path would and makes the program take its paths from standard input,
    // which is the second argument of Run().
    const ProgramResult result = Run({"--output-dir", m_tmp / "out", "-"}, input);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    EXPECT_EQ(FolderNames(m_tmp / "out"),
              (std::vector<std::string>{" lead_small.jpg", "Zürich été 写真_small.jpg",
                                        "two words_small.jpg"}));
}

TEST_F(CliProgramTest, DryRunPrintsThePlanAndWritesNothing) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    ASSERT_TRUE(MakePicture(In("b.jpg"), 80, 60, 24));
    const std::vector<std::string> before = FolderNames(m_tmp / "in");
    // a.jpg is given by its folder and again by name, and the plan below must list it once.
    const ProgramResult result = Run({"--dry-run", In(""), In("a.jpg")});
    EXPECT_EQ(result.nStatus, 0);
    // The whole output is compared, so a summary or a second line for a.jpg on standard output
    // would fail. The lines follow the order of the names.
    EXPECT_EQ(result.out, In("a.jpg") + " -> " + In("a_small.jpg") + "\n" + In("b.jpg") + " -> " +
                              In("b_small.jpg") + "\n");
    EXPECT_EQ(FolderNames(m_tmp / "in"), before);
}

TEST_F(CliProgramTest, ReadsTheWindowsSettingsFileAndNeverWritesOne) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    const std::string beside = m_tmp / "prog/vistrel.ini";
    // A size used nowhere else in these tests and of another shape than the 80 x 60 source, so a
    // copy of 33 x 22 can have come from this file alone.
    const std::string text = "[Options]\nWidth=33\nHeight=22\nAppendText=_w\n";
    WriteText(beside, text);
    // StartProgram() is called directly because Run() brings settings of its own, as the tests
    // that rewrite m_settings show. Without a --settings option the program has to find the file
    // beside itself.
    const ProgramRun run = StartProgram(m_program, {In("a.jpg")}, {}, m_tmp / "run");
    const ProgramResult result = WaitForProgram(run);
    EXPECT_EQ(result.nStatus, 0) << result.err;
    EXPECT_EQ(PictureSize(In("a_w.jpg")), (std::pair<int32_t, int32_t>{33, 22}));
    // The file must come back unchanged, byte for byte, after being read.
    EXPECT_EQ(ReadText(beside), text);
    // The second half needs the file gone: the program must then work from its defaults and must
    // not create the file in passing.
    fs::remove(beside);
    EXPECT_EQ(WaitForProgram(StartProgram(m_program, {In("a.jpg")}, {}, m_tmp / "run")).nStatus, 0);
    EXPECT_FALSE(Exists(beside));
}

TEST_F(CliProgramTest, SigintAndSigtermStopAfterThePicturesInProgressAndLeaveThemWhole) {
    // Enough large pictures that, with two workers, many are still waiting when the signal
    // arrives. With few or small ones the run could finish first and end with status 0.
    constexpr int kPictures = 40;
    for (int n = 0; n < kPictures; ++n) {
        // Counting from 100 keeps the numbers at three digits, so the order of the names is also
        // the order of the numbers.
        ASSERT_TRUE(MakeNoisePicture(In("p" + std::to_string(100 + n) + ".jpg"), 1600, 1200));
    }
    // A shell reports a process ended by a signal as 128 plus the signal's number, and the program
    // returns the same values itself: 128 + 2 = 130 for SIGINT and 128 + 15 = 143 for SIGTERM.
    for (const auto& [nSignal, nStatus] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        SCOPED_TRACE(nStatus);
        // Folders of each run's own, so that nothing of the first run is read as the second's.
        const std::string out = m_tmp / ("out" + std::to_string(nSignal));
        const std::string runFolder = m_tmp / ("run" + std::to_string(nSignal));
        fs::create_directory(out);
        fs::create_directory(runFolder);
        // SIGTERM's run writes JSON: its summary object counts the pictures not started too.
        const bool bJson = nSignal == SIGTERM;
        std::vector<std::string> args = {"--settings",   m_settings, "--jobs", "2",
                                         "--output-dir", out,        In("")};
        if (bJson) args.insert(args.begin(), "--json");
        // Started without waiting, as the signal has to reach the program while it works. Its
        // standard output goes to a file that can be read meanwhile.
        const ProgramRun run = StartProgram(m_program, args, {}, runFolder);
        // Stopped once the first picture is written.
        const std::string firstResult = bJson ? "\"result\":\"converted\"" : " -> ";
        // A limit on the waiting: if the program never reports a picture, the loop ends after 60
        // seconds and the checks below fail, where the test would otherwise hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (ReadText(run.outPath).find(firstResult) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Sent before WaitForProgram(), while run.pid still stands for the program that was
        // started.
        kill(run.pid, nSignal);
        const ProgramResult result = WaitForProgram(run);
        EXPECT_EQ(result.nStatus, nStatus) << result.err;
        const std::vector<std::string> written = FolderNames(out);
        EXPECT_GE(written.size(), 1u);
        // Fewer copies than sources shows that the signal cut the run short.
        EXPECT_LT(written.size(), static_cast<size_t>(kPictures));
        for (const std::string& name : written) {
            // "_small.jpg" has 10 characters, so it must begin 10 before the end. A half-written
            // file left under some working name would be caught here.
            EXPECT_EQ(name.rfind("_small.jpg"), name.size() - 10) << "not an output: " << name;
            EXPECT_EQ(PictureSize(out + "/" + name), (std::pair<int32_t, int32_t>{64, 48})) << name;
        }
        // The two counts must add up to the 40 sources: with 3 copies in the folder the summary
        // has to say 3 converted and 37 not started. A picture that was in progress counts as
        // converted, not as failed.
        EXPECT_NE(
            result.err.find(std::to_string(written.size()) + " converted, 0 renamed, 0 failed, " +
                            std::to_string(kPictures - written.size()) + " not started\n"),
            std::string::npos)
            << result.err;
        if (bJson) {
            // The two closing braces and the line break pin the place as well: the count is the
            // last member of an inner object, and that object ends its line.
            EXPECT_NE(result.out.find(
                          "\"not_started\":" + std::to_string(kPictures - written.size()) + "}}\n"),
                      std::string::npos)
                << result.out;
        }
    }
}

TEST_F(CliProgramTest, WithoutTheLibraryItFailsWithStatusOne) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    // Taken from the program's own folder. The program still has to start and report the loss
    // itself, so the library must be loaded while it runs and not be needed for its start.
    fs::remove(m_tmp / "prog/libpixmill.so");
    const ProgramResult result = Run({In("a.jpg")});
    EXPECT_EQ(result.nStatus, 1);
    // The whole of standard error: a single message, without a summary or a failure for each
    // picture.
    EXPECT_EQ(result.err, "vistrel-convert: the image library libpixmill.so cannot be loaded\n");
    EXPECT_FALSE(Exists(In("a_small.jpg")));
}

// The sources of a dry run's plan lines, in order.
std::vector<std::string> PlannedSources(const std::string& out) {
    std::vector<std::string> sources;
    size_t nStart = 0;
    // The step of the loop uses the nStart set at the end of the body. Text after the last line
    // break is left out, so the output has to end with one, as plan lines do.
    for (size_t nEnd = out.find('\n'); nEnd != std::string::npos; nEnd = out.find('\n', nStart)) {
        const std::string line = out.substr(nStart, nEnd - nStart);
        // A line without " -> " is kept whole, because find() then returns npos and substr() takes
        // everything. A stray line thus shows up in the comparison and is not lost.
        sources.push_back(line.substr(0, line.find(" -> ")));
        nStart = nEnd + 1;
    }
    return sources;
}

// A folder gives every picture the library reads by its extension, in any letter case and in
// name order; subfolders with --recursive, -r or the settings' AddSubfolders, a link back up the
// tree entered once; a folder without pictures is a failure named on standard error.
TEST_F(CliProgramTest, AFolderGivesEveryPictureAndAnEmptyOneIsAFailure) {
    fs::create_directories(m_tmp / "in/phone/sub");
    // One real picture under every name: pictures are read by what they hold.
    ASSERT_TRUE(MakePicture(In("model.jpg"), 16, 12, 24));
    for (const char* pszName : {"g.Jpg", "A.HEIC", "b.jpeg", "C.JPEG", "d.png", "e.WebP", "f.avif",
                                "notes.txt", "sub/h.heif"}) {
        // The same JPEG bytes under each name: the choice goes by the extension, so notes.txt must
        // be missing from the plan although it holds a real picture.
        fs::copy_file(In("model.jpg"), In("phone/" + std::string(pszName)));
    }
    // Points from inside the subfolder back to its parent. Followed without care, it would list
    // the pictures again under sub/loop, or never come to an end.
    fs::create_directory_symlink(In("phone"), In("phone/sub/loop"));
    fs::create_directory(m_tmp / "in/empty");
    std::vector<std::string> top;
    // In byte order: capitals first.
    for (const char* pszName : {"A.HEIC", "C.JPEG", "b.jpeg", "d.png", "e.WebP", "f.avif", "g.Jpg"})
        top.push_back(In("phone/" + std::string(pszName)));
    std::vector<std::string> all = top;
    all.push_back(In("phone/sub/h.heif"));

    // These are dry runs, which also keeps the folder unchanged: copies written beside the sources
    // would appear as new pictures in the next run.
    const ProgramResult plain = Run({"--dry-run", In("phone")});
    EXPECT_EQ(plain.nStatus, 0) << plain.err;
    EXPECT_EQ(PlannedSources(plain.out), top);
    for (const char* pszFlag : {"-r", "--recursive"}) {
        const ProgramResult deep = Run({"--dry-run", pszFlag, In("phone")});
        EXPECT_EQ(deep.nStatus, 0) << pszFlag;
        EXPECT_EQ(PlannedSources(deep.out), all) << pszFlag;
    }
    // Replaces the settings that Run() uses, so the subfolders are entered without a flag. The
    // size is written again because the last check of this test expects 64 x 48.
    WriteText(m_settings, "[Options]\nWidth=64\nHeight=48\nAddSubfolders=1\n");
    EXPECT_EQ(PlannedSources(Run({"--dry-run", In("phone")}).out), all);

    const std::string noPictures =
        "vistrel-convert: No pictures found in \"" + In("empty") + "\".\n";
    // Nothing was planned, so standard output stays empty, and the reason stands alone on standard
    // error.
    const ProgramResult empty = Run({"--dry-run", In("empty")});
    EXPECT_EQ(empty.nStatus, 1);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, noPictures);
    ASSERT_TRUE(MakePicture(In("real.jpg"), 80, 60, 24));
    // An empty folder fails the run but does not stop it: the picture named after it is still
    // converted, and --quiet does not hide the message.
    const ProgramResult run = Run({"--quiet", In("empty"), In("real.jpg")});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.err, noPictures);
    EXPECT_EQ(PictureSize(In("real_small.jpg")), (std::pair<int32_t, int32_t>{64, 48}));
}

// Without a settings file beside the program, a first start's defaults: a portrait photo fitted
// inside 640 x 480 with smooth resizing, a small picture left at its size.
TEST_F(CliProgramTest, WithoutASettingsFileCopiesKeepTheirProportions) {
    ASSERT_TRUE(MakeNoisePicture(In("portrait.jpg"), 600, 800));
    ASSERT_TRUE(MakePicture(In("small.jpg"), 200, 100, 24));
    // Run() would bring its own settings, so the program is started directly and, with no file
    // beside it, has nothing but its defaults.
    const ProgramResult result = WaitForProgram(StartProgram(
        m_program, {"--output-dir", m_tmp / "out", In("portrait.jpg"), In("small.jpg")}, {},
        m_tmp / "run"));
    ASSERT_EQ(result.nStatus, 0) << result.err;
    EXPECT_FALSE(Exists(m_tmp / "prog/vistrel.ini"));  // the program never writes one
    // The height decides: 480/800 = 0.6 against 640/600, so 600 x 800 becomes 360 x 480. The small
    // picture could have grown to 640 x 320 but keeps its 200 x 100.
    EXPECT_EQ(PictureSize(Out("portrait_small.jpg")), (std::pair<int32_t, int32_t>{360, 480}));
    EXPECT_EQ(PictureSize(Out("small_small.jpg")), (std::pair<int32_t, int32_t>{200, 100}));

    // The defaults written out again on the test's side. If one of them changes in the program, it
    // has to change here too, or the comparison below fails.
    ConvertSettings settings{};
    settings.Width = 640;
    settings.Height = 480;
    settings.Quality = 80;
    settings.SizeMode = static_cast<int32_t>(BatchSizeMode::Fit);
    settings.NoEnlarge = true;
    settings.KeepExif = true;
    settings.Background = kDefaultBackground;
    // The size does not tell how the picture was reduced, so two copies are made, one smooth and
    // one not. The program's copy must equal the first and differ from the second; the noise in
    // the source makes the two differ.
    for (const bool bSmooth : {true, false}) {
        settings.Smooth = bSmooth;
        const std::string expected = In(bSmooth ? "smooth.jpg" : "nearest.jpg");
        ASSERT_EQ(ConvertToOutput(In("portrait.jpg").c_str(), expected.c_str(), settings),
                  ConvertFailure::None);
        EXPECT_EQ(ReadText(Out("portrait_small.jpg")) == ReadText(expected), bSmooth);
    }
}

// Copies in an output folder may keep their sources' names; beside their sources they may not.
TEST_F(CliProgramTest, AnEmptyAppendTextNeedsAnOutputFolder) {
    ASSERT_TRUE(MakePicture(In("a.jpg"), 80, 60, 24));
    // The copy is called a.jpg like its source, which is possible because it lies in another
    // folder.
    const ProgramResult into = Run({"--append", "", "--output-dir", m_tmp / "out", In("a.jpg")});
    EXPECT_EQ(into.nStatus, 0) << into.err;
    EXPECT_EQ(FolderNames(m_tmp / "out"), std::vector<std::string>{"a.jpg"});
    // Here the copy would have the very path of its source, so the command is refused as a usage
    // error.
    const ProgramResult beside = Run({"--append", "", In("a.jpg")});
    EXPECT_EQ(beside.nStatus, 2);
    EXPECT_NE(beside.err.find("Invalid appended text for the new picture name."),
              std::string::npos);
}

}  // namespace

namespace {

// What one run left: the copies' names in the run's folders and the main copy's size and bytes.
struct RunOutcome {
    int nStatus = -1;
    std::vector<std::string> inNames;
    std::vector<std::string> outNames;
    std::pair<int32_t, int32_t> size;
    std::string bytes;
    int nMeanGreen = 0;
};

// One option to be tried by two runs that differ in nothing else. Since settingsLine goes into
// both, an option that turns something off has something to turn off: --enlarge would change
// nothing unless NoEnlarge=1 stood in the settings. The expect function gets both outcomes for the
// check special to the option.
struct OptionCase {
    const char* pszOption;
    std::vector<std::string> args;  // the one option, with its value
    std::string settingsLine;       // what the option turns back, when it turns something off
    std::string copy;               // the copy it should write, under in/ or out/
    std::function<void(const RunOutcome& alone, const RunOutcome& with)> expect;
};

}  // namespace

// The mean green of a picture file's pixels; 0 when unreadable.
int MeanGreen(const std::string& path) {
    const std::vector<Colour> pixels = PixelsOf(path);
    int64_t nSum = 0;
    for (const Colour& pixel : pixels) nSum += pixel.nGreen;
    // The empty case is taken first, as the division would otherwise be by zero. The sum is held
    // in 64 bits so that a large picture cannot overflow it.
    return pixels.empty() ? 0 : static_cast<int>(nSum / static_cast<int64_t>(pixels.size()));
}

// Every option, given alone, changes what the run writes against the same run without it: an
// option parsed but never applied fails here. A 40 x 20 picture of fine stripes, red ones
// opaque and the rest transparent, asked at 64 x 48.
TEST_F(CliProgramTest, EachOptionAloneChangesWhatTheRunWrites) {
    // Builds everything anew and runs once. The copy to look at is named by the caller, because
    // some options change its name, its folder or its extension.
    const auto run = [this](const std::vector<std::string>& options, const std::string& line,
                            const std::string& copy) {
        // Both folders are emptied first. A copy left by the run before would be taken as a source
        // or mistaken for this run's result, and the pair would no longer start alike.
        fs::remove_all(m_tmp / "in");
        fs::remove_all(m_tmp / "out");
        fs::create_directories(m_tmp / "in/sub");
        fs::create_directory(m_tmp / "out");
        // Fine detail, which smooth and nearest resizing reduce differently.
        const auto stripes = [](int32_t x, int32_t y) { return (x + y) % 3 == 0 ? kRed : kBlue; };
        // One pixel in three is opaque red; the other two are blue with an alpha of 0, so the
        // background colour decides what a JPEG shows there.
        WriteBgraBmp(In("a.bmp"), 40, 20, [](int32_t x, int32_t y) {
            return (x + y) % 3 == 0 ? Bgra{0, 0, 255, 255} : Bgra{255, 0, 0, 0};
        });
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which does not
        // compile in a lambda that returns an outcome.
        EXPECT_TRUE(MakePictureOf(In("sub/b.jpg"), 40, 20, stripes));
        // The extra line comes last and so falls under [Options]; when it is empty it leaves just
        // a blank line.
        WriteText(m_settings,
                  "[Options]\nWidth=64\nHeight=48\nQuality=80\nAppendText=_small\n" + line + "\n");
        std::vector<std::string> args = options;
        args.push_back(In(""));
        RunOutcome outcome;
        outcome.nStatus = Run(args).nStatus;
        outcome.inNames = FolderNames(m_tmp / "in");
        outcome.outNames = FolderNames(m_tmp / "out");
        const std::string path = m_tmp / copy;
        outcome.size = PictureSize(path);
        outcome.bytes = ReadText(path);
        outcome.nMeanGreen = MeanGreen(path);
        return outcome;
    };
    using Size = std::pair<int32_t, int32_t>;
    // The sizes follow from a 40 x 20 source asked at 64 x 48. Changing the width alone gives 100
    // x 48, which shows the other side untouched. Fitting takes the smaller of 64/40 = 1.6 and
    // 48/20 = 2.4 and gives 64 x 32, while --no-enlarge keeps 40 x 20.
    const OptionCase cases[] = {
        {"--width",
         {"--width", "100"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome&, const RunOutcome& with) { EXPECT_EQ(with.size, Size(100, 48)); }},
        {"--height",
         {"--height", "30"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome&, const RunOutcome& with) { EXPECT_EQ(with.size, Size(64, 30)); }},
        {"--quality",
         {"--quality", "5"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome& alone, const RunOutcome& with) {
             EXPECT_LT(with.bytes.size(), alone.bytes.size());
         }},
        {"--append",
         {"--append", "_web"},
         "",
         "in/a_web.jpg",
         [](const RunOutcome&, const RunOutcome& with) { EXPECT_EQ(with.size, Size(64, 48)); }},
        {"--output-dir",
         {"--output-dir", m_tmp / "out"},
         "",
         "out/a_small.jpg",
         [](const RunOutcome&, const RunOutcome& with) {
             EXPECT_EQ(with.outNames, std::vector<std::string>{"a_small.jpg"});
         }},
        {"--mode",
         {"--mode", "fit"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome&, const RunOutcome& with) { EXPECT_EQ(with.size, Size(64, 32)); }},
        {"--no-enlarge",
         {"--no-enlarge"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome&, const RunOutcome& with) { EXPECT_EQ(with.size, Size(40, 20)); }},
        {"--enlarge",
         {"--enlarge"},
         "NoEnlarge=1",
         "in/a_small.jpg",
         [](const RunOutcome& alone, const RunOutcome& with) {
             // The run without the option is checked too: it shows that the settings line held the
             // picture at its own size, so the growth is due to --enlarge.
             EXPECT_EQ(alone.size, Size(40, 20));
             EXPECT_EQ(with.size, Size(64, 48));
         }},
        {"--format",
         {"--format", "png"},
         "",
         "in/a_small.png",
         [](const RunOutcome&, const RunOutcome& with) {
             EXPECT_EQ(with.bytes.substr(1, 3), "PNG");
         }},
        {"--format avif",
         {"--format", "avif", "--effort", "9"},
         "",
         "in/a_small.avif",
         [](const RunOutcome&, const RunOutcome& with) {
             // An AVIF file begins with the length of its first box in four bytes, then the box
             // type "ftyp" and the brand "avif", hence the eight characters from position 4.
             EXPECT_EQ(with.bytes.substr(4, 8), "ftypavif");
         }},
        {"--format jxl",
         {"--format", "jxl", "--quality", "100"},
         "",
         "in/a_small.jxl",
         [](const RunOutcome&, const RunOutcome& with) {
             // The two bytes that open a bare JPEG XL codestream.
             EXPECT_EQ(with.bytes.substr(0, 2), "\xFF\x0A");
             EXPECT_EQ(with.size, Size(64, 48));
         }},
        {"--background",
         {"--background", "#000000"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome& alone, const RunOutcome& with) {
             EXPECT_EQ(with.size, alone.size);
             // The transparent stripes, white by default, are black.
             EXPECT_GT(alone.nMeanGreen, 100);
             EXPECT_LT(with.nMeanGreen, 40);
         }},
        {"--smooth",
         {"--smooth"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome& alone, const RunOutcome& with) {
             EXPECT_EQ(with.size, alone.size);
             // Both copies have the same size, so the bytes are what tells the two ways of
             // resizing apart.
             EXPECT_NE(with.bytes, alone.bytes);
         }},
        {"--no-smooth",
         {"--no-smooth"},
         "Smooth=1",
         "in/a_small.jpg",
         [](const RunOutcome& alone, const RunOutcome& with) {
             EXPECT_EQ(with.size, alone.size);
             EXPECT_NE(with.bytes, alone.bytes);
         }},
        {"--recursive",
         {"--recursive"},
         "",
         "in/sub/b_small.jpg",
         [](const RunOutcome& alone, const RunOutcome& with) {
             // Without the option the subfolder is not entered, so the copy looked for does not
             // exist and reads as empty.
             EXPECT_TRUE(alone.bytes.empty());
             EXPECT_EQ(with.size, Size(64, 48));
         }},
        {"--dry-run",
         {"--dry-run"},
         "",
         "in/a_small.jpg",
         [](const RunOutcome& alone, const RunOutcome& with) {
             EXPECT_FALSE(alone.bytes.empty());
             EXPECT_TRUE(with.bytes.empty());
         }},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.pszOption);
        const RunOutcome alone = run({}, c.settingsLine, c.copy);
        const RunOutcome with = run(c.args, c.settingsLine, c.copy);
        EXPECT_EQ(alone.nStatus, 0);
        EXPECT_EQ(with.nStatus, 0);
        // One difference is enough, in the names of either folder or in the bytes of the copy.
        // This check is the same for each option and catches one that is accepted but has no
        // effect; the case's own check then says whether the effect is the right one.
        const bool bSame = alone.inNames == with.inNames && alone.outNames == with.outNames &&
                           alone.bytes == with.bytes;
        EXPECT_FALSE(bSame);
        c.expect(alone, with);
    }
}

// The lines of a text.
std::vector<std::string> LinesOf(const std::string& text) {
    // getline() also returns a last line that lacks its line break, and a break at the very end
    // adds no empty line.
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// --jobs, which changes no file, shown by the order the results come in: a large picture listed
// before a small one is reported first by one worker, and after it by two, the small one done
// while the large one is converted.
TEST_F(CliProgramTest, JobsSetsThePicturesConvertedAtOnce) {
    // The second half of the test gives no --jobs and expects more than one worker, which a single
    // hardware thread would not provide.
    if (HardwareThreads() < 2) GTEST_SKIP() << "one hardware thread: the default is one worker";
    // 2400 x 1800 is 4,320,000 pixels against 1,200 in the small picture, 3,600 times as many. The
    // order of the results rests on this gap, so bringing the sizes closer would make the test
    // depend on chance.
    ASSERT_TRUE(MakeNoisePicture(In("large.jpg"), 2400, 1800));
    ASSERT_TRUE(MakePicture(In("small.jpg"), 40, 30, 24));
    const std::vector<std::string> paths = {"--output-dir", m_tmp / "out", In("large.jpg"),
                                            In("small.jpg")};
    const auto firstReported = [this](const std::vector<std::string>& args) {
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.nStatus, 0) << result.err;
        const std::vector<std::string> lines = LinesOf(result.out);
        EXPECT_EQ(lines.size(), 2u) << result.out;
        // front() on an empty list is undefined, so a run without output gives an empty string and
        // fails at the comparison.
        return lines.empty() ? std::string() : lines.front();
    };
    std::vector<std::string> oneAtATime = {"--jobs", "1"};
    oneAtATime.insert(oneAtATime.end(), paths.begin(), paths.end());
    // rfind() with position 0 can match at the start alone, so a result of 0 means that the line
    // begins with this path.
    EXPECT_EQ(firstReported(oneAtATime).rfind(In("large.jpg") + " -> ", 0), 0u);
    EXPECT_EQ(firstReported(paths).rfind(In("small.jpg") + " -> ", 0), 0u);
}

// Each exit status reached by one cause alone: a run that meets exactly that and nothing else.
TEST_F(CliProgramTest, EachExitStatusHasASingleCause) {
    ASSERT_TRUE(MakePicture(In("good.jpg"), 40, 30, 24));
    // Bytes of plain text under a picture's name: the file exists and can be opened, so its
    // contents are the one cause of the failure.
    WriteText(In("damaged.jpg"), std::string(200, 'x'));
    fs::create_directory(m_tmp / "in/empty");
    // Status 1 stands for a run that was understood but could not do all it was asked, and status
    // 2 for a command that is itself wrong. Rows about a bad option still name the good picture,
    // so that a missing path or file cannot be what fails them.
    const struct {
        const char* pszCause;
        std::vector<std::string> args;
        int nStatus;
    } cases[] = {
        {"one good picture", {In("good.jpg")}, 0},
        {"one missing file", {In("missing.jpg")}, 1},
        {"one damaged picture", {In("damaged.jpg")}, 1},
        {"one folder without pictures", {In("empty")}, 1},
        {"one unknown option", {"--sharpen", In("good.jpg")}, 2},
        {"one bad value", {"--width", "5", In("good.jpg")}, 2},
        {"no path", {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCause);
        // The files stay in place between rows. Since each row names its source directly, the copy
        // written by the first one is not picked up by the others.
        EXPECT_EQ(Run(c.args).nStatus, c.nStatus);
    }
}
