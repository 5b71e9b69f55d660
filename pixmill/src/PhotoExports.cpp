// The exported functions for a photo's camera information and colours.
#include "Colour.h"
#include "Exif.h"
#include "Guarded.h"
#include "ImageObject.h"
#include "pixmill.h"

using pixmill::GuardedExport;

extern "C" {

// Needs room for six values at pnDateTime. They are read into a local array first, so a failed
// read leaves the caller's array as it was.
PIXMILL_API int32_t NbImg_GetImageObjectDateTaken(ImageObject* pImage, int32_t* pnDateTime) {
    return GuardedExport([&] {
        if (!pImage || pImage->picture.IsEmpty() || !pnDateTime) return false;
        const std::vector<uint8_t>& exif = pImage->picture.Metadata().exif;
        int32_t dateTime[6] = {};
        if (!pixmill::ReadExifDateTaken(pixmill::ByteSpan{exif.data(), exif.size()}, dateTime))
            return false;
        for (int i = 0; i < 6; ++i) pnDateTime[i] = dateTime[i];
        return true;
    });
}

// Changes the object's own picture. Values other than the two named are refused before the picture
// is touched; the choice between them reaches ConvertToSrgb as its flag.
PIXMILL_API int32_t NbImg_ConvertImageObjectColours(ImageObject* pImage, int32_t nColours) {
    return GuardedExport([&] {
        if (!pImage || pImage->picture.IsEmpty()) return false;
        if (nColours != NB_COLOURS_SRGB && nColours != NB_COLOURS_SRGB_UNTAGGED) return false;
        return pixmill::ConvertToSrgb(pImage->picture, nColours == NB_COLOURS_SRGB);
    });
}

}  // extern "C"
