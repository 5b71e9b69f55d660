// Pixels of fewer than 8 bits packed into bytes from the most significant bit, as picture rows
// and the indexed rows of the file formats hold them.
#pragma once

#include <cstdint>

namespace pixmill {

// Pixel x of a row of `bits`-bit pixels (1, 2, 4 or 8).
inline uint32_t PackedPixel(const uint8_t* row, uint32_t x, uint32_t bits) {
    const uint32_t perByte = 8 / bits;
    const uint32_t shift = (perByte - 1 - x % perByte) * bits;
    return (row[x / perByte] >> shift) & ((1u << bits) - 1);
}

// Widens `width` 2-bit pixels to 4 bits through `map`, two to a byte; a lone last pixel is
// followed by 0. `packed` may be `widened` itself: the row is done from the right, each output
// byte's two pixels read before it is written.
inline void WidenTwoBitRow(const uint8_t* packed, uint8_t* widened, uint32_t width,
                           const uint8_t map[4]) {
    const auto pixel = [&](uint32_t x) -> uint32_t {
        return x < width ? map[PackedPixel(packed, x, 2)] : 0;
    };
    for (uint32_t out = (width + 1) / 2; out-- > 0;) {
        const uint32_t high = pixel(2 * out);
        widened[out] = static_cast<uint8_t>(high << 4 | pixel(2 * out + 1));
    }
}

}  // namespace pixmill
