// libtiff handles over a file held in memory (reading) or an open stream (writing). Both are
// silent: libtiff's errors and warnings go to a per-handle handler that drops them, so failures
// reach the caller only as return values.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "Codecs.h"

namespace pixmill {

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// Where a reading handle is in the file; outlives the handle.
struct TiffMemorySource {
    ByteSpan file;
    uint64_t offset = 0;
};

// Where a writing handle writes: the stream, the position the file starts at (offsets in the
// file are counted from there), where the handle stands and how far the file reaches. Outlives
// the handle; the stream is never closed by it.
struct TiffStreamTarget {
    std::FILE* stream = nullptr;
    int64_t base = 0;
    uint64_t position = 0;
    uint64_t end = 0;
};

// Opens the first directory of the file for reading; null if libtiff refuses it.
TiffHandle OpenTiffForReading(TiffMemorySource& source);
// Opens the file having read its header only, for directories read by offset (an EXIF block's,
// whose main directory is no image's); null if libtiff refuses the header.
TiffHandle OpenTiffHeaderForReading(TiffMemorySource& source);

// Starts a new file at the stream's current position; null if that position is unknown.
TiffHandle OpenTiffForWriting(TiffStreamTarget& target);

// Leaves the stream at the end of the file written, as any other writer does. libtiff ends by
// going back to earlier parts of the file, and a stream in memory counts its length up to where
// it stands, so without this the file would be cut short.
bool FinishTiffStream(TiffStreamTarget& target);

}  // namespace pixmill
