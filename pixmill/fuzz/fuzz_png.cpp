// Feeds arbitrary bytes to the PNG reader; what it accepts must write and read back with every
// pixel's colour unchanged.
#include <cstdint>
#include <cstdlib>

#include "FuzzCodecs.h"
#include "FuzzRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pixmill::Picture picture;
    if (!pixmill::ReadPng(pixmill::ByteSpan{data, size}, picture)) return 0;
    if (picture.PixelBytes() > codec_fuzz::kMaxRewriteBytes) return 0;
    pixmill::Picture again;
    codec_fuzz::RewriteAndReread(picture, pixmill::WritePng, pixmill::ReadPng, 0, again);
    if (!pixmill_fuzz::SameColours(picture, again)) std::abort();
    return 0;
}
