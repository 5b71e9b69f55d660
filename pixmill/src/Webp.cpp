// WebP pictures through libwebp. Read: lossy, lossless, with or without alpha; of an animation,
// the first frame. Alpha gives 32-bit pictures. The EXIF orientation is applied as for JPEG
// files. Written: lossy at the flag's quality, lossless at 100, with alpha when a 32-bit picture
// carries one, and the colour profile and camera information the picture keeps.
#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Codecs.h"
#include "Exif.h"
#include "Guarded.h"
#include "LastError.h"
#include "PhotoMetadata.h"
#include "PixelRows.h"

namespace pixmill {
namespace {

// Turns WebP bytes held in memory into a bottom-up Picture. ReadWebp checks the signature and runs
// DecodeWebp inside Guarded; DecodeWebp sizes the picture from the bitstream header, then fills it
// through DecodeStill or, for an animation, DecodeFirstFrame. A demuxer opened over the same bytes
// supplies the colour profile and EXIF chunks, which KeepPhotoMetadata receives once the pixels
// are in place. The caller's picture is assigned only after every step has succeeded.
struct DemuxDelete {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};
struct AnimDecoderDelete {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

// Copies the first chunk of this kind ("EXIF", "ICCP"); nothing when there is none.
bool CopyChunk(WebPDemuxer* demux, const char* fourcc, std::vector<uint8_t>& out) {
    // The iterator points into the demuxed file, so the bytes are copied out before it is
    // released. A missing chunk counts as success; false means only that the copy failed.
    WebPChunkIterator chunk{};
    if (!WebPDemuxGetChunk(demux, fourcc, 1, &chunk)) return true;
    const bool copied = AssignBytes(out, chunk.chunk.bytes, chunk.chunk.size);
    WebPDemuxReleaseChunkIterator(&chunk);
    return copied;
}

// libwebp writes rows from the top; the picture keeps its bottom row first.
void TurnRowsOver(Picture& picture) {
    const size_t stride = picture.Stride();
    std::vector<uint8_t> spare(stride);
    // Swaps rows from both ends inwards through one spare row. With 5 rows, 0 trades with 4 and 1
    // with 3, and the middle row stays where it is.
    for (int32_t top = 0, bottom = picture.Height() - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.data(), picture.RowFromTop(top), stride);
        std::memcpy(picture.RowFromTop(top), picture.RowFromTop(bottom), stride);
        std::memcpy(picture.RowFromTop(bottom), spare.data(), stride);
    }
}

bool DecodeStill(ByteSpan file, Picture& picture) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    config.output.colorspace = picture.BitsPerPixel() == 32 ? MODE_BGRA : MODE_BGR;
    // libwebp writes straight into the picture's own buffer, so WebPFreeDecBuffer below leaves
    // those pixels alone. The first decoded row lands at the start of Bits(), where the bottom row
    // belongs, hence the turn afterwards.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = picture.Bits();
    config.output.u.RGBA.stride = static_cast<int>(picture.Stride());
    config.output.u.RGBA.size = picture.PixelBytes();
    const VP8StatusCode status = WebPDecode(file.data, file.size, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return false;
    TurnRowsOver(picture);
    return true;
}

// The first frame of an animation, composed on its canvas.
bool DecodeFirstFrame(const WebPData& data, Picture& picture) {
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) return false;
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    std::unique_ptr<WebPAnimDecoder, AnimDecoderDelete> decoder(
        WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info{};
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) return false;
    uint8_t* canvas = nullptr;
    int timestamp = 0;
    // The copy loop below walks the canvas by the picture's size, so both must agree. The canvas
    // belongs to the decoder and is valid only while that lives.
    if (info.canvas_width != static_cast<uint32_t>(picture.Width()) ||
        info.canvas_height != static_cast<uint32_t>(picture.Height()) ||
        !WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp) || !canvas) {
        return false;
    }
    // Canvas pixels are always four bytes, blue first. A 24-bit picture takes the first three and
    // drops alpha, while `in` still advances by four. Rows go through RowFromTop, so no turning
    // over is needed here.
    const size_t bytes = picture.BitsPerPixel() / 8u;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* in = canvas + size_t{info.canvas_width} * 4 * static_cast<size_t>(y);
        uint8_t* out = picture.RowFromTop(y);
        for (int32_t x = 0; x < picture.Width(); ++x, in += 4, out += bytes)
            std::memcpy(out, in, bytes);
    }
    return true;
}

// The canvas as the bitstream's headers give it, stored as it is in the file.
bool ReadStoredShape(ByteSpan file, WebPBitstreamFeatures& features, PictureShape& shape) {
    if (WebPGetFeatures(file.data, file.size, &features) != VP8_STATUS_OK) return false;
    shape.width = features.width;
    shape.height = features.height;
    shape.bitsPerPixel = features.has_alpha ? 32 : 24;
    return true;
}

// The upright size: the headers' canvas turned by the EXIF chunk's orientation. The chunk
// follows the image data, so a demuxer over the whole file is needed; over the file's start
// alone this fails without a reason, and the caller tries the whole file.
bool ReadUprightSize(ByteSpan file, int32_t& width, int32_t& height) {
    WebPBitstreamFeatures features;
    PictureShape shape;
    if (!ReadStoredShape(file, features, shape) || shape.width <= 0 || shape.height <= 0 ||
        !WithinPixelLimit(shape.width, shape.height, shape.bitsPerPixel)) {
        return false;
    }
    const WebPData data{file.data, file.size};
    std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&data));
    std::vector<uint8_t> exif;
    if (!demux || !CopyChunk(demux.get(), "EXIF", exif)) return false;
    const bool turned = ExifSwapsSides(ByteSpan{exif.data(), exif.size()});
    width = turned ? shape.height : shape.width;
    height = turned ? shape.width : shape.height;
    return WithinPixelLimit(width, height, shape.bitsPerPixel);
}

bool DecodeWebp(ByteSpan file, Picture& out) {
    WebPBitstreamFeatures features;
    PictureShape shape;
    if (!ReadStoredShape(file, features, shape)) return false;
    Picture picture;
    // Refused here, by the pixel limit, before libwebp decodes anything.
    if (!picture.MakeUnfilled(shape)) return false;

    const WebPData data{file.data, file.size};
    std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&data));
    if (!demux) return false;
    const bool decoded =
        features.has_animation ? DecodeFirstFrame(data, picture) : DecodeStill(file, picture);
    PictureMetadata found;
    if (!decoded || !CopyChunk(demux.get(), "ICCP", found.icc) ||
        !CopyChunk(demux.get(), "EXIF", found.exif) || !KeepPhotoMetadata(picture, found, true)) {
        return false;
    }
    out = std::move(picture);
    return true;
}

// ---- writing ----

// The flag that asks for lossless coding; 0 to 99 are lossy qualities.
constexpr int32_t kLosslessQuality = 100;

// 0 to 99: lossy at that quality; 100: lossless, every pixel kept (also the colours under fully
// transparent pixels); anything else: lossy at the encoder's default quality, as the JPEG writer
// keeps its default.
bool Configure(int32_t nQuality, WebPConfig& config) {
    if (!WebPConfigInit(&config)) return false;
    if (nQuality == kLosslessQuality) {
        config.lossless = 1;
        config.exact = 1;
    } else if (nQuality >= 0 && nQuality < kLosslessQuality) {
        config.quality = static_cast<float>(nQuality);
    }
    return WebPValidateConfig(&config) != 0;
}

struct EncoderInput {
    WebPPicture picture;
    EncoderInput() { WebPPictureInit(&picture); }
    ~EncoderInput() { WebPPictureFree(&picture); }
    EncoderInput(const EncoderInput&) = delete;
    EncoderInput& operator=(const EncoderInput&) = delete;
};

struct EncodedBytes {
    WebPMemoryWriter writer;
    EncodedBytes() { WebPMemoryWriterInit(&writer); }
    ~EncodedBytes() { WebPMemoryWriterClear(&writer); }
    EncodedBytes(const EncodedBytes&) = delete;
    EncodedBytes& operator=(const EncodedBytes&) = delete;
};

struct MuxDelete {
    void operator()(WebPMux* mux) const { WebPMuxDelete(mux); }
};

uint32_t Argb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}

// The encoder's rows, top first, as opaque ARGB words unless bAlpha.
void FillArgb(const Picture& picture, bool bAlpha, WebPPicture& out) {
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.Width()) * 3);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint32_t* argb = out.argb + static_cast<size_t>(out.argb_stride) * static_cast<size_t>(y);
        if (picture.BitsPerPixel() == 32) {
            const uint8_t* p = picture.RowFromTop(y);
            for (int32_t x = 0; x < picture.Width(); ++x, p += 4)
                argb[x] = Argb(bAlpha ? p[3] : 255, p[2], p[1], p[0]);
            continue;
        }
        ReadRgbRow(picture, y, rgb.data());
        for (int32_t x = 0; x < picture.Width(); ++x)
            argb[x] = Argb(255, rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2]);
    }
}

// libwebp's memory writer fails only when memory is short.
bool EncodeFailed(const WebPPicture& picture) {
    const bool bMemory = picture.error_code == VP8_ENC_ERROR_OUT_OF_MEMORY ||
                         picture.error_code == VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY ||
                         picture.error_code == VP8_ENC_ERROR_BAD_WRITE;
    return Failed(bMemory ? NB_ERROR_TOO_LARGE : NB_ERROR_OTHER);
}

// The picture as a WebP bitstream in `encoded`.
bool Encode(const Picture& picture, int32_t nQuality, EncodedBytes& encoded) {
    // Sides beyond the format's limit are refused before anything is allocated.
    if (picture.Width() > WEBP_MAX_DIMENSION || picture.Height() > WEBP_MAX_DIMENSION)
        return Failed(NB_ERROR_TOO_LARGE);
    WebPConfig config;
    if (!Configure(nQuality, config)) return false;
    EncoderInput input;
    input.picture.use_argb = 1;
    input.picture.width = picture.Width();
    input.picture.height = picture.Height();
    input.picture.writer = WebPMemoryWrite;
    input.picture.custom_ptr = &encoded.writer;
    if (!WebPPictureAlloc(&input.picture)) return EncodeFailed(input.picture);
    FillArgb(picture, CarriesAlpha(picture), input.picture);
    return WebPEncode(&config, &input.picture) || EncodeFailed(input.picture);
}

// The bitstream with the profile and the camera information in their chunks. WebP's EXIF chunk
// holds the TIFF-structured data alone.
bool AddMetadata(const WebPData& image, const PictureMetadata& chosen, WebPData& out) {
    std::unique_ptr<WebPMux, MuxDelete> mux(WebPMuxNew());
    if (!mux || WebPMuxSetImage(mux.get(), &image, 0) != WEBP_MUX_OK) return false;
    if (!chosen.icc.empty()) {
        const WebPData icc{chosen.icc.data(), chosen.icc.size()};
        if (WebPMuxSetChunk(mux.get(), "ICCP", &icc, 0) != WEBP_MUX_OK) return false;
    }
    if (chosen.exif.size() > sizeof kExifHeader) {
        const WebPData exif{chosen.exif.data() + sizeof kExifHeader,
                            chosen.exif.size() - sizeof kExifHeader};
        if (WebPMuxSetChunk(mux.get(), "EXIF", &exif, 0) != WEBP_MUX_OK) return false;
    }
    return WebPMuxAssemble(mux.get(), &out) == WEBP_MUX_OK;
}

bool WriteAll(const uint8_t* data, size_t size, std::FILE* stream) {
    return std::fwrite(data, 1, size, stream) == size;
}

bool EncodeWebp(const Picture& picture, std::FILE* stream, int32_t nQuality) {
    PictureMetadata chosen;
    if (!MetadataForCopy(picture, false, SIZE_MAX, chosen)) return false;
    EncodedBytes encoded;
    if (!Encode(picture, nQuality, encoded)) return false;
    const WebPData image{encoded.writer.mem, encoded.writer.size};
    if (chosen.icc.empty() && chosen.exif.empty()) return WriteAll(image.bytes, image.size, stream);
    WebPData assembled{};
    const bool ok =
        AddMetadata(image, chosen, assembled) && WriteAll(assembled.bytes, assembled.size, stream);
    WebPDataClear(&assembled);
    return ok;
}

}  // namespace

bool WriteWebp(const Picture& picture, std::FILE* stream, int32_t nQuality) {
    if (picture.IsEmpty() || !stream) return false;
    return Guarded<bool>([&] { return EncodeWebp(picture, stream, nQuality); });
}

bool LooksLikeWebp(ByteSpan file) {
    // The size test comes first because the last compare reads bytes 8 to 11. Bytes 4 to 7 hold
    // the RIFF length, which is not checked here.
    return file.data && file.size >= 12 && std::memcmp(file.data, "RIFF", 4) == 0 &&
           std::memcmp(file.data + 8, "WEBP", 4) == 0;
}

bool ReadWebpHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    if (!LooksLikeWebp(file)) return false;
    return Guarded<bool>([&] { return ReadUprightSize(file, width, height); });
}

bool ReadWebp(ByteSpan file, Picture& out) {
    if (!LooksLikeWebp(file)) return false;
    return Guarded<bool>([&] { return DecodeWebp(file, out); });
}

}  // namespace pixmill
