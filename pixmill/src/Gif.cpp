// GIF files through giflib.
#include "Codecs.h"

namespace pixmill {

bool ReadGif(ByteSpan, Picture&) { return false; }

bool WriteGif(const Picture&, std::FILE*, int32_t) { return false; }

}  // namespace pixmill
