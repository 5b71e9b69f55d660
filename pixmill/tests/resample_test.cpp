// Smooth resizing through NbImg_ResampleImageObject: exact sizes at every depth, flat colours kept
// exactly, the window's pixels landing in the right place, and smoothing where nearest neighbour
// aliases.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "PixelRows.h"
#include "TestObjects.h"

using pixmill::Picture;
using pixmill_test::HoldingPicture;
using pixmill_test::Object;

namespace {

using Rgb = std::array<int, 3>;

Rgb RgbAt(const Picture& picture, int32_t x, int32_t y) {
    std::vector<uint8_t> row(static_cast<size_t>(picture.Width()) * 3);
    pixmill::ReadRgbRow(picture, y, row.data());
    const size_t i = static_cast<size_t>(x) * 3;
    return {row[i], row[i + 1], row[i + 2]};
}

// A picture of one colour at any depth: every pixel byte 0x5B, and every palette entry the same
// colour.
Picture Flat(int32_t width, int32_t height, uint16_t bits) {
    Picture picture;
    picture.Make(width, height, bits);
    for (uint32_t i = 0; i < picture.PaletteSize(); ++i)
        picture.Palette()[i] = pixmill::RgbQuad{40, 100, 200, 0};
    const size_t used = (static_cast<size_t>(width) * bits + 7) / 8;
    for (int32_t y = 0; y < height; ++y) std::memset(picture.RowFromTop(y), 0x5B, used);
    return picture;
}

struct Geometry {
    const char* name;
    int32_t left, top, right, bottom;  // in the coordinates of the picture num/den times larger
    int32_t num, den;
    int32_t width, height;
};

const Geometry kGeometries[] = {
    {"Reduce", 0, 0, 40, 30, 1, 1, 7, 5},
    {"Enlarge", 0, 0, 40, 30, 1, 1, 97, 61},
    {"OneByN", 0, 0, 40, 30, 1, 1, 1, 50},
    {"NByOne", 0, 0, 40, 30, 1, 1, 50, 1},
    {"SameSize", 0, 0, 40, 30, 1, 1, 40, 30},
    {"Cut", 5, 3, 17, 29, 1, 1, 9, 40},
    {"CutPastTheEdges", -9, 20, 400, 300, 1, 1, 3, 3},
    {"CutOfAScaledDecode", 13, 7, 150, 203, 1, 8, 11, 13},
    {"WholeScaledDecode", 0, 0, 160, 120, 2, 8, 640, 1},
};

// Every depth and every geometry: the asked size exactly, 24 or 32 bits, and the flat colour
// unchanged in every pixel.
TEST(Resample, GivesTheExactSizeAndKeepsAFlatColourAtEveryDepth) {
    for (uint16_t bits : {1, 4, 8, 16, 24, 32}) {
        const Picture flat = Flat(40, 30, bits);
        const Rgb colour = RgbAt(flat, 0, 0);
        for (const Geometry& g : kGeometries) {
            SCOPED_TRACE(testing::Message() << g.name << ", " << bits << " bits");
            Object object = HoldingPicture(Flat(40, 30, bits));
            ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), g.left, g.top, g.right, g.bottom,
                                                   g.num, g.den, g.width, g.height));
            const Picture& out = object->picture;
            ASSERT_EQ(g.width, out.Width());
            ASSERT_EQ(g.height, out.Height());
            EXPECT_EQ(bits == 32 ? 32 : 24, out.BitsPerPixel());
            for (int32_t y = 0; y < out.Height(); ++y)
                for (int32_t x = 0; x < out.Width(); ++x)
                    ASSERT_EQ(colour, RgbAt(out, x, y)) << x << ", " << y;
            if (bits == 32) {
                EXPECT_EQ(0x5B, out.RowFromTop(0)[3]);  // the fourth byte too
            }
        }
    }
}

// A grey picture (8 bits through the grey ramp) stays grey through smooth resizing, so that its
// JPEG copy has one channel as its nearest-pixel copy does; its greys are those a colour copy of
// the same picture gets.
TEST(Resample, AGreyPictureStaysGrey) {
    Picture grey;
    ASSERT_TRUE(grey.Make(40, 30, 8));
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            grey.RowFromTop(y)[x] = static_cast<uint8_t>((x * 37 + y * 11) % 256);
    Picture colour;
    ASSERT_TRUE(colour.Make(40, 30, 24));
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            std::memset(colour.RowFromTop(y) + x * 3, grey.RowFromTop(y)[x], 3);
    Object greyObject = HoldingPicture(std::move(grey));
    Object colourObject = HoldingPicture(std::move(colour));
    for (Object* object : {&greyObject, &colourObject})
        ASSERT_EQ(1, NbImg_ResampleImageObject(object->get(), 0, 0, 40, 30, 1, 1, 17, 13));
    const Picture& out = greyObject->picture;
    ASSERT_TRUE(out.IsGreyRamp());
    for (int32_t y = 0; y < 13; ++y)
        for (int32_t x = 0; x < 17; ++x)
            ASSERT_EQ(colourObject->picture.RowFromTop(y)[x * 3], out.RowFromTop(y)[x])
                << x << ", " << y;
}

// A picture of a grey palette that is not the grey ramp (1-bit black and white, 4-bit greys,
// 8-bit greys from white down) is filtered through one channel: its copy is the colour copy of
// its 24-bit twin, byte for byte, also where a row ends inside a byte of indices.
TEST(Resample, AGreyPalettePictureGivesItsColourTwinsCopy) {
    for (const auto& [bits, width] :
         {std::pair<uint16_t, int32_t>{1, 40}, {1, 43}, {4, 40}, {4, 43}, {8, 43}}) {
        SCOPED_TRACE(testing::Message() << bits << " bits, " << width << " wide");
        Picture palette;
        ASSERT_TRUE(palette.Make(width, 30, bits));
        const uint32_t entries = palette.PaletteSize();
        for (uint32_t i = 0; i < entries; ++i) {
            const auto level = static_cast<uint8_t>(bits == 8 ? 255 - i : 255 * i / (entries - 1));
            palette.Palette()[i] = pixmill::RgbQuad{level, level, level, 0};
        }
        for (int32_t y = 0; y < 30; ++y) {
            for (size_t i = 0; i < (static_cast<size_t>(width) * bits + 7) / 8; ++i)
                palette.RowFromTop(y)[i] =
                    static_cast<uint8_t>(i * 73 + static_cast<size_t>(y) * 29);
        }
        Picture colour;
        ASSERT_TRUE(colour.Make(width, 30, 24));
        for (int32_t y = 0; y < 30; ++y) pixmill::ReadRgbRow(palette, y, colour.RowFromTop(y));
        Object paletteObject = HoldingPicture(std::move(palette));
        Object colourObject = HoldingPicture(std::move(colour));
        for (Object* object : {&paletteObject, &colourObject})
            ASSERT_EQ(1, NbImg_ResampleImageObject(object->get(), 0, 0, width, 30, 1, 1, 17, 13));
        const Picture& out = paletteObject->picture;
        ASSERT_EQ(24, out.BitsPerPixel());
        for (int32_t y = 0; y < 13; ++y)
            ASSERT_EQ(0,
                      std::memcmp(colourObject->picture.RowFromTop(y), out.RowFromTop(y), 17 * 3))
                << "row " << y;
    }
}

// Left half red, right half blue, 24 bits.
Object TwoColours(int32_t width, int32_t height) {
    Picture picture;
    picture.Make(width, height, 24);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* pixel = picture.RowFromTop(y) + x * 3;
            pixel[0] = x < width / 2 ? 0 : 255;
            pixel[2] = x < width / 2 ? 255 : 0;
        }
    return HoldingPicture(std::move(picture));
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The rectangle is read where it lies, also when it is given on a picture the loaded one is a
// reduced decode of; taps beyond it repeat its edge rather than reach outside it.
TEST(Resample, TakesThePixelsOfTheRectangleOnly) {
    struct Case {
        const char* name;
        int32_t left, right, num, den;
        Rgb first, last;
    } cases[] = {
        {"RightHalf", 20, 40, 1, 1, kBlue, kBlue},
        {"LeftHalf", 0, 20, 1, 1, kRed, kRed},
        {"RightHalfOfTwiceTheSize", 40, 80, 1, 2, kBlue, kBlue},
        {"LeftHalfOfTwiceTheSize", 0, 40, 1, 2, kRed, kRed},
        {"Straddling", 10, 30, 1, 1, kRed, kBlue},
        {"StraddlingEightTimesTheSize", 80, 240, 1, 8, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object object = TwoColours(40, 20);
        ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), c.left, 0, c.right, 1000, c.num, c.den,
                                               20, 10));
        for (int32_t y = 0; y < 10; ++y) {
            EXPECT_EQ(c.first, RgbAt(object->picture, 0, y));
            EXPECT_EQ(c.last, RgbAt(object->picture, 19, y));
        }
    }
}

// Transparent pixels' colour does not bleed into their neighbours: along the edge between a
// transparent half and an opaque red half, every pixel that is not transparent is still red,
// whether the picture is reduced or enlarged; only its alpha falls off.
TEST(Resample, TheEdgeOfATransparentPartKeepsItsColour) {
    for (const auto& [width, height] : {std::pair{20, 10}, std::pair{97, 61}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Picture picture;
        ASSERT_TRUE(picture.Make(40, 20, 32));
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 40; ++x) {
                uint8_t* pixel = picture.RowFromTop(y) + 4 * x;
                const uint8_t opaque = x >= 20 ? 255 : 0;
                pixel[0] = pixel[1] = 0;  // blue, green
                pixel[2] = pixel[3] = opaque;
            }
        }
        Object object = HoldingPicture(std::move(picture));
        ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), 0, 0, 40, 20, 1, 1, width, height));
        int nEdge = 0;
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* pixel = object->picture.RowFromTop(height / 2) + 4 * x;
            if (pixel[3] == 0) continue;
            if (pixel[3] < 250) ++nEdge;
            EXPECT_GE(pixel[2], 253) << x << " alpha " << int{pixel[3]};
            EXPECT_LE(pixel[0] + pixel[1], 4) << x;
        }
        EXPECT_GT(nEdge, 0);
    }
}

// A ramp keeps its values at the output pixels' centres: the mapping is not off by a fraction of
// a pixel.
TEST(Resample, AReducedRampStaysOnItsLine) {
    Picture ramp;
    ramp.Make(256, 4, 24);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 256; ++x) std::memset(ramp.RowFromTop(y) + x * 3, x, 3);
    Object object = HoldingPicture(std::move(ramp));
    ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), 0, 0, 256, 4, 1, 1, 64, 2));
    // Output pixel x covers source pixels 4x .. 4x + 3: their mean is 4x + 1.5. The edges, where
    // the filter repeats the end pixels, are left out.
    for (int32_t x = 3; x < 61; ++x) EXPECT_NEAR(4 * x + 1.5, RgbAt(object->picture, x, 1)[0], 1);
}

// One-pixel stripes shrunk three times: nearest neighbour would keep whole stripes (black,
// white, black, ...); the filter gives an even grey.
TEST(Resample, FineStripesBecomeGreyInsteadOfMoire) {
    Picture stripes;
    stripes.Make(60, 8, 24);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 60; ++x) std::memset(stripes.RowFromTop(y) + x * 3, x % 2 * 255, 3);
    Object object = HoldingPicture(std::move(stripes));
    ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), 0, 0, 60, 8, 1, 1, 20, 8));
    // The end pixels, which the filter repeats beyond the edges, weigh more in the outer columns.
    for (int32_t x = 1; x < 19; ++x) EXPECT_NEAR(127.5, RgbAt(object->picture, x, 4)[1], 12) << x;
}

// Large reductions first average whole blocks of pixels: a ramp still keeps its values at the
// output pixels' centres, for the whole picture and for a window that starts and ends inside
// blocks, and one-pixel stripes still become an even grey.
TEST(Resample, LargeReductionsStayOnTheLineAndSmooth) {
    constexpr int32_t kSide = 1800;
    const auto level = [](double x) { return x * 250.0 / kSide; };
    const auto makeRamp = [&level] {
        Picture ramp;
        ramp.Make(kSide, 8, 24);
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < kSide; ++x)
                std::memset(ramp.RowFromTop(y) + x * 3, static_cast<int>(level(x + 0.5)), 3);
        return ramp;
    };
    struct Case {
        int32_t left, right, width;
    } cases[] = {{0, kSide, 30}, {0, kSide, 13}, {37, 1711, 19}, {500, 1300, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " to " << c.right << " into " << c.width);
        Object object = HoldingPicture(makeRamp());
        ASSERT_EQ(1,
                  NbImg_ResampleImageObject(object.get(), c.left, 0, c.right, 8, 1, 1, c.width, 2));
        const double step = static_cast<double>(c.right - c.left) / c.width;
        // The edges, where the filter repeats the end pixels, are left out.
        for (int32_t x = 1; x + 1 < c.width; ++x)
            EXPECT_NEAR(level(c.left + (x + 0.5) * step), RgbAt(object->picture, x, 1)[0], 1.5)
                << x;
    }

    Picture stripes;
    ASSERT_TRUE(stripes.Make(kSide, 8, 24));
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < kSide; ++x)
            std::memset(stripes.RowFromTop(y) + x * 3, x % 2 * 255, 3);
    Object object = HoldingPicture(std::move(stripes));
    ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), 0, 0, kSide, 8, 1, 1, 20, 1));
    for (int32_t x = 1; x < 19; ++x) EXPECT_NEAR(127.5, RgbAt(object->picture, x, 0)[1], 2) << x;
}

// The blocks of a large reduction weigh colours by their alpha as the filter does: the opaque
// red half's edge stays red where a transparent half meets it, in both directions.
TEST(Resample, LargeReductionsKeepTheColourAtATransparentEdge) {
    for (const bool bColumns : {true, false}) {
        SCOPED_TRACE(bColumns ? "columns" : "rows");
        const int32_t width = bColumns ? 1200 : 8;
        const int32_t height = bColumns ? 8 : 1200;
        Picture picture;
        ASSERT_TRUE(picture.Make(width, height, 32));
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                uint8_t* pixel = picture.RowFromTop(y) + 4 * x;
                const uint8_t opaque = (bColumns ? x : y) % 600 >= 290 ? 255 : 0;
                pixel[0] = pixel[1] = 0;  // blue, green
                pixel[2] = pixel[3] = opaque;
            }
        }
        const int32_t outWidth = bColumns ? 20 : 1;
        const int32_t outHeight = bColumns ? 1 : 20;
        Object object = HoldingPicture(std::move(picture));
        ASSERT_EQ(1, NbImg_ResampleImageObject(object.get(), 0, 0, width, height, 1, 1, outWidth,
                                               outHeight));
        int nEdge = 0;
        for (int32_t i = 0; i < 20; ++i) {
            const uint8_t* pixel =
                object->picture.RowFromTop(bColumns ? 0 : i) + 4 * (bColumns ? i : 0);
            if (pixel[3] == 0) continue;
            if (pixel[3] < 250) ++nEdge;
            EXPECT_GE(pixel[2], 253) << i << " alpha " << int{pixel[3]};
            EXPECT_LE(pixel[0] + pixel[1], 4) << i;
        }
        EXPECT_GT(nEdge, 0);
    }
}

TEST(Resample, RefusesAndKeepsThePicture) {
    struct Case {
        const char* name;
        int32_t left, top, right, bottom, num, den, width, height;
    } cases[] = {
        {"ZeroWidth", 0, 0, 40, 30, 1, 1, 0, 5},     {"NegativeHeight", 0, 0, 40, 30, 1, 1, 5, -1},
        {"ZeroNumerator", 0, 0, 40, 30, 0, 1, 5, 5}, {"ZeroDenominator", 0, 0, 40, 30, 1, 0, 5, 5},
        {"RectOutside", 40, 0, 60, 30, 1, 1, 5, 5},  {"RectInverted", 30, 0, 10, 30, 1, 1, 5, 5},
        {"RectEmpty", 5, 5, 5, 9, 1, 1, 5, 5},       {"TooLarge", 0, 0, 40, 30, 1, 1, 30000, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture original = pixmill_test::PatternPicture(40, 30, 24);
        Object object = pixmill_test::PatternObject(40, 30, 24);
        EXPECT_EQ(0, NbImg_ResampleImageObject(object.get(), c.left, c.top, c.right, c.bottom,
                                               c.num, c.den, c.width, c.height));
        pixmill_test::ExpectSamePicture(original, object->picture);
    }
    Object empty(NbImg_CreateEmptyImageObject());
    EXPECT_EQ(0, NbImg_ResampleImageObject(empty.get(), 0, 0, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(0, NbImg_ResampleImageObject(nullptr, 0, 0, 1, 1, 1, 1, 1, 1));
}

}  // namespace
