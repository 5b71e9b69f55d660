// The date a photo was taken, from its EXIF DateTimeOriginal: read as recorded, and refused when
// missing or not a date.
#include <gtest/gtest.h>

#include <string>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"

namespace {

// Each case writes an 8 by 8 JPEG over the same photo.jpg, loads it through the library and asks
// for its date. The answer is 1 with six numbers, from year down to second, or 0 with nothing
// written.
TEST(DateTaken, ReadFromTheExifAsRecordedOrRefused) {
    const struct {
        const char* pszDate;  // null: no EXIF at all
        bool bRead;
        int32_t fields[6];
    } cases[] = {
        {"2021:07:14 10:30:05", true, {2021, 7, 14, 10, 30, 5}},
        {"1999:12:31 23:59:59", true, {1999, 12, 31, 23, 59, 59}},
        {"    :  :     :  :  ", false, {}},
        {"2021:13:14 10:30:05", false, {}},
        {"2021-07-14 10:30:05", false, {}},
        {nullptr, false, {}},
    };
    pixmill_test::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszDate ? c.pszDate : "no EXIF");
        photo_test::CameraInfo info;
        // A null date leaves the info unused: the file below then gets empty EXIF bytes instead of
        // a block with a date in it.
        if (c.pszDate) info.date = c.pszDate;
        const std::string path = folder.Path("photo.jpg");
        pixmill_test::WriteFile(
            path,
            photo_test::JpegFile(codec_test::SmoothPicture(8, 8, 24),
                                 c.pszDate ? photo_test::MakeExif(info) : photo_test::Bytes{}, {}));
        const pixmill_test::Object picture(NbImg_CreateImageObjectByFile(path.c_str()));
        ASSERT_TRUE(picture);
        // No case expects -1, so a refusal that had already stored part of a date, such as the
        // 2021 of "2021:13:14", would show in the loop below.
        int32_t fields[6] = {-1, -1, -1, -1, -1, -1};
        EXPECT_EQ(c.bRead ? 1 : 0, NbImg_GetImageObjectDateTaken(picture.get(), fields));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(fields[i], c.bRead ? c.fields[i] : -1) << i;
    }
    int32_t fields[6];
    EXPECT_EQ(0, NbImg_GetImageObjectDateTaken(nullptr, fields));
}

}  // namespace
