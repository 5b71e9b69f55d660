// Feeds arbitrary bytes to the BMP reader; what it accepts must survive a write and a re-read
// unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pixmill_fuzz::ReadThenRoundTrip(data, size, pixmill::ReadBmp, pixmill::WriteBmp, 0);
    return 0;
}
