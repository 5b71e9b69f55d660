// JPEG reader and writer on the libjpeg API (libjpeg-turbo); errors as JpegErrors.h handles them.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h: its configuration decides which messages exist.
#include <jerror.h>

#include "Codecs.h"
#include "Exif.h"
#include "JpegErrors.h"
#include "Orientation.h"
#include "PhotoMetadata.h"
#include "PixelRows.h"

namespace pixmill {
namespace {

// A real progressive file has about ten scans; thousands of tiny scans each re-walk the whole
// coefficient buffer, which makes a small file take minutes.
constexpr int kMaxScans = 256;
constexpr JDIMENSION kRowsPerCall = 16;
// The most a marker segment holds after its length field.
constexpr size_t kMaxMarkerBytes = 65533;

[[noreturn]] void JumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings that mean pixel data is missing or damaged. libjpeg would pad with grey and carry
// on; we refuse the file instead. Warnings about markers or extraneous bytes leave the pixels
// intact and are let through.
bool IsDamagedDataWarning(int code) {
    switch (code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
            return true;
        default:
            return false;
    }
}

void EmitMessage(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0 && IsDamagedDataWarning(cinfo->err->msg_code)) JumpOut(cinfo);
}

// The library shows no messages.
void OutputNothing(j_common_ptr) {}

int32_t PelsPerMeter(UINT8 unit, UINT16 density) {
    switch (unit) {
        case 1:  // dots per inch
            return static_cast<int32_t>((density * 10000 + 127) / 254);
        case 2:  // dots per centimetre
            return density * 100;
        default:
            return 0;
    }
}

// Chooses what libjpeg delivers: 8-bit grey, blue-green-red straight into the picture's rows,
// or CMYK rows that we turn into colour. 0 bits for a colour space we do not read.
uint16_t ChooseOutput(jpeg_decompress_struct& cinfo) {
    switch (cinfo.jpeg_color_space) {
        case JCS_GRAYSCALE:
            cinfo.out_color_space = JCS_GRAYSCALE;
            return 8;
        case JCS_YCbCr:
        case JCS_RGB:
            cinfo.out_color_space = JCS_EXT_BGR;
            return 24;
        case JCS_CMYK:
        case JCS_YCCK:
            cinfo.out_color_space = JCS_CMYK;
            return 24;
        default:
            return 0;
    }
}

uint8_t Product(uint32_t a, uint32_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// Adobe writes CMYK inverted (0 is full ink), which is the common case; other writers store
// plain ink amounts.
void CmykRowToBgr(const JSAMPLE* cmyk, uint8_t* bgr, JDIMENSION width, bool inverted) {
    const uint32_t flip = inverted ? 0 : 255;
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const uint32_t k = cmyk[3] ^ flip;
        bgr[0] = Product(cmyk[2] ^ flip, k);
        bgr[1] = Product(cmyk[1] ^ flip, k);
        bgr[2] = Product(cmyk[0] ^ flip, k);
    }
}

// Decodes several rows per call straight into the picture's rows; CMYK goes through a few rows
// of libjpeg's pool first.
bool ReadAllRows(jpeg_decompress_struct& cinfo, Picture& picture) {
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    JSAMPARRAY cmykRows = nullptr;
    if (cmyk) {
        cmykRows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              cinfo.output_width * 4, kRowsPerCall);
    }
    JSAMPROW rows[kRowsPerCall];
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION count = std::min(kRowsPerCall, cinfo.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) {
            rows[i] = cmyk ? cmykRows[i] : picture.RowFromTop(static_cast<int32_t>(first + i));
        }
        const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows, count);
        if (got == 0) return false;
        for (JDIMENSION i = 0; cmyk && i < got; ++i) {
            CmykRowToBgr(rows[i], picture.RowFromTop(static_cast<int32_t>(first + i)),
                         cinfo.output_width, cinfo.saw_Adobe_marker != FALSE);
        }
    }
    return true;
}

bool MakePicture(const jpeg_decompress_struct& cinfo, uint16_t bits, Picture& picture) {
    PictureShape shape;
    shape.width = static_cast<int32_t>(cinfo.output_width);
    shape.height = static_cast<int32_t>(cinfo.output_height);
    shape.bitsPerPixel = bits;
    if (cinfo.saw_JFIF_marker) {
        shape.xPelsPerMeter = PelsPerMeter(cinfo.density_unit, cinfo.X_density);
        shape.yPelsPerMeter = PelsPerMeter(cinfo.density_unit, cinfo.Y_density);
    }
    // Every row is decoded in full before the picture is handed out.
    return picture.MakeUnfilled(shape);
}

// The first APP1 segment that holds EXIF, and the profile from the APP2 segments.
bool CopyMetadata(jpeg_decompress_struct& cinfo, PictureMetadata& metadata) {
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length <= sizeof kExifHeader) continue;
        if (std::memcmp(marker->data, kExifHeader, sizeof kExifHeader) != 0) continue;
        if (!AssignBytes(metadata.exif, marker->data, marker->data_length)) return false;
        break;
    }
    JOCTET* icc = nullptr;
    unsigned int length = 0;
    if (!jpeg_read_icc_profile(&cinfo, &icc, &length)) return true;
    const std::unique_ptr<JOCTET, FreeDeleter> owned(icc);
    return AssignBytes(metadata.icc, icc, length);
}

// The smallest scale num/8 at which the picture still covers the request; 8/8 for the whole.
void ChooseScale(jpeg_decompress_struct& cinfo, SizeRequest request) {
    const bool whole = request.minWidth < 1 || request.minHeight < 1;
    cinfo.scale_denom = 8;
    for (cinfo.scale_num = whole ? 8 : 1; cinfo.scale_num < 8; ++cinfo.scale_num) {
        jpeg_calc_output_dimensions(&cinfo);
        if (cinfo.output_width >= static_cast<JDIMENSION>(request.minWidth) &&
            cinfo.output_height >= static_cast<JDIMENSION>(request.minHeight)) {
            return;
        }
    }
    jpeg_calc_output_dimensions(&cinfo);
}

// What a decode delivers: the pixels as the file stores them, the blocks found beside them, and
// whether the EXIF orientation stores the picture a quarter turned (its sides swapped).
struct StoredPhoto {
    Picture picture;
    PictureMetadata metadata;
    bool bQuarterTurned = false;
};

bool StoredQuarterTurned(const std::vector<uint8_t>& exif) {
    int orientation = kOrientationUpright;
    return !exif.empty() && ReadExifOrientation(ByteSpan{exif.data(), exif.size()}, orientation) &&
           SwapsSides(orientation);
}

// Everything that can make libjpeg jump out happens in here. The request is for the upright
// picture.
bool DecodeGuarded(jpeg_decompress_struct& cinfo, JpegErrorManager& err,
                   jpeg_progress_mgr& progress, ByteSpan file, SizeRequest request,
                   StoredPhoto& photo) {
    if (setjmp(err.jump)) return false;
    // Clears everything but the error manager.
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    cinfo.mem->max_memory_to_use = kMaxCodecMemory;
    jpeg_mem_src(&cinfo, file.data, static_cast<unsigned long>(file.size));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
    if (!CopyMetadata(cinfo, photo.metadata)) return false;
    photo.bQuarterTurned = StoredQuarterTurned(photo.metadata.exif);

    const uint16_t bits = ChooseOutput(cinfo);
    if (bits == 0) return false;
    ChooseScale(cinfo,
                photo.bQuarterTurned ? SizeRequest{request.minHeight, request.minWidth} : request);
    // Refused here, before libjpeg allocates anything for the picture.
    if (!MakePicture(cinfo, bits, photo.picture)) return false;

    if (!jpeg_start_decompress(&cinfo)) return false;
    if (cinfo.output_width != static_cast<JDIMENSION>(photo.picture.Width()) ||
        cinfo.output_height != static_cast<JDIMENSION>(photo.picture.Height())) {
        return false;
    }
    if (!ReadAllRows(cinfo, photo.picture)) return false;
    // Reads on to the end marker, so a file cut short after its last row still fails.
    return jpeg_finish_decompress(&cinfo);
}

// The headers only: the frame's size and the EXIF block that may turn it, and with bProfile the
// colour profile.
bool HeaderGuarded(jpeg_decompress_struct& cinfo, JpegErrorManager& err, ByteSpan file,
                   bool bProfile, PictureMetadata& metadata) {
    if (setjmp(err.jump)) return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxCodecMemory;
    jpeg_mem_src(&cinfo, file.data, static_cast<unsigned long>(file.size));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    if (bProfile) jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
    return CopyMetadata(cinfo, metadata);
}

void DescribeInput(const Picture& picture, jpeg_compress_struct& cinfo) {
    cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
    if (picture.BitsPerPixel() == 24) {
        cinfo.in_color_space = JCS_EXT_BGR;
        cinfo.input_components = 3;
    } else if (picture.BitsPerPixel() == 32) {
        // The fourth byte has no meaning to writers.
        cinfo.in_color_space = JCS_EXT_BGRX;
        cinfo.input_components = 4;
    } else if (picture.IsGreyRamp()) {  // written as a greyscale JPEG
        cinfo.in_color_space = JCS_GRAYSCALE;
        cinfo.input_components = 1;
    } else {
        cinfo.in_color_space = JCS_RGB;
        cinfo.input_components = 3;
    }
}

// 0..100 is the quality, 0 the lowest the encoder takes; anything else keeps its default.
void SetQuality(jpeg_compress_struct& cinfo, int32_t nQuality) {
    if (nQuality < 0 || nQuality > 100) return;
    jpeg_set_quality(&cinfo, std::max(1, static_cast<int>(nQuality)), TRUE);
}

void SetDensity(const Picture& picture, jpeg_compress_struct& cinfo) {
    const PictureShape& shape = picture.Shape();
    if (shape.xPelsPerMeter <= 0 || shape.yPelsPerMeter <= 0) return;
    const auto dpi = [](int32_t ppm) {
        return static_cast<UINT16>(std::min<int64_t>((int64_t{ppm} * 254 + 5000) / 10000, 65535));
    };
    cinfo.density_unit = 1;
    cinfo.X_density = dpi(shape.xPelsPerMeter);
    cinfo.Y_density = dpi(shape.yPelsPerMeter);
}

void WriteAllRows(const Picture& picture, jpeg_compress_struct& cinfo) {
    const bool direct = cinfo.in_color_space != JCS_RGB;
    JSAMPARRAY rgbRow = nullptr;
    if (!direct) {
        rgbRow = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                            cinfo.image_width * 3, 1);
    }
    JSAMPROW rows[kRowsPerCall];
    while (cinfo.next_scanline < cinfo.image_height) {
        const JDIMENSION first = cinfo.next_scanline;
        JDIMENSION count = 1;
        if (direct) {
            count = std::min(kRowsPerCall, cinfo.image_height - first);
            for (JDIMENSION i = 0; i < count; ++i) {
                // libjpeg only reads through these rows.
                rows[i] = const_cast<JSAMPROW>(picture.RowFromTop(static_cast<int32_t>(first + i)));
            }
        } else {
            ReadRgbRow(picture, static_cast<int32_t>(first), rgbRow[0]);
            rows[0] = rgbRow[0];
        }
        jpeg_write_scanlines(&cinfo, rows, count);
    }
}

// The camera information first, then the colour profile, after the JFIF header.
void WriteMetadata(jpeg_compress_struct& cinfo, const PictureMetadata& metadata) {
    if (!metadata.exif.empty()) {
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, metadata.exif.data(),
                          static_cast<unsigned int>(metadata.exif.size()));
    }
    if (!metadata.icc.empty()) {
        jpeg_write_icc_profile(&cinfo, metadata.icc.data(),
                               static_cast<unsigned int>(metadata.icc.size()));
    }
}

bool EncodeGuarded(jpeg_compress_struct& cinfo, JpegErrorManager& err, const Picture& picture,
                   std::FILE* stream, int32_t nQuality, HuffmanTables tables,
                   const PictureMetadata& metadata) {
    if (setjmp(err.jump)) return false;
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, stream);
    DescribeInput(picture, cinfo);
    jpeg_set_defaults(&cinfo);
    SetQuality(cinfo, nQuality);
    // Same pixels, fewer bytes; the output stays baseline unless progressive scans are asked.
    cinfo.optimize_coding = tables == HuffmanTables::Standard ? FALSE : TRUE;
    if (tables == HuffmanTables::OptimisedProgressive) jpeg_simple_progression(&cinfo);
    SetDensity(picture, cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    WriteMetadata(cinfo, metadata);
    WriteAllRows(picture, cinfo);
    // Flushes the stream and fails on a write error.
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

void InstallErrorManager(JpegErrorManager& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = JumpOut;
    err.pub.emit_message = EmitMessage;
    err.pub.output_message = OutputNothing;
}

void LimitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        JumpOut(cinfo);
    }
}

bool ReadJpeg(ByteSpan file, Picture& out) {
    LoadScale scale;
    return ReadJpegForSize(file, SizeRequest{}, out, scale);
}

bool ReadJpegForSize(ByteSpan file, SizeRequest request, Picture& out, LoadScale& scale) {
    if (!file.data || file.size == 0) return false;
    JpegErrorManager err;
    InstallErrorManager(err);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    jpeg_decompress_struct cinfo{};
    cinfo.err = &err.pub;
    Picture picture;
    // Made before the setjmp, so that a jump skips no destructor.
    StoredPhoto photo;
    const bool ok = DecodeGuarded(cinfo, err, progress, file, request, photo);
    LoadScale made{static_cast<int32_t>(cinfo.image_width),
                   static_cast<int32_t>(cinfo.image_height), static_cast<int32_t>(cinfo.scale_num),
                   static_cast<int32_t>(cinfo.scale_denom)};
    jpeg_destroy_decompress(&cinfo);
    if (!ok || !KeepPhotoMetadata(photo.picture, photo.metadata, true)) return false;
    if (photo.bQuarterTurned) std::swap(made.fullWidth, made.fullHeight);
    out = std::move(photo.picture);
    scale = made;
    return true;
}

bool ReadJpegHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    if (!file.data || file.size == 0) return false;
    JpegErrorManager err;
    InstallErrorManager(err);
    jpeg_decompress_struct cinfo{};
    cinfo.err = &err.pub;
    PictureMetadata metadata;
    const bool ok = HeaderGuarded(cinfo, err, file, false, metadata);
    const JDIMENSION frameWidth = cinfo.image_width;
    const JDIMENSION frameHeight = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    if (!ok || frameWidth == 0 || frameHeight == 0) return false;
    const bool turned = StoredQuarterTurned(metadata.exif);
    width = static_cast<int32_t>(turned ? frameHeight : frameWidth);
    height = static_cast<int32_t>(turned ? frameWidth : frameHeight);
    return true;
}

bool ReadJpegMetadata(ByteSpan file, PictureMetadata& metadata) {
    if (!file.data || file.size == 0) return false;
    JpegErrorManager err;
    InstallErrorManager(err);
    jpeg_decompress_struct cinfo{};
    cinfo.err = &err.pub;
    PictureMetadata found;
    const bool ok = HeaderGuarded(cinfo, err, file, true, found);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) return false;
    metadata = std::move(found);
    return true;
}

bool WriteJpeg(const Picture& picture, std::FILE* stream, int32_t nQuality) {
    return WriteJpegWith(picture, stream, nQuality, HuffmanTables::Optimised);
}

bool WriteProgressiveJpeg(const Picture& picture, std::FILE* stream, int32_t nQuality) {
    return WriteJpegWith(picture, stream, nQuality, HuffmanTables::OptimisedProgressive);
}

bool WriteJpegWith(const Picture& picture, std::FILE* stream, int32_t nQuality,
                   HuffmanTables tables) {
    if (picture.IsEmpty() || !stream) return false;
    PictureMetadata metadata;
    if (!MetadataForCopy(picture, picture.IsGreyRamp(), kMaxMarkerBytes, metadata)) return false;
    JpegErrorManager err;
    InstallErrorManager(err);
    jpeg_compress_struct cinfo{};
    cinfo.err = &err.pub;
    const bool ok = EncodeGuarded(cinfo, err, picture, stream, nQuality, tables, metadata);
    jpeg_destroy_compress(&cinfo);
    return ok;
}

}  // namespace pixmill
