/*
 * Exercises loading and saving the settings file, and choosing where that file lives, with real
 * files in temporary folders. Loads fill one global record, AppSettings, and saves write it out,
 * so a test loads first, may change fields, then saves and reads the text back. A save works on
 * the text already in the file, which is why tests compare whole lines and their order as well as
 * values. The later tests resolve the path from the program's folder and from XDG_CONFIG_HOME and
 * HOME; those variables belong to the whole process, so they are set for a test and put back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "TestFiles.h"
#include "settings/AppSettings.h"

namespace {

// The complete text a save writes when there was no file before. It is compared as a whole, so a
// new key, a changed default or a changed order has to be repeated here. OneKeepRatio, Smooth,
// SizeMode and NoEnlarge are 1 here but load as 0 when a file exists without them, so this text
// does not serve as the expected result for an older file.
const char kDefaultFile[] =
    "[Options]\n"
    "Width=640\n"
    "Height=480\n"
    "Quality=80\n"
    "OutputPath=\n"
    "AppendText=_small\n"
    "OneFullPic=1\n"
    "OneSelLeft=0\n"
    "OneSelTop=0\n"
    "OneSelWidth=300\n"
    "OneSelHeight=200\n"
    "OneNewWidth=640\n"
    "OneNewHeight=480\n"
    "OneKeepRatio=1\n"
    "Smooth=1\n"
    "SizeMode=1\n"
    "NoEnlarge=1\n"
    "KeepExif=1\n"
    "KeepLocation=1\n"
    "CopyFileTime=0\n"
    "ColourOutput=0\n"
    "OutputFormat=JPEG\n"
    "AddSubfolders=0\n"
    "LastFolder=\n"
    "Background=#FFFFFF\n"
    "MaxFileKB=0\n"
    "Progressive=0\n"
    "ExistingFiles=0\n"
    "KeepFolderTree=0\n"
    "NameTemplate=\n"
    "EncoderEffort=5\n"
    "Theme=0\n"
    "Language=\n"
    "[Recent]\n"
    "Count=0\n";

// googletest builds a new fixture object for each test, so each starts with its own folder and
// with no settings file in it. Within one test the file stays between calls, and a second load
// sees what the last save wrote.
class SettingsTest : public testing::Test {
protected:
    // Loads the given file content; nullptr loads with no file at all.
    void LoadText(const char* pszText) {
        // With a null text nothing is written and nothing is removed: at the start of a test that
        // means no file, but after SaveText it means reading the saved file back. The round-trip
        // tests depend on this.
        if (pszText) WriteText(m_path, pszText);
        // An int32_t field that the load skipped would read 0x5a5a5a5a, which is 1515870810,
        // instead of keeping a plausible value from an earlier load.
        std::memset(&AppSettings, 0x5a, sizeof AppSettings);  // loading must set every field
        LoadSettingsFile(m_path.c_str());
    }
    // A failed save is reported by EXPECT_TRUE and not by an ASSERT, which can be used only in
    // functions returning void. The text returned is what is on disk after the save, not what the
    // record holds.
    std::string SaveText() {
        EXPECT_TRUE(SaveSettingsFile(m_path.c_str()));
        return ReadText(m_path);
    }

    // Must stay declared before m_path: members are initialised in the order of their declaration,
    // and m_path is built from this folder.
    TempFolder m_folder;
    std::string m_path = m_folder / "vistrel.ini";
};

// A first start keeps photos whole: fit inside, smooth, no enlarging, the ratio kept.
TEST_F(SettingsTest, NoFileGivesTheDefaultsAndASaveWritesEveryKeyInOrder) {
    LoadText(nullptr);
    const AppSettingsRecord& s = AppSettings;
    EXPECT_EQ(s.Width, 640);
    EXPECT_EQ(s.Height, 480);
    EXPECT_STREQ(s.AppendText, "_small");
    EXPECT_STREQ(s.OutputPath, "");
    EXPECT_EQ(s.Quality, 80);
    EXPECT_TRUE(s.OneFullPic);
    EXPECT_EQ(s.OneSelLeft, 0);
    EXPECT_EQ(s.OneSelTop, 0);
    EXPECT_EQ(s.OneSelWidth, 300);
    EXPECT_EQ(s.OneSelHeight, 200);
    EXPECT_EQ(s.OneNewWidth, 640);
    EXPECT_EQ(s.OneNewHeight, 480);
    EXPECT_TRUE(s.OneKeepRatio);
    EXPECT_TRUE(s.Smooth);
    EXPECT_EQ(s.SizeMode, 1);
    EXPECT_TRUE(s.NoEnlarge);
    EXPECT_TRUE(s.KeepExif);
    EXPECT_EQ(s.OutputFormat, SaveFormat::Jpeg);
    EXPECT_FALSE(s.AddSubfolders);
    EXPECT_STREQ(s.LastFolder, "");
    EXPECT_EQ(s.RecentCount, 0);
    EXPECT_STREQ(s.RecentFiles[0], "");
    // This comparison also covers the fields not looked at one by one above, such as KeepLocation,
    // Background and EncoderEffort: a wrong default shows up as a wrong line.
    EXPECT_EQ(SaveText(), kDefaultFile);
    LoadSettingsFile(nullptr);  // no file named at all: the same
    EXPECT_TRUE(AppSettings.Smooth);
    EXPECT_EQ(AppSettings.SizeMode, 1);
}

// An earlier program's file lacks the newer keys: its sizes were chosen for exact, nearest,
// enlarging resizing without a kept ratio, so a missing key keeps that; a file with the keys
// keeps its values; the rest of the keys are read as always.
TEST_F(SettingsTest, AFileKeepsItsValuesAndItsMissingKeysLoadTheEarlierDefaults) {
    // What matters is that a file exists but lacks the newer keys. Smooth, for example, loads as
    // false here, though it is true in the test above where there is no file.
    LoadText("[Options]\nWidth=800\nHeight=600\nAppendText=_web\n");
    EXPECT_EQ(AppSettings.Width, 800);
    EXPECT_STREQ(AppSettings.AppendText, "_web");
    EXPECT_FALSE(AppSettings.OneKeepRatio);
    EXPECT_FALSE(AppSettings.Smooth);
    EXPECT_EQ(AppSettings.SizeMode, 0);
    EXPECT_FALSE(AppSettings.NoEnlarge);
    EXPECT_FALSE(AppSettings.AddSubfolders);
    EXPECT_STREQ(AppSettings.LastFolder, "");
    const std::string saved = SaveText();
    for (const char* pszLine : {"\nSmooth=0\n", "\nSizeMode=0\n", "\nNoEnlarge=0\n",
                                "\nOneKeepRatio=0\n", "\nAddSubfolders=0\n", "\nLastFolder=\n"}) {
        // The newline on each side makes this match a whole line. Without the leading one, a
        // search for Width= would also be satisfied by OneSelWidth= or OneNewWidth=.
        EXPECT_NE(saved.find(pszLine), std::string::npos) << pszLine;
    }

    LoadText(
        "[Options]\nSmooth=1\nSizeMode=2\nNoEnlarge=1\nOneKeepRatio=1\nAddSubfolders=1\n"
        "LastFolder=/home/me/Phone photos\n");
    EXPECT_TRUE(AppSettings.Smooth);
    EXPECT_EQ(AppSettings.SizeMode, 2);
    EXPECT_TRUE(AppSettings.NoEnlarge);
    EXPECT_TRUE(AppSettings.OneKeepRatio);
    EXPECT_TRUE(AppSettings.AddSubfolders);
    EXPECT_STREQ(AppSettings.LastFolder, "/home/me/Phone photos");
    AppSettings.AddSubfolders = false;
    std::strcpy(AppSettings.LastFolder, "/media/card");
    SaveText();
    // Reads the file that SaveText just wrote. The record is overwritten with filler before that,
    // so "/media/card" can have come only from the file.
    LoadText(nullptr);
    EXPECT_FALSE(AppSettings.AddSubfolders);
    EXPECT_STREQ(AppSettings.LastFolder, "/media/card");
    EXPECT_TRUE(AppSettings.Smooth);
}

// The file-size limit and progressive JPEG are off unless a file says otherwise, whether or not
// it was written by a program that knew them; a negative limit is none.
TEST_F(SettingsTest, FileSizeLimitAndProgressiveLoadOffUnlessSet) {
    // The load itself turns a negative limit into 0, and the next save writes that: a file with
    // MaxFileKB=-3 holds MaxFileKB=0 afterwards, so the bad value does not come back at the next
    // start.
    const struct {
        const char* pszLines;
        int32_t nMaxFileKB;
        bool bProgressive;
    } cases[] = {{"", 0, false},
                 {"MaxFileKB=500\nProgressive=1\n", 500, true},
                 {"MaxFileKB=-3\nProgressive=0\n", 0, false},
                 {"MaxFileKB=2048\n", 2048, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLines);
        LoadText((std::string("[Options]\nWidth=800\n") + c.pszLines).c_str());
        EXPECT_EQ(AppSettings.MaxFileKB, c.nMaxFileKB);
        EXPECT_EQ(AppSettings.Progressive, c.bProgressive);
        const std::string saved = SaveText();
        EXPECT_NE(saved.find("\nMaxFileKB=" + std::to_string(c.nMaxFileKB) + "\n"),
                  std::string::npos);
        EXPECT_NE(saved.find(std::string("\nProgressive=") + (c.bProgressive ? "1" : "0") + "\n"),
                  std::string::npos);
    }
}

// The encoders' effort is 5 unless a file says otherwise, held to 0 ... 9.
TEST_F(SettingsTest, EncoderEffortLoadsWithinItsRange) {
    // A number outside the range goes to the nearer end, 12 to 9 and -3 to 0, and not to the
    // default of 5, which is for a missing key. The choice settings below work the other way: an
    // unknown number gives their first choice.
    const struct {
        const char* pszLines;
        int32_t nEffort;
    } cases[] = {{"", 5},
                 {"EncoderEffort=0\n", 0},
                 {"EncoderEffort=9\n", 9},
                 {"EncoderEffort=12\n", 9},
                 {"EncoderEffort=-3\n", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLines);
        LoadText((std::string("[Options]\nWidth=800\n") + c.pszLines).c_str());
        EXPECT_EQ(AppSettings.EncoderEffort, c.nEffort);
        EXPECT_NE(SaveText().find("\nEncoderEffort=" + std::to_string(c.nEffort) + "\n"),
                  std::string::npos);
    }
}

// The windows follow the desktop unless a file says light (1) or dark (2); a value this program
// does not know follows the desktop too.
TEST_F(SettingsTest, ThemeLoadsAKnownChoiceElseFollowsTheDesktop) {
    // Values are not held to the nearer end here: 3 gives 0, where limiting it to 0 ... 2 would
    // have given the dark theme. The word "dark" is no number and gives 0 as well.
    const struct {
        const char* pszLines;
        int32_t nTheme;
    } cases[] = {{"", 0},          {"Theme=0\n", 0},  {"Theme=1\n", 1},   {"Theme=2\n", 2},
                 {"Theme=3\n", 0}, {"Theme=-1\n", 0}, {"Theme=dark\n", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLines);
        LoadText((std::string("[Options]\nWidth=800\n") + c.pszLines).c_str());
        EXPECT_EQ(AppSettings.Theme, c.nTheme);
        EXPECT_NE(SaveText().find("\nTheme=" + std::to_string(c.nTheme) + "\n"), std::string::npos);
    }
}

// The window's language is kept as the file says it, "" (the system's) unless it says one; the
// choice among the translations is LanguageChoice's.
TEST_F(SettingsTest, LanguageIsKeptAsWritten) {
    const struct {
        const char* pszLines;
        const char* pszLanguage;
    } cases[] = {
        {"", ""}, {"Language=pt_BR\n", "pt_BR"}, {"Language=en\n", "en"}, {"Language=\n", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLines);
        LoadText((std::string("[Options]\nWidth=800\n") + c.pszLines).c_str());
        EXPECT_STREQ(AppSettings.Language, c.pszLanguage);
        EXPECT_NE(SaveText().find("\nLanguage=" + std::string(c.pszLanguage) + "\n"),
                  std::string::npos);
    }
}

// The changed fields go out through a save and come back through a second load. Quality is -5 on
// purpose: neither the save nor the load limits it, unlike EncoderEffort, so a negative quality
// can reach the code that reads this field.
TEST_F(SettingsTest, ValuesReadBackAfterASave) {
    LoadText(nullptr);
    AppSettings.OneNewWidth = 800;
    AppSettings.OneNewHeight = 600;
    AppSettings.Quality = -5;
    std::strcpy(AppSettings.OutputPath, "/home/me/small pictures");
    AppSettings.SizeMode = 2;
    AppSettings.NoEnlarge = true;
    SaveText();
    LoadText(nullptr);
    EXPECT_EQ(AppSettings.SizeMode, 2);
    EXPECT_TRUE(AppSettings.NoEnlarge);
    EXPECT_EQ(AppSettings.OneNewWidth, 800);
    EXPECT_EQ(AppSettings.OneNewHeight, 600);
    EXPECT_EQ(AppSettings.Quality, -5);
    EXPECT_STREQ(AppSettings.OutputPath, "/home/me/small pictures");
}

// One line of the file for a yes-or-no key, with what it loads as and what a save then writes.
// pszName becomes part of the test's name, so it has to be unique in the suite and made of letters
// and digits, as googletest requires.
struct BoolKeyCase {
    const char* pszName;
    const char* pszKey;
    const char* pszValue;  // null: the key is missing
    bool bLoaded;
    const char* pszWritten;
};

// Adds the parameter through WithParamInterface because SettingsTest is already a testing::Test;
// TestWithParam would bring in that base a second time.
class BoolKeyTest : public SettingsTest, public testing::WithParamInterface<BoolKeyCase> {};

TEST_P(BoolKeyTest, AnyNonZeroValueIsTrueAndIsWrittenAsOne) {
    const BoolKeyCase& c = GetParam();
    // For a missing key the line is left out altogether, so the file is just the section's
    // heading. That differs from an empty value, which is written as "OneFullPic=" and loads as
    // false.
    const std::string line = c.pszValue ? std::string(c.pszKey) + "=" + c.pszValue + "\n" : "";
    LoadText(("[Options]\n" + line).c_str());
    const std::string key = c.pszKey;
    // Finds the field that belongs to the key. The last branch takes each key not named before it,
    // so a case for another key also needs a branch here, or it would be compared with OneFullPic.
    const bool bLoaded = key == "Smooth"         ? AppSettings.Smooth
                         : key == "KeepExif"     ? AppSettings.KeepExif
                         : key == "KeepLocation" ? AppSettings.KeepLocation
                         : key == "OneKeepRatio" ? AppSettings.OneKeepRatio
                         : key == "NoEnlarge"    ? AppSettings.NoEnlarge
                                                 : AppSettings.OneFullPic;
    EXPECT_EQ(bLoaded, c.bLoaded);
    // The save writes 1 for true whatever number the file had: OneFullPic=7 loads as true and
    // becomes OneFullPic=1.
    EXPECT_NE(SaveText().find("\n" + std::string(c.pszKey) + "=" + c.pszWritten + "\n"),
              std::string::npos);
}

// What a missing key gives differs from key to key: true for OneFullPic, KeepExif and
// KeepLocation, false for Smooth, OneKeepRatio and NoEnlarge. A value that is no number, such as
// "no", reads as 0 and so as false.
INSTANTIATE_TEST_SUITE_P(
    Values, BoolKeyTest,
    testing::Values(BoolKeyCase{"FullPic0", "OneFullPic", "0", false, "0"},
                    BoolKeyCase{"FullPic1", "OneFullPic", "1", true, "1"},
                    BoolKeyCase{"FullPic7", "OneFullPic", "7", true, "1"},
                    BoolKeyCase{"FullPicEmpty", "OneFullPic", "", false, "0"},
                    BoolKeyCase{"FullPicMissing", "OneFullPic", nullptr, true, "1"},
                    BoolKeyCase{"Smooth0", "Smooth", "0", false, "0"},
                    BoolKeyCase{"Smooth1", "Smooth", "1", true, "1"},
                    BoolKeyCase{"Smooth7", "Smooth", "7", true, "1"},
                    BoolKeyCase{"SmoothMissing", "Smooth", nullptr, false, "0"},
                    BoolKeyCase{"KeepRatio0", "OneKeepRatio", "0", false, "0"},
                    BoolKeyCase{"KeepRatio1", "OneKeepRatio", "1", true, "1"},
                    BoolKeyCase{"KeepRatio3", "OneKeepRatio", "3", true, "1"},
                    BoolKeyCase{"KeepRatioNo", "OneKeepRatio", "no", false, "0"},
                    BoolKeyCase{"KeepRatioMissing", "OneKeepRatio", nullptr, false, "0"},
                    BoolKeyCase{"NoEnlarge1", "NoEnlarge", "1", true, "1"},
                    BoolKeyCase{"NoEnlarge5", "NoEnlarge", "5", true, "1"},
                    BoolKeyCase{"NoEnlarge0", "NoEnlarge", "0", false, "0"},
                    BoolKeyCase{"NoEnlargeMissing", "NoEnlarge", nullptr, false, "0"},
                    BoolKeyCase{"KeepExif0", "KeepExif", "0", false, "0"},
                    BoolKeyCase{"KeepExif1", "KeepExif", "1", true, "1"},
                    BoolKeyCase{"KeepExif3", "KeepExif", "3", true, "1"},
                    // A file of an older program has none: copies keep the camera information.
                    BoolKeyCase{"KeepExifMissing", "KeepExif", nullptr, true, "1"},
                    BoolKeyCase{"KeepLocation0", "KeepLocation", "0", false, "0"},
                    BoolKeyCase{"KeepLocation2", "KeepLocation", "2", true, "1"},
                    // Older files have none: copies keep the location, as they always did.
                    BoolKeyCase{"KeepLocationMissing", "KeepLocation", nullptr, true, "1"}),
    [](const testing::TestParamInfo<BoolKeyCase>& info) { return info.param.pszName; });

// The choices this program knows are read as they are; any other value, and a missing key (an
// older program's file), give the first: copies written now, colours kept.
TEST_F(SettingsTest, CopyChoicesReadOnlyKnownValues) {
    // Both keys know 0, 1 and 2 and are run through the same cases. 3 gives 0, not 2, and "x"
    // gives 0 too. The save then writes the loaded number, so an unknown value is replaced in the
    // file.
    const struct {
        const char* pszValue;  // null: the key is missing
        int32_t nLoaded;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"-1", 0}, {"x", 0}, {nullptr, 0}};
    for (const char* pszKey : {"CopyFileTime", "ColourOutput"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(pszKey) + "=" + (c.pszValue ? c.pszValue : "(missing)"));
            const std::string key = pszKey;
            LoadText(("[Options]\n" + (c.pszValue ? key + "=" + c.pszValue + "\n" : "")).c_str());
            EXPECT_EQ(key == "CopyFileTime" ? AppSettings.CopyFileTime : AppSettings.ColourOutput,
                      c.nLoaded);
            EXPECT_NE(SaveText().find("\n" + key + "=" + std::to_string(c.nLoaded) + "\n"),
                      std::string::npos);
        }
    }
}

// The format is kept by its name, which an older program carries along untouched; a name this
// program does not know, and a missing key, give JPEG.
TEST_F(SettingsTest, TheOutputFormatIsReadAndWrittenByItsName) {
    // A save writes the name as the format table spells it, so "jxl" becomes JXL. The blanks
    // around " png " are removed before the name is looked up, since FindSaveFormat finds no name
    // with a blank after it. "2" is not taken as a position in the format list, and the long run
    // of PNGs must not match by its beginning.
    const struct {
        const char* pszValue;  // null: the key is missing
        SaveFormat loaded;
        const char* pszWritten;
    } cases[] = {
        {"JPEG", SaveFormat::Jpeg, "JPEG"},
        {"PNG", SaveFormat::Png, "PNG"},
        {"WebP", SaveFormat::Webp, "WebP"},
        {"TIFF", SaveFormat::Tiff, "TIFF"},
        {"BMP", SaveFormat::Bmp, "BMP"},
        {"GIF", SaveFormat::Gif, "GIF"},
        {"TGA", SaveFormat::Tga, "TGA"},
        {"AVIF", SaveFormat::Avif, "AVIF"},
        {"jxl", SaveFormat::Jxl, "JXL"},
        {"webp", SaveFormat::Webp, "WebP"},
        {" png ", SaveFormat::Png, "PNG"},
        {"JPEG2000", SaveFormat::Jpeg, "JPEG"},
        {"2", SaveFormat::Jpeg, "JPEG"},
        {"", SaveFormat::Jpeg, "JPEG"},
        {"PNGPNGPNGPNGPNGPNGPNGPNGPNGPNGPNGPNG", SaveFormat::Jpeg, "JPEG"},
        {nullptr, SaveFormat::Jpeg, "JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue ? c.pszValue : "(missing)");
        const std::string line = c.pszValue ? std::string("OutputFormat=") + c.pszValue + "\n" : "";
        LoadText(("[Options]\nWidth=100\n" + line).c_str());
        EXPECT_EQ(AppSettings.OutputFormat, c.loaded);
        EXPECT_NE(SaveText().find("\nOutputFormat=" + std::string(c.pszWritten) + "\n"),
                  std::string::npos);
    }
}

// The background under copies without alpha: "#RRGGBB" in either case; anything else, and a
// missing key, white. It is written back in capitals.
TEST_F(SettingsTest, TheBackgroundIsReadWithoutRegardToCaseAndWrittenAsRrggbb) {
    // The number is 0xRRGGBB: "#FF8000" has red FF, green 80 and blue 00. The "#" and exactly six
    // hexadecimal digits are needed, so five digits, seven digits and a missing "#" all give
    // white. "#000000" has to load as real black, so a result of 0 cannot stand for a failed
    // reading.
    const struct {
        const char* pszValue;  // null: the key is missing
        uint32_t nLoaded;
        const char* pszWritten;
    } cases[] = {
        {"#FF8000", 0xFF8000, "#FF8000"},  {"#ff8000", 0xFF8000, "#FF8000"},
        {"#000000", 0x000000, "#000000"},  {"#0a0B0c", 0x0A0B0C, "#0A0B0C"},
        {"FF8000", 0xFFFFFF, "#FFFFFF"},   {"#FF800", 0xFFFFFF, "#FFFFFF"},
        {"#FF80000", 0xFFFFFF, "#FFFFFF"}, {"#GG0000", 0xFFFFFF, "#FFFFFF"},
        {"red", 0xFFFFFF, "#FFFFFF"},      {"", 0xFFFFFF, "#FFFFFF"},
        {nullptr, 0xFFFFFF, "#FFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue ? c.pszValue : "(missing)");
        const std::string line = c.pszValue ? std::string("Background=") + c.pszValue + "\n" : "";
        LoadText(("[Options]\nWidth=100\n" + line).c_str());
        EXPECT_EQ(AppSettings.Background, c.nLoaded);
        EXPECT_NE(SaveText().find("\nBackground=" + std::string(c.pszWritten) + "\n"),
                  std::string::npos);
    }
}

// The batch's size mode: the six known values load as they are; anything else, and a file of
// an older program without the key, is the exact size that program made.
TEST_F(SettingsTest, SizeModeLoadsItsSixValuesAndAnyOtherAsExact) {
    // An unknown value falls back to 0 and not to 1, the mode chosen when there is no file at all.
    // 6 is the first number past the known modes and gives 0, not 5. The empty line stands for a
    // file that exists but has no SizeMode key.
    const struct {
        const char* pszLine;
        int32_t nLoaded;
    } cases[] = {{"SizeMode=0\n", 0},   {"SizeMode=1\n", 1},
                 {"SizeMode=2\n", 2},   {"SizeMode=3\n", 3},
                 {"SizeMode=4\n", 4},   {"SizeMode=5\n", 5},
                 {"SizeMode=6\n", 0},   {"SizeMode=-1\n", 0},
                 {"SizeMode=fit\n", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLine);
        LoadText((std::string("[Options]\nWidth=800\n") + c.pszLine).c_str());
        EXPECT_EQ(AppSettings.SizeMode, c.nLoaded);
        EXPECT_NE(SaveText().find("\nSizeMode=" + std::to_string(c.nLoaded) + "\n"),
                  std::string::npos);
    }
}

// What is done with existing files: the three values load as they are; anything else, and a file
// of an older program without the key, replaces them as that program did.
TEST_F(SettingsTest, ExistingFilesLoadsItsThreeValuesAndAnyOtherAsReplace) {
    // 3 falls back to 0 and is not limited to 2, so a number this program does not know cannot
    // turn into one of the other two ways of treating existing files.
    const struct {
        const char* pszLine;
        int32_t nLoaded;
    } cases[] = {{"ExistingFiles=0\n", 0}, {"ExistingFiles=1\n", 1},  {"ExistingFiles=2\n", 2},
                 {"ExistingFiles=3\n", 0}, {"ExistingFiles=-1\n", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLine);
        LoadText((std::string("[Options]\nWidth=800\n") + c.pszLine).c_str());
        EXPECT_EQ(AppSettings.ExistingFiles, c.nLoaded);
        EXPECT_NE(SaveText().find("\nExistingFiles=" + std::to_string(c.nLoaded) + "\n"),
                  std::string::npos);
    }
}

// The folder tree is off unless the file turns it on.
TEST_F(SettingsTest, KeepFolderTreeIsOffUnlessTheFileSaysOtherwise) {
    const struct {
        const char* pszLine;
        bool bLoaded;
    } cases[] = {{"KeepFolderTree=1\n", true}, {"KeepFolderTree=0\n", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLine);
        LoadText((std::string("[Options]\n") + c.pszLine).c_str());
        EXPECT_EQ(AppSettings.KeepFolderTree, c.bLoaded);
        EXPECT_NE(SaveText().find(std::string("\nKeepFolderTree=") + (c.bLoaded ? "1" : "0")),
                  std::string::npos);
    }
    LoadText(nullptr);
    EXPECT_FALSE(AppSettings.KeepFolderTree);
}

// 31 of the 40 characters and 4095 of the 5000 remain, each text ended by its terminating zero,
// which the std::string made from the field stops at. The OutputPath line is itself longer than
// the text kept from it, so the reader has to take in lines longer than a field.
TEST_F(SettingsTest, OverlongTextsAreCutToTheirFields) {
    const std::string append(40, 'a');
    const std::string output = "/" + std::string(4999, 'o');
    LoadText(("[Options]\nAppendText=" + append + "\nOutputPath=" + output + "\n").c_str());
    EXPECT_EQ(std::string(AppSettings.AppendText), append.substr(0, 31));
    EXPECT_EQ(std::string(AppSettings.OutputPath), output.substr(0, 4095));
}

// "Width=" with nothing after it reads as the number 0, not as the default 640, while Height has
// no line and gets 480. An empty AppendText is likewise a real choice and must not turn back into
// "_small".
TEST_F(SettingsTest, AnEmptyValueIsAValueAndOnlyAMissingKeyGivesTheDefault) {
    LoadText("[Options]\nAppendText=\nWidth=\n");
    EXPECT_STREQ(AppSettings.AppendText, "");
    EXPECT_EQ(AppSettings.Width, 0);
    EXPECT_EQ(AppSettings.Height, 480);
}

// Blanks around a name and its value are dropped, and a number ends at the first character that
// does not belong to it: "1024px" gives 1024 and "abc" gives 0. A sign is accepted, and OneSelLeft
// keeps its -3, so the load does not hold it at 0.
TEST_F(SettingsTest, NamesMatchWithoutCaseAndNumbersReadAsDecimalsDo) {
    LoadText("[options]\n  width = 1024px \nHEIGHT=abc\nQuality=+90\nOneSelLeft=-3\n");
    EXPECT_EQ(AppSettings.Width, 1024);
    EXPECT_EQ(AppSettings.Height, 0);
    EXPECT_EQ(AppSettings.Quality, 90);
    EXPECT_EQ(AppSettings.OneSelLeft, -3);
}

// The keys count from 1 and the array from 0, so File3 lands in RecentFiles[2]. The missing File2
// leaves an empty entry in its place; the later entries do not move up and the count stays 3.
TEST_F(SettingsTest, RecentEntriesAreCarriedAndAMissingOneIsWrittenEmpty) {
    LoadText("[Recent]\nCount=3\nFile1=/a.jpg\nFile3=/c.jpg\n");
    ASSERT_EQ(AppSettings.RecentCount, 3);
    EXPECT_STREQ(AppSettings.RecentFiles[0], "/a.jpg");
    EXPECT_STREQ(AppSettings.RecentFiles[1], "");
    EXPECT_STREQ(AppSettings.RecentFiles[2], "/c.jpg");
    const std::string saved = SaveText();
    // File2 comes after File3 because lines already in the file keep their places and a key that
    // was missing is added at the end of its section.
    EXPECT_NE(saved.find("[Recent]\nCount=3\nFile1=/a.jpg\nFile3=/c.jpg\nFile2=\n"),
              std::string::npos)
        << saved;
}

// The count is cut to 10, so RecentFiles[9], filled from File10, is the last entry read. The
// second load at the end shows that 10 was also what the save wrote.
TEST_F(SettingsTest, ACountAboveTenReadsTenEntriesAndWritesTenBack) {
    std::string text = "[Recent]\nCount=12\n";
    for (int i = 1; i <= 12; ++i)
        text += "File" + std::to_string(i) + "=/p" + std::to_string(i) + "\n";
    LoadText(text.c_str());
    ASSERT_EQ(AppSettings.RecentCount, 10);
    EXPECT_STREQ(AppSettings.RecentFiles[9], "/p10");
    const std::string saved = SaveText();
    EXPECT_NE(saved.find("Count=10\n"), std::string::npos);
    LoadText(nullptr);
    EXPECT_EQ(AppSettings.RecentCount, 10);
}

TEST_F(SettingsTest, WithoutARecentSectionTheListIsEmptyAndCountZeroIsWritten) {
    LoadText("[Options]\nWidth=100\n");
    EXPECT_EQ(AppSettings.RecentCount, 0);
    const std::string saved = SaveText();
    EXPECT_NE(saved.find("[Recent]\nCount=0\n"), std::string::npos);
    // The newline before "File" is needed: MaxFileKB, CopyFileTime and ExistingFiles contain the
    // same letters further inside their names.
    EXPECT_EQ(saved.find("\nFile"), std::string::npos);  // no recent file keys
}

// A save edits the file in place. The key already there keeps its line and its lower-case
// spelling, so "width=100" becomes "width=800", and the Width in [Other] is untouched because keys
// are matched within their section. Missing keys are added after the last line of [Options] that
// is not blank, which keeps the blank line before [Recent].
TEST_F(SettingsTest, OtherSectionsKeysCommentsAndLinesSurviveAndValuesChangeInPlace) {
    LoadText(
        "; written by hand\n"
        "[Other]\n"
        "Width=1\n"
        "\n"
        "[Options]\n"
        "Custom=keep me\n"
        "width=100\n"
        "not a key line\n"
        "\n"
        "[Recent]\n"
        "Count=0\n"
        "[Tail]\n"
        "x=y\n");
    AppSettings.Width = 800;
    // The added OneKeepRatio, Smooth, SizeMode and NoEnlarge are 0 because the file existed
    // without them when it was loaded. A new key has to be added to this text as well as to
    // kDefaultFile.
    EXPECT_EQ(SaveText(),
              "; written by hand\n"
              "[Other]\n"
              "Width=1\n"
              "\n"
              "[Options]\n"
              "Custom=keep me\n"
              "width=800\n"
              "not a key line\n"
              "Height=480\n"
              "Quality=80\n"
              "OutputPath=\n"
              "AppendText=_small\n"
              "OneFullPic=1\n"
              "OneSelLeft=0\n"
              "OneSelTop=0\n"
              "OneSelWidth=300\n"
              "OneSelHeight=200\n"
              "OneNewWidth=640\n"
              "OneNewHeight=480\n"
              "OneKeepRatio=0\n"
              "Smooth=0\n"
              "SizeMode=0\n"
              "NoEnlarge=0\n"
              "KeepExif=1\n"
              "KeepLocation=1\n"
              "CopyFileTime=0\n"
              "ColourOutput=0\n"
              "OutputFormat=JPEG\n"
              "AddSubfolders=0\n"
              "LastFolder=\n"
              "Background=#FFFFFF\n"
              "MaxFileKB=0\n"
              "Progressive=0\n"
              "ExistingFiles=0\n"
              "KeepFolderTree=0\n"
              "NameTemplate=\n"
              "EncoderEffort=5\n"
              "Theme=0\n"
              "Language=\n"
              "\n"
              "[Recent]\n"
              "Count=0\n"
              "[Tail]\n"
              "x=y\n");
}

// The first of two equal sections and, within it, the first of two equal keys is the one read
// and the one a save changes; the later ones are kept as they were and never read.
TEST_F(SettingsTest, TheFirstOfEqualSectionsAndKeysWins) {
    LoadText(
        "[Options]\n"
        "Width=100\n"
        "WIDTH=200\n"
        "[Recent]\n"
        "Count=0\n"
        "[options]\n"
        "Width=300\n"
        "Height=310\n");
    EXPECT_EQ(AppSettings.Width, 100);
    EXPECT_EQ(AppSettings.Height, 480);  // only in the second section: missing
    AppSettings.Width = 800;
    const std::string saved = SaveText();
    // Position 0 shows that the changed section is the first one. Height was missing there, so its
    // default is added to it, after the WIDTH=200 that the save leaves alone, although the second
    // section has a Height of its own.
    EXPECT_EQ(saved.find("[Options]\nWidth=800\nWIDTH=200\nHeight=480\n"), 0u) << saved;
    EXPECT_NE(saved.find("[options]\nWidth=300\nHeight=310\n"), std::string::npos) << saved;
}

// The value is cut at its line break when it is saved. Written whole, its second part would be a
// line of its own, "Width=1", and a later load could take it for a key.
TEST_F(SettingsTest, AValueIsKeptToOneLine) {
    LoadText(nullptr);
    std::strcpy(AppSettings.AppendText, "_s\nWidth=1");
    const std::string saved = SaveText();
    EXPECT_NE(saved.find("\nAppendText=_s\n"), std::string::npos);
    EXPECT_EQ(saved.find("Width=1\n"), std::string::npos);
}

TEST_F(SettingsTest, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
    LoadText(nullptr);
    // A save does not create the folder it writes to: a path into a folder that does not exist is
    // refused.
    EXPECT_FALSE(SaveSettingsFile((m_folder / "missing/vistrel.ini").c_str()));
    // A folder in the file's place makes the final rename fail.
    ASSERT_EQ(mkdir(m_path.c_str(), 0755), 0);
    EXPECT_FALSE(SaveSettingsFile(m_path.c_str()));
    // The one name left is the folder made above. A temporary file left behind by either failed
    // save, or a "missing" folder made by the first, would be listed beside it.
    EXPECT_EQ(FolderNames(m_folder.Path()), std::vector<std::string>{"vistrel.ini"});
}

// Points XDG_CONFIG_HOME at a folder inside the test's own temporary one, so that resolving and
// saving do not touch the settings of whoever runs the tests.
class SettingsPathTest : public testing::Test {
protected:
    void SetUp() override {
        const char* pszOld = std::getenv("XDG_CONFIG_HOME");
        // Copied at once, because the pointer from getenv may no longer be valid after setenv. The
        // flag on the next line tells a variable that was set but empty from one that was not set,
        // and TearDown restores each as it was.
        m_oldConfig = pszOld ? pszOld : "";
        m_bHadConfig = pszOld != nullptr;
        setenv("XDG_CONFIG_HOME", (m_home / "config").c_str(), 1);
    }
    void TearDown() override {
        if (m_bHadConfig) {
            setenv("XDG_CONFIG_HOME", m_oldConfig.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    // For paths that must resolve; the tests of a refusal call ResolveSettingsPath themselves and
    // check its result. The starting text "unchanged" makes it plain in a failure that no path was
    // written.
    std::string Resolve(const std::string& folder, bool bForSave) {
        char szPath[260] = "unchanged";
        EXPECT_TRUE(ResolveSettingsPath(folder.c_str(), bForSave, szPath));
        return szPath;
    }
    // An installed program's folder: writable (as for root) unless made read-only.
    std::string InstalledFolder(bool bWritable) {
        // The slash at the end lets callers append a file name directly. The parent folder has to
        // be made first, since mkdir makes one level at a time.
        const std::string folder = m_home / "lib/vistrel/";
        MakeFolder(m_home / "lib");
        MakeFolder(folder);
        if (!bWritable) chmod(folder.c_str(), 0555);
        return folder;
    }
    // The result is not checked, so calling this for a folder that already exists does nothing;
    // InstalledFolder is called twice in one test and relies on that.
    static void MakeFolder(const std::string& folder) { mkdir(folder.c_str(), 0755); }

    TempFolder m_home;
    std::string m_oldConfig;
    bool m_bHadConfig = false;
};

struct PlaceCase {
    const char* pszName;
    ProgramFolderFacts facts;
    SettingsPlace expected;
};

// Needs no folders on disk: ChooseSettingsPlace decides from the facts alone, and gathering them
// is LookAtProgramFolder's work, tested separately below.
class SettingsPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlaceTest, BesideTheProgramOnlyInABuildTreeOrWhereAFileIsCarried) {
    EXPECT_EQ(ChooseSettingsPlace(GetParam().facts), GetParam().expected);
}

// The three facts are, in order, a build tree, a system folder and a settings file beside the
// program. A build tree keeps the file beside the program with or without one there already. A
// file found beside the program counts outside the system folders, but one under /usr is passed
// over for the config folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsPlaceTest,
    testing::Values(
        PlaceCase{"Installed", {false, false, false}, SettingsPlace::ConfigFolder},
        PlaceCase{"InstalledUnderUsr", {false, true, false}, SettingsPlace::ConfigFolder},
        PlaceCase{"OlderFileUnderUsr", {false, true, true}, SettingsPlace::ConfigFolder},
        PlaceCase{"Portable", {false, false, true}, SettingsPlace::BesideProgram},
        PlaceCase{"BuildTree", {true, false, false}, SettingsPlace::BesideProgram},
        PlaceCase{"BuildTreeWithFile", {true, false, true}, SettingsPlace::BesideProgram}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.pszName); });

TEST_F(SettingsPathTest, AProgramFoldersFactsAreSeenInIt) {
    const std::string program = InstalledFolder(true);
    EXPECT_EQ(LookAtProgramFolder(program.c_str()), (ProgramFolderFacts{false, false, false}));
    WriteText(program + "vistrel.ini", "");
    EXPECT_EQ(LookAtProgramFolder(program.c_str()), (ProgramFolderFacts{false, false, true}));
    WriteText(m_home / "lib/CMakeCache.txt", "");  // the parent's: lib/vistrel/ is its bin/
    EXPECT_EQ(LookAtProgramFolder(program.c_str()), (ProgramFolderFacts{true, false, true}));
    unlink((program + "vistrel.ini").c_str());
    // The cache file now lies in the program's own folder, and the parent's is removed next, so
    // the last check shows that either place marks a build tree by itself.
    WriteText(program + "CMakeCache.txt", "");
    unlink((m_home / "lib/CMakeCache.txt").c_str());
    EXPECT_EQ(LookAtProgramFolder(program.c_str()), (ProgramFolderFacts{true, false, false}));
    for (const char* pszSystem : {"/usr/lib/vistrel", "/usr/lib/x86_64-linux-gnu/vistrel/"}) {
        EXPECT_TRUE(LookAtProgramFolder(pszSystem).bSystemFolder) << pszSystem;
    }
    // "/usr" has to be the first whole part of an absolute path. Here it comes later, is merely
    // how a longer name begins, or belongs to a relative path.
    for (const char* pszOther : {"/opt/usr/lib/vistrel", "/usrlocal/vistrel", "usr/lib/vistrel"}) {
        EXPECT_FALSE(LookAtProgramFolder(pszOther).bSystemFolder) << pszOther;
    }
}

TEST_F(SettingsPathTest, AnInstalledProgramUsesTheConfigFolderWhetherItsFolderIsWritableOrNot) {
    const std::string config = m_home / "config/vistrel/vistrel.ini";
    for (const bool bWritable : {true, false}) {
        SCOPED_TRACE(bWritable ? "writable (root)" : "read-only (a user)");
        const std::string program = InstalledFolder(bWritable);
        EXPECT_EQ(Resolve(program, false), config);
        EXPECT_EQ(Resolve(program, true), config);
        LoadSettingsFile(nullptr);
        AppSettings.Width = 1234;
        // A save does not make its folder, so resolving the path for a save must already have
        // created config/vistrel.
        ASSERT_TRUE(SaveSettingsFile(Resolve(program, true).c_str()));
        LoadSettingsFile(Resolve(program, false).c_str());
        // A load that found no file would have put the default 640 back, so 1234 shows that
        // reading and saving resolve to the same file.
        EXPECT_EQ(AppSettings.Width, 1234);
        EXPECT_EQ(FolderNames(program), std::vector<std::string>{});
        chmod(program.c_str(), 0755);
        // Without this the second round would find the first round's file, and reading 1234 from
        // it would prove nothing about the read-only folder.
        unlink(config.c_str());
    }
}

TEST_F(SettingsPathTest, WithoutXdgConfigHomeTheFileIsInHomesConfigFolder) {
    const std::string program = InstalledFolder(true);
    unsetenv("XDG_CONFIG_HOME");
    const char* pszHome = std::getenv("HOME");
    const std::string oldHome = pszHome ? pszHome : "";
    setenv("HOME", m_home.Path().c_str(), 1);
    // An EXPECT and not an ASSERT, so that a failure still reaches the line that sets HOME again:
    // TearDown restores XDG_CONFIG_HOME but not HOME.
    EXPECT_EQ(Resolve(program, true), m_home / ".config/vistrel/vistrel.ini");
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(SettingsPathTest, ABuildTreesProgramKeepsTheFileBesideItself) {
    const std::string build = m_home / "build/";
    MakeFolder(build);
    MakeFolder(build + "bin");
    WriteText(build + "CMakeCache.txt", "");
    // The cache file is in the parent of bin, as in a CMake build. The folder is given once
    // without and once with a closing slash, and both must give the same path with a single slash
    // in it.
    EXPECT_EQ(Resolve(build + "bin", false), build + "bin/vistrel.ini");
    EXPECT_EQ(Resolve(build + "bin/", true), build + "bin/vistrel.ini");
    EXPECT_FALSE(Exists(m_home / "config"));  // nothing made there
}

TEST_F(SettingsPathTest, ACarriedFileBesideTheProgramIsReadAndWrittenThere) {
    const std::string program = InstalledFolder(true);
    WriteText(program + "vistrel.ini", "[Options]\nWidth=320\n");
    EXPECT_EQ(Resolve(program, false), program + "vistrel.ini");
    EXPECT_EQ(Resolve(program, true), program + "vistrel.ini");
}

// Sets or unsets an environment variable for its lifetime.
class ScopedVariable {
public:
    // A null value unsets the variable. The old value is copied before the change, and m_old stays
    // empty if there was none, so that a variable set to an empty text is not confused with one
    // that was not set.
    ScopedVariable(const char* pszName, const char* pszValue) : m_name(pszName) {
        const char* pszOld = std::getenv(pszName);
        if (pszOld) m_old = pszOld;
        if (pszValue) {
            setenv(pszName, pszValue, 1);
        } else {
            unsetenv(pszName);
        }
    }
    ~ScopedVariable() {
        if (m_old) {
            setenv(m_name.c_str(), m_old->c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// The config folder is $XDG_CONFIG_HOME's when that is an absolute path, else $HOME/.config's;
// with neither there is none, and an installed program's save has nowhere to go.
TEST_F(SettingsPathTest, TheConfigFolderFallsBackToHomeAndThenToNone) {
    // This folder has neither a settings file nor a CMake cache and is not a system folder, so the
    // config folder is the choice and the cases differ only in the two variables.
    const std::string program = InstalledFolder(false);
    const std::string xdg = m_home / "config";
    const std::string home = m_home / "home";
    const struct {
        const char* pszCase;
        const char* pszXdg;
        const char* pszHome;
        std::string expected;  // empty: refused
    } cases[] = {
        {"XDG_CONFIG_HOME", xdg.c_str(), home.c_str(), xdg + "/vistrel/vistrel.ini"},
        {"no XDG_CONFIG_HOME", nullptr, home.c_str(), home + "/.config/vistrel/vistrel.ini"},
        {"a relative XDG_CONFIG_HOME", "config", home.c_str(),
         home + "/.config/vistrel/vistrel.ini"},
        {"neither", nullptr, nullptr, ""},
        {"a relative HOME alone", nullptr, "home", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Both objects need names: an unnamed one would be destroyed at the end of its own
        // statement and restore the variable before the path is resolved. They end with each pass
        // of the loop, so no case sees the variables of the one before.
        const ScopedVariable config("XDG_CONFIG_HOME", c.pszXdg);
        const ScopedVariable homeVariable("HOME", c.pszHome);
        char szPath[kMaxPath] = "unchanged";
        EXPECT_EQ(ResolveSettingsPath(program.c_str(), true, szPath), !c.expected.empty());
        if (!c.expected.empty()) {
            EXPECT_EQ(std::string(szPath), c.expected);
        }
    }
}

// The 4090 letters and "/vistrel/vistrel.ini" make at least 4110 characters, even before the
// temporary folder's own path. Such a path is refused with false and not shortened as the text
// settings are, since a shortened path would name some other file.
TEST_F(SettingsPathTest, APathTooLongForItsBufferIsRefused) {
    char szPath[kMaxPath];
    const std::string program = InstalledFolder(false);
    setenv("XDG_CONFIG_HOME", (m_home / std::string(4090, 'c')).c_str(), 1);
    EXPECT_FALSE(ResolveSettingsPath(program.c_str(), true, szPath));
    EXPECT_FALSE(ResolveSettingsPath(nullptr, false, szPath));
}

}  // namespace
