// PNG reader and writer on libpng.
//
// libpng reports errors through our error function, which long-jumps back to the setjmp of the
// entry point. The functions between a setjmp and libpng keep only trivial locals, so the jump
// skips no destructor; whatever they need beyond that is made by the caller before the setjmp.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <png.h>

#include "Codecs.h"
#include "Exif.h"
#include "PackedPixels.h"
#include "PhotoMetadata.h"
#include "PixelRows.h"

namespace pixmill {
namespace {

// Headers and ancillary chunks are bounded so that a small hostile file cannot make libpng
// allocate much; the picture itself is bounded by Picture::Make.
constexpr uint32_t kMaxDimension = 1'000'000;
constexpr png_alloc_size_t kMaxChunkBytes = 8'000'000;
constexpr png_uint_32 kMaxAncillaryChunks = 1000;
// zlib level 3: a good deal faster than the default 6 for a few per cent more bytes.
constexpr int kCompressionLevel = 3;

// Chunks we make no use of, left unread: text may be compressed, and unpacking it would only
// cost time and memory. The profile (iCCP) and the camera information (eXIf) are read.
constexpr png_byte kIgnoredChunks[] = {
    'i', 'T', 'X', 't', '\0', 't', 'E', 'X', 't', '\0',
    'z', 'T', 'X', 't', '\0', 's', 'P', 'L', 'T', '\0',
};

[[noreturn]] void FailPng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// The library shows no messages.
void IgnoreWarning(png_structp, png_const_charp) {}

struct SpanReader {
    ByteSpan file;
    size_t offset;
};

void ReadFromSpan(png_structp png, png_bytep out, size_t length) {
    auto* reader = static_cast<SpanReader*>(png_get_io_ptr(png));
    if (length > reader->file.size - reader->offset) png_error(png, "file cut short");
    std::memcpy(out, reader->file.data + reader->offset, length);
    reader->offset += length;
}

void LimitReader(png_structp png) {
    png_set_user_limits(png, kMaxDimension, kMaxDimension);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_chunk_cache_max(png, kMaxAncillaryChunks);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks,
                                static_cast<int>(sizeof kIgnoredChunks / 5));
}

// Sets the transforms that give the picture's pixel layout and returns its bits per pixel.
// Greys of 8 bits or less become palette indices into the grey ramp; 2-bit pixels arrive packed
// and are widened to 4 bits afterwards; 16-bit channels are scaled to 8. Transparency of
// palette, grey and RGB files (tRNS) becomes alpha: they give 32-bit pictures.
uint16_t ChooseLayout(png_structp png, png_infop info) {
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (depth == 16) png_set_scale_16(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) && (colourType & PNG_COLOR_MASK_ALPHA) == 0) {
        png_set_expand(png);  // palette to RGB, greys to 8 bits, tRNS to alpha
        if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
        png_set_bgr(png);
        return 32;
    }
    switch (colourType) {
        case PNG_COLOR_TYPE_PALETTE:
            return static_cast<uint16_t>(depth == 2 ? 4 : depth);
        case PNG_COLOR_TYPE_GRAY:
            if (depth <= 8) return static_cast<uint16_t>(depth == 2 ? 4 : depth);
            png_set_gray_to_rgb(png);
            png_set_bgr(png);
            return 24;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            png_set_gray_to_rgb(png);
            png_set_bgr(png);
            return 32;
        case PNG_COLOR_TYPE_RGB:
            png_set_bgr(png);
            return 24;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            png_set_bgr(png);
            return 32;
        default:
            return 0;
    }
}

int32_t PelsPerMeter(png_structp png, png_infop info, bool horizontal) {
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    if (!png_get_pHYs(png, info, &x, &y, &unit) || unit != PNG_RESOLUTION_METER) return 0;
    const png_uint_32 value = horizontal ? x : y;
    return value > INT32_MAX ? 0 : static_cast<int32_t>(value);
}

void CopyPalette(png_structp png, png_infop info, Picture& picture) {
    png_colorp colours = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &colours, &count)) return;
    picture.SetPalette(static_cast<uint32_t>(std::max(count, 0)), [colours](uint32_t i) {
        return RgbQuad{colours[i].blue, colours[i].green, colours[i].red, 0};
    });
}

bool MakePicture(png_structp png, png_infop info, uint16_t bits, Picture& picture) {
    PictureShape shape;
    shape.width = static_cast<int32_t>(png_get_image_width(png, info));
    shape.height = static_cast<int32_t>(png_get_image_height(png, info));
    shape.bitsPerPixel = bits;
    shape.xPelsPerMeter = PelsPerMeter(png, info, true);
    shape.yPelsPerMeter = PelsPerMeter(png, info, false);
    if (!picture.Make(shape)) return false;
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) CopyPalette(png, info, picture);
    return true;
}

void WidenTwoBitPicture(png_structp png, png_infop info, Picture& picture) {
    // Palette indices stay as they are; grey levels land on the 4-bit grey ramp (steps of 17).
    static constexpr uint8_t kIndices[4] = {0, 1, 2, 3};
    static constexpr uint8_t kGreys[4] = {0, 5, 10, 15};
    const bool grey = png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* row = picture.RowFromTop(y);
        WidenTwoBitRow(row, row, static_cast<uint32_t>(picture.Width()), grey ? kGreys : kIndices);
    }
}

bool CopyMetadata(png_structp png, png_infop info, PictureMetadata& metadata) {
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileBytes = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileBytes) &&
        !AssignBytes(metadata.icc, profile, profileBytes)) {
        return false;
    }
    png_uint_32 exifBytes = 0;
    png_bytep exif = nullptr;
    return !png_get_eXIf_1(png, info, &exifBytes, &exif) ||
           AssignBytes(metadata.exif, exif, exifBytes);
}

bool DecodeGuarded(png_structp png, png_infop info, SpanReader& reader, Picture& picture,
                   PictureMetadata& metadata) {
    if (setjmp(png_jmpbuf(png))) return false;
    LimitReader(png);
    png_set_read_fn(png, &reader, ReadFromSpan);
    png_read_info(png, info);

    const uint16_t bits = ChooseLayout(png, info);
    if (bits == 0 || !MakePicture(png, info, bits, picture)) return false;
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // libpng writes this many bytes into each row.
    if (png_get_rowbytes(png, info) > picture.Stride()) return false;

    for (int pass = 0; pass < passes; ++pass) {
        for (int32_t y = 0; y < picture.Height(); ++y) {
            png_read_row(png, picture.RowFromTop(y), nullptr);
        }
    }
    if (png_get_bit_depth(png, info) == 2) WidenTwoBitPicture(png, info, picture);
    // Reads on to IEND, so a file cut short after its pixel data still fails; an eXIf chunk may
    // come after the pixel data.
    png_read_end(png, info);
    return CopyMetadata(png, info, metadata);
}

int ColourTypeFor(const Picture& picture, bool bAlpha) {
    if (picture.BitsPerPixel() <= 8) return PNG_COLOR_TYPE_PALETTE;
    return bAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
}

// exif: the copy's block with its "Exif\0\0" start, or empty; eXIf holds what follows it.
void WriteHeader(png_structp png, png_infop info, const Picture& picture, bool bAlpha,
                 const std::vector<uint8_t>& exif) {
    const int depth = picture.BitsPerPixel() <= 8 ? picture.BitsPerPixel() : 8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()),
                 static_cast<png_uint_32>(picture.Height()), depth, ColourTypeFor(picture, bAlpha),
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (picture.PaletteSize() > 0) {
        png_color colours[256];
        for (uint32_t i = 0; i < picture.PaletteSize(); ++i) {
            const RgbQuad& c = picture.Palette()[i];
            colours[i] = png_color{c.red, c.green, c.blue};
        }
        png_set_PLTE(png, info, colours, static_cast<int>(picture.PaletteSize()));
    }
    const PictureShape& shape = picture.Shape();
    if (shape.xPelsPerMeter > 0 && shape.yPelsPerMeter > 0) {
        png_set_pHYs(png, info, static_cast<png_uint_32>(shape.xPelsPerMeter),
                     static_cast<png_uint_32>(shape.yPelsPerMeter), PNG_RESOLUTION_METER);
    }
    // libpng checks the profile further; one it refuses is left out rather than failing the file.
    const std::vector<uint8_t>& icc = picture.Metadata().icc;
    if (ProfileFits(icc, false)) {
        png_set_benign_errors(png, 1);
        png_set_iCCP(png, info, "ICC profile", PNG_COMPRESSION_TYPE_BASE, icc.data(),
                     static_cast<png_uint_32>(icc.size()));
        png_set_benign_errors(png, 0);
    }
    if (exif.size() > sizeof kExifHeader) {
        png_set_eXIf_1(png, info, static_cast<png_uint_32>(exif.size() - sizeof kExifHeader),
                       const_cast<png_bytep>(exif.data() + sizeof kExifHeader));
    }
    png_write_info(png, info);
}

// `rgbRow` holds one row of red, green, blue bytes for 16-bit pictures, else it is null.
// bAlpha: the fourth byte of 32-bit pixels is written as alpha; otherwise libpng drops it.
bool EncodeGuarded(png_structp png, png_infop info, const Picture& picture, std::FILE* stream,
                   uint8_t* rgbRow, bool bAlpha, const std::vector<uint8_t>& exif) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, stream);
    png_set_compression_level(png, kCompressionLevel);
    WriteHeader(png, info, picture, bAlpha, exif);
    if (picture.BitsPerPixel() == 24 || picture.BitsPerPixel() == 32) png_set_bgr(png);
    if (picture.BitsPerPixel() == 32 && !bAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        if (rgbRow) {
            ReadRgbRow(picture, y, rgbRow);
            png_write_row(png, rgbRow);
        } else {
            png_write_row(png, picture.RowFromTop(y));
        }
    }
    png_write_end(png, nullptr);
    return true;
}
// The chunks before the pixel data: the layout a read would choose and the metadata seen so
// far.
bool HeaderGuarded(png_structp png, png_infop info, SpanReader& reader, uint16_t& bits,
                   PictureMetadata& metadata) {
    if (setjmp(png_jmpbuf(png))) return false;
    LimitReader(png);
    png_set_read_fn(png, &reader, ReadFromSpan);
    png_read_info(png, info);
    bits = ChooseLayout(png, info);
    return bits != 0 && CopyMetadata(png, info, metadata);
}

// libpng's reading structures for one file, freed together however the reading ends.
struct PngReading {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    PngReading() = default;
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
    ~PngReading() {
        if (png) png_destroy_read_struct(&png, &info, nullptr);
    }
    bool Made() const { return png && info; }
};

}  // namespace

bool ReadPngHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    if (!file.data || !IsPngData(file)) return false;
    PictureMetadata metadata;
    uint16_t bits = 0;
    png_uint_32 storedWidth = 0;
    png_uint_32 storedHeight = 0;
    {
        PngReading reading;
        SpanReader reader{file, 0};
        if (!reading.Made() || !HeaderGuarded(reading.png, reading.info, reader, bits, metadata))
            return false;
        storedWidth = png_get_image_width(reading.png, reading.info);
        storedHeight = png_get_image_height(reading.png, reading.info);
    }
    if (storedWidth == 0 || storedHeight == 0) return false;
    if (!WithinPixelLimit(storedWidth, storedHeight, bits)) return false;
    const bool turned = ExifSwapsSides(ByteSpan{metadata.exif.data(), metadata.exif.size()});
    width = static_cast<int32_t>(turned ? storedHeight : storedWidth);
    height = static_cast<int32_t>(turned ? storedWidth : storedHeight);
    return true;
}

bool ReadPng(ByteSpan file, Picture& out) {
    if (!file.data || !IsPngData(file)) return false;
    // Made before the setjmp, so that a jump skips no destructor.
    Picture picture;
    PictureMetadata metadata;
    {
        PngReading reading;
        SpanReader reader{file, 0};
        if (!reading.Made() || !DecodeGuarded(reading.png, reading.info, reader, picture, metadata))
            return false;
    }
    if (!KeepPhotoMetadata(picture, metadata, true)) return false;
    out = std::move(picture);
    return true;
}

bool WritePng(const Picture& picture, std::FILE* stream, int32_t) {
    if (picture.IsEmpty() || !stream) return false;
    // The camera information as it goes into a copy: upright, of the copy's size.
    PictureMetadata chosen;
    if (!MetadataForCopy(picture, false, PNG_UINT_31_MAX, chosen)) return false;
    std::unique_ptr<uint8_t[]> rgbRow;
    if (picture.BitsPerPixel() == 16) {
        rgbRow.reset(new (std::nothrow) uint8_t[static_cast<size_t>(picture.Width()) * 3]);
        if (!rgbRow) return false;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    const bool bAlpha = CarriesAlpha(picture);
    const bool ok =
        info && EncodeGuarded(png, info, picture, stream, rgbRow.get(), bAlpha, chosen.exif);
    png_destroy_write_struct(&png, &info);
    // libpng does not check its final flush; the file's commit does.
    return ok;
}

}  // namespace pixmill
