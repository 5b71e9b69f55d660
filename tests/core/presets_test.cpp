// Presets: saved, listed, loaded and deleted as INI files of the settings' keys; the built-in
// ones always listed and never changed; whether the settings still are a preset's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "TestFiles.h"
#include "batch/BatchSize.h"
#include "settings/Presets.h"

namespace {

ConvertSettings SomeSettings() {
    ConvertSettings s{};
    s.Width = 800;
    s.Height = 600;
    s.SizeMode = static_cast<int32_t>(BatchSizeMode::Fill);
    s.NoEnlarge = true;
    s.Smooth = true;
    s.OutputFormat = SaveFormat::Webp;
    s.Quality = 66;
    s.Background = 0x102030;
    s.KeepExif = false;
    s.KeepLocation = false;
    s.CopyFileTime = 2;
    s.ColourOutput = 1;
    std::strcpy(s.OutputPath, "/out/web");
    std::strcpy(s.AppendText, "_w");
    std::strcpy(s.NameTemplate, "{date:%Y}/{name}");
    s.ExistingFiles = 2;
    s.KeepFolderTree = true;
    s.MaxFileKB = 300;
    s.EncoderEffort = 7;
    s.Progressive = true;
    return s;
}

std::vector<std::string> Names(const PresetStore& store) {
    std::vector<std::string> names;
    for (const Preset& preset : store.List()) names.push_back(preset.name);
    return names;
}

const std::vector<std::string> kBuiltInNames = {"Web: fit 2048 px, JPEG 82",
                                                "E-mail: fit 1280 px, JPEG 75, no location",
                                                "Thumbnails: fill 320 x 320", "Same size as JPEG"};

TEST(PresetsTest, ASavedPresetHoldsEveryConversionSettingAndLoadsBackWhole) {
    TempFolder folder;
    const PresetStore store(PresetFolderBeside(folder / "vistrel.ini"));
    EXPECT_EQ(Names(store), kBuiltInNames);
    ASSERT_EQ(store.Save("web copies", PresetValuesOf(SomeSettings())), "");
    EXPECT_EQ(ReadText(folder / "presets/web copies.ini"),
              "[Options]\nWidth=800\nHeight=600\nSizeMode=2\nNoEnlarge=1\nSmooth=1\n"
              "OutputFormat=WebP\nQuality=66\nBackground=#102030\nKeepExif=0\n"
              "KeepLocation=0\nCopyFileTime=2\nColourOutput=1\n"
              "OutputPath=/out/web\nAppendText=_w\nNameTemplate={date:%Y}/{name}\n"
              "ExistingFiles=2\nKeepFolderTree=1\nMaxFileKB=300\nEncoderEffort=7\nProgressive=1\n");
    ASSERT_EQ(store.Save("a first", PresetValuesOf(ConvertSettings{})), "");
    std::vector<std::string> expected = kBuiltInNames;
    expected.insert(expected.end(), {"a first", "web copies"});
    EXPECT_EQ(Names(store), expected);

    const std::optional<Preset> preset = store.Find("web copies");
    ASSERT_TRUE(preset);
    EXPECT_FALSE(preset->bBuiltIn);
    ConvertSettings loaded{};
    ApplyPreset(*preset, loaded);
    EXPECT_EQ(PresetValuesOf(loaded), PresetValuesOf(SomeSettings()));
    EXPECT_TRUE(PresetMatches(*preset, SomeSettings()));

    ASSERT_EQ(store.Remove("a first"), "");
    EXPECT_FALSE(store.Find("a first"));
    EXPECT_FALSE(Exists(folder / "presets/a first.ini"));
    EXPECT_EQ(store.Remove("a first"), "There is no saved preset \"a first\".");
}

// A preset keeps the settings it does not name, and a hand-edited value it cannot read keeps its
// field.
TEST(PresetsTest, APresetSetsOnlyWhatItNames) {
    TempFolder folder;
    mkdir((folder / "presets").c_str(), 0755);
    WriteText(folder / "presets/half.ini", "[Options]\nQuality=55\nOutputFormat=Paint\n");
    const std::optional<Preset> half = PresetStore(folder / "presets").Find("half");
    ASSERT_TRUE(half);
    ConvertSettings settings = SomeSettings();
    ApplyPreset(*half, settings);
    ConvertSettings expected = SomeSettings();
    expected.Quality = 55;
    EXPECT_EQ(PresetValuesOf(settings), PresetValuesOf(expected));
}

TEST(PresetsTest, BuiltInPresetsSetTheirSizesAndCannotBeSavedOverOrDeleted) {
    TempFolder folder;
    const PresetStore store(folder.Path());
    const struct {
        const char* pszName;
        int32_t nWidth, nHeight;
        BatchSizeMode mode;
        int32_t nQuality;  // the settings' own (66) unless the preset names one
    } cases[] = {{"Web: fit 2048 px, JPEG 82", 2048, 2048, BatchSizeMode::Fit, 82},
                 {"E-mail: fit 1280 px, JPEG 75, no location", 1280, 1280, BatchSizeMode::Fit, 75},
                 {"Thumbnails: fill 320 x 320", 320, 320, BatchSizeMode::Fill, 66},
                 {"Same size as JPEG", 800, 600, BatchSizeMode::Same, 66}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::optional<Preset> preset = store.Find(c.pszName);
        ASSERT_TRUE(preset);
        EXPECT_TRUE(preset->bBuiltIn);
        ConvertSettings settings = SomeSettings();
        settings.KeepExif = true;
        settings.KeepLocation = true;
        ApplyPreset(*preset, settings);
        EXPECT_EQ(settings.Width, c.nWidth);
        EXPECT_EQ(settings.Height, c.nHeight);
        EXPECT_EQ(settings.SizeMode, static_cast<int32_t>(c.mode));
        EXPECT_EQ(settings.Quality, c.nQuality);
        EXPECT_TRUE(settings.KeepExif);  // the e-mail preset drops the location alone
        EXPECT_EQ(settings.KeepLocation,
                  std::string(c.pszName).find("location") == std::string::npos);
        EXPECT_TRUE(PresetMatches(*preset, settings));
        settings.SizeMode = static_cast<int32_t>(BatchSizeMode::Exact);  // every preset names it
        EXPECT_FALSE(PresetMatches(*preset, settings));
        const std::string readOnly = "The preset \"" + std::string(c.pszName) +
                                     "\" is built in and cannot be changed or "
                                     "deleted.";
        EXPECT_EQ(store.Save(c.pszName, PresetValuesOf(settings)), readOnly);
        EXPECT_EQ(store.Remove(c.pszName), readOnly);
    }
    // A file named as a built-in does not stand for it.
    WriteText(folder / "Thumbnails: fill 320 x 320.ini", "[Options]\nWidth=5\n");
    EXPECT_EQ(Names(store), kBuiltInNames);
}

TEST(PresetsTest, NamesThatCannotBeFilesAreRefused) {
    TempFolder folder;
    const PresetStore store(folder.Path());
    const std::string bad =
        "A preset's name may not hold a \"/\" or a control character, start with \".\" or be "
        "longer than 200 bytes.";
    const struct {
        std::string name;
        std::string problem;
    } cases[] = {{"", "A preset needs a name."},
                 {"a/b", bad},
                 {".hidden", bad},
                 {"line\nend", bad},
                 {std::string(201, 'x'), bad},
                 {std::string(200, 'x'), ""}};
    for (const auto& c : cases)
        EXPECT_EQ(store.Save(c.name, PresetValuesOf(SomeSettings())), c.problem) << c.name;
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{std::string(200, 'x') + ".ini"});
}

}  // namespace
