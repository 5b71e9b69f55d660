#include "Orientation.h"

#include <algorithm>
#include <cstring>

namespace pixmill {
namespace {

// Where output pixel (x, y) comes from in the stored picture: sx = x0 + xx * x + xy * y and
// sy = y0 + yx * x + yy * y, both counted from the top-left.
struct SourceMap {
    int64_t x0, xx, xy;
    int64_t y0, yx, yy;
};

SourceMap MapFor(int orientation, int64_t w, int64_t h) {
    switch (orientation) {
        case 2:
            return {w - 1, -1, 0, 0, 0, 1};
        case 3:
            return {w - 1, -1, 0, h - 1, 0, -1};
        case 4:
            return {0, 1, 0, h - 1, 0, -1};
        case 5:
            return {0, 0, 1, 0, 1, 0};
        case 6:
            return {0, 0, 1, h - 1, -1, 0};
        case 7:
            return {w - 1, 0, -1, h - 1, -1, 0};
        case 8:
            return {w - 1, 0, -1, 0, 1, 0};
        default:
            return {0, 1, 0, 0, 0, 1};
    }
}

// Pixels of 8 bits and more: each a run of bytes, copied in square tiles so that the rows and
// columns of a turned picture both stay in cache.
constexpr int32_t kTile = 64;

void CopyWholeBytes(const Picture& source, Picture& out, const SourceMap& m) {
    const size_t bytes = source.BitsPerPixel() / 8u;
    for (int32_t top = 0; top < out.Height(); top += kTile) {
        const int32_t bottom = std::min(out.Height(), top + kTile);
        for (int32_t left = 0; left < out.Width(); left += kTile) {
            const int32_t right = std::min(out.Width(), left + kTile);
            for (int32_t y = top; y < bottom; ++y) {
                uint8_t* pOut = out.RowFromTop(y) + static_cast<size_t>(left) * bytes;
                for (int32_t x = left; x < right; ++x, pOut += bytes) {
                    const int64_t sx = m.x0 + m.xx * x + m.xy * y;
                    const int64_t sy = m.y0 + m.yx * x + m.yy * y;
                    const uint8_t* pIn = source.RowFromTop(static_cast<int32_t>(sy)) +
                                         static_cast<size_t>(sx) * bytes;
                    std::memcpy(pOut, pIn, bytes);
                }
            }
        }
    }
}

// 1- and 4-bit pixels, packed from the most significant bit.
void CopyPackedPixels(const Picture& source, Picture& out, const SourceMap& m) {
    const uint32_t bits = source.BitsPerPixel();
    const uint32_t perByte = 8 / bits;
    const uint32_t mask = (1u << bits) - 1;
    for (int32_t y = 0; y < out.Height(); ++y) {
        uint8_t* pOut = out.RowFromTop(y);
        for (int32_t x = 0; x < out.Width(); ++x) {
            const int64_t sx = m.x0 + m.xx * x + m.xy * y;
            const int64_t sy = m.y0 + m.yx * x + m.yy * y;
            const uint8_t in = source.RowFromTop(static_cast<int32_t>(sy))[sx / perByte];
            const uint32_t inShift = (perByte - 1 - static_cast<uint32_t>(sx % perByte)) * bits;
            const uint32_t outShift = (perByte - 1 - static_cast<uint32_t>(x) % perByte) * bits;
            pOut[x / perByte] |= static_cast<uint8_t>(((in >> inShift) & mask) << outShift);
        }
    }
}

}  // namespace

bool SwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

bool OrientPicture(Picture& picture, int orientation) {
    if (picture.IsEmpty() || orientation < 2 || orientation > 8) return true;
    PictureShape shape = picture.Shape();
    if (SwapsSides(orientation)) {
        std::swap(shape.width, shape.height);
        std::swap(shape.xPelsPerMeter, shape.yPelsPerMeter);
    }
    Picture upright;
    // Zero-filled: packed pixels are merged into their bytes.
    if (!upright.Make(shape)) return false;
    if (picture.PaletteSize() != 0) {
        std::memcpy(upright.Palette(), picture.Palette(), picture.PaletteSize() * sizeof(RgbQuad));
    }
    const SourceMap map = MapFor(orientation, picture.Width(), picture.Height());
    if (picture.BitsPerPixel() >= 8) {
        CopyWholeBytes(picture, upright, map);
    } else {
        CopyPackedPixels(picture, upright, map);
    }
    upright.Metadata() = std::move(picture.Metadata());
    picture = std::move(upright);
    return true;
}

}  // namespace pixmill
