// Reading one pixel of a picture row as a surface pixel (blue, green, red, 255), one reader per
// depth. Each reader prepares its tables once, so the drawing loop does no per-pixel setup.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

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
        constexpr uint32_t perByte = 8 / Bits;
        const uint32_t shift = (perByte - 1 - x % perByte) * Bits;
        return m_table[(row[x / perByte] >> shift) & (kEntries - 1)];
    }

private:
    static constexpr uint32_t kEntries = 1u << Bits;
    std::array<SurfacePixel, kEntries> m_table{};
};

// 16 bits: little-endian words split by the colour masks; channels narrower than 8 bits are
// widened by repeating their bits (5 bits abcde become abcdeabc), so full scale stays 255.
class MaskedReader {
public:
    explicit MaskedReader(const Picture& picture)
        : m_red(picture.Shape().masks.red),
          m_green(picture.Shape().masks.green),
          m_blue(picture.Shape().masks.blue) {}

    SurfacePixel operator()(const uint8_t* row, int32_t x) const {
        const uint32_t word = row[2 * x] | (uint32_t{row[2 * x + 1]} << 8);
        return SurfacePixel{m_blue(word), m_green(word), m_red(word), kSurfaceOpaque};
    }

private:
    class Channel {
    public:
        explicit Channel(uint32_t mask) : m_mask(mask & 0xFFFF) {
            if (!m_mask) return;
            m_shift = std::countr_zero(m_mask);
            const int width = std::countr_one(m_mask >> m_shift);
            // Channels wider than 8 bits keep their top 8.
            if (width > 8) m_shift += width - 8;
            m_bits = width > 8 ? 8 : width;
            for (uint32_t v = 0; v < (1u << m_bits); ++v) m_widen[v] = Widen(v, m_bits);
        }

        uint8_t operator()(uint32_t word) const {
            if (!m_mask) return 0;
            return m_widen[((word & m_mask) >> m_shift) & ((1u << m_bits) - 1)];
        }

    private:
        static uint8_t Widen(uint32_t value, int bits) {
            uint32_t out = 0;
            int filled = 0;
            while (filled < 8) {
                out = (out << bits) | value;
                filled += bits;
            }
            return static_cast<uint8_t>(out >> (filled - 8));
        }

        uint32_t m_mask;
        int m_shift = 0;
        int m_bits = 0;
        std::array<uint8_t, 256> m_widen{};
    };

    Channel m_red;
    Channel m_green;
    Channel m_blue;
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
