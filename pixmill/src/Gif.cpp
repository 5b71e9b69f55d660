// GIF files through giflib. A file is read as its first frame on the logical screen, as an
// 8-bit indexed picture; a picture is written as a single frame.
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "Codecs.h"
#include "Guarded.h"
#include "PackedPixels.h"
#include "Quantize.h"

namespace pixmill {
namespace {

// giflib reports every failure through its return codes; these owners make sure each path,
// failed or not, releases the handle and everything giflib allocated for it.
struct GifReaderCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
struct GifWriterCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifReader = std::unique_ptr<GifFileType, GifReaderCloser>;
using GifWriter = std::unique_ptr<GifFileType, GifWriterCloser>;

constexpr int32_t kMaxGifSide = 65535;

// ---- reading ----

struct SpanCursor {
    ByteSpan file;
    size_t offset = 0;
};

// Hands giflib the next bytes of the file; a short count at the end makes it fail the read.
int ReadFromSpan(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto* cursor = static_cast<SpanCursor*>(gif->UserData);
    if (wanted <= 0) return 0;
    const size_t left = cursor->file.size - cursor->offset;
    const size_t count = std::min(static_cast<size_t>(wanted), left);
    if (count == 0) return 0;
    std::memcpy(buffer, cursor->file.data + cursor->offset, count);
    cursor->offset += count;
    return static_cast<int>(count);
}

bool SkipExtension(GifFileType* gif) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    }
    return true;
}

// Reads records up to and including the first image descriptor.
bool ReadFirstFrameDescriptor(GifFileType* gif) {
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
        if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) == GIF_OK;
        if (type != EXTENSION_RECORD_TYPE || !SkipExtension(gif)) return false;
    }
}

// The picture covers the logical screen and the first frame, even where a damaged file puts
// the frame outside the screen, so that no pixel of the frame is lost. False for a frame the
// read refuses, for a canvas over the pixel limit, and for one past the largest screen a GIF
// describes (a frame reaching there is damaged, and the picture could not be a GIF again).
bool CanvasSize(const GifFileType& gif, int32_t& width, int32_t& height) {
    const GifImageDesc& frame = gif.Image;
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0) return false;
    const int64_t wide = std::max<int64_t>(gif.SWidth, int64_t{frame.Left} + frame.Width);
    const int64_t high = std::max<int64_t>(gif.SHeight, int64_t{frame.Top} + frame.Height);
    if (wide > kMaxGifSide || high > kMaxGifSide || !WithinPixelLimit(wide, high, 8)) return false;
    width = static_cast<int32_t>(wide);
    height = static_cast<int32_t>(high);
    return true;
}

bool MakeCanvas(const GifFileType& gif, Picture& picture) {
    int32_t width = 0;
    int32_t height = 0;
    return CanvasSize(gif, width, height) && picture.Make(width, height, 8);
}

// The frame's own colour map, else the global one, in order; entries past it are black. A file
// without any colour map keeps the grey ramp.
void SetPalette(const GifFileType& gif, Picture& picture) {
    const ColorMapObject* map = gif.Image.ColorMap ? gif.Image.ColorMap : gif.SColorMap;
    if (!map || !map->Colors) return;
    picture.SetPalette(static_cast<uint32_t>(std::max(map->ColorCount, 0)), [map](uint32_t i) {
        const GifColorType& colour = map->Colors[i];
        return RgbQuad{colour.Blue, colour.Green, colour.Red, 0};
    });
}

// Frame rows in the order they are stored: top to bottom, or the four passes of interlacing.
std::vector<int32_t> StoredRowOrder(int32_t height, bool bInterlaced) {
    std::vector<int32_t> order;
    order.reserve(static_cast<size_t>(height));
    if (!bInterlaced) {
        for (int32_t y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    constexpr std::array<int32_t, 4> kStart{0, 4, 2, 1};
    constexpr std::array<int32_t, 4> kStep{8, 8, 4, 2};
    for (size_t pass = 0; pass < kStart.size(); ++pass) {
        for (int32_t y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    }
    return order;
}

bool DecodeFrame(GifFileType* gif, Picture& picture) {
    const GifImageDesc& frame = gif->Image;
    for (const int32_t y : StoredRowOrder(frame.Height, frame.Interlace)) {
        GifPixelType* row = picture.RowFromTop(frame.Top + y) + frame.Left;
        if (DGifGetLine(gif, row, frame.Width) != GIF_OK) return false;
    }
    return true;
}

// Paints the background index where the frame does not reach. Done after decoding, so that a
// damaged frame fails before any time is spent on a large screen.
void FillAroundFrame(const GifFileType& gif, Picture& picture) {
    const GifImageDesc& frame = gif.Image;
    const auto background = static_cast<uint8_t>(gif.SBackGroundColor);
    if (background == 0) return;  // a made picture is zero-filled already
    const auto width = static_cast<size_t>(picture.Width());
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* row = picture.RowFromTop(y);
        if (y < frame.Top || y >= frame.Top + frame.Height) {
            std::memset(row, background, width);
            continue;
        }
        const auto right = static_cast<size_t>(frame.Left + frame.Width);
        std::memset(row, background, static_cast<size_t>(frame.Left));
        std::memset(row + right, background, width - right);
    }
}

// The file opened and read up to its first frame's pixels; null when giflib refuses that part.
GifReader OpenAtFirstFrame(SpanCursor& cursor) {
    int error = 0;
    GifReader gif(DGifOpen(&cursor, ReadFromSpan, &error));
    if (!gif || !ReadFirstFrameDescriptor(gif.get())) return nullptr;
    return gif;
}

bool DecodeFirstFrame(ByteSpan file, Picture& out) {
    SpanCursor cursor{file};
    const GifReader gif = OpenAtFirstFrame(cursor);
    if (!gif) return false;

    Picture picture;
    if (!MakeCanvas(*gif, picture)) return false;
    SetPalette(*gif, picture);
    if (!DecodeFrame(gif.get(), picture)) return false;
    FillAroundFrame(*gif, picture);
    out = std::move(picture);
    return true;
}

// ---- writing ----

// The colours and pixel indices of the frame: an indexed picture as it is, a deeper one
// through the quantiser.
class FrameIndices {
public:
    explicit FrameIndices(const Picture& picture) : m_picture(picture) {
        if (picture.BitsPerPixel() <= 8) {
            m_palette.assign(picture.Palette(), picture.Palette() + picture.PaletteSize());
            return;
        }
        m_quantizer.emplace(picture);
        m_palette = m_quantizer->Palette();
    }

    const std::vector<RgbQuad>& Palette() const { return m_palette; }

    void Row(int32_t y, uint8_t* indices) {
        if (m_quantizer) return m_quantizer->MapRow(y, indices);
        const uint8_t* row = m_picture.RowFromTop(y);
        const uint32_t bits = m_picture.BitsPerPixel();
        for (uint32_t x = 0; x < static_cast<uint32_t>(m_picture.Width()); ++x)
            indices[x] = static_cast<uint8_t>(PackedPixel(row, x, bits));
    }

private:
    const Picture& m_picture;
    std::vector<RgbQuad> m_palette;
    std::optional<ColourQuantizer> m_quantizer;
};

// giflib wants a colour map of 2, 4, ..., 256 entries; the unused tail is black.
std::vector<GifColorType> ColourMapEntries(const std::vector<RgbQuad>& palette) {
    size_t count = 2;
    while (count < palette.size()) count *= 2;
    std::vector<GifColorType> colours(count, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i) {
        colours[i] = GifColorType{palette[i].red, palette[i].green, palette[i].blue};
    }
    return colours;
}

int WriteToStream(GifFileType* gif, const GifByteType* data, int length) {
    if (length <= 0) return 0;
    auto* stream = static_cast<std::FILE*>(gif->UserData);
    return static_cast<int>(std::fwrite(data, 1, static_cast<size_t>(length), stream));
}

bool EncodeFrame(const Picture& picture, std::FILE* stream) {
    FrameIndices frame(picture);
    std::vector<GifColorType> colours = ColourMapEntries(frame.Palette());
    const int count = static_cast<int>(colours.size());
    ColorMapObject map{count, GifBitSize(count), false, colours.data()};

    int error = 0;
    GifWriter gif(EGifOpen(stream, WriteToStream, &error));
    if (!gif) return false;
    const int width = picture.Width(), height = picture.Height();
    if (EGifPutScreenDesc(gif.get(), width, height, map.BitsPerPixel, 0, &map) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK) {
        return false;
    }
    std::vector<GifPixelType> indices(static_cast<size_t>(width));
    for (int32_t y = 0; y < height; ++y) {
        frame.Row(y, indices.data());
        if (EGifPutLine(gif.get(), indices.data(), width) != GIF_OK) return false;
    }
    // Closing writes the trailer; giflib does not check that write, the file's commit does.
    return EGifCloseFile(gif.release(), &error) == GIF_OK;
}

}  // namespace

bool ReadGif(ByteSpan file, Picture& out) {
    if (!file.data || file.size == 0) return false;
    return Guarded<bool>([&] { return DecodeFirstFrame(file, out); });
}

bool ReadGifHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    if (!file.data || file.size == 0) return false;
    return Guarded<bool>([&] {
        SpanCursor cursor{file};
        const GifReader gif = OpenAtFirstFrame(cursor);
        return gif && CanvasSize(*gif, width, height);
    });
}

bool WriteGif(const Picture& picture, std::FILE* stream, int32_t /*nFlag*/) {
    if (picture.IsEmpty() || !stream) return false;
    if (picture.Width() > kMaxGifSide || picture.Height() > kMaxGifSide) return false;
    return Guarded<bool>([&] { return EncodeFrame(picture, stream); });
}

}  // namespace pixmill
