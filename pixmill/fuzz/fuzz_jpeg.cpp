// Feeds arbitrary bytes to the JPEG reader; what it accepts must write and read back, at the
// same size.
#include <cstdint>
#include <cstdlib>

#include "FuzzCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pixmill::Picture picture;
    if (!pixmill::ReadJpeg(pixmill::ByteSpan{data, size}, picture)) return 0;
    if (picture.PixelBytes() > codec_fuzz::kMaxRewriteBytes) return 0;
    pixmill::Picture again;
    codec_fuzz::RewriteAndReread(picture, pixmill::WriteJpeg, pixmill::ReadJpeg, 75, again);
    if (again.Width() != picture.Width() || again.Height() != picture.Height()) std::abort();
    return 0;
}
