/*
 * Draws pictures onto an in-memory surface and checks each result against pixels worked out by
 * hand. A typical test builds a picture whose pixels tell their own coordinates, draws it on a
 * fresh guarded surface through an exported function, then compares the surface with a rule that
 * maps surface positions back to picture positions. Scaling, clipping, refusals and restoring the
 * stretch mode are covered that way, while the colour depths use literal row bytes and expected
 * colours. The file-level functions are held to their object-level twins, on a BMP that a fixture
 * saves before each of its tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PictureFiles.h"
#include "TestFiles.h"
#include "TestSurface.h"

using pixmill_test::CoordinatePicture;
using pixmill_test::GuardedSurface;
using pixmill_test::Pixel;
using pixmill_test::Shows;

namespace {

// Expects surface pixel (x, y) to show picture pixel where(x, y), or to be untouched where
// `where` answers false.
void ExpectSurface(const GuardedSurface& surface, int32_t width, int32_t height,
                   const std::function<bool(int32_t, int32_t, int32_t&, int32_t&)>& where) {
    // A write just outside the surface would not show in the pixel loop, so the guards are checked
    // apart from it.
    EXPECT_TRUE(surface.GuardsIntact());
    // Both loops stop at the fifth wrong pixel: a drawing that is off by one column would
    // otherwise report nearly the whole surface.
    int failures = 0;
    for (int32_t y = 0; y < height && failures < 5; ++y) {
        for (int32_t x = 0; x < width && failures < 5; ++x) {
            // Zeroed because `where` may answer false without setting them. It may also set them
            // and still answer false, and then they are ignored.
            int32_t px = 0;
            int32_t py = 0;
            const bool drawn = where(x, y, px, py);
            const bool ok = drawn ? surface.At(x, y) == Shows(px, py) : surface.IsUntouched(x, y);
            if (!ok) {
                ADD_FAILURE() << "surface pixel (" << x << ", " << y << ") should "
                              << (drawn ? "show (" + std::to_string(px) + ", " +
                                              std::to_string(py) + ")"
                                        : std::string("be untouched"));
                ++failures;
            }
        }
    }
}

// Nearest neighbour: target offset d shows source offset floor(d * source / target), so a
// shrink drops rows and columns, an enlargement repeats them, and nothing is blended.
TEST(DrawStretched, ScalesByNearestNeighbourWithRowsFromTheTop) {
    using Where = std::function<bool(int32_t, int32_t, int32_t&, int32_t&)>;
    // `where` takes a surface position and gives the picture position expected there. It is asked
    // about the whole surface, which may be larger than the target, so it also has to answer false
    // for the margin.
    struct Case {
        const char* name;
        int32_t pictureWidth, pictureHeight;
        int32_t srcLeft, srcTop, srcRight, srcBottom;
        int32_t dstRight, dstBottom;  // the target starts at (0, 0)
        int32_t surfaceWidth, surfaceHeight;
        Where where;
    };
    // 3 columns over 7: 0 0 0 1 1 2 2; 5 rows over 2: 0 2.
    const int32_t unevenColumns[] = {0, 0, 0, 1, 1, 2, 2};
    // By the rule above, column 5 shows floor(5 * 3 / 7) = 2 and row 1 shows floor(1 * 5 / 2) = 2,
    // so picture rows 1, 3 and 4 are dropped.
    const int32_t unevenRows[] = {0, 2};
    const Case cases[] = {
        {"half size", 100, 80, 0, 0, 100, 80, 50, 40, 60, 50,
         [](int32_t x, int32_t y, int32_t& px, int32_t& py) {
             // The target is 50 by 40 on a surface of 60 by 50, so the last ten columns and rows
             // must stay untouched. Surface pixel (49, 39) shows picture pixel (98, 78).
             px = 2 * x;
             py = 2 * y;
             return x < 50 && y < 40;
         }},
        {"double size", 100, 80, 0, 0, 100, 80, 200, 160, 200, 160,
         [](int32_t x, int32_t y, int32_t& px, int32_t& py) {
             // Integer division gives each picture pixel a 2 by 2 block: surface columns 4 and 5
             // both show picture column 2.
             px = x / 2;
             py = y / 2;
             return true;
         }},
        {"uneven scale", 3, 5, 0, 0, 3, 5, 7, 2, 7, 2,
         [&](int32_t x, int32_t y, int32_t& px, int32_t& py) {
             px = unevenColumns[x];
             py = unevenRows[y];
             return true;
         }},
        {"picture rectangle (10, 20, 60, 70)", 100, 80, 10, 20, 60, 70, 50, 50, 50, 50,
         [](int32_t x, int32_t y, int32_t& px, int32_t& py) {
             // Source and target are both 50 by 50, so nothing is scaled and this case tests the
             // offset alone: the surface's corner shows picture pixel (10, 20).
             px = 10 + x;
             py = 20 + y;
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageObject picture = CoordinatePicture(c.pictureWidth, c.pictureHeight);
        GuardedSurface surface(c.surfaceWidth, c.surfaceHeight);
        EXPECT_EQ(1, NbImg_DrawImageObjectRectOnDCRect(&picture, surface.dc(), c.srcLeft, c.srcTop,
                                                       c.srcRight, c.srcBottom, 0, 0, c.dstRight,
                                                       c.dstBottom));
        // The check covers the whole surface, not just the target, so drawing too far fails as
        // well as drawing too little.
        ExpectSurface(surface, c.surfaceWidth, c.surfaceHeight, c.where);
    }
}

// The 10 by 6 picture lands on columns 5 to 14 and rows 3 to 8 and leaves a margin on all four
// sides. Surface pixel (14, 8) shows the picture's last pixel, (9, 5).
TEST(DrawAtOwnSize, PlacesTheTopLeftPixelAtThePoint) {
    ImageObject picture = CoordinatePicture(10, 6);
    GuardedSurface surface(20, 12);
    EXPECT_EQ(1, NbImg_DrawImageObjectOnDC(&picture, surface.dc(), 5, 3));
    ExpectSurface(surface, 20, 12, [](int32_t x, int32_t y, int32_t& px, int32_t& py) {
        px = x - 5;
        py = y - 3;
        return px >= 0 && px < 10 && py >= 0 && py < 6;
    });
}

// Rectangles that reach past the surface, or past the picture, write only what lies inside both.
TEST(DrawClipping, WritesOnlyInsideSurfaceAndPicture) {
    struct Case {
        const char* name;
        int32_t srcLeft, srcTop, srcRight, srcBottom;
        int32_t dstLeft, dstTop, dstRight, dstBottom;
    };
    // Source and target are 30 by 20 in every case, so there is no scaling and one formula below
    // predicts them all. Clipping must not shift or rescale what remains: with the target's left
    // edge at -12, surface column 0 shows picture column 12.
    const Case cases[] = {
        {"past the left edge", 0, 0, 30, 20, -12, 2, 18, 22},
        {"past the top edge", 0, 0, 30, 20, 3, -15, 33, 5},
        {"past the right edge", 0, 0, 30, 20, 25, 4, 55, 24},
        {"past the bottom edge", 0, 0, 30, 20, 1, 20, 31, 40},
        {"around the surface", 0, 0, 30, 20, -5, -5, 25, 15},
        {"wholly outside", 0, 0, 30, 20, 40, 40, 70, 60},
        {"picture rectangle past its left and top", -4, -3, 26, 17, 0, 0, 30, 20},
        {"picture rectangle past its right and bottom", 10, 8, 40, 28, 2, 1, 32, 21},
    };
    ImageObject picture = CoordinatePicture(30, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new surface for each case, since pixels left by an earlier one would no longer count
        // as untouched.
        GuardedSurface surface(32, 24);
        // The answer is 1 even for the target wholly outside the surface: having nothing visible
        // to draw is not a failure.
        EXPECT_EQ(1, NbImg_DrawImageObjectRectOnDCRect(&picture, surface.dc(), c.srcLeft, c.srcTop,
                                                       c.srcRight, c.srcBottom, c.dstLeft, c.dstTop,
                                                       c.dstRight, c.dstBottom));
        // Equal extents: the surface pixel d past the target corner shows source pixel d past
        // the source corner, when that lies inside the picture.
        ExpectSurface(surface, 32, 24, [&](int32_t x, int32_t y, int32_t& px, int32_t& py) {
            // With the source's left edge at -4 and the target's at 0, surface column 0 maps to
            // picture column -4 and stays untouched, and column 4 is the first one drawn. With a
            // source from 10 and a target from 2, column 21 shows picture column 29 and column 22
            // is already past the picture.
            px = c.srcLeft + (x - c.dstLeft);
            py = c.srcTop + (y - c.dstTop);
            return x >= c.dstLeft && x < c.dstRight && y >= c.dstTop && y < c.dstBottom &&
                   px >= 0 && px < 30 && py >= 0 && py < 20;
        });
    }
}

// The extents here do not fit in 32 bits: INT_MAX - INT_MIN is 2^32 - 1, and INT_MAX plus the
// picture's width of 100 is past the largest int32_t. The offsets and their products with the
// picture's size need wider arithmetic.
TEST(DrawClipping, ExtremeCoordinatesDoNotOverflow) {
    ImageObject picture = CoordinatePicture(100, 80);
    GuardedSurface surface(16, 8);
    // The whole 32-bit plane: the surface sits just past its middle, which shows the picture's
    // middle pixel (floor(2^31 * 100 / (2^32 - 1)) = 50, likewise 40 for the rows).
    EXPECT_EQ(1, NbImg_DrawImageObjectOnDCRect(&picture, surface.dc(), INT_MIN, INT_MIN, INT_MAX,
                                               INT_MAX));
    ExpectSurface(surface, 16, 8, [](int32_t, int32_t, int32_t& px, int32_t& py) {
        // One picture pixel covers about 42.9 million surface columns and 53.7 million rows at
        // this scale, so the whole 16 by 8 surface shows the same one.
        px = 50;
        py = 40;
        return true;
    });

    // One surface serves the three calls below, because none of them may change it. The first two
    // place the picture far past either corner of the surface. The third stretches a source of one
    // pixel, far outside the picture, over the full surface.
    GuardedSurface untouched(16, 8);
    EXPECT_EQ(1, NbImg_DrawImageObjectOnDC(&picture, untouched.dc(), INT_MAX, INT_MAX));
    EXPECT_EQ(1, NbImg_DrawImageObjectOnDC(&picture, untouched.dc(), INT_MIN, INT_MIN));
    EXPECT_EQ(1, NbImg_DrawImageObjectRectOnDCRect(&picture, untouched.dc(), INT_MIN, INT_MIN,
                                                   INT_MIN + 1, INT_MIN + 1, 0, 0, 16, 8));
    ExpectSurface(untouched, 16, 8, [](int32_t, int32_t, int32_t&, int32_t&) { return false; });
}

// A reversed rectangle is treated like an empty one, not as a request to mirror the picture. The
// call still answers 1, unlike the refusals of null or empty inputs further down.
TEST(DrawClipping, EmptyOrReversedRectanglesDrawNothing) {
    struct Case {
        int32_t srcLeft, srcTop, srcRight, srcBottom;
        int32_t dstLeft, dstTop, dstRight, dstBottom;
    };
    // In order: target reversed across, target reversed down, source reversed across, source
    // reversed down, target without width, source without any size.
    const Case cases[] = {
        {0, 0, 10, 10, 10, 0, 0, 10}, {0, 0, 10, 10, 0, 10, 10, 0}, {10, 0, 0, 10, 0, 0, 10, 10},
        {0, 10, 10, 0, 0, 0, 10, 10}, {0, 0, 10, 10, 5, 5, 5, 9},   {3, 3, 3, 3, 0, 0, 10, 10},
    };
    ImageObject picture = CoordinatePicture(10, 10);
    for (const Case& c : cases) {
        GuardedSurface surface(10, 10);
        EXPECT_EQ(1, NbImg_DrawImageObjectRectOnDCRect(&picture, surface.dc(), c.srcLeft, c.srcTop,
                                                       c.srcRight, c.srcBottom, c.dstLeft, c.dstTop,
                                                       c.dstRight, c.dstBottom));
        ExpectSurface(surface, 10, 10, [](int32_t, int32_t, int32_t&, int32_t&) { return false; });
    }
}

// The mode set by the caller must survive both stretching functions, whatever number it is; 0 and
// 77 go in as bare numbers beside the named modes.
TEST(DrawStretchMode, PreviousModeIsBackAfterStretchedDrawing) {
    ImageObject picture = CoordinatePicture(8, 8);
    for (int32_t mode :
         {int32_t{NB_BLACKONWHITE}, int32_t{NB_WHITEONBLACK}, int32_t{NB_HALFTONE}, 0, 77}) {
        GuardedSurface surface(4, 4);
        surface.dc()->nStretchMode = mode;
        EXPECT_EQ(1, NbImg_DrawImageObjectOnDCRect(&picture, surface.dc(), 0, 0, 4, 4));
        EXPECT_EQ(mode, surface.dc()->nStretchMode);
        EXPECT_EQ(
            1, NbImg_DrawImageObjectRectOnDCRect(&picture, surface.dc(), 0, 0, 8, 8, 0, 0, 4, 4));
        EXPECT_EQ(mode, surface.dc()->nStretchMode);
        // Drawing 8 pixels over 4 puts picture pixel floor(1 * 8 / 4) = 2 at surface position 1,
        // in both directions. The same is expected under NB_HALFTONE, so the caller's mode does
        // not turn on blending.
        EXPECT_EQ(Shows(2, 2), surface.At(1, 1));
    }
}

TEST(DrawRefusals, NullOrEmptyInputsGiveZeroAndTouchNothing) {
    ImageObject picture = CoordinatePicture(4, 4);
    ImageObject empty;
    GuardedSurface surface(4, 4);
    // A copy of the surface's description, so clearing its pixel pointer leaves the real surface
    // usable for the other calls.
    NbDC noPixels = *surface.dc();
    noPixels.pBits = nullptr;
    // Taken once: no call below may write, so a single comparison at the end covers them all.
    const std::vector<uint8_t> before = surface.AllBytes();

    EXPECT_EQ(0, NbImg_DrawImageObjectOnDC(nullptr, surface.dc(), 0, 0));
    EXPECT_EQ(0, NbImg_DrawImageObjectOnDC(&empty, surface.dc(), 0, 0));
    EXPECT_EQ(0, NbImg_DrawImageObjectOnDC(&picture, nullptr, 0, 0));
    EXPECT_EQ(0, NbImg_DrawImageObjectOnDC(&picture, &noPixels, 0, 0));
    EXPECT_EQ(0, NbImg_DrawImageObjectOnDCRect(nullptr, surface.dc(), 0, 0, 4, 4));
    EXPECT_EQ(0, NbImg_DrawImageObjectOnDCRect(&empty, surface.dc(), 0, 0, 4, 4));
    EXPECT_EQ(0, NbImg_DrawImageObjectOnDCRect(&picture, nullptr, 0, 0, 4, 4));
    EXPECT_EQ(0, NbImg_DrawImageObjectRectOnDCRect(&empty, surface.dc(), 0, 0, 4, 4, 0, 0, 4, 4));
    EXPECT_EQ(0, NbImg_DrawImageObjectRectOnDCRect(&picture, &noPixels, 0, 0, 4, 4, 0, 0, 4, 4));
    EXPECT_EQ(before, surface.AllBytes());
}

// Every depth shows its true colours: indexed through the palette, 16 bits through the masks
// (5- and 6-bit channels widened by repeating their top bits), 24 and 32 bits as stored.
struct DepthCase {
    const char* name;
    pixmill::PictureShape shape;
    // Just the bytes that hold pixels, without any row padding: ten 1-bit pixels take two bytes,
    // three 4-bit ones also two. The leftmost pixel sits in the highest bits, so 0x1E is entry 1
    // followed by entry 14.
    std::vector<std::vector<uint8_t>> rows;  // row bytes, top row first
    std::vector<pixmill::RgbQuad> palette;
    // In the order blue, green, red, then a fourth byte, which is 255 in every case, even where
    // the picture's own alpha is 0.
    std::vector<Pixel> expected;  // surface pixels, top row first
};

pixmill::PictureShape ShapeOf(int32_t width, int32_t height, uint16_t bits,
                              uint32_t compression = pixmill::kBiRgb,
                              pixmill::ColourMasks masks = {}) {
    pixmill::PictureShape shape;
    shape.width = width;
    shape.height = height;
    shape.bitsPerPixel = bits;
    shape.compression = compression;
    shape.masks = masks;
    return shape;
}

std::vector<DepthCase> DepthCases() {
    // The same two colours twice: as palette entries with a fourth byte of 0, and as the surface
    // pixels they must become, with 255. The bits of 0xB3, 10110011, therefore read B A B B A A B
    // B.
    const pixmill::RgbQuad a{10, 200, 30, 0}, b{250, 5, 99, 0};
    const Pixel A{10, 200, 30, 255}, B{250, 5, 99, 255};
    std::vector<pixmill::RgbQuad> palette16;
    for (uint8_t i = 0; i < 16; ++i)
        palette16.push_back({static_cast<uint8_t>(16 * i), static_cast<uint8_t>(255 - i),
                             static_cast<uint8_t>(i * 37), 0});
    std::vector<pixmill::RgbQuad> palette256;
    // The index is an int because a uint8_t would wrap from 255 to 0 and never end the loop. The
    // blue byte equals the index, so no two entries look alike and a wrong lookup shows.
    for (int i = 0; i < 256; ++i)
        palette256.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                              static_cast<uint8_t>(i ^ 0xA5), 0});
    // Repeats the formula of palette16, including the wrap of i * 37 at 256: entry 7 is {112, 248,
    // 3, 255}, as 259 - 256 = 3.
    auto p16 = [](int i) {
        return Pixel{static_cast<uint8_t>(16 * i), static_cast<uint8_t>(255 - i),
                     static_cast<uint8_t>(i * 37), 255};
    };
    auto p256 = [](int i) {
        return Pixel{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                     static_cast<uint8_t>(i ^ 0xA5), 255};
    };
    // Green has six bits here, so it widens differently from red and blue: 32 is 100000 and
    // becomes 10000010 = 130, while a five-bit 16 is 10000 and becomes 10000100 = 132. In the
    // alpha case further down, 4 at 0x80 over 165 gives (4 * 128 + 165 * 127) / 255, about 84.2,
    // hence 84.
    const pixmill::ColourMasks m565{0xF800, 0x07E0, 0x001F};
    return {
        {"1 bit, ten columns over two bytes",
         ShapeOf(10, 2, 1),
         {{0xB3, 0x80}, {0x4C, 0x40}},
         {a, b},
         {B, A, B, B, A, A, B, B, B, A, A, B, A, A, B, B, A, A, A, B}},
        {"4 bits, odd width",
         ShapeOf(3, 2, 4),
         {{0x1E, 0x70}, {0xF0, 0x90}},
         palette16,
         {p16(1), p16(14), p16(7), p16(15), p16(0), p16(9)}},
        {"8 bits",
         ShapeOf(4, 1, 8),
         {{0, 200, 17, 255}},
         palette256,
         {p256(0), p256(200), p256(17), p256(255)}},
        // Words: red 31; green 31; blue 31; red 16 green 1 blue 2 with the unused top bit set.
        {"16 bits 5-5-5",
         ShapeOf(4, 1, 16),
         {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x22, 0xC0}},
         {},
         {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}, {16, 8, 132, 255}}},
        // Words: 0xF800, 0x07E0, 0x001F; red 16 green 32 blue 1 = 0x8401; red 1 green 1 = 0x0820.
        {"16 bits 5-6-5 bit fields",
         ShapeOf(5, 1, 16, pixmill::kBiBitfields, m565),
         {{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x01, 0x84, 0x20, 0x08}},
         {},
         {{0, 0, 255, 255},
          {0, 255, 0, 255},
          {255, 0, 0, 255},
          {8, 130, 132, 255},
          {0, 4, 8, 255}}},
        {"24 bits",
         ShapeOf(2, 2, 24),
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 250, 251, 252}},
         {},
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {250, 251, 252, 255}}},
        {"32 bits, fourth bytes all zero and so ignored",
         ShapeOf(3, 1, 32),
         {{1, 2, 3, 0x00, 4, 5, 6, 0x00, 7, 8, 9, 0x00}},
         {},
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}}},
        // Laid over the surface's 0xA5: transparent shows it, half-opaque mixes, opaque covers.
        {"32 bits with alpha",
         ShapeOf(3, 1, 32),
         {{1, 2, 3, 0x00, 4, 5, 6, 0x80, 7, 8, 9, 0xFF}},
         {},
         {{165, 165, 165, 255}, {84, 85, 85, 255}, {7, 8, 9, 255}}},
    };
}

TEST(DrawDepths, EveryDepthShowsItsColours) {
    for (const DepthCase& c : DepthCases()) {
        SCOPED_TRACE(c.name);
        ImageObject object;
        // The shape comes first: it gives the picture the rows and palette that the next lines
        // fill.
        ASSERT_TRUE(object.picture.Make(c.shape));
        for (size_t y = 0; y < c.rows.size(); ++y)
            std::memcpy(object.picture.RowFromTop(static_cast<int32_t>(y)), c.rows[y].data(),
                        c.rows[y].size());
        for (size_t i = 0; i < c.palette.size(); ++i) object.picture.Palette()[i] = c.palette[i];

        const int32_t width = c.shape.width;
        GuardedSurface atOwnSize(width, c.shape.height);
        EXPECT_EQ(1, NbImg_DrawImageObjectOnDC(&object, atOwnSize.dc(), 0, 0));
        // The same picture at twice its size takes the colours through stretching too, so both
        // ways of drawing must agree on each depth.
        GuardedSurface doubled(2 * width, 2 * c.shape.height);
        EXPECT_EQ(1, NbImg_DrawImageObjectOnDCRect(&object, doubled.dc(), 0, 0, 2 * width,
                                                   2 * c.shape.height));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // The expected pixels are one flat list: in the ten-column case, entry 13 is column 3
            // of row 1.
            const auto x = static_cast<int32_t>(i % width);
            const auto y = static_cast<int32_t>(i / width);
            EXPECT_EQ(c.expected[i], atOwnSize.At(x, y)) << "pixel (" << x << ", " << y << ")";
            // This is the lower right pixel of the 2 by 2 block that shows (x, y), since (2 * x +
            // 1) / 2 rounds down to x.
            EXPECT_EQ(c.expected[i], doubled.At(2 * x + 1, 2 * y + 1));
        }
        EXPECT_TRUE(atOwnSize.GuardsIntact());
        EXPECT_TRUE(doubled.GuardsIntact());
    }
}

class DrawFiles : public testing::Test {
protected:
    void SetUp() override {
        // Done in SetUp because a fatal failure here keeps the test body from running, so no test
        // goes on without its file.
        ASSERT_TRUE(pixmill::SavePictureFile(m_picture.picture, m_bmp.c_str(), 0));
    }

    // Must stay declared before m_bmp: members are initialised in declaration order, and m_bmp's
    // initialiser calls this folder's Path.
    pixmill_test::TempFolder m_folder;
    ImageObject m_picture = CoordinatePicture(40, 30);
    std::string m_bmp = m_folder.Path("coords.bmp");
};

// Each file-level function draws what its object-level twin draws.
TEST_F(DrawFiles, DrawLikeTheObjectFunctions) {
    using Draw = std::function<int32_t(NbDC*)>;
    struct Case {
        const char* name;
        Draw byFile;
        Draw byObject;
    };
    ImageObject* object = &m_picture;
    const char* path = m_bmp.c_str();
    // The three calls cover a plain placement cut off at the top, an enlargement by 1.5 (40 by 30
    // over 60 by 45), and a 20 by 20 source drawn 10 wide and 40 high.
    const Case cases[] = {
        {"own size", [&](NbDC* dc) { return NbImg_DrawImageOnDC(path, dc, 3, -2); },
         [&](NbDC* dc) { return NbImg_DrawImageObjectOnDC(object, dc, 3, -2); }},
        {"over a rectangle",
         [&](NbDC* dc) { return NbImg_DrawImageOnDCRect(path, dc, 1, 2, 61, 47); },
         [&](NbDC* dc) { return NbImg_DrawImageObjectOnDCRect(object, dc, 1, 2, 61, 47); }},
        {"rectangle over rectangle",
         [&](NbDC* dc) {
             return NbImg_DrawImageRectOnDCRect(path, dc, 5, 6, 25, 26, 0, 0, 10, 40);
         },
         [&](NbDC* dc) {
             return NbImg_DrawImageObjectRectOnDCRect(object, dc, 5, 6, 25, 26, 0, 0, 10, 40);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedSurface fromFile(64, 48);
        GuardedSurface fromObject(64, 48);
        // Set on one surface alone: the file functions must put the mode back, and the pixels must
        // still equal those drawn under the other surface's mode.
        fromFile.dc()->nStretchMode = NB_HALFTONE;
        EXPECT_EQ(1, c.byFile(fromFile.dc()));
        EXPECT_EQ(1, c.byObject(fromObject.dc()));
        EXPECT_EQ(NB_HALFTONE, fromFile.dc()->nStretchMode);
        EXPECT_EQ(fromObject.AllBytes(), fromFile.AllBytes());
        // Two surfaces that were never drawn on would also be equal, so the result must differ
        // from a fresh one too.
        EXPECT_NE(GuardedSurface(64, 48).AllBytes(), fromFile.AllBytes());
    }
}

TEST_F(DrawFiles, FileThatDoesNotLoadGivesZeroAndTouchesNothing) {
    // The same BMP under a name no reader claims, a missing file, a damaged one, no path.
    const std::string unsupported = m_folder.Path("coords.xyz");
    pixmill_test::WriteFile(unsupported, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    const std::string damaged = m_folder.Path("damaged.bmp");
    // The two letters that open a BMP and then three bytes, far less than the file header needs:
    // the name and the start look right, but loading must fail.
    pixmill_test::WriteFile(damaged, {'B', 'M', 1, 2, 3});
    const std::string missing = m_folder.Path("missing.bmp");
    // The cast gives the null the same type as the other elements; without it the type of the list
    // could not be deduced.
    for (const char* path : {unsupported.c_str(), missing.c_str(), damaged.c_str(),
                             static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(path ? path : "null");
        GuardedSurface surface(40, 30);
        // A mode other than the NB_BLACKONWHITE seen elsewhere, so that a failed load which reset
        // it would be noticed.
        surface.dc()->nStretchMode = NB_HALFTONE;
        const std::vector<uint8_t> before = surface.AllBytes();
        EXPECT_EQ(0, NbImg_DrawImageOnDC(path, surface.dc(), 0, 0));
        EXPECT_EQ(0, NbImg_DrawImageOnDCRect(path, surface.dc(), 0, 0, 40, 30));
        EXPECT_EQ(0, NbImg_DrawImageRectOnDCRect(path, surface.dc(), 0, 0, 40, 30, 0, 0, 40, 30));
        EXPECT_EQ(before, surface.AllBytes());
        EXPECT_EQ(NB_HALFTONE, surface.dc()->nStretchMode);
    }
}

// The file itself loads, so the zero can come only from the missing surface.
TEST_F(DrawFiles, NullSurfaceGivesZero) {
    EXPECT_EQ(0, NbImg_DrawImageOnDC(m_bmp.c_str(), nullptr, 0, 0));
    EXPECT_EQ(0, NbImg_DrawImageOnDCRect(m_bmp.c_str(), nullptr, 0, 0, 4, 4));
    EXPECT_EQ(0, NbImg_DrawImageRectOnDCRect(m_bmp.c_str(), nullptr, 0, 0, 4, 4, 0, 0, 4, 4));
}

// One rule for a surface that cannot be drawn on (no pixels, no size, or rows that would
// overlap): all seven functions give 0, and nothing is written to it or to the capture's file.
TEST_F(DrawFiles, UnusableSurfaceGivesZeroInEveryFunction) {
    GuardedSurface surface(8, 8);
    const std::vector<uint8_t> before = surface.AllBytes();
    const std::string capture = m_folder.Path("capture.bmp");
    // Each `spoil` breaks one field of a description that is otherwise usable. In the second case
    // 4 * 8 - 4 = 28 bytes separate rows whose eight pixels take 32, so each row would run into
    // the next.
    const struct {
        const char* name;
        void (*spoil)(NbDC&);
    } surfaces[] = {
        {"no pixels", [](NbDC& dc) { dc.pBits = nullptr; }},
        {"overlapping rows", [](NbDC& dc) { dc.nStride = 4 * dc.nWidth - 4; }},
        {"no width", [](NbDC& dc) { dc.nWidth = 0; }},
        {"negative height", [](NbDC& dc) { dc.nHeight = -8; }},
    };
    ImageObject* object = &m_picture;
    const char* path = m_bmp.c_str();
    for (const auto& s : surfaces) {
        SCOPED_TRACE(s.name);
        // A fresh copy for each case keeps the faults from adding up. Except where the pixel
        // pointer is cleared, it still points into the real surface, so a stray write would show
        // in the byte comparison below.
        NbDC dc = *surface.dc();
        s.spoil(dc);
        EXPECT_EQ(0, NbImg_DrawImageObjectOnDC(object, &dc, 0, 0));
        EXPECT_EQ(0, NbImg_DrawImageObjectOnDCRect(object, &dc, 0, 0, 8, 8));
        EXPECT_EQ(0, NbImg_DrawImageObjectRectOnDCRect(object, &dc, 0, 0, 8, 8, 0, 0, 8, 8));
        EXPECT_EQ(0, NbImg_DrawImageOnDC(path, &dc, 0, 0));
        EXPECT_EQ(0, NbImg_DrawImageOnDCRect(path, &dc, 0, 0, 8, 8));
        EXPECT_EQ(0, NbImg_DrawImageRectOnDCRect(path, &dc, 0, 0, 8, 8, 0, 0, 8, 8));
        EXPECT_EQ(0, NbImg_CaptureDCToJPEG(&dc, 0, 0, 8, 8, capture.c_str(), 0));
        EXPECT_EQ(NB_BLACKONWHITE, dc.nStretchMode);
        EXPECT_EQ(before, surface.AllBytes());
        // The path is the same for all cases and nothing creates it beforehand, so a refused
        // capture must not leave even an empty file.
        EXPECT_FALSE(std::filesystem::exists(capture));
    }
}

}  // namespace
