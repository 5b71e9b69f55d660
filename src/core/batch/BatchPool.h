// How many pictures a batch run converts at once: as many as the process has hardware threads,
// fewer while the decoded pictures in flight would pass a memory budget.
#pragma once

#include <cstdint>

struct BatchPoolLimits {
    int nWorkers;           // pictures at once, at most
    int64_t nMemoryBudget;  // bytes the pictures in flight may need together
};

// The hardware threads the process may run on, and a quarter of the physical memory.
BatchPoolLimits DefaultBatchPoolLimits();

// What converting one picture of nPixels to nTargetWidth x nTargetHeight needs at its peak, at
// four bytes a pixel: the decoded picture twice (a resize, also the reduction before a cut, makes
// its picture before it lets the old one go, and the file's bytes are held while it is decoded)
// and the copy. 0 when nPixels is unknown (0).
int64_t PictureMemoryNeed(int64_t nPixels, int32_t nTargetWidth, int32_t nTargetHeight);
// The same for a copy of nTargetPixels.
int64_t PictureMemoryNeedForCopy(int64_t nPixels, int64_t nTargetPixels);
