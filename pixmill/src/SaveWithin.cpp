#include "SaveWithin.h"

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

bool EncodeWithin(const Picture& picture, WriteFn write, int32_t nQuality, int64_t nMaxBytes,
                  Encoding& out, int32_t& nChosen) {
    if (!out.Encode(picture, write, nQuality)) return false;
    nChosen = nQuality;
    if (out.Size() <= nMaxBytes || nQuality <= kLowestSearchQuality) return true;
    Encoding trial;
    if (!trial.Encode(picture, write, kLowestSearchQuality)) return false;
    out.Swap(trial);
    nChosen = kLowestSearchQuality;
    if (out.Size() > nMaxBytes) return true;  // nothing fits: the lowest quality it is
    // out holds the highest quality known to fit (nChosen); nTooLarge is the lowest known not to.
    int32_t nTooLarge = nQuality;
    for (int nEncodings = 2; nEncodings < kMaxSearchEncodings && nTooLarge - nChosen > 1;
         ++nEncodings) {
        const int32_t nMiddle = nChosen + (nTooLarge - nChosen) / 2;
        if (!trial.Encode(picture, write, nMiddle)) return false;
        if (trial.Size() > nMaxBytes) {
            nTooLarge = nMiddle;
            continue;
        }
        out.Swap(trial);
        nChosen = nMiddle;
    }
    return true;
}

}  // namespace pixmill
