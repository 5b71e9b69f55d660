// Compositing a picture's alpha over a solid colour: for writers of formats without alpha and
// for drawing on surfaces, which have none either.
#pragma once

#include <cstdint>

#include "Picture.h"

namespace pixmill {

// One channel of a pixel of the given alpha laid over the background channel, rounded.
inline uint8_t Composite(uint8_t channel, uint8_t alpha, uint8_t background) {
    return static_cast<uint8_t>((channel * alpha + background * (255 - alpha) + 127) / 255);
}

// A picture that carries alpha (CarriesAlpha) gets every pixel composited over red, green, blue
// and made opaque; any other picture is left as it is.
void FlattenPicture(Picture& picture, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace pixmill
