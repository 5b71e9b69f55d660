// Writing the benchmarks' photo-like pictures as JPEG files, with libjpeg.
#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <string>
#include <vector>

#include <jpeglib.h>

#include "PhotoLike.h"

// libjpeg's errors long-jump back to the entry point that set the jump.
struct JpegError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] inline void JumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// What a camera writes beside the pixels: an EXIF segment and an ICC profile in APP2 segments.
struct CameraMetadata {
    std::vector<uint8_t> exif;
    std::vector<uint8_t> icc;
};

inline bool EncodeJpeg(const Rgb& image, const std::string& path, int nQuality, bool bProgressive,
                       const CameraMetadata* pMetadata = nullptr) {
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile) return false;
    jpeg_compress_struct cinfo{};
    JpegError error{};
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = JumpOut;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::fclose(pFile);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, pFile);
    cinfo.image_width = static_cast<JDIMENSION>(image.nWidth);
    cinfo.image_height = static_cast<JDIMENSION>(image.nHeight);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, nQuality, TRUE);
    if (bProgressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    if (pMetadata) {
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, pMetadata->exif.data(),
                          static_cast<unsigned int>(pMetadata->exif.size()));
        jpeg_write_icc_profile(&cinfo, pMetadata->icc.data(),
                               static_cast<unsigned int>(pMetadata->icc.size()));
    }
    const size_t nStride = static_cast<size_t>(image.nWidth) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(image.pixels.data()) + cinfo.next_scanline * nStride;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(pFile) == 0;
}
