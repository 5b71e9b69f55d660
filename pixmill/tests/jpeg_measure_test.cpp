// The cheap paths over JPEG files: measuring by the smallest reduced decode, and drawing a file
// onto a rectangle much smaller than its picture from a reduced decode. Both still read all of
// the file's coded data, so a damaged file fails as a whole decode does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestSurface.h"

using codec_test::Bytes;
using codec_test::Encode;
using codec_test::SmoothPicture;
using pixmill::Picture;
using pixmill_test::GuardedSurface;
using pixmill_test::TempFolder;
using pixmill_test::WriteFile;

namespace {

// Grey pixels alternating black and white: every 8 x 8 block averages to mid grey, so a picture
// decoded at 1/8 is grey where the whole one is black and white.
Picture Checkerboard(int32_t width, int32_t height) {
    Picture picture;
    picture.Make(width, height, 8);  // the grey ramp palette: written as a grey JPEG
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) picture.RowFromTop(y)[x] = (x + y) % 2 ? 255 : 0;
    return picture;
}

// How many pixels of the surface's top-left width x height are neither near black nor near white.
int GreyPixels(const GuardedSurface& surface, int32_t width, int32_t height) {
    int nGrey = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            nGrey += surface.At(x, y)[1] > 60 && surface.At(x, y)[1] < 196 ? 1 : 0;
    return nGrey;
}

TEST(JpegMeasure, ReportsTheWholePictureSizeOfEveryShape) {
    TempFolder folder;
    const struct {
        int32_t width, height;
        uint16_t bits;
    } cases[] = {{1001, 777, 24}, {8, 8, 24}, {1, 1, 24}, {17, 9, 8}, {400, 3000, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bits);
        const std::string path = folder.Path("shape.jpg");
        WriteFile(path, Encode(pixmill::WriteJpeg, SmoothPicture(c.width, c.height, c.bits), 90));
        int32_t size[2] = {0, 0};
        ASSERT_EQ(1, NbImg_GetImageSize(path.c_str(), size));
        EXPECT_EQ(c.width, size[0]);
        EXPECT_EQ(c.height, size[1]);
        EXPECT_EQ(NB_ERROR_NONE, NbImg_GetLastError());
    }
}

// Damage anywhere in the coded data: measuring fails, and so do a whole load and a drawing onto
// a small rectangle, with the same reason.
TEST(JpegMeasure, ADamagedFileStillFailsToMeasureAndToDrawSmall) {
    TempFolder folder;
    const Bytes whole = Encode(pixmill::WriteJpeg, SmoothPicture(640, 480, 24), 95);
    ASSERT_GT(whole.size(), 4000u);
    const auto cutAt = [&whole](size_t size) {
        return Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(size));
    };
    const auto markerAt = [&whole](size_t at) {
        Bytes damaged = whole;
        damaged[at] = 0xFF;
        damaged[at + 1] = 0xD9;  // an end of picture among the coded data
        return damaged;
    };
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"cut at a third", cutAt(whole.size() / 3)},
        {"cut before the last rows", cutAt(whole.size() - 200)},
        {"without its end marker", cutAt(whole.size() - 2)},
        {"a marker early in the data", markerAt(whole.size() / 4)},
        {"a marker late in the data", markerAt(whole.size() - 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path("damaged.jpg");
        WriteFile(path, c.file);
        int32_t size[2] = {-1, -1};
        EXPECT_EQ(0, NbImg_GetImageSize(path.c_str(), size));
        EXPECT_EQ(NB_ERROR_NOT_PICTURE, NbImg_GetLastError());
        EXPECT_EQ(-1, size[0]);
        EXPECT_EQ(0, NbImg_IsValidImage(path.c_str()));
        GuardedSurface surface(40, 30);
        EXPECT_EQ(0, NbImg_DrawImageOnDCRect(path.c_str(), surface.dc(), 0, 0, 40, 30));
        EXPECT_TRUE(surface.IsUntouched(20, 15));
    }
}

// Photos stored turned, with the orientation their EXIF records: measured and drawn small as
// they are seen, upright; orientations 5 to 8 swap the stored width and height.
TEST(JpegDrawSmall, ATurnedPhotoIsMeasuredAndDrawnSmallUpright) {
    constexpr int32_t kCell = 64;  // whole 8 x 8 blocks: a 1/8 decode keeps each cell's colour
    Picture upright;
    upright.Make(5 * kCell, 3 * kCell, 24);
    const auto colourOf = [](int32_t nCell, int c) {
        return static_cast<uint8_t>((nCell * 53 + c * 97) % 200 + 28);
    };
    for (int32_t y = 0; y < upright.Height(); ++y)
        for (int32_t x = 0; x < upright.Width(); ++x)
            for (int c = 0; c < 3; ++c)
                upright.RowFromTop(y)[3 * x + c] = colourOf(y / kCell * 5 + x / kCell, c);
    TempFolder folder;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        photo_test::CameraInfo camera;
        camera.orientation = orientation;
        const std::string path = folder.Path("turned.jpg");
        WriteFile(path, photo_test::JpegFile(photo_test::StoredFor(upright, orientation),
                                             photo_test::MakeExif(camera), {}));
        int32_t size[2] = {0, 0};
        ASSERT_EQ(1, NbImg_GetImageSize(path.c_str(), size));
        EXPECT_EQ(5 * kCell, size[0]);
        EXPECT_EQ(3 * kCell, size[1]);
        GuardedSurface surface(5 * kCell / 8, 3 * kCell / 8);
        ASSERT_EQ(1, NbImg_DrawImageOnDCRect(path.c_str(), surface.dc(), 0, 0, 5 * kCell / 8,
                                             3 * kCell / 8));
        for (int32_t nCell = 0; nCell < 15; ++nCell) {
            const int32_t x = nCell % 5 * kCell / 8 + 4, y = nCell / 5 * kCell / 8 + 4;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(colourOf(nCell, c), surface.At(x, y)[c], 6) << "cell " << nCell;
        }
    }
}

TEST(JpegDrawSmall, ARectangleMuchSmallerThanThePictureIsDrawnFromAReducedDecode) {
    TempFolder folder;
    const std::string path = folder.Path("checker.jpg");
    WriteFile(path, Encode(pixmill::WriteJpeg, Checkerboard(256, 256), 100));
    const struct {
        const char* name;
        int32_t right, bottom;
        bool reduced;
    } cases[] = {
        {"an eighth: decoded at 1/8", 32, 32, true},
        {"a little smaller than an eighth", 30, 20, true},
        {"mirrored, an eighth", -32, -32, true},
        {"the picture's size: decoded whole", 256, 256, false},
        {"larger than the picture", 300, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t width = c.right < 0 ? -c.right : c.right;
        const int32_t height = c.bottom < 0 ? -c.bottom : c.bottom;
        GuardedSurface surface(width, height);
        const int32_t left = c.right < 0 ? width : 0, top = c.bottom < 0 ? height : 0;
        ASSERT_EQ(1, NbImg_DrawImageOnDCRect(path.c_str(), surface.dc(), left, top, left + c.right,
                                             top + c.bottom));
        const int nGrey = GreyPixels(surface, width, height);
        if (c.reduced) {
            EXPECT_EQ(width * height, nGrey);
        } else {
            EXPECT_LT(nGrey, width * height / 50);
        }
        EXPECT_TRUE(surface.GuardsIntact());
    }

    // A picture rectangle drawn, and a whole load, stay whole decodes.
    GuardedSurface surface(32, 32);
    ASSERT_EQ(
        1, NbImg_DrawImageRectOnDCRect(path.c_str(), surface.dc(), 0, 0, 256, 256, 0, 0, 32, 32));
    EXPECT_LT(GreyPixels(surface, 32, 32), 32 * 32 / 50);
    ImageObject* pImage = NbImg_CreateEmptyImageObject();
    ASSERT_EQ(1, NbImg_ImageObjectLoad(pImage, path.c_str()));
    int32_t size[2] = {0, 0};
    ASSERT_EQ(1, NbImg_GetSizeOfImageObject(pImage, size));
    EXPECT_EQ(256, size[0]);
    NbImg_DestroyImageObject(pImage);
}

}  // namespace

// The size from the headers alone: upright for every orientation, even when the coded data is
// cut short (which the full measure refuses), through headers longer than the part read first
// (a profile of 1.5 MB), and measured in full for other formats. What is no picture gives none.
TEST(JpegHeaderSize, TheHeadersGiveTheUprightSizeWithoutTheCodedData) {
    TempFolder folder;
    const Picture stored = SmoothPicture(120, 80, 24);
    const auto headerSize = [](const std::string& path) {
        int32_t size[2] = {0, 0};
        const int32_t nResult = NbImg_GetImageHeaderSize(path.c_str(), size);
        return std::vector<int32_t>{nResult, size[0], size[1]};
    };
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        photo_test::CameraInfo camera;
        camera.orientation = orientation;
        const std::string path = folder.Path("turned.jpg");
        WriteFile(path, photo_test::JpegFile(stored, photo_test::MakeExif(camera), {}));
        const bool bTurned = orientation >= 5;
        EXPECT_EQ(headerSize(path),
                  (std::vector<int32_t>{1, bTurned ? 80 : 120, bTurned ? 120 : 80}));
    }

    const Bytes whole = photo_test::JpegFile(stored, {}, photo_test::MakeProfile("RGB ", 1500000));
    const std::string cut = folder.Path("cut.jpg");
    WriteFile(cut, Bytes(whole.begin(), whole.end() - 200));
    EXPECT_EQ(headerSize(cut), (std::vector<int32_t>{1, 120, 80}));
    int32_t measured[2] = {0, 0};
    EXPECT_EQ(0, NbImg_GetImageSize(cut.c_str(), measured));

    const std::string png = folder.Path("other.png");
    WriteFile(png, Encode(pixmill::WritePng, SmoothPicture(33, 21, 24), 0));
    EXPECT_EQ(headerSize(png), (std::vector<int32_t>{1, 33, 21}));

    const std::string text = folder.Path("text.jpg");
    WriteFile(text, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'});
    EXPECT_EQ(headerSize(text)[0], 0);
    EXPECT_EQ(NB_ERROR_NOT_PICTURE, NbImg_GetLastError());
    EXPECT_EQ(headerSize(folder.Path("gone.jpg"))[0], 0);
    EXPECT_EQ(NB_ERROR_FILE_MISSING, NbImg_GetLastError());
}
