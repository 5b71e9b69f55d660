// Feeds arbitrary bytes to the TGA reader; what it accepts must come back unchanged from both
// the raw and the run-length writer.
#include <cstddef>
#include <cstdint>

#include "FuzzRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int32_t flag : {-1, 1})
        pixmill_fuzz::ReadThenRoundTrip(data, size, pixmill::ReadTga, pixmill::WriteTga, flag);
    return 0;
}
