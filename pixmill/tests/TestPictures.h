// Pictures for the library's tests: filled with a fixed pseudo-random pattern, and compared
// field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "Picture.h"

namespace pixmill_test {

// Pixel bytes and palette from a fixed sequence; row padding stays zero as in a made picture.
inline pixmill::Picture PatternPicture(const pixmill::PictureShape& shape, uint32_t seed = 1) {
    pixmill::Picture picture;
    if (!picture.Make(shape)) return picture;
    // Unsigned arithmetic wraps modulo 2^32, so a given shape and seed yield the same bytes on
    // every run. Each byte is taken from the top of the state because the low bits of such a
    // generator repeat after short cycles.
    uint32_t state = seed * 2654435761u + 12345u;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<uint8_t>(state >> 24);
    };
    // Rounds the row's bits up to whole bytes: 3 pixels of 4 bits are 12 bits, and (12 + 7) / 8
    // gives 2. Bytes beyond that are left untouched.
    const size_t usedBytes = (static_cast<size_t>(shape.width) * shape.bitsPerPixel + 7) / 8;
    for (int32_t y = 0; y < picture.Height(); ++y)
        for (size_t i = 0; i < usedBytes; ++i) picture.RowFromTop(y)[i] = next();
    // The palette continues the sequence after the pixels, and braces fix the order of the three
    // next() calls.
    for (uint32_t i = 0; i < picture.PaletteSize(); ++i)
        picture.Palette()[i] = pixmill::RgbQuad{next(), next(), next(), 0};
    return picture;
}

inline pixmill::Picture PatternPicture(int32_t width, int32_t height, uint16_t bits,
                                       uint32_t seed = 1) {
    // Fields not set here, such as compression and masks, keep the defaults of PictureShape.
    pixmill::PictureShape shape;
    shape.width = width;
    shape.height = height;
    shape.bitsPerPixel = bits;
    return PatternPicture(shape, seed);
}

inline void ExpectSamePicture(const pixmill::Picture& expected, const pixmill::Picture& actual) {
    // An empty result fails even when an empty picture was expected.
    ASSERT_FALSE(actual.IsEmpty());
    EXPECT_EQ(expected.Width(), actual.Width());
    EXPECT_EQ(expected.Height(), actual.Height());
    ASSERT_EQ(expected.BitsPerPixel(), actual.BitsPerPixel());
    EXPECT_EQ(expected.Shape().compression, actual.Shape().compression);
    EXPECT_EQ(expected.Shape().masks.red, actual.Shape().masks.red);
    EXPECT_EQ(expected.Shape().masks.green, actual.Shape().masks.green);
    EXPECT_EQ(expected.Shape().masks.blue, actual.Shape().masks.blue);
    ASSERT_EQ(expected.PaletteSize(), actual.PaletteSize());
    if (expected.PaletteSize()) {
        EXPECT_EQ(0, std::memcmp(expected.Palette(), actual.Palette(),
                                 expected.PaletteSize() * sizeof(pixmill::RgbQuad)));
    }
    // Equal sizes are asserted, not just expected, so the compare below cannot run past the
    // shorter buffer. It covers all pixel bytes, so differing row padding fails too.
    ASSERT_EQ(expected.PixelBytes(), actual.PixelBytes());
    EXPECT_EQ(0, std::memcmp(expected.Bits(), actual.Bits(), expected.PixelBytes()));
}

}  // namespace pixmill_test
