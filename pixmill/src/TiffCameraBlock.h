// A TIFF file's camera directories gathered into a small TIFF structure of their own. libexif
// reads no further than 64 KiB into a block, and a TIFF file's directories may lie anywhere in
// it, often after its pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "Codecs.h"

namespace pixmill {

// The file's first directory, with only the entries whose tags are kept, and the EXIF, GPS and
// interoperability directories it leads to, whole, laid out one after the other with their
// values, in the file's byte order. False, `out` empty, for a structure that reaches outside
// the file, loops or nests too deep.
bool GatherCameraDirectories(ByteSpan tiff, const std::vector<uint16_t>& keptTags,
                             std::vector<uint8_t>& out);

}  // namespace pixmill
