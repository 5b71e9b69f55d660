// JPEG reader and writer on the libjpeg API.
#include "Codecs.h"

namespace pixmill {

bool ReadJpeg(ByteSpan, Picture&) { return false; }

bool WriteJpeg(const Picture&, std::FILE*, int32_t) { return false; }

}  // namespace pixmill
