// A pixel surface for the drawing tests, framed by guard pixels so that any write outside it
// shows, plus a picture whose every pixel says where it came from.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ImageObject.h"
#include "pixmill.h"

namespace pixmill_test {

using Pixel = std::array<uint8_t, 4>;  // blue, green, red, unused

class GuardedSurface {
public:
    static constexpr uint8_t kUntouched = 0xA5;
    static constexpr int32_t kGuard = 3;  // guard pixels on each side, and guard rows

    GuardedSurface(int32_t width, int32_t height, int32_t bitsPixel = 32)
        : m_width(width),
          m_height(height),
          m_stride((width + 2 * kGuard) * 4),
          m_bytes(static_cast<size_t>(m_stride) * (height + 2 * kGuard), kUntouched) {
        m_dc.pBits = m_bytes.data() + kGuard * m_stride + kGuard * 4;
        m_dc.nWidth = width;
        m_dc.nHeight = height;
        m_dc.nStride = m_stride;
        m_dc.nBitsPixel = bitsPixel;
        m_dc.nStretchMode = NB_BLACKONWHITE;
    }

    NbDC* dc() { return &m_dc; }

    Pixel At(int32_t x, int32_t y) const {
        Pixel pixel;
        std::memcpy(pixel.data(), m_dc.pBits + y * m_stride + x * 4, 4);
        return pixel;
    }
    void Set(int32_t x, int32_t y, Pixel pixel) {
        std::memcpy(m_dc.pBits + y * m_stride + x * 4, pixel.data(), 4);
    }
    bool IsUntouched(int32_t x, int32_t y) const {
        return At(x, y) == Pixel{kUntouched, kUntouched, kUntouched, kUntouched};
    }

    // True when no byte outside the surface's own pixels was written.
    bool GuardsIntact() const {
        for (int32_t row = 0; row < m_height + 2 * kGuard; ++row) {
            for (int32_t byte = 0; byte < m_stride; ++byte) {
                const bool inside = row >= kGuard && row < kGuard + m_height &&
                                    byte >= kGuard * 4 && byte < (kGuard + m_width) * 4;
                if (!inside && m_bytes[static_cast<size_t>(row) * m_stride + byte] != kUntouched)
                    return false;
            }
        }
        return true;
    }

    const std::vector<uint8_t>& AllBytes() const { return m_bytes; }

private:
    int32_t m_width;
    int32_t m_height;
    int32_t m_stride;
    std::vector<uint8_t> m_bytes;
    NbDC m_dc{};
};

// A 24-bit picture whose pixel (x, y), y counted from the top, is blue x, green y, red 7: a
// drawn pixel tells which picture pixel it shows.
inline ImageObject CoordinatePicture(int32_t width, int32_t height) {
    ImageObject object;
    object.picture.Make(width, height, 24);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = object.picture.RowFromTop(y);
        for (int32_t x = 0; x < width; ++x) {
            row[3 * x] = static_cast<uint8_t>(x);
            row[3 * x + 1] = static_cast<uint8_t>(y);
            row[3 * x + 2] = 7;
        }
    }
    return object;
}

// How CoordinatePicture's pixel (x, y) looks on a surface.
inline Pixel Shows(int32_t x, int32_t y) {
    return Pixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
}

}  // namespace pixmill_test
