// Nearest-neighbour resizing and cutting, through the exported functions.
#include <gtest/gtest.h>

#include <cstring>

#include "TestObjects.h"

using pixmill::Picture;
using pixmill_test::HoldingPicture;
using pixmill_test::Object;

namespace {

// An 8-bit picture whose pixel at (x, y) from the top-left is 16 * y + x.
Object Numbered(int32_t width, int32_t height) {
    Picture picture;
    picture.Make(width, height, 8);
    // Values stay distinct only up to 16 columns and 16 rows, because the sum is cut to one byte:
    // the pixel at (0, 16) would wrap to 0. Within that range a value names its source, so 34 can
    // only be column 2 of row 2.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            picture.RowFromTop(y)[x] = static_cast<uint8_t>(16 * y + x);
    return HoldingPicture(std::move(picture));
}

// Copies the rows from the top down as integers, so that a whole picture compares with a literal
// table. It takes one byte for one pixel and so fits 8-bit pictures only; reading just Width()
// bytes leaves any row padding out.
std::vector<std::vector<int>> Pixels(const Picture& picture) {
    std::vector<std::vector<int>> rows;
    for (int32_t y = 0; y < picture.Height(); ++y)
        rows.emplace_back(picture.RowFromTop(y), picture.RowFromTop(y) + picture.Width());
    return rows;
}

// Needs a depth of at least 8 bits: at 4 bits or 1 bit the integer division gives 0, and every x
// would yield the start of the row. The pointer leads into the picture's own rows, so the picture
// must outlive it.
const uint8_t* PixelAt(const Picture& picture, int32_t x, int32_t y) {
    return picture.RowFromTop(y) + x * (picture.BitsPerPixel() / 8);
}

// Target column x reads source column x * 4 / 2, which gives 0 and 2; the height is unchanged, so
// each row keeps its place.
TEST(Stretch, ShrinkKeepsEveryOtherColumn) {
    Object object = Numbered(4, 3);
    ASSERT_EQ(1, NbImg_StretchImageObject(object.get(), 2, 3));
    const std::vector<std::vector<int>> expected = {{0, 2}, {16, 18}, {32, 34}};
    EXPECT_EQ(expected, Pixels(object->picture));
}

// The position is rounded down, not to the nearest: x * 2 / 5 is 0, 0.4, 0.8, 1.2 and 1.6, hence
// three copies of index 0 and two of index 1. Rows follow the same rule.
TEST(Stretch, EnlargeRepeatsColumnsAndRows) {
    Object object = Numbered(2, 2);
    ASSERT_EQ(1, NbImg_StretchImageObject(object.get(), 5, 5));
    const std::vector<int> top = {0, 0, 0, 1, 1};
    const std::vector<int> bottom = {16, 16, 16, 17, 17};
    const std::vector<std::vector<int>> expected = {top, top, top, bottom, bottom};
    EXPECT_EQ(expected, Pixels(object->picture));
}

TEST(Stretch, CopiesWholePixelsAtEveryDepth) {
    for (uint16_t bits : {uint16_t{8}, uint16_t{16}, uint16_t{24}, uint16_t{32}}) {
        pixmill::PictureShape shape;
        shape.width = 7;
        shape.height = 5;
        shape.bitsPerPixel = bits;
        shape.compression = pixmill::kBiBitfields;
        shape.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
        shape.xPelsPerMeter = 3780;
        // The resize works on the object in place, so the expected pixels come from a second
        // picture. This relies on PatternPicture giving the same pixels for the same arguments.
        const Picture original = pixmill_test::PatternPicture(shape, bits);
        Object object = HoldingPicture(pixmill_test::PatternPicture(shape, bits));
        ASSERT_EQ(1, NbImg_StretchImageObject(object.get(), 3, 9));
        const Picture& resized = object->picture;
        SCOPED_TRACE(bits);
        ASSERT_EQ(3, resized.Width());
        ASSERT_EQ(9, resized.Height());
        EXPECT_EQ(bits, resized.BitsPerPixel());
        // Compared with the original's shape rather than with the constant set above, because what
        // matters is that the resize carries the pixel format over at each depth. The resolution
        // is different: it went in as 3780 and has to come out as 0.
        EXPECT_EQ(original.Shape().compression, resized.Shape().compression);
        EXPECT_EQ(original.Shape().masks.red, resized.Shape().masks.red);
        EXPECT_EQ(0, resized.Shape().xPelsPerMeter);
        if (bits == 8) {
            EXPECT_EQ(0, std::memcmp(original.Palette(), resized.Palette(), 256 * 4));
        }
        // Source indices rounded down from x * 7 / 3 (0, 2.33, 4.67) and y * 5 / 9 (0, 0.56, 1.11,
        // up to 4.44). Columns shrink while rows grow, so mixing up the two axes would show.
        const int32_t sourceColumns[] = {0, 2, 4};
        const int32_t sourceRows[] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 3; ++x)
                ASSERT_EQ(0, std::memcmp(PixelAt(original, sourceColumns[x], sourceRows[y]),
                                         PixelAt(resized, x, y), bits / 8))
                    << x << ", " << y;
    }
}

// A resize that does not apply still returns 1, so callers cannot tell it from one that was done.
// The cases are the picture's present size, a zero or negative side, and depths of 1 and 4 bits.
TEST(Stretch, LeavesThePictureAloneWhenTheResizeDoesNotApply) {
    struct Case {
        uint16_t bits;
        int32_t width, height;
    };
    const Case cases[] = {{24, 6, 4}, {24, 0, 4}, {24, 6, -1}, {24, -3, 0}, {1, 3, 3}, {4, 12, 8}};
    for (const Case& c : cases) {
        const Picture original = pixmill_test::PatternPicture(6, 4, c.bits);
        Object object = HoldingPicture(pixmill_test::PatternPicture(6, 4, c.bits));
        EXPECT_EQ(1, NbImg_StretchImageObject(object.get(), c.width, c.height));
        SCOPED_TRACE(testing::Message() << c.bits << " bits to " << c.width << " x " << c.height);
        pixmill_test::ExpectSamePicture(original, object->picture);
    }
}

// Unlike the cases above, this one returns 0. At 24 bits the target would need 30000 * 30000 * 3 =
// 2,700,000,000 bytes, more than a signed 32-bit size can hold.
TEST(Stretch, TooLargeATargetFailsAndKeepsThePicture) {
    const Picture original = pixmill_test::PatternPicture(3, 2, 24);
    Object object = HoldingPicture(pixmill_test::PatternPicture(3, 2, 24));
    EXPECT_EQ(0, NbImg_StretchImageObject(object.get(), 30000, 30000));
    pixmill_test::ExpectSamePicture(original, object->picture);
}

TEST(Cut, ClipsTheRectangleToThePicture) {
    struct Case {
        int32_t left, top, right, bottom;
        int32_t x, y, width, height;  // expected part of the source
    };
    // Right and bottom are exclusive, so 13..14 by 7..8 is a single pixel, and 90..200 clipped to
    // a width of 100 leaves 10 columns. In the last case right - left does not fit in 32 bits, so
    // the edges have to be clipped before a 32-bit subtraction.
    const Case cases[] = {
        {-10, -10, 50, 50, 0, 0, 50, 50},
        {90, 70, 200, 200, 90, 70, 10, 10},
        {0, 0, 100, 80, 0, 0, 100, 80},
        {13, 7, 14, 8, 13, 7, 1, 1},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, 100, 80},
    };
    for (uint16_t bits : {uint16_t{8}, uint16_t{16}, uint16_t{24}, uint16_t{32}}) {
        const Picture source = pixmill_test::PatternPicture(100, 80, bits);
        Object sourceObject = HoldingPicture(pixmill_test::PatternPicture(100, 80, bits));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << bits << " bits, " << c.left << "," << c.top << ","
                                            << c.right << "," << c.bottom);
            Object target(NbImg_CreateEmptyImageObject());
            ASSERT_EQ(1, NbImg_GetImageObjectSubBlock(sourceObject.get(), target.get(), c.left,
                                                      c.top, c.right, c.bottom));
            const Picture& cut = target->picture;
            ASSERT_EQ(c.width, cut.Width());
            ASSERT_EQ(c.height, cut.Height());
            EXPECT_EQ(bits, cut.BitsPerPixel());
            // Only the bytes that hold pixels are compared, for example 50 * 24 / 8 = 150 for a
            // 50-pixel row, so row padding may differ. Row y of the cut must equal source row c.y
            // + y, starting at column c.x.
            for (int32_t y = 0; y < c.height; ++y)
                ASSERT_EQ(0, std::memcmp(PixelAt(source, c.x, c.y + y), cut.RowFromTop(y),
                                         size_t(c.width) * bits / 8));
            if (bits == 8) {
                EXPECT_EQ(0, std::memcmp(source.Palette(), cut.Palette(), 256 * 4));
            }
        }
        // One source object serves all the cases of a depth, so this also shows that no cut
        // changed the input of a later one.
        pixmill_test::ExpectSamePicture(source, sourceObject->picture);
    }
}

TEST(Cut, RefusalsLeaveTheTargetAsItWas) {
    struct Case {
        uint16_t sourceBits;
        int32_t left, top, right, bottom;
    };
    // Rectangles that start exactly at the width or height, are empty or inverted, or end at
    // column 0 cover no pixel, as the right and bottom edges are exclusive. The last two cases
    // have a valid rectangle but a source below 8 bits.
    const Case cases[] = {
        {24, 100, 0, 120, 10}, {24, 0, 80, 10, 90}, {24, 10, 10, 10, 20}, {24, 10, 10, 5, 20},
        {24, 10, 20, 20, 10},  {24, -20, 0, 0, 10}, {4, 0, 0, 10, 10},    {1, 0, 0, 10, 10},
    };
    for (const Case& c : cases) {
        Object source = HoldingPicture(pixmill_test::PatternPicture(100, 80, c.sourceBits));
        // The target already holds a picture, so a refusal that cleared it or half filled it would
        // be noticed.
        Object target = HoldingPicture(pixmill_test::PatternPicture(3, 3, 24, 9));
        EXPECT_EQ(0, NbImg_GetImageObjectSubBlock(source.get(), target.get(), c.left, c.top,
                                                  c.right, c.bottom))
            << c.sourceBits << " bits " << c.left << "," << c.top << "," << c.right << ","
            << c.bottom;
        pixmill_test::ExpectSamePicture(pixmill_test::PatternPicture(3, 3, 24, 9), target->picture);
    }
    // Source and target must be different objects. The width staying 100 instead of becoming 10
    // shows that the refusal came before anything was replaced.
    Object same = HoldingPicture(pixmill_test::PatternPicture(100, 80, 24));
    EXPECT_EQ(0, NbImg_GetImageObjectSubBlock(same.get(), same.get(), 0, 0, 10, 10));
    EXPECT_EQ(100, same->picture.Width());
}

TEST(Cut, KeepsSixteenBitMasksAndDropsTheResolution) {
    pixmill::PictureShape shape;
    shape.width = 10;
    shape.height = 10;
    shape.bitsPerPixel = 16;
    shape.compression = pixmill::kBiBitfields;
    shape.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
    // Nonzero on both axes, so that the zeros expected at the end prove a reset and not just a
    // value that was never set.
    shape.xPelsPerMeter = shape.yPelsPerMeter = 2835;
    Object source = HoldingPicture(pixmill_test::PatternPicture(shape));
    Object target(NbImg_CreateEmptyImageObject());
    ASSERT_EQ(1, NbImg_GetImageObjectSubBlock(source.get(), target.get(), 2, 2, 5, 5));
    EXPECT_EQ(pixmill::kBiBitfields, target->picture.Shape().compression);
    EXPECT_EQ(0xF800u, target->picture.Shape().masks.red);
    EXPECT_EQ(0x07E0u, target->picture.Shape().masks.green);
    EXPECT_EQ(0, target->picture.Shape().xPelsPerMeter);
    EXPECT_EQ(0, target->picture.Shape().yPelsPerMeter);
}

}  // namespace
