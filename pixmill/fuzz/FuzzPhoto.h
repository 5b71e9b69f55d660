// For the readers of formats whose writers are lossy (HEIF, WebP, JPEG XL): what a reader accepts
// must be a whole picture within the pixel limit, and must become a JPEG copy, with the camera
// information and profile it carries, that reads back at its size.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "Codecs.h"
#include "FuzzCodecs.h"

namespace pixmill_fuzz {

inline void ReadThenCopyAsJpeg(const uint8_t* data, size_t size, pixmill::ReadFn read) {
    pixmill::Picture picture;
    if (!read(pixmill::ByteSpan{data, size}, picture)) return;
    if (picture.IsEmpty() || picture.PixelBytes() > pixmill::kMaxPixelBytes) std::abort();
    if (picture.PixelBytes() > codec_fuzz::kMaxRewriteBytes) return;
    pixmill::Picture again;
    codec_fuzz::RewriteAndReread(picture, pixmill::WriteJpeg, pixmill::ReadJpeg, 75, again);
    if (again.Width() != picture.Width() || again.Height() != picture.Height()) std::abort();
}

}  // namespace pixmill_fuzz
