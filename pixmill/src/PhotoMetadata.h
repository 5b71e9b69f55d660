// A decoded photo's colour profile and camera information, kept with its picture, and what of
// them a writer may put into a file.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Codecs.h"

namespace pixmill {

// Keeps the profile and the EXIF block (with or without its "Exif\0\0" start) in the picture.
// A block libexif finds damaged is dropped, as if the file had none. With bApplyOrientation the
// picture is then turned upright by the block's orientation; formats that turn their pictures
// themselves pass false. False only when memory is short.
bool KeepPhotoMetadata(Picture& picture, ByteSpan icc, ByteSpan exif, bool bApplyOrientation);
// The same for the blocks a codec gave, copied out of its own structures.
bool KeepPhotoMetadata(Picture& picture, const PictureMetadata& found, bool bApplyOrientation);

// Whether the EXIF block (with or without its "Exif\0\0" start) stores the picture a quarter
// turned, so that its upright sides are the stored ones swapped. False for a damaged block.
bool ExifSwapsSides(ByteSpan exif);

// Whether the profile describes pixels of this kind: a well-formed profile of grey (bGrey) or of
// RGB colour. A CMYK profile does not fit the colours a CMYK file was turned into, for example.
bool ProfileFits(const std::vector<uint8_t>& icc, bool bGrey);

// What of the picture's metadata goes into a copy whose colours are grey (bGrey) or RGB: a
// profile that fits them, and the EXIF block made for a copy of the picture's size (with its
// "Exif\0\0" start) when it is at most nMaxExifBytes; a block that cannot be rewritten is left
// out. False only when memory is short.
bool MetadataForCopy(const Picture& picture, bool bGrey, size_t nMaxExifBytes,
                     PictureMetadata& chosen);

// Holds a picture's EXIF block aside while it lives, the replacement (by default none) in its
// place: a save in between writes that.
class ExifSetAside {
public:
    explicit ExifSetAside(Picture& picture, std::vector<uint8_t> replacement = {})
        : m_picture(picture), m_exif(std::move(replacement)) {
        m_exif.swap(picture.Metadata().exif);
    }
    ~ExifSetAside() { m_exif.swap(m_picture.Metadata().exif); }
    ExifSetAside(const ExifSetAside&) = delete;
    ExifSetAside& operator=(const ExifSetAside&) = delete;

private:
    Picture& m_picture;
    std::vector<uint8_t> m_exif;
};

// Copies bytes into a block; false, recorded as too large, when memory is short.
bool AssignBytes(std::vector<uint8_t>& block, const uint8_t* data, size_t size) noexcept;

}  // namespace pixmill
