// The choice of a file's reader by its content, and of the writer by a file name's extension.
#pragma once

#include "Codecs.h"

namespace pixmill {

struct FileFormat {
    const char* extension;
    WriteFn write;                       // null for formats that are only read
    WriteFn writeProgressive = nullptr;  // for a format with progressive scans
    bool takesQuality = false;           // the writer's flag is a quality of 0 to 100
    bool (*canWrite)() = nullptr;        // for a writer whose codec is loaded at run time
};

// Whether files of the format the extension (without its dot) names can be written here: the
// format has a writer, and the codec it loads at run time is installed.
bool CanWriteFormat(const char* pszExtension);

// The format the extension of pszPath selects: the text after the last '.' anywhere in the
// path, compared without regard to ASCII letter case. Null when there is none.
const FileFormat* FindFileFormat(const char* pszPath);

// The reader for a file whose first bytes are `start`: by its signature (JPEG, PNG, GIF, TIFF,
// BMP, HEIF, WebP, JPEG XL) whatever the file is named; TGA, which has none, only when pszPath ends
// in
// ".tga". Null when neither tells.
ReadFn FindReader(ByteSpan start, const char* pszPath);

}  // namespace pixmill
