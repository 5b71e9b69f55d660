// A picture's colours converted from its profile to sRGB through LittleCMS.
#pragma once

#include "Picture.h"

namespace pixmill {

// Converts the pixels (or the palette) from the picture's profile to sRGB, relative
// colorimetric with black point compensation, and replaces the profile by a compact sRGB one
// (grey pictures: grey with sRGB's tone curve) when bTagged, else drops it. A picture without a
// profile is taken as sRGB and left alone; a profile LittleCMS cannot read or use for these
// pixels is dropped and the pixels stay as they are. A CMYK profile applies to the colours a
// CMYK file was read into: their ink amounts are recovered (with as much black as they allow) and
// then converted. Transforms are kept per source profile, for the pictures that follow. False
// only when memory is short.
bool ConvertToSrgb(Picture& picture, bool bTagged);

}  // namespace pixmill
