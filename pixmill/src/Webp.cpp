// WebP pictures through libwebp, read only: lossy, lossless, with or without alpha; of an
// animation, the first frame. Alpha gives 32-bit pictures. The EXIF orientation is applied as
// for JPEG files.
#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Codecs.h"
#include "Guarded.h"
#include "PhotoMetadata.h"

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

bool DecodeWebp(ByteSpan file, Picture& out) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(file.data, file.size, &features) != VP8_STATUS_OK) return false;
    PictureShape shape;
    shape.width = features.width;
    shape.height = features.height;
    shape.bitsPerPixel = features.has_alpha ? 32 : 24;
    Picture picture;
    // Refused here, by the pixel limit, before libwebp decodes anything.
    if (!picture.MakeUnfilled(shape)) return false;

    // This only borrows the file's bytes; they must outlive the demuxer and the animation decoder.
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

}  // namespace

bool LooksLikeWebp(ByteSpan file) {
    // The size test comes first because the last compare reads bytes 8 to 11. Bytes 4 to 7 hold
    // the RIFF length, which is not checked here.
    return file.data && file.size >= 12 && std::memcmp(file.data, "RIFF", 4) == 0 &&
           std::memcmp(file.data + 8, "WEBP", 4) == 0;
}

bool ReadWebp(ByteSpan file, Picture& out) {
    if (!LooksLikeWebp(file)) return false;
    return Guarded<bool>([&] { return DecodeWebp(file, out); });
}

}  // namespace pixmill
