// Loading and saving whole picture files through the format table.
#pragma once

#include <cstdint>

#include "Picture.h"

namespace pixmill {

// Reads the file at pszPath with the reader its extension selects into `out`. On failure `out`
// is left exactly as it was.
bool LoadPictureFile(const char* pszPath, Picture& out);

// Writes the picture with the writer the extension selects. The file is replaced atomically:
// on failure the previous file (or none) stays, and no temporary file is left behind.
bool SavePictureFile(const Picture& picture, const char* pszPath, int32_t nFlag);

}  // namespace pixmill
