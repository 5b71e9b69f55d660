// Smooth resizing: a separable filter over a (possibly fractional) window of a picture.
//
// Reduction uses Lanczos-3 stretched by the reduction ratio, so every source pixel under an
// output pixel counts; enlargement uses Catmull-Rom (Keys' cubic, a = -0.5), which interpolates
// without Lanczos' extra ringing. The choice is made per axis, so 1 x N targets work. Taps that
// fall outside the window repeat its edge pixels, as a cut picture's edges would. Weights are
// normalised to 1, so a flat colour stays exactly that colour.
#pragma once

#include <cstdint>

#include "Picture.h"

namespace pixmill {

// A rectangle of a picture in pixel units, right and bottom exclusive; fractional edges come
// from a picture that was decoded at a reduced scale.
struct SourceWindow {
    double left;
    double top;
    double right;
    double bottom;
};

// Replaces the picture by the window resampled to exactly width x height. 24- and 32-bit
// pictures keep their depth; all others (palettes, 16-bit masks) become 24-bit. The result
// carries no resolution but keeps the metadata. False, with the picture unchanged, for an empty
// picture, a size below 1, a window with nothing inside the picture, or memory short.
bool ResamplePicture(Picture& picture, const SourceWindow& window, int32_t width, int32_t height);

}  // namespace pixmill
