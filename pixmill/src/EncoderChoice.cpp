/*
 * Unpacks the flag of the AVIF and JPEG XL writers, with defaults for what it lacks.
 */
#include "Codecs.h"
#include "pixmill.h"

namespace pixmill {

namespace {
constexpr int32_t kEffortShift = 8;
constexpr int32_t kQualityMask = (1 << kEffortShift) - 1;
constexpr int32_t kHighestQuality = 100;
}  // namespace

EncoderChoice SplitEncoderFlag(int32_t nFlag) {
    if (nFlag < 0) return {-1, NB_DEFAULT_EFFORT};
    const int32_t nQuality = nFlag & kQualityMask;
    // Stored plus one, so 0 means none given: 848 (3 * 256 + 80) is quality 80, effort 2.
    const int32_t nEffortBits = nFlag >> kEffortShift;
    const bool bEffortGiven = nEffortBits >= 1 && nEffortBits <= NB_MAX_EFFORT + 1;
    return {nQuality <= kHighestQuality ? nQuality : -1,
            bEffortGiven ? nEffortBits - 1 : NB_DEFAULT_EFFORT};
}

}  // namespace pixmill
