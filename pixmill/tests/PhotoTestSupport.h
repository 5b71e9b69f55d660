// Photos for the metadata tests: EXIF blocks and colour profiles made here, and JPEG, PNG and
// TIFF files that carry them, written with the codecs' own libraries so that the library under
// test is only ever the reader.
#pragma once

#include <jpeglib.h>
#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>
#include <tiffio.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ExifAsGiven.h"
#include "Picture.h"
#include "TestFiles.h"

namespace photo_test {

using Bytes = std::vector<uint8_t>;

// ---- orientation ----

// Where the stored pixel (sx, sy) of a w x h stored picture appears once the picture is shown
// as a viewer shows it for that orientation.
inline std::array<int32_t, 2> ShownAt(int orientation, int32_t sx, int32_t sy, int32_t w,
                                      int32_t h) {
    switch (orientation) {
        case 2:  // mirrored left to right
            return {w - 1 - sx, sy};
        case 3:  // turned half round
            return {w - 1 - sx, h - 1 - sy};
        case 4:  // mirrored top to bottom
            return {sx, h - 1 - sy};
        case 5:  // mirrored along the main diagonal
            return {sy, sx};
        case 6:  // turned a quarter clockwise: the stored top row becomes the right column
            return {h - 1 - sy, sx};
        case 7:  // mirrored along the other diagonal
            return {h - 1 - sy, w - 1 - sx};
        case 8:  // turned a quarter anticlockwise: the stored top row becomes the left column
            return {sy, w - 1 - sx};
        default:
            return {sx, sy};
    }
}

// The value of a pixel of any depth: its index, or its bytes as a number.
inline uint32_t PixelValue(const pixmill::Picture& picture, int32_t x, int32_t y) {
    const uint8_t* row = picture.RowFromTop(y);
    const uint32_t bits = picture.BitsPerPixel();
    if (bits < 8) {
        const uint32_t perByte = 8 / bits;
        const uint32_t shift = (perByte - 1 - static_cast<uint32_t>(x) % perByte) * bits;
        return (row[x / perByte] >> shift) & ((1u << bits) - 1);
    }
    uint32_t value = 0;
    std::memcpy(&value, row + static_cast<size_t>(x) * bits / 8, bits / 8);
    return value;
}

// The stored form of `upright` for an orientation: what a camera writes.
inline pixmill::Picture StoredFor(const pixmill::Picture& upright, int orientation) {
    const bool turned = orientation >= 5;
    pixmill::PictureShape shape = upright.Shape();
    if (turned) std::swap(shape.width, shape.height);
    pixmill::Picture stored;
    stored.Make(shape);
    if (upright.PaletteSize())
        std::memcpy(stored.Palette(), upright.Palette(), upright.PaletteSize() * 4);
    const uint32_t bits = upright.BitsPerPixel();
    for (int32_t sy = 0; sy < stored.Height(); ++sy) {
        for (int32_t sx = 0; sx < stored.Width(); ++sx) {
            const auto at = ShownAt(orientation, sx, sy, stored.Width(), stored.Height());
            const uint32_t value = PixelValue(upright, at[0], at[1]);
            uint8_t* row = stored.RowFromTop(sy);
            if (bits < 8) {
                const uint32_t perByte = 8 / bits;
                const uint32_t shift = (perByte - 1 - static_cast<uint32_t>(sx) % perByte) * bits;
                row[sx / perByte] |= static_cast<uint8_t>(value << shift);
            } else {
                std::memcpy(row + static_cast<size_t>(sx) * bits / 8, &value, bits / 8);
            }
        }
    }
    return stored;
}

// ---- EXIF ----

struct CameraInfo {
    int orientation = 0;  // 0: no orientation tag
    std::string date = "2021:07:14 10:30:00";
    std::string make = "Vistrel Optics";
    std::string model = "Field Camera 7";
    bool thumbnail = true;
    uint32_t pixelWidth = 0;  // 0: no pixel dimensions
    uint32_t pixelHeight = 0;
    uint32_t latitudeDegrees = 0;  // 0: no location; else north, in whole degrees
};

inline void AddEntry(ExifData* data, ExifIfd ifd, ExifTag tag, ExifFormat format,
                     unsigned long components, const void* bytes, size_t size) {
    ExifMem* mem = exif_mem_new_default();
    ExifEntry* entry = exif_entry_new_mem(mem);
    entry->data = static_cast<unsigned char*>(exif_mem_alloc(mem, static_cast<ExifLong>(size)));
    std::memcpy(entry->data, bytes, size);
    entry->size = static_cast<unsigned int>(size);
    entry->tag = tag;
    entry->format = format;
    entry->components = components;
    exif_content_add_entry(data->ifd[ifd], entry);
    exif_entry_unref(entry);
    exif_mem_unref(mem);
}

inline void AddText(ExifData* data, ExifIfd ifd, ExifTag tag, const std::string& text) {
    AddEntry(data, ifd, tag, EXIF_FORMAT_ASCII, text.size() + 1, text.c_str(), text.size() + 1);
}

inline void AddNumber(ExifData* data, ExifIfd ifd, ExifTag tag, ExifFormat format, uint32_t value) {
    unsigned char bytes[4] = {};
    if (format == EXIF_FORMAT_SHORT) {
        exif_set_short(bytes, exif_data_get_byte_order(data), static_cast<ExifShort>(value));
    } else {
        exif_set_long(bytes, exif_data_get_byte_order(data), value);
    }
    AddEntry(data, ifd, tag, format, 1, bytes, format == EXIF_FORMAT_SHORT ? 2 : 4);
}

// "Exif\0\0" and the TIFF-structured data, made by libexif.
inline Bytes MakeExif(const CameraInfo& info, ExifByteOrder order = EXIF_BYTE_ORDER_MOTOROLA) {
    ExifData* data = pixmill::NewExifDataAsGiven();
    exif_data_set_byte_order(data, order);
    AddText(data, EXIF_IFD_0, EXIF_TAG_MAKE, info.make);
    AddText(data, EXIF_IFD_0, EXIF_TAG_MODEL, info.model);
    if (info.orientation)
        AddNumber(data, EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, info.orientation);
    AddText(data, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL, info.date);
    if (info.pixelWidth) {
        AddNumber(data, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION, EXIF_FORMAT_SHORT,
                  info.pixelWidth);
        AddNumber(data, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION, EXIF_FORMAT_SHORT,
                  info.pixelHeight);
    }
    if (info.latitudeDegrees) {
        AddText(data, EXIF_IFD_GPS, static_cast<ExifTag>(EXIF_TAG_GPS_LATITUDE_REF), "N");
        unsigned char rationals[24] = {};
        const ExifRational parts[3] = {{info.latitudeDegrees, 1}, {0, 1}, {0, 1}};
        for (int i = 0; i < 3; ++i)
            exif_set_rational(rationals + 8 * i, exif_data_get_byte_order(data), parts[i]);
        AddEntry(data, EXIF_IFD_GPS, static_cast<ExifTag>(EXIF_TAG_GPS_LATITUDE),
                 EXIF_FORMAT_RATIONAL, 3, rationals, sizeof rationals);
    }
    if (info.thumbnail) {
        // Only its being there matters: a JPEG's start and end with filler between.
        Bytes thumb(300, 0x55);
        thumb[0] = 0xFF, thumb[1] = 0xD8, thumb[298] = 0xFF, thumb[299] = 0xD9;
        data->data = static_cast<unsigned char*>(std::malloc(thumb.size()));
        std::memcpy(data->data, thumb.data(), thumb.size());
        data->size = static_cast<unsigned int>(thumb.size());
    }
    unsigned char* bytes = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &bytes, &size);
    exif_data_unref(data);
    Bytes block(bytes, bytes + size);
    std::free(bytes);
    return block;
}

// What a block says, as read back by libexif.
struct ReadBack {
    bool parsed = false;
    int orientation = 0;
    std::string date, make, model;
    uint32_t pixelWidth = 0, pixelHeight = 0;
    bool thumbnail = false;
};

inline std::string TextOf(ExifData* data, ExifIfd ifd, ExifTag tag) {
    ExifEntry* entry = exif_content_get_entry(data->ifd[ifd], tag);
    if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data) return {};
    return std::string(reinterpret_cast<const char*>(entry->data),
                       strnlen(reinterpret_cast<const char*>(entry->data), entry->size));
}

inline uint32_t NumberOf(ExifData* data, ExifIfd ifd, ExifTag tag) {
    ExifEntry* entry = exif_content_get_entry(data->ifd[ifd], tag);
    if (!entry || !entry->data) return 0;
    const ExifByteOrder order = exif_data_get_byte_order(data);
    if (entry->format == EXIF_FORMAT_SHORT) return exif_get_short(entry->data, order);
    if (entry->format == EXIF_FORMAT_LONG) return exif_get_long(entry->data, order);
    return 0;
}

inline ReadBack ReadExif(const Bytes& block) {
    ReadBack back;
    if (block.empty()) return back;
    ExifData* data = exif_data_new_from_data(block.data(), static_cast<unsigned int>(block.size()));
    if (!data) return back;
    back.parsed = data->ifd[EXIF_IFD_0]->count > 0;
    back.orientation = static_cast<int>(NumberOf(data, EXIF_IFD_0, EXIF_TAG_ORIENTATION));
    back.make = TextOf(data, EXIF_IFD_0, EXIF_TAG_MAKE);
    back.model = TextOf(data, EXIF_IFD_0, EXIF_TAG_MODEL);
    back.date = TextOf(data, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    back.pixelWidth = NumberOf(data, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION);
    back.pixelHeight = NumberOf(data, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION);
    back.thumbnail = data->data != nullptr || data->ifd[EXIF_IFD_1]->count > 0;
    exif_data_unref(data);
    return back;
}

// ---- colour profiles ----

inline void PutBig32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

inline void PutText(Bytes& bytes, size_t at, const char* text) {
    std::memcpy(bytes.data() + at, text, std::strlen(text));
}

// A well-formed display profile of `size` bytes (at least 160) for "RGB " or "GRAY" pixels:
// the header, and one private tag of patterned bytes filling the rest.
inline Bytes MakeProfile(const char* colourSpace, size_t size) {
    Bytes icc(size, 0);
    PutBig32(icc, 0, static_cast<uint32_t>(size));
    PutBig32(icc, 8, 0x04300000);  // version 4.3
    PutText(icc, 12, "mntr");
    PutText(icc, 16, colourSpace);
    PutText(icc, 20, "XYZ ");
    PutText(icc, 36, "acsp");
    PutBig32(icc, 68, 0x0000F6D6);  // the D50 illuminant
    PutBig32(icc, 72, 0x00010000);
    PutBig32(icc, 76, 0x0000D32D);
    PutBig32(icc, 128, 1);  // one tag
    PutText(icc, 132, "vtst");
    PutBig32(icc, 136, 144);
    PutBig32(icc, 140, static_cast<uint32_t>(size - 144));
    PutText(icc, 144, "data");
    for (size_t i = 156; i < size; ++i) icc[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return icc;
}

// ---- files ----

// How JpegFile codes: the luma's sampling factors (the chroma's are 1 x 1) and whether the
// Huffman tables are optimised or libjpeg's standard ones.
struct JpegCoding {
    int lumaH = 1;
    int lumaV = 1;
    bool bOptimised = false;
};

// A JPEG of a 24-bit picture at quality 100, without chroma subsampling unless the coding asks
// for it, with the EXIF block and the profile when given.
inline Bytes JpegFile(const pixmill::Picture& picture, const Bytes& exif, const Bytes& icc,
                      const JpegCoding& coding = {}) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
    cinfo.in_color_space = JCS_EXT_BGR;
    cinfo.input_components = 3;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < 3; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.comp_info[0].h_samp_factor = coding.lumaH;
    cinfo.comp_info[0].v_samp_factor = coding.lumaV;
    cinfo.optimize_coding = coding.bOptimised ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    if (!exif.empty())
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    if (!icc.empty()) jpeg_write_icc_profile(&cinfo, icc.data(), static_cast<unsigned>(icc.size()));
    for (int32_t y = 0; y < picture.Height(); ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.RowFromTop(y));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// The EXIF block (the first APP1 starting "Exif") and the profile of a JPEG file.
struct JpegMetadata {
    Bytes exif;
    Bytes icc;
    int exifSegments = 0;
};

inline JpegMetadata ReadJpegMetadata(const Bytes& file) {
    JpegMetadata found;
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        if (m->marker != JPEG_APP0 + 1 || m->data_length < 6 || std::memcmp(m->data, "Exif", 4))
            continue;
        if (found.exifSegments++ == 0) found.exif.assign(m->data, m->data + m->data_length);
    }
    JOCTET* icc = nullptr;
    unsigned int length = 0;
    if (jpeg_read_icc_profile(&cinfo, &icc, &length)) found.icc.assign(icc, icc + length);
    std::free(icc);
    jpeg_destroy_decompress(&cinfo);
    return found;
}

// A PNG file with a chunk added just before its IEND.
inline Bytes WithPngChunk(const Bytes& png, const char* type, const Bytes& data) {
    Bytes chunk(8 + data.size() + 4);
    PutBig32(chunk, 0, static_cast<uint32_t>(data.size()));
    std::memcpy(chunk.data() + 4, type, 4);
    if (!data.empty()) std::memcpy(chunk.data() + 8, data.data(), data.size());
    const uLong crc = crc32(0, chunk.data() + 4, static_cast<uInt>(4 + data.size()));
    PutBig32(chunk, 8 + data.size(), static_cast<uint32_t>(crc));
    Bytes file(png.begin(), png.end() - 12);
    file.insert(file.end(), chunk.begin(), chunk.end());
    file.insert(file.end(), png.end() - 12, png.end());
    return file;
}

// The rows of a 24-bit picture as libtiff's RGB samples.
inline void WriteRgbRows(TIFF* tif, const pixmill::Picture& picture) {
    std::vector<uint8_t> row(static_cast<size_t>(picture.Width()) * 3);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* bgr = picture.RowFromTop(y);
        for (int32_t x = 0; x < picture.Width(); ++x) {
            row[3 * x] = bgr[3 * x + 2];
            row[3 * x + 1] = bgr[3 * x + 1];
            row[3 * x + 2] = bgr[3 * x];
        }
        TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0);
    }
}

// An uncompressed 24-bit RGB TIFF with the Orientation tag, written by libtiff.
inline Bytes TiffFile(const pixmill::Picture& picture, int orientation, const std::string& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif) return {};
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(picture.Width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(picture.Height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, orientation);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 4);
    WriteRgbRows(tif, picture);
    TIFFClose(tif);
    return pixmill_test::ReadFile(path);
}

}  // namespace photo_test
