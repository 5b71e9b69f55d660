// The location can be left out of a copy's camera information alone: every GPS tag goes, the
// date, the camera and the profile stay. Read back by exiftool, which shares no code with ours.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"

namespace {

using pixmill_test::RunCapturing;

// The file's GPS tags, its date taken and its camera maker, "-" when absent.
struct Tags {
    std::string gpsRef, gps, date, make;
};

Tags ReadTags(const std::string& path) {
    std::istringstream fields(RunCapturing(
        "exiftool -q -m -T -GPSLatitudeRef -GPSLatitude -DateTimeOriginal -Make '" + path + "'"));
    Tags tags;
    std::getline(fields, tags.gpsRef, '\t');
    std::getline(fields, tags.gps, '\t');
    std::getline(fields, tags.date, '\t');
    std::getline(fields, tags.make);
    return tags;
}

TEST(Location, LeftOutAloneOnRequestInEveryWriterThatHoldsExif) {
    ASSERT_FALSE(RunCapturing("exiftool -ver").empty()) << "exiftool is needed";
    pixmill_test::TempFolder folder;
    photo_test::CameraInfo info;
    info.latitudeDegrees = 52;
    const std::string source = folder.Path("gps.jpg");
    pixmill_test::WriteFile(source, photo_test::JpegFile(codec_test::SmoothPicture(24, 16, 24),
                                                         photo_test::MakeExif(info), {}));
    const Tags original = ReadTags(source);
    ASSERT_NE(original.gps.find("52"), std::string::npos) << original.gps;

    const pixmill_test::Object picture(NbImg_CreateImageObjectByFile(source.c_str()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(NB_SAVE_WITHOUT_EXIF | NB_SAVE_PROGRESSIVE | NB_SAVE_WITHOUT_LOCATION,
              NbImg_GetSaveOptions());
    for (const char* extension : {"jpg", "png", "webp"}) {
        for (const int32_t options : {0, int32_t{NB_SAVE_WITHOUT_LOCATION}}) {
            SCOPED_TRACE(std::string(extension) + " options " + std::to_string(options));
            const std::string copy =
                folder.Path("copy" + std::to_string(options) + "." + extension);
            ASSERT_EQ(1, NbImg_SaveImageObjectEx(picture.get(), copy.c_str(), 90, options));
            const Tags tags = ReadTags(copy);
            const bool bLeftOut = options == NB_SAVE_WITHOUT_LOCATION;
            EXPECT_EQ(tags.gps == "-", bLeftOut) << tags.gps;
            EXPECT_EQ(tags.gpsRef == "-", bLeftOut) << tags.gpsRef;
            EXPECT_EQ("2021:07:14 10:30:00", tags.date);
            EXPECT_EQ("Vistrel Optics", tags.make);
        }
    }
}

}  // namespace
