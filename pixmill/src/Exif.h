// Reading and editing EXIF blocks through libexif. A block is an APP1 payload: "Exif\0\0" and
// then the TIFF-structured data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Codecs.h"

namespace pixmill {

inline constexpr uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

// The main directory's tags that describe the photo rather than the block's own layout:
// description, make, model, software, date, artist, copyright. A TIFF file holds them in its
// image's directory.
inline constexpr uint16_t kDescriptiveExifTags[] = {0x010E, 0x010F, 0x0110, 0x0131,
                                                    0x0132, 0x013B, 0x8298};

// The orientation (1 to 8) the block records for the main picture; 1 when it records none or
// an unknown value. False for a block libexif finds damaged in its structure (offsets past the
// end, loops, counts larger than the block): the picture is then taken as having no EXIF.
bool ReadExifOrientation(ByteSpan exif, int& orientation);

// The block as it goes into a copy of width x height pixels: orientation 1 (the pixels are
// upright), those pixel dimensions, no embedded thumbnail. False, `out` empty, when the block
// cannot be rewritten.
bool ExifForCopy(const std::vector<uint8_t>& exif, int32_t width, int32_t height,
                 std::vector<uint8_t>& out);

// The text values the block's main directory holds for the tags, in their order: an empty text
// where it holds none (or no text); all empty for a block that cannot be read.
std::vector<std::string> ReadExifTexts(const std::vector<uint8_t>& exif,
                                       const std::vector<uint16_t>& tags);

// The block without its location: every GPS tag left out, the rest as it was. False, `out`
// empty, when the block cannot be rewritten.
bool ExifWithoutLocation(const std::vector<uint8_t>& exif, std::vector<uint8_t>& out);

// The camera information a whole TIFF file (classic, not BigTIFF) records for its first image,
// as a block with its "Exif\0\0" start: that directory's descriptive tags and Orientation, and
// the EXIF and GPS directories it points to. Empty when it records none (an Orientation alone
// is no camera information; a main directory with nothing but pointers makes no block libexif
// reads), or when its structure is damaged: the picture is then taken as having no EXIF.
std::vector<uint8_t> ExifFromTiff(ByteSpan tiff);

// When the photo was taken, as its DateTimeOriginal records it ("YYYY:MM:DD HH:MM:SS", the
// camera's local time): year, month, day, hour, minute, second. False when the block has no
// such date or one out of range.
bool ReadExifDateTaken(ByteSpan exif, int32_t (&dateTime)[6]);

}  // namespace pixmill
