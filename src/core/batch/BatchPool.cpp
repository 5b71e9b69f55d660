/*
 * Derives a batch run's limits from the machine and estimates the bytes one picture needs.
 */
#include "batch/BatchPool.h"

#include <unistd.h>

#include <algorithm>

#include "batch/Parallel.h"

namespace {

constexpr int64_t kBytesPerPixel = 4;

int64_t PhysicalMemory() {
    const long nPages = sysconf(_SC_PHYS_PAGES);
    const long nPageSize = sysconf(_SC_PAGE_SIZE);
    if (nPages <= 0 || nPageSize <= 0) return int64_t{1} << 30;  // unknown: assume 1 GiB
    return int64_t{nPages} * nPageSize;
}

}  // namespace

BatchPoolLimits DefaultBatchPoolLimits() {
    return {HardwareThreads(), PhysicalMemory() / 4};
}

int64_t PictureMemoryNeed(int64_t nPixels, int32_t nTargetWidth, int32_t nTargetHeight) {
    // Widened before multiplying, as the product of two 32-bit sides can overflow.
    return PictureMemoryNeedForCopy(
        nPixels, int64_t{std::max(nTargetWidth, 0)} * std::max(nTargetHeight, 0));
}

int64_t PictureMemoryNeedForCopy(int64_t nPixels, int64_t nTargetPixels) {
    if (nPixels <= 0) return 0;
    // 1,000,000 pixels copied to 250,000 need (2,000,000 + 250,000) * 4 = 9,000,000 bytes.
    return (2 * nPixels + std::max<int64_t>(nTargetPixels, 0)) * kBytesPerPixel;
}
