#include "SaveWithin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "LastError.h"

namespace pixmill {

void Encoding::Swap(Encoding& other) {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
}

bool Encoding::Encode(const Picture& picture, WriteFn write, int32_t nFlag) {
    Encoding fresh;
    std::FILE* stream = open_memstream(&fresh.m_data, &fresh.m_size);
    if (!stream) return Failed(NB_ERROR_TOO_LARGE);
    const bool bWritten = write(picture, stream, nFlag) && !std::ferror(stream);
    // The buffer and its size are final only once the stream is closed.
    const bool bClosed = std::fclose(stream) == 0;
    if (!bWritten || !bClosed) {
        SetLastErrorIfNone(bClosed ? NB_ERROR_OTHER : NB_ERROR_TOO_LARGE);
        return false;
    }
    Swap(fresh);
    return true;
}

namespace {

// The quality between nLow (nLowBytes, fitting) and nHigh (nHighBytes, too large) at which the
// sizes, taken as a straight line between them, reach nMaxBytes; strictly inside the bracket.
int32_t SplitPoint(int32_t nLow, int64_t nLowBytes, int32_t nHigh, int64_t nHighBytes,
                   int64_t nMaxBytes) {
    const double dShare = nHighBytes > nLowBytes ? static_cast<double>(nMaxBytes - nLowBytes) /
                                                       static_cast<double>(nHighBytes - nLowBytes)
                                                 : 0.5;
    const auto nSplit = static_cast<int32_t>(std::lround(nLow + dShare * (nHigh - nLow)));
    return std::clamp(nSplit, nLow + 1, nHigh - 1);
}

}  // namespace

bool EncodeWithin(const Picture& picture, WriteFn write, int32_t nQuality, int64_t nMaxBytes,
                  Encoding& out, int32_t& nChosen) {
    if (!out.Encode(picture, write, nQuality)) return false;
    nChosen = nQuality;
    if (out.Size() <= nMaxBytes || nQuality <= kLowestSearchQuality) return true;
    const int64_t nFirstBytes = out.Size();
    Encoding trial;
    if (!trial.Encode(picture, write, kLowestSearchQuality)) return false;
    out.Swap(trial);
    nChosen = kLowestSearchQuality;
    if (out.Size() > nMaxBytes) return true;  // nothing fits: the lowest quality it is
    // out holds the highest quality known to fit (nChosen); nTooLarge is the lowest known not to.
    // Each step splits that bracket where the sizes at its ends say the limit lies, which finds
    // it in a few encodings where halving would need more; after two steps that moved the same
    // end, it halves, so that a bent curve cannot hold the bracket wide.
    int32_t nTooLarge = nQuality;
    int64_t nTooLargeBytes = nFirstBytes;
    int nSameEnd = 0;
    bool bLastFitted = false;
    for (int nEncodings = 2; nEncodings < kMaxSearchEncodings && nTooLarge - nChosen > 1;
         ++nEncodings) {
        const int32_t nSplit =
            nSameEnd >= 2 ? nChosen + (nTooLarge - nChosen) / 2
                          : SplitPoint(nChosen, out.Size(), nTooLarge, nTooLargeBytes, nMaxBytes);
        if (!trial.Encode(picture, write, nSplit)) return false;
        const bool bFits = trial.Size() <= nMaxBytes;
        nSameEnd = bFits == bLastFitted ? nSameEnd + 1 : 1;
        bLastFitted = bFits;
        if (!bFits) {
            nTooLarge = nSplit;
            nTooLargeBytes = trial.Size();
            continue;
        }
        out.Swap(trial);
        nChosen = nSplit;
    }
    return true;
}

}  // namespace pixmill
