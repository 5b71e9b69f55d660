// Pictures stored turned or mirrored, with the orientation their file records, are seen upright
// by every function of the library: measured, loaded, drawn, cut and resized.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "CodecTestSupport.h"
#include "Orientation.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"
#include "TestPictures.h"
#include "TestSurface.h"

using codec_test::Bytes;
using photo_test::StoredFor;
using pixmill::Picture;

namespace {

// A 24-bit picture of 5 x 3 square cells (8 pixels a side unless asked), each cell its own
// colour far from the others: JPEG keeps such cells nearly exact, and a pixel moved by one shows
// at a cell's edge.
Picture CellPicture(int32_t side = 8) {
    Picture picture;
    picture.Make(5 * side, 3 * side, 24);
    for (int32_t y = 0; y < 3 * side; ++y) {
        for (int32_t x = 0; x < 5 * side; ++x) {
            const int cell = (y / side) * 5 + x / side;
            uint8_t* pixel = picture.RowFromTop(y) + 3 * x;
            pixel[0] = static_cast<uint8_t>(cell % 3 * 120);
            pixel[1] = static_cast<uint8_t>(cell / 3 % 3 * 120);
            pixel[2] = static_cast<uint8_t>(cell / 9 * 200 + 20);
        }
    }
    return picture;
}

// Every pixel of `actual` within `tolerance` of `expected`'s pixel at (x * sx, y * sy) + offset.
void ExpectShows(const Picture& expected, const Picture& actual, int tolerance, int32_t left = 0,
                 int32_t top = 0, int32_t scale = 1) {
    for (int32_t y = 0; y < actual.Height(); ++y) {
        for (int32_t x = 0; x < actual.Width(); ++x) {
            const uint8_t* want = expected.RowFromTop(top + y / scale) + 3 * (left + x / scale);
            const uint8_t* got = actual.RowFromTop(y) + 3 * x;
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(want[c], got[c], tolerance) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST(Orientation, EveryValueAtEveryDepthShowsThePictureUpright) {
    for (uint16_t bits : {1, 4, 8, 16, 24, 32}) {
        // Copied pixel by pixel, so that the bits past the last packed pixel of a row are 0.
        const Picture upright = StoredFor(pixmill_test::PatternPicture(7, 5, bits, bits), 1);
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << bits << " bits, orientation " << orientation);
            Picture picture = StoredFor(upright, orientation);
            ASSERT_TRUE(pixmill::OrientPicture(picture, orientation));
            pixmill_test::ExpectSamePicture(upright, picture);
        }
    }
}

TEST(Orientation, ValuesOutsideOneToEightLeaveThePictureAlone) {
    const Picture original = pixmill_test::PatternPicture(7, 5, 24);
    for (int orientation : {0, 9, -1, 65535}) {
        Picture picture = pixmill_test::PatternPicture(7, 5, 24);
        ASSERT_TRUE(pixmill::OrientPicture(picture, orientation));
        pixmill_test::ExpectSamePicture(original, picture);
    }
}

TEST(Orientation, TurnedPicturesSwapTheirResolutions) {
    pixmill::PictureShape shape;
    shape.width = 4, shape.height = 2, shape.bitsPerPixel = 24;
    shape.xPelsPerMeter = 1000, shape.yPelsPerMeter = 3000;
    Picture picture = pixmill_test::PatternPicture(shape);
    ASSERT_TRUE(pixmill::OrientPicture(picture, 6));
    EXPECT_EQ(3000, picture.Shape().xPelsPerMeter);
    EXPECT_EQ(1000, picture.Shape().yPelsPerMeter);
}

struct FileKind {
    const char* name;
    const char* extension;
    int tolerance;
    std::function<Bytes(const Picture& stored, int orientation, const std::string& scratch)> make;
};

const FileKind kFileKinds[] = {
    {"JPEG with EXIF", "jpg", 6,
     [](const Picture& stored, int orientation, const std::string&) {
         photo_test::CameraInfo info;
         info.orientation = orientation;
         return photo_test::JpegFile(stored, photo_test::MakeExif(info), {});
     }},
    {"PNG with eXIf", "png", 0,
     [](const Picture& stored, int orientation, const std::string&) {
         photo_test::CameraInfo info;
         info.orientation = orientation;
         const Bytes exif = photo_test::MakeExif(info, EXIF_BYTE_ORDER_INTEL);
         // The chunk holds the TIFF data without the "Exif\0\0" of JPEG's segment.
         return photo_test::WithPngChunk(codec_test::Encode(pixmill::WritePng, stored, 0), "eXIf",
                                         Bytes(exif.begin() + 6, exif.end()));
     }},
    {"TIFF with its Orientation tag", "tif", 0,
     [](const Picture& stored, int orientation, const std::string& scratch) {
         return photo_test::TiffFile(stored, orientation, scratch);
     }},
};

TEST(Orientation, FilesLoadMeasureDrawCutAndResizeUpright) {
    const Picture upright = CellPicture();
    pixmill_test::TempFolder folder;
    for (const FileKind& kind : kFileKinds) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << kind.name << ", orientation " << orientation);
            const std::string path = folder.Path("photo." + std::string(kind.extension));
            pixmill_test::WriteFile(path, kind.make(StoredFor(upright, orientation), orientation,
                                                    folder.Path("s.tif")));

            int32_t size[2] = {};
            ASSERT_EQ(1, NbImg_GetImageSize(path.c_str(), size));
            EXPECT_EQ(40, size[0]);
            EXPECT_EQ(24, size[1]);

            pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
            ASSERT_TRUE(loaded);
            ASSERT_EQ(24, loaded->picture.BitsPerPixel());
            ASSERT_NO_FATAL_FAILURE(ExpectShows(upright, loaded->picture, kind.tolerance));

            pixmill_test::GuardedSurface surface(40, 24);
            ASSERT_EQ(1, NbImg_DrawImageOnDC(path.c_str(), surface.dc(), 0, 0));
            const uint8_t* corner = upright.RowFromTop(23) + 3 * 39;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(corner[c], surface.At(39, 23)[c], kind.tolerance);

            pixmill_test::Object cut(NbImg_CreateEmptyImageObject());
            ASSERT_EQ(1, NbImg_GetImageObjectSubBlock(loaded.get(), cut.get(), 3, 2, 37, 21));
            ASSERT_EQ(34, cut->picture.Width());
            ASSERT_NO_FATAL_FAILURE(ExpectShows(upright, cut->picture, kind.tolerance, 3, 2));

            ASSERT_EQ(1, NbImg_StretchImageObject(loaded.get(), 80, 48));
            ASSERT_NO_FATAL_FAILURE(ExpectShows(upright, loaded->picture, kind.tolerance, 0, 0, 2));
        }
    }
}

// A JPEG decoded at a reduced scale for a size is turned upright as a whole decode is: the
// request, the picture and the reported full size are all upright, so a rectangle of the upright
// picture maps onto the reduced one by the reported scale.
TEST(Orientation, AJpegDecodedForASizeIsUprightAndMapsByItsScale) {
    const Picture upright = CellPicture(32);  // 160 x 96
    pixmill_test::TempFolder folder;
    const std::string path = folder.Path("photo.jpg");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        photo_test::CameraInfo info;
        info.orientation = orientation;
        pixmill_test::WriteFile(path, photo_test::JpegFile(StoredFor(upright, orientation),
                                                           photo_test::MakeExif(info), {}));
        pixmill_test::Object object(NbImg_CreateEmptyImageObject());
        int32_t full[2] = {};
        int32_t scale[2] = {};
        ASSERT_EQ(1, NbImg_ImageObjectLoadForSize(object.get(), path.c_str(), 40, 20, full, scale));
        EXPECT_EQ(160, full[0]);
        EXPECT_EQ(96, full[1]);
        EXPECT_EQ(2, scale[0]);
        EXPECT_EQ(8, scale[1]);
        ASSERT_EQ(40, object->picture.Width());
        ASSERT_EQ(24, object->picture.Height());

        // Cells 1 to 4 of rows 1 and 2 of the upright picture, at 8 x 8 pixels a cell.
        ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), 32, 32, 160, 96, scale[0], scale[1],
                                               32, 16));
        for (int32_t j = 0; j < 2; ++j) {
            for (int32_t i = 0; i < 4; ++i) {
                const uint8_t* want =
                    upright.RowFromTop(32 * (j + 1) + 16) + 3 * (32 * (i + 1) + 16);
                const uint8_t* got = object->picture.RowFromTop(8 * j + 4) + 3 * (8 * i + 4);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(want[c], got[c], 10) << "cell " << i << ", " << j;
            }
        }
    }
}

}  // namespace
