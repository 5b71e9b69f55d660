// Feeds arbitrary bytes to the lossless upright transform; what it accepts must be a JPEG the
// reader takes, of the size the reader gives the source once turned upright.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Codecs.h"
#include "JpegTransform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const pixmill::ByteSpan file{data, size};
    std::vector<uint8_t> upright;
    if (!pixmill::TransformJpegUpright(file, pixmill::UprightChoice{}, upright)) return 0;
    int32_t width = 0, height = 0;
    if (!pixmill::ReadJpegHeaderSize(file, width, height)) return 0;
    int32_t uprightWidth = 0, uprightHeight = 0;
    if (!pixmill::ReadJpegHeaderSize(pixmill::ByteSpan{upright.data(), upright.size()},
                                     uprightWidth, uprightHeight) ||
        uprightWidth != width || uprightHeight != height) {
        std::abort();
    }
    return 0;
}
