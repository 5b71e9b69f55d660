/*
 * Checks the picture block that the codecs read into and write from: its row length, grey
 * palettes, zero filling, size limit, colour masks and bottom-up row order. Each test makes its
 * own Picture, through Make or MakeUnfilled, and looks at the result through the accessors. A
 * refused Make must leave the object as it was, whether empty or holding a picture.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Picture.h"

using pixmill::Picture;
using pixmill::PictureShape;

namespace {

// Sets just the fields a test cares about; the masks and the rest keep the defaults of
// PictureShape.
PictureShape Shape(int32_t width, int32_t height, uint16_t bits,
                   uint32_t compression = pixmill::kBiRgb) {
    PictureShape shape;
    shape.width = width;
    shape.height = height;
    shape.bitsPerPixel = bits;
    shape.compression = compression;
    return shape;
}

TEST(Picture, StrideIsRowBitsRoundedUpToFourBytes) {
    struct Case {
        int32_t width;
        uint16_t bits;
        uint64_t stride;
    };
    // For example, 33 pixels of 1 bit are 33 bits, rounded up to 64 bits or 8 bytes. A width of
    // zero or less gives 0 instead of wrapping to a huge value.
    const Case cases[] = {{1, 1, 4},  {32, 1, 4},  {33, 1, 8},  {7, 4, 4},  {9, 4, 8}, {5, 8, 8},
                          {3, 16, 8}, {3, 24, 12}, {5, 24, 16}, {1, 32, 4}, {0, 8, 0}, {-3, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.bits << " bits");
        EXPECT_EQ(c.stride, pixmill::DibStride(c.width, c.bits));
        Picture picture;
        // Make refuses such widths, so only DibStride is checked for them.
        if (c.width > 0) {
            ASSERT_TRUE(picture.Make(c.width, 3, c.bits));
            EXPECT_EQ(c.stride, picture.Stride());
            EXPECT_EQ(c.stride * 3, picture.PixelBytes());
        }
    }
    // Past 32 bits of row width, still right.
    EXPECT_EQ(uint64_t{0x7FFFFFFF} * 4, pixmill::DibStride(0x7FFFFFFF, 32));
}

TEST(Picture, PaletteIsAGreyRampOfTwoToTheBitsEntries) {
    struct Case {
        uint16_t bits;
        uint32_t entries;
        uint32_t step;
    };
    // The step is 255 / (entries - 1), so the last entry is always white: with 4 bits, 15 * 17 =
    // 255.
    for (const Case& c : {Case{1, 2, 255}, Case{4, 16, 17}, Case{8, 256, 1}}) {
        Picture picture;
        ASSERT_TRUE(picture.Make(4, 4, c.bits));
        ASSERT_EQ(c.entries, picture.PaletteSize());
        for (uint32_t i = 0; i < c.entries; ++i) {
            const pixmill::RgbQuad entry = picture.Palette()[i];
            EXPECT_EQ(i * c.step, entry.blue) << "entry " << i << " of " << c.bits << " bits";
            EXPECT_EQ(entry.blue, entry.green);
            EXPECT_EQ(entry.blue, entry.red);
            EXPECT_EQ(0, entry.reserved);
        }
    }
    Picture deep;
    ASSERT_TRUE(deep.Make(4, 4, 24));
    EXPECT_EQ(0u, deep.PaletteSize());
    EXPECT_EQ(nullptr, deep.Palette());
}

TEST(Picture, MadePictureIsZeroFilled) {
    Picture picture;
    ASSERT_TRUE(picture.Make(37, 11, 24));
    for (size_t i = 0; i < picture.PixelBytes(); ++i) ASSERT_EQ(0, picture.Bits()[i]);
}

TEST(Picture, LargeBlocksAreZeroFilledWritableAndReplaceable) {
    Picture picture;
    // 2000 pixels of 24 bits make 6000 bytes a row, so 9,000,000 and 10,200,000 bytes. The same
    // object is used again, so the second round would find any 0xEE left from the first.
    for (int32_t height : {1500, 1700}) {  // 9 MB and more: mapped blocks outside sanitizers
        ASSERT_TRUE(picture.Make(2000, height, 24));
        const uint8_t* bits = picture.Bits();
        size_t nonZero = 0;
        for (size_t i = 0; i < picture.PixelBytes(); ++i) nonZero += bits[i] != 0;
        EXPECT_EQ(0u, nonZero);
        std::memset(picture.Bits(), 0xEE, picture.PixelBytes());
        // The top row is stored last, so this is the final byte of the whole block.
        EXPECT_EQ(0xEE, picture.RowFromTop(0)[picture.Stride() - 1]);
    }
}

TEST(Picture, RefusedShapesLeaveThePreviousPicture) {
    const PictureShape refused[] = {
        Shape(0, 10, 8),
        Shape(10, -1, 8),
        Shape(10, 10, 2),
        Shape(10, 10, 0),
        Shape(10, 10, 8, 1),     // run-length compression
        Shape(40000, 40000, 8),  // over the pixel limit
        Shape(0x7FFFFFFF, 0x7FFFFFFF, 32),
    };
    Picture picture;
    ASSERT_TRUE(picture.Make(2, 3, 24));
    // A marked byte shows that the old pixels survive too, not just the old size.
    picture.Bits()[0] = 42;
    for (const PictureShape& shape : refused) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height << " x "
                                        << shape.bitsPerPixel << " c" << shape.compression);
        EXPECT_FALSE(picture.Make(shape));
        EXPECT_EQ(2, picture.Width());
        EXPECT_EQ(3, picture.Height());
        EXPECT_EQ(24, picture.BitsPerPixel());
        EXPECT_EQ(42, picture.Bits()[0]);
    }
}

// The pixel limit is 1 GiB of rows: a picture of exactly that is made, one row more is refused.
// (Unfilled, so the test touches none of it.)
TEST(Picture, ThePixelLimitIsMetExactlyAndOneRowMoreIsRefused) {
    Picture atLimit;
    // 16384 * 65536 is 2^14 * 2^16 = 2^30 bytes, as the 8-bit rows need no padding.
    ASSERT_TRUE(atLimit.MakeUnfilled(Shape(16384, 65536, 8)));
    EXPECT_EQ(pixmill::kMaxPixelBytes, atLimit.PixelBytes());
    Picture pastLimit;
    EXPECT_FALSE(pastLimit.MakeUnfilled(Shape(16384, 65537, 8)));
    EXPECT_TRUE(pastLimit.IsEmpty());
}

TEST(Picture, BitfieldsApplyTo16BitsOnly) {
    PictureShape asked = Shape(4, 4, 16, pixmill::kBiBitfields);
    asked.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
    Picture sixteen;
    ASSERT_TRUE(sixteen.Make(asked));
    EXPECT_EQ(pixmill::kBiBitfields, sixteen.Shape().compression);
    EXPECT_EQ(0xF800u, sixteen.Shape().masks.red);
    EXPECT_EQ(0x07E0u, sixteen.Shape().masks.green);

    // At these depths the request succeeds, but its compression and masks are replaced by the
    // defaults.
    for (uint16_t bits : {uint16_t{24}, uint16_t{32}}) {
        asked.bitsPerPixel = bits;
        Picture deep;
        ASSERT_TRUE(deep.Make(asked));
        EXPECT_EQ(pixmill::kBiRgb, deep.Shape().compression);
        EXPECT_EQ(0x7C00u, deep.Shape().masks.red);
    }

    // The masks are given without the bitfields compression, so they are ignored and the 5-5-5
    // layout applies.
    PictureShape plain = Shape(4, 4, 16);
    plain.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
    Picture rgb;
    ASSERT_TRUE(rgb.Make(plain));
    EXPECT_EQ(0x7C00u, rgb.Shape().masks.red);
    EXPECT_EQ(0x03E0u, rgb.Shape().masks.green);
    EXPECT_EQ(0x001Fu, rgb.Shape().masks.blue);
}

TEST(Picture, RowsFromTopStartAtTheEndOfTheBlock) {
    Picture picture;
    ASSERT_TRUE(picture.Make(3, 4, 8));
    // Four rows, so the top one begins three strides into the block.
    EXPECT_EQ(picture.Bits() + 3 * picture.Stride(), picture.RowFromTop(0));
    EXPECT_EQ(picture.Bits(), picture.RowFromTop(3));
}

}  // namespace
