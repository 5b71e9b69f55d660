// Decode, and for small pictures encode and decode again, aborting on any difference.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzCodecs.h"
#include "PixelRows.h"

namespace pixmill_fuzz {

inline bool SamePicture(const pixmill::Picture& a, const pixmill::Picture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           a.BitsPerPixel() == b.BitsPerPixel() && a.PaletteSize() == b.PaletteSize() &&
           a.Shape().compression == b.Shape().compression &&
           std::memcmp(&a.Shape().masks, &b.Shape().masks, sizeof a.Shape().masks) == 0 &&
           (a.PaletteSize() == 0 || std::memcmp(a.Palette(), b.Palette(),
                                                a.PaletteSize() * sizeof(pixmill::RgbQuad)) == 0) &&
           std::memcmp(a.Bits(), b.Bits(), a.PixelBytes()) == 0;
}

// The same size and the same colour at every pixel, whatever the depths: for writers that may
// store a picture at another depth than it was read at.
inline bool SameColours(const pixmill::Picture& a, const pixmill::Picture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    std::vector<uint8_t> rowA(static_cast<size_t>(a.Width()) * 3);
    std::vector<uint8_t> rowB(rowA.size());
    for (int32_t y = 0; y < a.Height(); ++y) {
        pixmill::ReadRgbRow(a, y, rowA.data());
        pixmill::ReadRgbRow(b, y, rowB.data());
        if (rowA != rowB) return false;
    }
    return true;
}

inline void ReadThenRoundTrip(const uint8_t* data, size_t size, pixmill::ReadFn read,
                              pixmill::WriteFn write, int32_t flag) {
    pixmill::Picture picture;
    if (!read(pixmill::ByteSpan{data, size}, picture)) return;
    if (picture.PixelBytes() > codec_fuzz::kMaxRewriteBytes) return;
    pixmill::Picture again;
    codec_fuzz::RewriteAndReread(picture, write, read, flag, again);
    if (!SamePicture(picture, again)) std::abort();
}

}  // namespace pixmill_fuzz
