// The readers and writers of the six picture file formats.
//
// A reader decodes a whole file held in memory into a fresh picture; it returns false for
// anything it cannot decode completely and safely (the picture is then thrown away). It never
// reads outside [data, data + size). A writer encodes a picture into an open stream that it
// must not close; the caller makes the stream a temporary file and renames it into place only
// when the writer returned true and the flush and close of the file (AtomicFile::Commit) found
// every byte written: a writer need not check the stream's error flag itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Picture.h"

namespace pixmill {

struct ByteSpan {
    const uint8_t* data;
    size_t size;
};

using ReadFn = bool (*)(ByteSpan file, Picture& out);
using WriteFn = bool (*)(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadJpeg(ByteSpan file, Picture& out);
bool WriteJpeg(const Picture& picture, std::FILE* stream, int32_t nQuality);

bool ReadPng(ByteSpan file, Picture& out);
bool WritePng(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadGif(ByteSpan file, Picture& out);
bool WriteGif(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadTiff(ByteSpan file, Picture& out);
bool WriteTiff(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadBmp(ByteSpan file, Picture& out);
bool WriteBmp(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadTga(ByteSpan file, Picture& out);
bool WriteTga(const Picture& picture, std::FILE* stream, int32_t nFlag);

// The four platform-codec formats recognise a file by its content, whichever of their
// extensions it has: this picks JPEG, PNG, GIF or TIFF by the file's signature.
bool ReadByContent(ByteSpan file, Picture& out);

}  // namespace pixmill
