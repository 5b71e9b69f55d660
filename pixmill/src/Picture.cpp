/*
 * Builds the pixel block, palette and header fields of a DIB in memory. Every public way to make a
 * picture ends in the private Make, which checks the shape, allocates pixels and then palette, and
 * only afterwards touches the picture. Size and memory refusals record NB_ERROR_TOO_LARGE, while a
 * bad size, depth or compression returns false and records nothing.
 */
#include "Picture.h"

#include <cstring>
#include <new>

#include "LastError.h"

namespace pixmill {

bool IsSupportedDepth(uint32_t bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

uint64_t DibStride(int64_t width, uint32_t bitsPerPixel) {
    if (width < 1) return 0;
    // Rounds the row's bits up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) /
    // 32 = 3 words, so 12 bytes, of which 9 hold pixels.
    return ((static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// A picture over the pixel limit is refused as memory short would be.
static bool TooLarge() {
    SetLastError(NB_ERROR_TOO_LARGE);
    return false;
}

bool WithinPixelLimit(int64_t width, int64_t height, uint32_t bitsPerPixel) {
    // The sign test comes first because a negative height would become a huge number in the
    // unsigned product.
    if (height > 0 &&
        DibStride(width, bitsPerPixel) * static_cast<uint64_t>(height) > kMaxPixelBytes)
        return TooLarge();
    return true;
}

static void FillGreyRamp(RgbQuad* pPalette, uint32_t nEntries) {
    // Divides evenly for 2, 16 and 256 entries (steps 255, 17 and 1), so the last entry is exactly
    // 255.
    const uint32_t step = 255 / (nEntries - 1);
    for (uint32_t i = 0; i < nEntries; ++i) {
        const auto level = static_cast<uint8_t>(i * step);
        pPalette[i] = RgbQuad{level, level, level, 0};
    }
}

bool Picture::Make(const PictureShape& shape, bool zeroed) {
    if (shape.width <= 0 || shape.height <= 0) return false;
    if (!IsSupportedDepth(shape.bitsPerPixel)) return false;
    if (shape.compression != kBiRgb && shape.compression != kBiBitfields) return false;

    if (!WithinPixelLimit(shape.width, shape.height, shape.bitsPerPixel)) return false;
    const uint64_t stride = DibStride(shape.width, shape.bitsPerPixel);
    const uint64_t bytes = stride * static_cast<uint64_t>(shape.height);

    // Zero-filled without touching every page up front; a caller that writes every pixel is
    // spared the fill, but not the zero padding at the end of each row.
    PixelBlock pBits = zeroed ? AllocateZeroedBlock(static_cast<size_t>(bytes))
                              : AllocateUnfilledBlock(static_cast<size_t>(bytes));
    if (!pBits) return TooLarge();
    // A 1-bit row 10 pixels wide uses 2 of its 4 bytes; the 6 spare bits in the second byte are
    // not cleared below and stay the caller's to write.
    const uint64_t used = (static_cast<uint64_t>(shape.width) * shape.bitsPerPixel + 7) / 8;
    if (!zeroed && used < stride) {
        for (uint64_t row = 0; row < bytes; row += stride) {
            std::memset(pBits.get() + row + used, 0, stride - used);
        }
    }

    const uint32_t nPalette = shape.bitsPerPixel <= 8 ? (1u << shape.bitsPerPixel) : 0;
    std::unique_ptr<RgbQuad[], FreeDeleter> pPalette;
    if (nPalette) {
        pPalette.reset(static_cast<RgbQuad*>(std::calloc(nPalette, sizeof(RgbQuad))));
        if (!pPalette) return TooLarge();
        FillGreyRamp(pPalette.get(), nPalette);
    }

    PictureShape made = shape;
    const bool bitfields = shape.bitsPerPixel == 16 && shape.compression == kBiBitfields;
    made.compression = bitfields ? kBiBitfields : kBiRgb;
    if (!bitfields) made.masks = ColourMasks{};

    // Nothing from here on can fail, so an earlier return leaves the old pixels, palette and
    // metadata in place.
    m_shape = made;
    m_nStride = static_cast<size_t>(stride);
    m_nPaletteSize = nPalette;
    m_pBits = std::move(pBits);
    m_pPalette = std::move(pPalette);
    m_metadata = PictureMetadata{};
    return true;
}

bool Picture::Make(const PictureShape& shape) {
    return Make(shape, true);
}

bool Picture::IsGreyRamp() const {
    if (BitsPerPixel() != 8 || m_nPaletteSize != 256) return false;
    for (uint32_t i = 0; i < 256; ++i) {
        const RgbQuad& entry = m_pPalette[i];
        // The reserved byte is not compared, so a palette with other values there still counts as
        // grey.
        if (entry.red != i || entry.green != i || entry.blue != i) return false;
    }
    return true;
}

bool Picture::MakeUnfilled(const PictureShape& shape) {
    return Make(shape, false);
}

bool Picture::Make(int32_t width, int32_t height, uint16_t bitsPerPixel) {
    PictureShape shape;
    shape.width = width;
    shape.height = height;
    shape.bitsPerPixel = bitsPerPixel;
    return Make(shape);
}

}  // namespace pixmill
