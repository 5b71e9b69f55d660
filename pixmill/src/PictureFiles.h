// Loading and saving whole picture files through the format table.
#pragma once

#include <cstdint>

#include "Codecs.h"
#include "JpegTransform.h"
#include "Picture.h"

namespace pixmill {

// Reads the file at pszPath with the reader its extension selects into `out`. On failure `out`
// is left exactly as it was.
bool LoadPictureFile(const char* pszPath, Picture& out);

// The same, for a picture wanted at about the request's size: a JPEG is decoded at the smallest
// DCT scale that still covers it (the reusable cheap path for conversions, thumbnails and
// measuring); other formats load whole. `scale` tells what was made.
bool LoadPictureFileForSize(const char* pszPath, SizeRequest request, Picture& out,
                            LoadScale& scale);

// The upright size of the picture in the file at pszPath from its headers alone, in every
// format: cheap, but a file damaged in its pixel data still gives a size. The file's start is
// read, or the whole file when its headers reach further (a TIFF directory or WebP's EXIF chunk
// after the pixels); no pixel is decoded.
bool PeekPictureFileSize(const char* pszPath, int32_t& width, int32_t& height);

// Writes the picture with the writer the extension selects. The file is replaced atomically:
// on failure the previous file (or none) stays, and no temporary file is left behind.
bool SavePictureFile(const Picture& picture, const char* pszPath, int32_t nFlag);

// How a picture is written: the writer's flag, progressive scans where the format has them, and
// a largest file size (SaveWithin.cpp; 0 for none).
struct SaveChoice {
    int32_t flag = 0;
    bool progressive = false;
    int64_t maxBytes = 0;
};
// What was written: the flag the writer got and the file's size.
struct SavedFile {
    int32_t flag = 0;
    int64_t bytes = 0;
};
// Writes the JPEG file pszSource to pszPath (a JPEG name) turned upright without decoding it
// (TransformJpegUpright), or to a JPEG XL name recompressed losslessly with its EXIF block
// (WriteJxlFromJpeg; refused when the EXIF block is to be left out), replaced atomically as
// SavePictureFile replaces it.
bool SaveJpegFileUpright(const char* pszSource, const char* pszPath, const UprightChoice& choice,
                         SavedFile& saved);

// SavePictureFile with the choice; the size limit is kept as NbImg_SaveImageObjectWithin says.
bool SavePictureFileAs(const Picture& picture, const char* pszPath, const SaveChoice& choice,
                       SavedFile& saved);

}  // namespace pixmill
