// Feeds arbitrary bytes to the JPEG XL reader; what it accepts must copy into a JPEG.
#include <cstddef>
#include <cstdint>

#include "FuzzPhoto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pixmill_fuzz::ReadThenCopyAsJpeg(data, size, pixmill::ReadJxl);
    return 0;
}
