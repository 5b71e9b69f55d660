// The panel's pens on a small surface: exclusive end points, the dot pattern, clipping.
#include <gtest/gtest.h>

#include <vector>

#include "panel/PanelRaster.h"

namespace {

// Draws lines, a checkerboard and a rectangle into 32-bit pixels held in memory and compares
// single pixels with the expected colours. Each test makes its own Surface filled with kGrey, so a
// pixel that still reads kGrey is one the drawing left out.
constexpr uint32_t kGrey = 0xFF808080u;

struct Surface {
    // dc.pBits points into this object's own pixels, so a copied Surface would still draw into the
    // first one's buffer.
    explicit Surface(int32_t w, int32_t h) : pixels(size_t(w) * size_t(h), kGrey) {
        dc.pBits = reinterpret_cast<uint8_t*>(pixels.data());
        dc.nWidth = w;
        dc.nHeight = h;
        // Four bytes a pixel with no padding between rows; At() relies on it when it indexes by y
        // * nWidth + x.
        dc.nStride = w * 4;
        dc.nBitsPixel = 32;
        dc.nStretchMode = NB_BLACKONWHITE;
    }
    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(dc.nWidth) + x]; }
    std::vector<uint32_t> pixels;
    NbDC dc{};
};

TEST(PanelRaster, SolidLineStopsBeforeItsEnd) {
    Surface s(10, 4);
    DrawPanelLine(&s.dc, 2, 1, 6, 1, PanelPen::Solid);
    for (int32_t x = 0; x < 10; ++x) {
        EXPECT_EQ(s.At(x, 1), x >= 2 && x < 6 ? kPanelBlack : kGrey) << x;
    }
    DrawPanelLine(&s.dc, 9, 3, 9, 1, PanelPen::Solid);  // upwards: rows 3 and 2
    EXPECT_EQ(s.At(9, 3), kPanelBlack);
    EXPECT_EQ(s.At(9, 2), kPanelBlack);
    EXPECT_EQ(s.At(9, 1), kGrey);
}

TEST(PanelRaster, DotsRunThreeOnThreeOffFromTheFirstPoint) {
    Surface s(12, 2);
    // The pattern counts from x 11: 11 to 9 black, 8 to 6 white, 5 to 3 black, 2 to 0 white. The
    // end -1 is exclusive, so column 0 is still drawn.
    DrawPanelLine(&s.dc, 11, 0, -1, 0, PanelPen::Dot);  // right to left, clipped at 0
    const uint32_t expected[12] = {kPanelWhite, kPanelWhite, kPanelWhite, kPanelBlack,
                                   kPanelBlack, kPanelBlack, kPanelWhite, kPanelWhite,
                                   kPanelWhite, kPanelBlack, kPanelBlack, kPanelBlack};
    for (int32_t x = 0; x < 12; ++x) EXPECT_EQ(s.At(x, 0), expected[x]) << x;
}

// On a dense screen: the pen's width grows below a horizontal line and right of a vertical one,
// the dots run as long as given.
TEST(PanelRaster, WidePensGrowAcrossTheLineAndDotsRunAsLongAsGiven) {
    Surface s(14, 6);
    DrawPanelLine(&s.dc, 0, 1, 14, 1, PanelPen::Dot, {2, 4});
    for (int32_t x = 0; x < 14; ++x) {
        // Dots of 4: x 0 to 3 black, 4 to 7 white, 8 to 11 black; 12 and 13 begin a gap, which is
        // painted white and not left grey.
        const uint32_t expected = (x / 4) % 2 == 0 ? kPanelBlack : kPanelWhite;
        EXPECT_EQ(s.At(x, 0), kGrey) << x;
        EXPECT_EQ(s.At(x, 1), expected) << x;
        EXPECT_EQ(s.At(x, 2), expected) << x;
        EXPECT_EQ(s.At(x, 3), kGrey) << x;
    }
    DrawPanelLine(&s.dc, 10, 5, 10, 3, PanelPen::Solid, {3, 3});  // upwards: rows 5 and 4
    for (int32_t x = 9; x < 14; ++x) {
        const uint32_t expected = x >= 10 && x < 13 ? kPanelBlack : kGrey;
        EXPECT_EQ(s.At(x, 5), expected) << x;
        EXPECT_EQ(s.At(x, 4), expected) << x;
        EXPECT_EQ(s.At(x, 3), kGrey) << x;  // the end point's row stays out
    }
}

TEST(PanelRaster, CheckerboardSquaresHaveTheGivenSize) {
    Surface s(8, 1);
    // The third square, from x 6, is cut off by the rectangle's end after two pixels.
    FillCheckerboard(&s.dc, {0, 0, 8, 1}, 3);
    const uint32_t expected[8] = {kPanelWhite,   kPanelWhite,   kPanelWhite, kPanelChecker,
                                  kPanelChecker, kPanelChecker, kPanelWhite, kPanelWhite};
    for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(s.At(x, 0), expected[x]) << x;
}

TEST(PanelRaster, ClipsAndIgnoresDiagonals) {
    Surface s(4, 4);
    DrawPanelLine(&s.dc, -100, 2, 100, 2, PanelPen::Solid);
    DrawPanelLine(&s.dc, 0, 0, 3, 3, PanelPen::Solid);
    FillPanelRect(&s.dc, {-5, -5, 2, 1}, kPanelWhite);
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(s.At(x, 2), kPanelBlack);
    // The fill covers (0, 0) and row 2 is black anyway, so (1, 1) is the pixel that tells whether
    // the diagonal left a mark.
    EXPECT_EQ(s.At(1, 1), kGrey);  // no diagonal
    EXPECT_EQ(s.At(0, 0), kPanelWhite);
    EXPECT_EQ(s.At(1, 0), kPanelWhite);
    EXPECT_EQ(s.At(2, 0), kGrey);
}

}  // namespace
