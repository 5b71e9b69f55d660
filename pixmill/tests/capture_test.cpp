/*
 * Checks what a capture call writes to a picture file from a surface held in memory. The surface
 * is filled with a pattern in which a pixel's bytes give its position, so a captured BMP can be
 * loaded again and compared with the source rectangle. The refusal tests pass arguments that must
 * give zero, and also check that the folder stays empty. The fixture gives each test a folder and
 * surface of its own, so one test may alter the surface description without affecting the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "PictureFiles.h"
#include "TestFiles.h"
#include "TestSurface.h"

using pixmill_test::GuardedSurface;
using pixmill_test::Pixel;

namespace {

// Surface pixel (x, y) is blue x, green y, red 3 * x + y: every pixel distinct and traceable.
Pixel PatternAt(int32_t x, int32_t y) {
    // On the 40 x 30 surface the largest red is 3 * 39 + 29 = 146, so no channel wraps.
    return Pixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(3 * x + y),
                 255};
}

// The result is moved or built in place, so the pointer behind dc() into the vector stays valid; a
// copied GuardedSurface would still point at the bytes of the one it came from.
GuardedSurface PatternSurface(int32_t width, int32_t height, int32_t bitsPixel = 32) {
    GuardedSurface surface(width, height, bitsPixel);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) surface.Set(x, y, PatternAt(x, y));
    return surface;
}

class Capture : public testing::Test {
protected:
    pixmill_test::TempFolder m_folder;
    GuardedSurface m_surface = PatternSurface(40, 30);
};

TEST_F(Capture, RefusedBeforeAnythingIsMade) {
    struct Case {
        const char* name;
        int32_t left, top, right, bottom;
        int32_t bitsPixel;
    };
    const Case cases[] = {
        {"right equal to left", 5, 5, 5, 20, 32}, {"right before left", 20, 5, 5, 20, 32},
        {"bottom equal to top", 5, 5, 20, 5, 32}, {"bottom before top", 5, 20, 20, 5, 32},
        {"256-colour surface", 0, 0, 10, 10, 8},  {"2-colour surface", 0, 0, 10, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the declared depth changes; the storage keeps 4 bytes a pixel. The depth cases use
        // a valid rectangle, so the depth alone must refuse them.
        m_surface.dc()->nBitsPixel = c.bitsPixel;
        const std::string path = m_folder.Path("refused.bmp");
        EXPECT_EQ(0, NbImg_CaptureDCToJPEG(m_surface.dc(), c.left, c.top, c.right, c.bottom,
                                           path.c_str(), 0));
        EXPECT_TRUE(m_folder.Names().empty());
    }
}

TEST_F(Capture, NullArgumentsGiveZero) {
    const std::string path = m_folder.Path("null.bmp");
    // A copy of the description, so that clearing its pointer leaves m_surface usable for the null
    // path call.
    NbDC noPixels = *m_surface.dc();
    noPixels.pBits = nullptr;
    EXPECT_EQ(0, NbImg_CaptureDCToJPEG(nullptr, 0, 0, 4, 4, path.c_str(), 0));
    EXPECT_EQ(0, NbImg_CaptureDCToJPEG(&noPixels, 0, 0, 4, 4, path.c_str(), 0));
    EXPECT_EQ(0, NbImg_CaptureDCToJPEG(m_surface.dc(), 0, 0, 4, 4, nullptr, 0));
    EXPECT_TRUE(m_folder.Names().empty());
}

TEST_F(Capture, UnknownExtensionGivesZeroAndNoFile) {
    const std::string path = m_folder.Path("shot.xyz");
    EXPECT_EQ(0, NbImg_CaptureDCToJPEG(m_surface.dc(), 0, 0, 10, 10, path.c_str(), 0));
    EXPECT_TRUE(m_folder.Names().empty());
}

// A BMP capture reads back pixel for pixel; what lies outside the surface comes out black.
TEST_F(Capture, BmpReadsBackExactly) {
    struct Case {
        const char* name;
        int32_t left, top, right, bottom;
    };
    const Case cases[] = {
        {"inside", 3, 2, 13, 9},
        {"the whole surface", 0, 0, 40, 30},
        {"hanging over every edge", -4, -3, 45, 33},
        {"wholly outside", 50, 50, 53, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_folder.Path(std::string(c.name) + ".bmp");
        ASSERT_EQ(1, NbImg_CaptureDCToJPEG(m_surface.dc(), c.left, c.top, c.right, c.bottom,
                                           path.c_str(), 0));
        pixmill::Picture readBack;
        ASSERT_TRUE(pixmill::LoadPictureFile(path.c_str(), readBack));
        ASSERT_EQ(24, readBack.BitsPerPixel());
        ASSERT_EQ(c.right - c.left, readBack.Width());
        ASSERT_EQ(c.bottom - c.top, readBack.Height());
        // Stops after five wrong pixels so that one fault does not flood the log.
        int failures = 0;
        for (int32_t y = 0; y < readBack.Height() && failures < 5; ++y) {
            for (int32_t x = 0; x < readBack.Width() && failures < 5; ++x) {
                // The rectangle -4, -3, 45, 33 gives a 49 x 36 picture, in which pixel (4, 3)
                // shows surface pixel (0, 0) and pixel (0, 0) is black.
                const int32_t sx = c.left + x;
                const int32_t sy = c.top + y;
                const bool inside = sx >= 0 && sx < 40 && sy >= 0 && sy < 30;
                const Pixel want = inside ? PatternAt(sx, sy) : Pixel{0, 0, 0, 255};
                const uint8_t* got = readBack.RowFromTop(y) + 3 * x;
                if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) {
                    ADD_FAILURE() << "captured pixel (" << x << ", " << y << ")";
                    ++failures;
                }
            }
        }
    }
    // Capturing reads the surface and leaves it as it was.
    EXPECT_EQ(PatternSurface(40, 30).AllBytes(), m_surface.AllBytes());
}

TEST_F(Capture, JpegHasTheRectangleSize) {
    const std::string path = m_folder.Path("shot.jpg");
    ASSERT_EQ(1, NbImg_CaptureDCToJPEG(m_surface.dc(), 5, 4, 37, 28, path.c_str(), 90));
    int32_t size[2] = {0, 0};
    ASSERT_EQ(1, NbImg_GetImageSize(path.c_str(), size));
    EXPECT_EQ(32, size[0]);
    EXPECT_EQ(24, size[1]);
    // JPEG is lossy, so the test looks at the size and the opening bytes rather than at pixels.
    const pixmill_test::Bytes bytes = pixmill_test::ReadFile(path);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(0xFF, bytes[0]);
    EXPECT_EQ(0xD8, bytes[1]);
    EXPECT_EQ(0xFF, bytes[2]);
}

TEST_F(Capture, RectangleTooLargeForAPictureGivesZero) {
    const std::string path = m_folder.Path("huge.bmp");
    // Each side is 2^32 - 1 long, which does not fit in a signed 32-bit number.
    EXPECT_EQ(0, NbImg_CaptureDCToJPEG(m_surface.dc(), INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX,
                                       path.c_str(), 0));
    // Here each side fits, but the area is 2^40 pixels.
    EXPECT_EQ(0, NbImg_CaptureDCToJPEG(m_surface.dc(), 0, 0, 1 << 20, 1 << 20, path.c_str(), 0));
    EXPECT_TRUE(m_folder.Names().empty());
}

}  // namespace
