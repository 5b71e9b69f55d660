// Decode, and for small pictures encode and decode again, aborting on any difference.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Codecs.h"

namespace pixmill_fuzz {

// Larger pictures are only decoded: writing them out would slow the search down.
constexpr size_t kMaxRoundTripBytes = size_t{1} << 20;

inline bool SamePicture(const pixmill::Picture& a, const pixmill::Picture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           a.BitsPerPixel() == b.BitsPerPixel() && a.PaletteSize() == b.PaletteSize() &&
           a.Shape().compression == b.Shape().compression &&
           std::memcmp(&a.Shape().masks, &b.Shape().masks, sizeof a.Shape().masks) == 0 &&
           (a.PaletteSize() == 0 || std::memcmp(a.Palette(), b.Palette(),
                                                a.PaletteSize() * sizeof(pixmill::RgbQuad)) == 0) &&
           std::memcmp(a.Bits(), b.Bits(), a.PixelBytes()) == 0;
}

inline void ReadThenRoundTrip(const uint8_t* data, size_t size, pixmill::ReadFn read,
                              pixmill::WriteFn write, int32_t flag) {
    pixmill::Picture picture;
    if (!read(pixmill::ByteSpan{data, size}, picture) || picture.PixelBytes() > kMaxRoundTripBytes)
        return;
    char* buffer = nullptr;
    size_t written = 0;
    std::FILE* stream = open_memstream(&buffer, &written);
    if (!stream) return;
    const bool wrote = write(picture, stream, flag);
    std::fclose(stream);
    pixmill::Picture again;
    const bool reread =
        read(pixmill::ByteSpan{reinterpret_cast<const uint8_t*>(buffer), written}, again);
    std::free(buffer);
    if (!wrote || !reread || !SamePicture(picture, again)) std::abort();
}

}  // namespace pixmill_fuzz
