// What a photo carries beside its pixels. Both blocks are empty when the source had none.
#pragma once

#include <cstdint>
#include <vector>

namespace pixmill {

struct PictureMetadata {
    // The colour profile (ICC), as embedded in the source.
    std::vector<uint8_t> icc;
    // The camera information: an EXIF block as a JPEG APP1 segment holds it, "Exif\0\0" and
    // then the TIFF-structured data.
    std::vector<uint8_t> exif;
};

}  // namespace pixmill
