// TIFF files through libtiff.
#include "Codecs.h"

namespace pixmill {

bool ReadTiff(ByteSpan, Picture&) { return false; }

bool WriteTiff(const Picture&, std::FILE*, int32_t) { return false; }

}  // namespace pixmill
