// What a copy keeps of a photo beyond its size, as the settings ask: its colours or sRGB's, the
// camera information with or without its location, and its file time. Read back by exiftool,
// which shares no code with ours.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "ColourPhoto.h"
#include "ConvertCases.h"
#include "PhotoSegments.h"
#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"
#include "settings/CopyChoices.h"

namespace {

constexpr char kDate[] = "2019:04:05 06:07:08";

// The tags' values, tab-separated, "-" for each one absent.
std::string ExifTags(const std::string& path, const std::string& tags) {
    std::string line = CommandOutput("exiftool -q -m -T " + tags + " '" + path + "'");
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

class ConvertPhotoTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_library.IsBound());
        ASSERT_FALSE(CommandOutput("exiftool -ver").empty()) << "exiftool is needed";
        const std::string plain = m_folder / "plain.jpg";
        ASSERT_TRUE(MakePicture(plain, 40, 30, 24));
        WriteText(m_source, WithSegment(ReadText(plain), kExifMarker,
                                        PhotoExif("Vistrel Optics", kDate, true)));
    }

    ImageLibRef m_library;
    TempFolder m_folder;
    const std::string m_source = m_folder / "photo.jpg";
};

TEST_F(ConvertPhotoTest, TheLocationAloneIsLeftOutWhenAsked) {
    const std::string kTags = "-GPSLatitudeRef -DateTimeOriginal -Make";
    ASSERT_EQ(ExifTags(m_source, kTags), std::string("North\t") + kDate + "\tVistrel Optics");
    const struct {
        bool bKeepExif, bKeepLocation, bSmooth;
        std::string expected;
    } cases[] = {
        {true, true, false, std::string("North\t") + kDate + "\tVistrel Optics"},
        {true, false, false, std::string("-\t") + kDate + "\tVistrel Optics"},
        {true, false, true, std::string("-\t") + kDate + "\tVistrel Optics"},
        {false, true, false, "-\t-\t-"},
    };
    const PicFileInfo info = Record(m_source);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ConvertSettings s = Settings();
        s.KeepExif = c.bKeepExif;
        s.KeepLocation = c.bKeepLocation;
        s.Smooth = c.bSmooth;
        ASSERT_TRUE(ConvertPicture(&info, false, s));
        EXPECT_EQ(ExifTags(m_folder / "photo_small.jpg", kTags), c.expected);
    }
}

// A P3 photo's copy in each colour choice, by either resize: the pixels kept or converted as
// LittleCMS converts them, and the profile kept, replaced by sRGB's, or left out.
TEST_F(ConvertPhotoTest, ColoursAreKeptOrConvertedToSrgbAsChosen) {
    ASSERT_TRUE(WriteP3Photo(m_source, 40, 30, Colour{60, 110, 220}));
    const Colour original = PixelOf(m_source, 20, 15);
    const Colour converted = P3InSrgb(original);
    ASSERT_FALSE(Within(original, converted, 12));  // the colour tells the choices apart
    const struct {
        ColourChoice colours;
        const char* pszProfile;
        Colour expected;
    } cases[] = {
        {ColourChoice::Keep, "RGB built-in", original},
        {ColourChoice::Srgb, "sRGB built-in", converted},
        {ColourChoice::SrgbUntagged, "-", converted},
    };
    const PicFileInfo info = Record(m_source);
    for (const auto& c : cases) {
        for (bool bSmooth : {false, true}) {
            SCOPED_TRACE(std::string(c.pszProfile) + (bSmooth ? " smooth" : " nearest"));
            ConvertSettings s = Settings();
            s.ColourOutput = static_cast<int32_t>(c.colours);
            s.Smooth = bSmooth;
            ASSERT_TRUE(ConvertPicture(&info, false, s));
            const std::string copy = m_folder / "photo_small.jpg";
            EXPECT_EQ(ExifTags(copy, "-ProfileDescription"), c.pszProfile);
            const Colour pixel = PixelOf(copy, 20, 15);
            EXPECT_TRUE(Within(pixel, c.expected, 4))
                << pixel.nRed << " " << pixel.nGreen << " " << pixel.nBlue;
        }
    }
}

std::time_t ModifiedAt(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

void SetModified(const std::string& path, std::time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

// kDate as the local time it records.
std::time_t TakenAt() {
    std::tm local{};
    local.tm_year = 2019 - 1900;
    local.tm_mon = 3;
    local.tm_mday = 5;
    local.tm_hour = 6;
    local.tm_min = 7;
    local.tm_sec = 8;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// Every path that writes a copy gives it the time chosen: the nearest and the smooth resize, and
// the drawing of a picture of fewer than 8 bits, whose BMP has no date taken.
TEST_F(ConvertPhotoTest, CopiesGetTheFileTimeChosen) {
    constexpr std::time_t kOriginal = 981173106;  // 2001-02-03, long before this test ran
    const std::string palette = m_folder / "palette.bmp";
    WriteTwoColourPaletteBmp(palette, 1);
    SetModified(m_source, kOriginal);
    SetModified(palette, kOriginal);
    const struct {
        FileTimeChoice choice;
        std::time_t photo, paletteTime;  // 0: now
    } cases[] = {
        {FileTimeChoice::Now, 0, 0},
        {FileTimeChoice::Original, kOriginal, kOriginal},
        {FileTimeChoice::Taken, TakenAt(), kOriginal},
    };
    const std::time_t start = std::time(nullptr);
    for (const auto& c : cases) {
        for (bool bSmooth : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.choice)) +
                         (bSmooth ? " smooth" : " nearest"));
            ConvertSettings s = Settings();
            s.CopyFileTime = static_cast<int32_t>(c.choice);
            s.Smooth = bSmooth;
            const struct {
                std::string source, copy;
                std::time_t expected;
            } copies[] = {{m_source, m_folder / "photo_small.jpg", c.photo},
                          {palette, m_folder / "palette_small.jpg", c.paletteTime}};
            for (const auto& copy : copies) {
                const PicFileInfo info = Record(copy.source);
                ASSERT_TRUE(ConvertPicture(&info, false, s));
                if (copy.expected) {
                    EXPECT_EQ(ModifiedAt(copy.copy), copy.expected) << copy.copy;
                } else {
                    EXPECT_GE(ModifiedAt(copy.copy), start) << copy.copy;
                }
            }
        }
    }
}

}  // namespace
