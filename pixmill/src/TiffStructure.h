// A structural check libtiff leaves out: whether the first directory and every value it points
// to lie inside the file. libtiff tolerates a directory whose values are cut off (a palette
// file that lost its colour map even loads as grey), so a file cut short could load as a
// different picture.
#pragma once

#include <tiffio.h>

#include "Codecs.h"

namespace pixmill {

// True when the current directory of `tif` (opened over `file`), its link to the next one and
// the out-of-line values of all its entries lie inside the file.
bool DirectoryInsideFile(TIFF* tif, ByteSpan file);

}  // namespace pixmill
