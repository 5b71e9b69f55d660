// The choice of reader and writer by a file name's extension.
#pragma once

#include "Codecs.h"

namespace pixmill {

struct FileFormat {
    const char* extension;
    ReadFn read;
    WriteFn write;  // null for formats that are only read
};

// The format the extension of pszPath selects: the text after the last '.' anywhere in the
// path, compared without regard to ASCII letter case. Null when there is none.
const FileFormat* FindFileFormat(const char* pszPath);

}  // namespace pixmill
