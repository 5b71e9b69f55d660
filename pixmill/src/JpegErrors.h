// The JPEG codec's error handling on libjpeg, shared by the reader and writer (Jpeg.cpp) and the
// lossless transform (JpegTransform.cpp).
//
// libjpeg reports errors by calling error_exit, which must not return: ours long-jumps back to
// the setjmp of the entry point. The functions between a setjmp and libjpeg keep only trivial
// locals, so the jump skips no destructor; every buffer libjpeg needs comes from its own pools,
// released by jpeg_destroy_*.
#pragma once

#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t

#include <jpeglib.h>

namespace pixmill {

// libjpeg's own buffers (the coefficients of a progressive file, above all); beyond this it
// would need a backing store, which this build lacks, and the decode fails.
inline constexpr long kMaxCodecMemory = 1L << 30;

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Errors, and warnings that pixel data is missing or damaged, jump to err.jump; nothing is shown.
void InstallErrorManager(JpegErrorManager& err);

// A progress monitor that stops a decode of too many scans.
void LimitScans(j_common_ptr cinfo);

}  // namespace pixmill
