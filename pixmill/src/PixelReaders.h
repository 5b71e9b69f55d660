// Reading one pixel of a picture row as a surface pixel (blue, green, red, 255), one reader per
// depth. Each reader prepares its tables once, so the drawing loop does no per-pixel setup.
#pragma once

#include <array>
#include <cstdint>

#include "MaskChannel.h"
#include "PackedPixels.h"
#include "Picture.h"

namespace pixmill {

using SurfacePixel = std::array<uint8_t, 4>;

// The unused byte of a surface pixel is written as 255, as QImage::Format_RGB32 expects.
constexpr uint8_t kSurfaceOpaque = 255;

// 1, 4 and 8 bits: palette indices packed from the most significant bit.
template <uint16_t Bits>
class IndexedReader {
public:
    explicit IndexedReader(const Picture& picture) {
        for (uint32_t i = 0; i < kEntries; ++i) {
            const RgbQuad& c = picture.Palette()[i];
            m_table[i] = SurfacePixel{c.blue, c.green, c.red, kSurfaceOpaque};
        }
    }

    SurfacePixel operator()(const uint8_t* row, int32_t x) const {
        return m_table[PackedPixel(row, static_cast<uint32_t>(x), Bits)];
    }

private:
    static constexpr uint32_t kEntries = 1u << Bits;
    std::array<SurfacePixel, kEntries> m_table{};
};

// 16 bits: little-endian words split by the colour masks (MaskChannel.h).
class MaskedReader {
public:
    explicit MaskedReader(const Picture& picture)
        : m_red(picture.Shape().masks.red & 0xFFFF),
          m_green(picture.Shape().masks.green & 0xFFFF),
          m_blue(picture.Shape().masks.blue & 0xFFFF) {}

    SurfacePixel operator()(const uint8_t* row, int32_t x) const {
        const uint32_t word = row[2 * x] | (uint32_t{row[2 * x + 1]} << 8);
        return SurfacePixel{m_blue(word), m_green(word), m_red(word), kSurfaceOpaque};
    }

private:
    MaskChannel m_red;
    MaskChannel m_green;
    MaskChannel m_blue;
};

// 24 and 32 bits: blue, green, red first; the fourth byte of a 32-bit pixel is ignored.
template <int BytesPerPixel>
struct DirectReader {
    SurfacePixel operator()(const uint8_t* row, int32_t x) const {
        const uint8_t* p = row + static_cast<int64_t>(x) * BytesPerPixel;
        return SurfacePixel{p[0], p[1], p[2], kSurfaceOpaque};
    }
};

}  // namespace pixmill
