// Runs beside a libpixmill.so built from the real code with the exports it had before the photo
// choices: the location cannot be left out alone, so all the camera information is; colours
// stay the picture's; "taken" file times fall back to the original's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ColourPhoto.h"
#include "ConvertCases.h"
#include "PhotoSegments.h"
#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"
#include "settings/CopyChoices.h"

namespace {

TEST(BindingBeforePhotoChoices, CopiesStayPrivateAndKeepTheirColours) {
    const ImageLibRef library;
    ASSERT_TRUE(library.IsBound());
    EXPECT_EQ(NB_SAVE_WITHOUT_EXIF, NbImg_GetSaveOptions());
    int32_t dateTime[6] = {};
    EXPECT_EQ(0, NbImg_GetImageObjectDateTaken(nullptr, dateTime));

    const TempFolder folder;
    const std::string photo = folder / "photo.jpg";
    ASSERT_TRUE(WriteP3Photo(photo, 40, 30, Colour{60, 110, 220}));
    const std::string source = folder / "located.jpg";
    WriteText(source, WithSegment(ReadText(photo), kExifMarker,
                                  PhotoExif("Vistrel Optics", "2019:04:05 06:07:08", true)));
    constexpr time_t kOriginal = 981173106;  // 2001-02-03
    const timespec times[2] = {{kOriginal, 0}, {kOriginal, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, source.c_str(), times, 0));
    ConvertSettings s = Settings();
    s.KeepExif = true;
    s.KeepLocation = false;
    s.ColourOutput = static_cast<int32_t>(ColourChoice::Srgb);
    s.CopyFileTime = static_cast<int32_t>(FileTimeChoice::Taken);
    const PicFileInfo info = Record(source);
    ASSERT_TRUE(ConvertPicture(&info, false, s));
    const std::string copy = folder / "located_small.jpg";
    EXPECT_EQ(ReadText(copy).find("Vistrel Optics"), std::string::npos);
    EXPECT_TRUE(Within(PixelOf(copy, 32, 24), PixelOf(source, 20, 15), 4));
    struct stat written {};
    ASSERT_EQ(0, stat(copy.c_str(), &written));
    EXPECT_EQ(written.st_mtime, kOriginal);
}

}  // namespace
