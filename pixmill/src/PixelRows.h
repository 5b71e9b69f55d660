// Rows of a picture of any depth as plain 8-bit red, green, blue triplets, for writers whose
// formats know nothing of palettes-by-depth, 16-bit masks or the DIB's byte order.
#pragma once

#include <cstdint>

#include "Picture.h"

namespace pixmill {

// Writes Width() triplets (red, green, blue) of row y, counted from the top, to `rgb`. Indexed
// pixels go through the palette, 16-bit pixels through the masks (each channel widened to 8 bits),
// and the fourth byte of a 32-bit pixel is ignored.
void ReadRgbRow(const Picture& picture, int32_t y, uint8_t* rgb);

// Copies nPixels pixels of nBytes (3 or 4) each with the first and third bytes swapped: the
// picture's blue, green, red (alpha) into a codec's red, green, blue (alpha), or back.
void CopySwappingRedAndBlue(const uint8_t* in, uint8_t* out, int32_t nPixels, size_t nBytes);

// Whether the fourth bytes of a 32-bit picture are an alpha channel worth writing: some pixel is
// not opaque (255), and not every pixel is 0, which is what formats that leave the byte unused
// (32-bit BMP files, a new picture) hold. False for other depths.
bool CarriesAlpha(const Picture& picture);

}  // namespace pixmill
