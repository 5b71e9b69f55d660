// Moving pixels between pictures and NbDC surfaces: nearest-neighbour drawing and capture.
#pragma once

#include <cstdint>

#include "Picture.h"
#include "pixmill.h"

namespace pixmill {

// A rectangle held in 64 bits, so sums and differences of 32-bit coordinates cannot overflow.
struct Rect64 {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
};

// True when the surface can be written: pixels, a positive size and rows that do not overlap.
bool IsUsableSurface(const NbDC& dc);

// Draws the part `source` of the picture (rows counted from the top) over `target` on the
// surface, nearest neighbour: target offset d takes source offset floor(d * source / target).
// Only surface pixels inside the surface and mapped from inside the picture are written; an
// empty or negative extent on either side draws nothing.
void StretchToSurface(const Picture& picture, const Rect64& source, NbDC& dc, const Rect64& target);

// Makes `out` a 24-bit picture of the rectangle's pixels; the parts of the rectangle outside
// the surface are black. False, with `out` as it was, when the picture cannot be made.
bool CaptureSurface(const NbDC& dc, const Rect64& rect, Picture& out);

}  // namespace pixmill
