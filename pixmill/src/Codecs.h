// The readers and writers of the picture file formats.
//
// A reader decodes a whole file held in memory into a fresh picture; it returns false for
// anything it cannot decode completely and safely (the picture is then thrown away). It never
// reads outside [data, data + size). A writer encodes a picture into an open stream that it
// must not close; the caller makes the stream a temporary file and renames it into place only
// when the writer returned true and the flush and close of the file (AtomicFile::Commit) found
// every byte written: a writer need not check the stream's error flag itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Picture.h"

namespace pixmill {

struct ByteSpan {
    const uint8_t* data;
    size_t size;
};

using ReadFn = bool (*)(ByteSpan file, Picture& out);
using WriteFn = bool (*)(const Picture& picture, std::FILE* stream, int32_t nFlag);
// A reader of a format's headers alone: the upright size the read would deliver, without
// decoding any pixels. It refuses what the read refuses from the headers (sizes of zero, the
// pixel limit, recorded as too large) and accepts a file damaged only in its pixel data.
using ReadHeaderSizeFn = bool (*)(ByteSpan file, int32_t& width, int32_t& height);

// A load for a given size: the smallest picture of at least minWidth x minHeight that a reader
// can make cheaply. Either below 1 asks for the whole picture.
struct SizeRequest {
    int32_t minWidth = 0;
    int32_t minHeight = 0;
};
// The smallest picture a reader can make: enough to measure a file and to check all its data.
inline constexpr SizeRequest kSmallestDecode{1, 1};

// What a load for a given size made: the file's own picture size, and the factor num / den by
// which the delivered picture is reduced (file point (x, y) lies at (x * num / den, y * num /
// den) in it).
struct LoadScale {
    int32_t fullWidth = 0;
    int32_t fullHeight = 0;
    int32_t num = 1;
    int32_t den = 1;
};

bool ReadJpeg(ByteSpan file, Picture& out);
// libjpeg's DCT scaling: the smallest of 1/8 ... 8/8 at which the picture still covers the
// request. The request, the picture and the full size are all upright: the EXIF orientation is
// applied to the reduced picture as ReadJpeg applies it to the whole one.
bool ReadJpegForSize(ByteSpan file, SizeRequest request, Picture& out, LoadScale& scale);
// The upright size the headers give (frame size, EXIF orientation), without reading the coded
// data: a file damaged after its headers still gives one.
bool ReadJpegHeaderSize(ByteSpan file, int32_t& width, int32_t& height);
// The EXIF block and the colour profile the headers hold; false for headers libjpeg refuses.
bool ReadJpegMetadata(ByteSpan file, PictureMetadata& metadata);
bool WriteJpeg(const Picture& picture, std::FILE* stream, int32_t nQuality);
// Progressive scans with optimised tables, as libjpeg's simple progression writes them.
bool WriteProgressiveJpeg(const Picture& picture, std::FILE* stream, int32_t nQuality);
// Huffman tables optimised for the picture (what WriteJpeg writes), the standard ones, or
// optimised ones for progressive scans.
enum class HuffmanTables { Optimised, Standard, OptimisedProgressive };
bool WriteJpegWith(const Picture& picture, std::FILE* stream, int32_t nQuality,
                   HuffmanTables tables);

bool ReadPng(ByteSpan file, Picture& out);
// The upright size from the chunks before the pixel data (IHDR, and eXIf when it comes first),
// without inflating any pixels; a picture too large to be read is refused as ReadPng refuses it.
bool ReadPngHeaderSize(ByteSpan file, int32_t& width, int32_t& height);
bool WritePng(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadGif(ByteSpan file, Picture& out);
// The logical screen grown to hold the first frame, from the descriptors before its pixels.
bool ReadGifHeaderSize(ByteSpan file, int32_t& width, int32_t& height);
bool WriteGif(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadTiff(ByteSpan file, Picture& out);
// From the first directory's tags, turned by its Orientation tag as the read turns the picture.
bool ReadTiffHeaderSize(ByteSpan file, int32_t& width, int32_t& height);
bool WriteTiff(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadBmp(ByteSpan file, Picture& out);
// The size from the file and info headers, without the pixels; refused as ReadBmp refuses it.
bool ReadBmpHeaderSize(ByteSpan file, int32_t& width, int32_t& height);
bool WriteBmp(const Picture& picture, std::FILE* stream, int32_t nFlag);

bool ReadTga(ByteSpan file, Picture& out);
// From the 18-byte header, with the ID field and colour map it says come before the pixels.
bool ReadTgaHeaderSize(ByteSpan file, int32_t& width, int32_t& height);
bool WriteTga(const Picture& picture, std::FILE* stream, int32_t nFlag);

// The flag of the AVIF and JPEG XL writers, as NB_EFFORT_FLAG packs it: the quality (0 to 99
// lossy, 100 lossless, -1 for anything else: the encoder's default) and the effort (0 fastest to
// 9 smallest, NB_DEFAULT_EFFORT when the flag has none).
struct EncoderChoice {
    int32_t quality;
    int32_t effort;
};
EncoderChoice SplitEncoderFlag(int32_t nFlag);

// HEIF: HEIC and AVIF read, AVIF written.
bool LooksLikeHeif(ByteSpan file);
bool ReadHeif(ByteSpan file, Picture& out);
// The primary image's size as libheif gives it, already turned by the file's own
// transformations, without decoding it.
bool ReadHeifHeaderSize(ByteSpan file, int32_t& width, int32_t& height);

// Through libheif's AV1 encoder; false when libheif or its encoder is not installed.
bool CanWriteAvif();
bool WriteAvif(const Picture& picture, std::FILE* stream, int32_t nFlag);
bool LooksLikeWebp(ByteSpan file);
bool ReadWebp(ByteSpan file, Picture& out);
// The canvas size from the bitstream's headers, turned by the EXIF chunk's orientation.
bool ReadWebpHeaderSize(ByteSpan file, int32_t& width, int32_t& height);
// 0 to 99: lossy at that quality; 100: lossless; any other value: lossy at libwebp's default.
bool WriteWebp(const Picture& picture, std::FILE* stream, int32_t nQuality);

// JPEG XL: the bare codestream (FF 0A) or the container.
bool LooksLikeJxl(ByteSpan file);
bool ReadJxl(ByteSpan file, Picture& out);
bool WriteJxl(const Picture& picture, std::FILE* stream, int32_t nFlag);
// The JPEG file's coded data recompressed losslessly at nEffort (0 to 9), with the data that
// gives the very JPEG file back; its EXIF block and profile go with it unchanged.
bool WriteJxlFromJpeg(ByteSpan jpeg, std::FILE* stream, int32_t nEffort);

bool IsJpegData(ByteSpan file);
bool IsPngData(ByteSpan file);
bool IsBmpData(ByteSpan file);

}  // namespace pixmill
