// One colour channel of a pixel word, selected by a mask, as an 8-bit value: the one reading of
// 16-bit pictures and of 32-bit BMP files with their own masks.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace pixmill {

// Channels narrower than 8 bits are widened by repeating their bits (5 bits abcde become
// abcdeabc), so that full scale stays 255 and the top bits give the value back; wider channels
// keep their top 8 bits. A zero mask reads 0. The mask's lowest run of set bits is the channel.
class MaskChannel {
public:
    explicit MaskChannel(uint32_t mask) : m_mask(mask) {
        if (!m_mask) return;
        m_shift = std::countr_zero(m_mask);
        const int width = std::countr_one(m_mask >> m_shift);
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

}  // namespace pixmill
