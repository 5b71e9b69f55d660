// Turning a JPEG upright without decoding it: its DCT coefficients moved and turned block by block
// for the orientation its EXIF block records (as jpegtran does), then coded again with Huffman
// tables made for them.
#pragma once

#include <cstdint>
#include <vector>

#include "Codecs.h"
#include "pixmill.h"

namespace pixmill {

// What a JPEG copy made by the transform keeps: the camera information unless bWithoutExif (made
// for the upright picture, as the JPEG writer makes it), the colour profile, and progressive scans
// when asked.
struct UprightChoice {
    bool bWithoutExif = false;
    bool bProgressive = false;
    bool bWithoutLocation = false;       // every GPS tag left out of the EXIF
    int32_t effort = NB_DEFAULT_EFFORT;  // of a JPEG XL copy's recompression, 0 to 9
};

// The file's JPEG turned upright, in `out`. False when the file is no JPEG, is damaged (libjpeg
// warns), is neither YCbCr nor grey, is over the pixel limit, or when its orientation would move
// an edge whose blocks are not whole: the transform would have to trim it.
bool TransformJpegUpright(ByteSpan file, const UprightChoice& choice, std::vector<uint8_t>& out);

}  // namespace pixmill
