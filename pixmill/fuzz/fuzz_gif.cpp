// Feeds arbitrary bytes to the GIF reader; what it accepts (an 8-bit picture) must survive a
// write and a re-read unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pixmill_fuzz::ReadThenRoundTrip(data, size, pixmill::ReadGif, pixmill::WriteGif, 0);
    return 0;
}
