// The in-memory picture behind ImageObject: a bottom-up DIB with its header fields and palette.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "PictureMetadata.h"
#include "PixelBlock.h"

namespace pixmill {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

// Largest pixel block the library makes; beyond it a picture is refused as memory short.
constexpr uint64_t kMaxPixelBytes = uint64_t{1} << 30;

struct RgbQuad {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
};

// Masks for 16-bit pictures: red, green, blue.
struct ColourMasks {
    uint32_t red = 0x7C00;
    uint32_t green = 0x03E0;
    uint32_t blue = 0x001F;
};

// What a picture is made of, short of its pixels: the fields of its DIB header.
struct PictureShape {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = kBiRgb;
    ColourMasks masks;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
};

// Releases blocks that came from malloc or calloc.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

bool IsSupportedDepth(uint32_t bitsPerPixel);

// Bytes per row of a DIB: ((bits * width + 31) / 32) * 4, in 64 bits. 0 for a width < 1.
uint64_t DibStride(int64_t width, uint32_t bitsPerPixel);

// Whether a picture of this size and depth stays within kMaxPixelBytes, as Make requires; false
// records "too large". Readers of headers alone refuse what the read would refuse.
bool WithinPixelLimit(int64_t width, int64_t height, uint32_t bitsPerPixel);

class Picture {
public:
    Picture() = default;
    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Makes a zero-filled picture of this shape (palette: grey ramp), without metadata. Refused,
    // and the picture left as it was, for a bad size, depth or compression, a block over
    // kMaxPixelBytes, or memory short. The compression applies to 16 bits only; masks only with
    // BI_BITFIELDS.
    bool Make(const PictureShape& shape);
    bool Make(int32_t width, int32_t height, uint16_t bitsPerPixel);
    // Make for a reader that writes every pixel of every row before the picture is used: only
    // the padding at the end of each row is zeroed.
    bool MakeUnfilled(const PictureShape& shape);

    bool IsEmpty() const { return !m_pBits; }
    const PictureShape& Shape() const { return m_shape; }
    int32_t Width() const { return m_shape.width; }
    int32_t Height() const { return m_shape.height; }
    uint16_t BitsPerPixel() const { return m_shape.bitsPerPixel; }
    size_t Stride() const { return m_nStride; }
    size_t PixelBytes() const { return m_nStride * static_cast<size_t>(m_shape.height); }

    // The whole block, bottom row first.
    uint8_t* Bits() { return m_pBits.get(); }
    const uint8_t* Bits() const { return m_pBits.get(); }
    // Row y counted from the top of the picture.
    uint8_t* RowFromTop(int32_t y) { return Bits() + (m_shape.height - 1 - y) * m_nStride; }
    const uint8_t* RowFromTop(int32_t y) const {
        return Bits() + (m_shape.height - 1 - y) * m_nStride;
    }

    // 2^bits entries for 8 bits or less, else 0.
    uint32_t PaletteSize() const { return m_nPaletteSize; }
    // 8 bits a pixel through the grey ramp 0..255: a grey picture, one channel to a writer.
    bool IsGreyRamp() const;
    RgbQuad* Palette() { return m_pPalette.get(); }
    const RgbQuad* Palette() const { return m_pPalette.get(); }
    // Fills the palette from a reader's colour table: entry i < count becomes colourAt(i), every
    // later entry black. Colours past the palette's end are not asked for.
    template <class ColourAt>
    void SetPalette(uint32_t count, ColourAt colourAt) {
        const uint32_t used = std::min(count, m_nPaletteSize);
        for (uint32_t i = 0; i < m_nPaletteSize; ++i)
            m_pPalette[i] = i < used ? colourAt(i) : RgbQuad{0, 0, 0, 0};
    }

    // The source's colour profile and camera information; cutting and resizing keep them.
    PictureMetadata& Metadata() { return m_metadata; }
    const PictureMetadata& Metadata() const { return m_metadata; }

private:
    bool Make(const PictureShape& shape, bool zeroed);

    PictureShape m_shape;
    size_t m_nStride = 0;
    uint32_t m_nPaletteSize = 0;
    PixelBlock m_pBits;
    std::unique_ptr<RgbQuad[], FreeDeleter> m_pPalette;
    PictureMetadata m_metadata;
};

}  // namespace pixmill
