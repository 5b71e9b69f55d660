// Helpers for the JPEG and PNG fuzz targets: writing a picture into memory and reading it back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Codecs.h"

namespace codec_fuzz {

// Larger pictures are only decoded: writing them out would slow the search down.
constexpr size_t kMaxRewriteBytes = size_t{1} << 20;

// Writes the picture into memory and reads it back into `again`; aborts if the writer fails or
// the reader refuses what the writer made.
inline void RewriteAndReread(const pixmill::Picture& picture, pixmill::WriteFn write,
                             pixmill::ReadFn read, int32_t flag, pixmill::Picture& again) {
    char* buffer = nullptr;
    size_t written = 0;
    std::FILE* stream = open_memstream(&buffer, &written);
    if (!stream) return;
    const bool wrote = write(picture, stream, flag);
    std::fclose(stream);
    const bool reread =
        wrote && read(pixmill::ByteSpan{reinterpret_cast<const uint8_t*>(buffer), written}, again);
    std::free(buffer);
    if (!reread) std::abort();
}

}  // namespace codec_fuzz
