// Cutting a rectangle out of a picture and resizing a picture by nearest neighbour.
#pragma once

#include <cstdint>

#include "Picture.h"

namespace pixmill {

// Left, top, right, bottom in picture coordinates (top-left origin); right and bottom exclusive.
struct PixelRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// Resizes in place when both sizes are > 0, the picture has 8 or more bits per pixel and the
// size changes; otherwise leaves it alone. False only for an empty picture or memory short
// (the picture is then unchanged).
bool StretchPicture(Picture& picture, int32_t newWidth, int32_t newHeight);

// Makes `target` the part of `source` inside `rect`, clipped to the picture. False, with the
// target unchanged, for an empty source, fewer than 8 bits per pixel, target == source, an empty
// intersection or memory short.
bool CutPicture(const Picture& source, Picture& target, const PixelRect& rect);

}  // namespace pixmill
