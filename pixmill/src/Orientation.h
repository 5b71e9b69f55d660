// Turning a picture upright by the orientation its file records (the EXIF and TIFF values).
#pragma once

#include <cstdint>

#include "Picture.h"

namespace pixmill {

// 1 top-left (as stored), 2 mirrored left to right, 3 turned half round, 4 mirrored top to
// bottom, 5 mirrored along the main diagonal, 6 to be turned a quarter clockwise, 7 mirrored
// along the other diagonal, 8 to be turned a quarter anticlockwise.
constexpr int kOrientationUpright = 1;

// Whether the stored picture is the upright one turned a quarter (5 to 8): its width is the
// upright picture's height.
bool SwapsSides(int orientation);

// Makes the picture appear as a viewer shows it for that orientation: width and height (and the
// resolutions) swap for 5 to 8. 1 and values outside 1 to 8 leave it alone. False, with the
// picture unchanged, only when memory is short.
bool OrientPicture(Picture& picture, int orientation);

}  // namespace pixmill
