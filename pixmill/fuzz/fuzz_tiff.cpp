// Feeds arbitrary bytes to the TIFF reader; what it accepts must write and read back unchanged:
// byte for byte at 1, 4, 8 and 24 bits, colour for colour when 32 bits come back as 24.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCodecs.h"
#include "FuzzRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pixmill::Picture picture;
    if (!pixmill::ReadTiff(pixmill::ByteSpan{data, size}, picture)) return 0;
    if (picture.PixelBytes() > codec_fuzz::kMaxRewriteBytes) return 0;
    pixmill::Picture again;
    codec_fuzz::RewriteAndReread(picture, pixmill::WriteTiff, pixmill::ReadTiff, 0, again);
    const bool bSame = picture.BitsPerPixel() == 32 ? pixmill_fuzz::SameColours(picture, again)
                                                    : pixmill_fuzz::SamePicture(picture, again);
    if (!bSame) std::abort();
    return 0;
}
