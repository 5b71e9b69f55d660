// What a copy keeps of a photo beyond its pixels, as the settings ask: the camera information
// with or without its location. Read back by exiftool, which shares no code with ours.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "ConvertCases.h"
#include "PhotoSegments.h"
#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"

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

}  // namespace
