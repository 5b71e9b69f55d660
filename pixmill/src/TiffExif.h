// A copy's camera information in a TIFF file. TIFF has no place for an EXIF block as such: its
// descriptive tags (Make, Model, ...) belong in the file's own directory, and the EXIF directory
// and GPS directories become the file's, which the image's directory points at.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <vector>

namespace pixmill {

// Where a directory of the camera information was written, and the tag that points to it there.
struct ExifPointer {
    uint32_t tag;  // TIFFTAG_EXIFIFD or TIFFTAG_GPSIFD
    uint64_t offset;
};

// Writes the block's (with its "Exif\0\0" start) EXIF and GPS directories into the file being
// written, before any image directory, and leaves the handle on a new, empty image directory.
// pointers receive those written; one that cannot be read or written is left out. False only
// when the handle can no longer start an image directory.
bool WriteExifDirectories(TIFF* tif, const std::vector<uint8_t>& exif,
                          std::vector<ExifPointer>& pointers);

// Sets, in the image directory being written, the block's descriptive tags (description, make,
// model, software, date, artist, copyright; the others describe the block's own layout) and the
// pointers to the directories written. False when a pointer cannot be set.
bool SetExifTags(TIFF* tif, const std::vector<uint8_t>& exif,
                 const std::vector<ExifPointer>& pointers);

}  // namespace pixmill
