// PNG reader and writer on libpng.
#include "Codecs.h"

namespace pixmill {

bool ReadPng(ByteSpan, Picture&) { return false; }

bool WritePng(const Picture&, std::FILE*, int32_t) { return false; }

}  // namespace pixmill
