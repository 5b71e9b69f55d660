/*
 * Converts picture rows to red, green, blue bytes. ReadRgbRow picks a pixel reader by depth once
 * per row and ReadRow runs it over the pixels, so the inner loop never tests the depth. The swap
 * and the alpha test work on stored bytes directly.
 */
#include "PixelRows.h"

#include "PixelReaders.h"

namespace pixmill {
namespace {

template <class Reader>
void ReadRow(const Reader& reader, const Picture& picture, int32_t y, uint8_t* rgb) {
    const uint8_t* row = picture.RowFromTop(y);
    for (int32_t x = 0; x < picture.Width(); ++x, rgb += 3) {
        const SurfacePixel pixel = reader(row, x);
        rgb[0] = pixel[2];
        rgb[1] = pixel[1];
        rgb[2] = pixel[0];
    }
}

}  // namespace

// The buffers must not be the same: out[0] is written before in[0] is read.
void CopySwappingRedAndBlue(const uint8_t* in, uint8_t* out, int32_t nPixels, size_t nBytes) {
    for (int32_t x = 0; x < nPixels; ++x, in += nBytes, out += nBytes) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        if (nBytes == 4) out[3] = in[3];
    }
}

bool CarriesAlpha(const Picture& picture) {
    if (picture.IsEmpty() || picture.BitsPerPixel() != 32) return false;
    bool bTranslucent = false;
    bool bAllZero = true;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.RowFromTop(y);
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const uint8_t alpha = row[4 * static_cast<size_t>(x) + 3];
            bTranslucent = bTranslucent || alpha != 255;
            bAllZero = bAllZero && alpha == 0;
        }
        // Both flags span all rows so far. Rows of 0 alone leave the answer open; a later 255
        // clears bAllZero and settles it as true.
        if (bTranslucent && !bAllZero) return true;
    }
    // Reached when every alpha is 255 or every one is 0.
    return false;
}

// Each call builds its reader anew, for 8 bits a table of 256 entries.
void ReadRgbRow(const Picture& picture, int32_t y, uint8_t* rgb) {
    switch (picture.BitsPerPixel()) {
        case 1:
            return ReadRow(IndexedReader<1>(picture), picture, y, rgb);
        case 4:
            return ReadRow(IndexedReader<4>(picture), picture, y, rgb);
        case 8:
            return ReadRow(IndexedReader<8>(picture), picture, y, rgb);
        case 16:
            return ReadRow(MaskedReader(picture), picture, y, rgb);
        case 24:
            return ReadRow(DirectReader<3>(), picture, y, rgb);
        default:
            return ReadRow(DirectReader<4>(), picture, y, rgb);
    }
}

}  // namespace pixmill
