/*
 * Blends each pixel of an alpha picture in place over one solid colour.
 */
#include "Flatten.h"

#include "PixelRows.h"

namespace pixmill {

void FlattenPicture(Picture& picture, uint8_t red, uint8_t green, uint8_t blue) {
    if (!CarriesAlpha(picture)) return;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* p = picture.RowFromTop(y);
        for (int32_t x = 0; x < picture.Width(); ++x, p += 4) {
            // Bytes run blue, green, red, alpha; 200 at alpha 128 over 0 gives 100.
            p[0] = Composite(p[0], p[3], blue);
            p[1] = Composite(p[1], p[3], green);
            p[2] = Composite(p[2], p[3], red);
            // Set last, since the blends read it.
            p[3] = 255;
        }
    }
}

}  // namespace pixmill
