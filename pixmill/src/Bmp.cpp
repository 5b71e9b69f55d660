// Windows bitmaps: uncompressed, bottom-up, BI_RGB or BI_BITFIELDS. 32-bit files with masks of
// their own are loaded in the picture's blue, green, red order.
#include <algorithm>
#include <cstring>
#include <vector>

#include "Codecs.h"
#include "LittleEndian.h"
#include "MaskChannel.h"

namespace pixmill {

namespace {

// Palette entries or masks sit between the headers and the pixels: 54 header bytes come first,
// then 12 bytes of masks or 4 bytes for each palette entry.
constexpr size_t kFileHeaderBytes = 14;
constexpr size_t kInfoHeaderBytes = 40;
constexpr size_t kMaskBytes = 12;
constexpr size_t kPaletteEntryBytes = 4;

// ParseHeaders fills this from the file. The shape goes on to Picture::Make, while the other
// fields only serve to find the palette and the pixels in the file.
struct BmpHeaders {
    PictureShape shape;
    uint32_t headerSize = 0;
    uint32_t colorsUsed = 0;
    uint64_t pixelOffset = 0;
};

// Adding the lowest set bit carries through an unbroken run and clears it: 0x7E0 + 0x20 = 0x800,
// which shares no bit with 0x7E0. A gap stops the carry: 0x5 + 0x1 = 0x6, which still shares 0x4.
// A run that ends at bit 31 wraps to 0 and passes. Zero passes too, so the caller tests for it
// first.
bool IsContiguous(uint32_t mask) {
    const uint32_t low = mask & (~mask + 1);
    return ((mask + low) & mask) == 0;
}

// Masks must each select a run of bits within the pixel's word, without overlapping.
bool AreUsableMasks(const ColourMasks& m, uint16_t bitsPerPixel) {
    // The file stores each mask in 32 bits even for 16-bit pixels, so a mask could name bits that
    // such a pixel does not have.
    const uint32_t word = bitsPerPixel == 16 ? 0xFFFF : 0xFFFFFFFF;
    for (uint32_t mask : {m.red, m.green, m.blue})
        if (mask == 0 || (mask & ~word) != 0 || !IsContiguous(mask)) return false;
    return (m.red & m.green) == 0 && (m.red & m.blue) == 0 && (m.green & m.blue) == 0;
}

// 32-bit pictures hold blue, green, red bytes, which these masks describe.
bool AreStandard32BitMasks(const ColourMasks& m) {
    // Pixels are read as little-endian words: bytes 11 22 33 44 (hex) make 0x44332211, whose low
    // byte, blue, is the first in memory.
    return m.red == 0xFF0000 && m.green == 0xFF00 && m.blue == 0xFF;
}

// The masks start at byte 54 whatever the header's length: right after a 40-byte header, or inside
// a longer one. The size is tested again because ParseHeaders has only made sure of the header
// itself, which may end at byte 54.
bool ParseMasks(ByteSpan file, BmpHeaders& headers) {
    constexpr size_t kMasksAt = kFileHeaderBytes + kInfoHeaderBytes;
    if (file.size < kMasksAt + kMaskBytes) return false;
    ColourMasks& masks = headers.shape.masks;
    masks.red = GetLe32(file.data + kMasksAt);
    masks.green = GetLe32(file.data + kMasksAt + 4);
    masks.blue = GetLe32(file.data + kMasksAt + 8);
    const uint16_t bits = headers.shape.bitsPerPixel;
    return (bits == 16 || bits == 32) && AreUsableMasks(masks, bits);
}

// Rewrites the pixels of a 32-bit file with other masks in the picture's own order: blue, green,
// red, each channel read as 16-bit pictures' are (MaskChannel.h), and the fourth byte 0.
void ConvertToStandardOrder(const ColourMasks& masks, Picture& picture) {
    const MaskChannel red(masks.red), green(masks.green), blue(masks.blue);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uint8_t* pixel = picture.RowFromTop(y);
        for (int32_t x = 0; x < picture.Width(); ++x, pixel += 4) {
            // The whole word is taken before any byte is stored, since the pixel is rewritten in
            // place and a channel may come from any of its four bytes.
            const uint32_t word = GetLe32(pixel);
            pixel[0] = blue(word);
            pixel[1] = green(word);
            pixel[2] = red(word);
            pixel[3] = 0;
        }
    }
}

bool ParseHeaders(ByteSpan file, BmpHeaders& headers) {
    if (file.size < kFileHeaderBytes + kInfoHeaderBytes) return false;
    const uint8_t* p = file.data;
    if (p[0] != 'B' || p[1] != 'M') return false;
    headers.pixelOffset = GetLe32(p + 10);
    const uint8_t* info = p + kFileHeaderBytes;
    headers.headerSize = GetLe32(info);
    // 40 bytes, or the longer V4/V5 headers that start the same way; OS/2 headers are refused.
    if (headers.headerSize < kInfoHeaderBytes) return false;
    // Added in 64 bits: a header size near 2^32 would wrap in 32 bits and pass as small.
    if (kFileHeaderBytes + uint64_t{headers.headerSize} > file.size) return false;
    // Leaves at least one byte of pixel data and keeps the subtraction in ReadBmp from going below
    // zero.
    if (headers.pixelOffset >= file.size) return false;

    PictureShape& shape = headers.shape;
    shape.width = static_cast<int32_t>(GetLe32(info + 4));
    shape.height = static_cast<int32_t>(GetLe32(info + 8));
    shape.bitsPerPixel = GetLe16(info + 14);
    shape.compression = GetLe32(info + 16);
    shape.xPelsPerMeter = static_cast<int32_t>(GetLe32(info + 24));
    shape.yPelsPerMeter = static_cast<int32_t>(GetLe32(info + 28));
    headers.colorsUsed = GetLe32(info + 32);

    // A negative height means top-down rows, which are refused like an empty picture.
    if (shape.width <= 0 || shape.height <= 0 || !IsSupportedDepth(shape.bitsPerPixel))
        return false;
    // Bit fields are accepted for 16 and 32 bits only, so a file never has both masks and a
    // palette to read.
    if (shape.compression == kBiBitfields) return ParseMasks(file, headers);
    return shape.compression == kBiRgb;
}

// The palette's entries the headers give (none above 8 bits), when they fit the depth and the
// file.
bool PaletteEntries(ByteSpan file, const BmpHeaders& headers, uint32_t& count) {
    const uint16_t bits = headers.shape.bitsPerPixel;
    const uint32_t capacity = bits <= 8 ? 1u << bits : 0;
    // A colour count of 0 stands for the full palette: an 8-bit file then needs 256 entries, and
    // with a 40-byte header 54 + 256 * 4 = 1078 bytes. A count above the capacity, such as 20 at 4
    // bits, is refused below. Above 8 bits the field is ignored.
    count = capacity && headers.colorsUsed ? headers.colorsUsed : capacity;
    const uint64_t start = kFileHeaderBytes + uint64_t{headers.headerSize};
    return count <= capacity && start + uint64_t{count} * kPaletteEntryBytes <= file.size;
}

// The picture must already be made, as its palette is filled here. The entries start after the
// header's stated size, not at a fixed byte, so longer headers are skipped whole.
bool ReadPalette(ByteSpan file, const BmpHeaders& headers, Picture& picture) {
    uint32_t count = 0;
    if (!PaletteEntries(file, headers, count)) return false;
    if (count == 0) return true;
    const uint64_t start = kFileHeaderBytes + uint64_t{headers.headerSize};
    picture.SetPalette(count, [&](uint32_t i) {
        const uint8_t* entry = file.data + start + i * kPaletteEntryBytes;
        return RgbQuad{entry[0], entry[1], entry[2], 0};
    });
    return true;
}

// Fields not set here, such as the reserved bytes 6 to 9 and the colour count, keep the zeros the
// caller's buffer starts with. With extraBytes 12 for masks the pixels start at byte 66.
void PutFileAndInfoHeaders(const Picture& picture, uint32_t extraBytes, uint8_t* out) {
    const uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + extraBytes;
    const auto pixelBytes = static_cast<uint32_t>(picture.PixelBytes());
    out[0] = 'B';
    out[1] = 'M';
    PutLe32(out + 2, pixelOffset + pixelBytes);
    PutLe32(out + 10, pixelOffset);
    uint8_t* info = out + kFileHeaderBytes;
    const PictureShape& shape = picture.Shape();
    PutLe32(info, kInfoHeaderBytes);
    PutLe32(info + 4, static_cast<uint32_t>(shape.width));
    PutLe32(info + 8, static_cast<uint32_t>(shape.height));
    PutLe16(info + 12, 1);
    PutLe16(info + 14, shape.bitsPerPixel);
    PutLe32(info + 16, shape.compression);
    PutLe32(info + 20, pixelBytes);
    PutLe32(info + 24, static_cast<uint32_t>(shape.xPelsPerMeter));
    PutLe32(info + 28, static_cast<uint32_t>(shape.yPelsPerMeter));
}

// Must choose between masks and palette as WriteBmp does when it sizes the buffer, or the copy
// would run past its end. Without either, nothing is written.
void PutPaletteOrMasks(const Picture& picture, uint8_t* out) {
    if (picture.Shape().compression == kBiBitfields) {
        const ColourMasks& masks = picture.Shape().masks;
        PutLe32(out, masks.red);
        PutLe32(out + 4, masks.green);
        PutLe32(out + 8, masks.blue);
        return;
    }
    if (picture.PaletteSize())
        std::memcpy(out, picture.Palette(), picture.PaletteSize() * kPaletteEntryBytes);
}

}  // namespace

// Applies the header and palette checks of ReadBmp without making a picture or looking at pixels.
// Width and height are set only on success.
bool ReadBmpHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    BmpHeaders headers;
    uint32_t paletteEntries = 0;
    if (!ParseHeaders(file, headers) || !PaletteEntries(file, headers, paletteEntries))
        return false;
    const PictureShape& shape = headers.shape;
    if (!WithinPixelLimit(shape.width, shape.height, shape.bitsPerPixel)) return false;
    width = shape.width;
    height = shape.height;
    return true;
}

// Everything is built in a local picture and moved to out last, so a refused file leaves out as it
// was.
bool ReadBmp(ByteSpan file, Picture& out) {
    BmpHeaders headers;
    if (!ParseHeaders(file, headers)) return false;
    Picture picture;
    if (!picture.Make(headers.shape)) return false;
    if (!ReadPalette(file, headers, picture)) return false;
    // Pixel data shorter than the picture leaves the rest of the block zero.
    const uint64_t available = file.size - headers.pixelOffset;
    const auto bytes = static_cast<size_t>(std::min<uint64_t>(available, picture.PixelBytes()));
    // One copy does for all rows, because the picture's block has the file's own row order and
    // padding.
    std::memcpy(picture.Bits(), file.data + headers.pixelOffset, bytes);
    const ColourMasks& masks = headers.shape.masks;
    // Runs after the copy, as it works on the loaded pixels. 16-bit pixels stay as stored, and
    // 32-bit ones without masks or with the standard ones keep their fourth byte.
    if (picture.BitsPerPixel() == 32 && headers.shape.compression == kBiBitfields &&
        !AreStandard32BitMasks(masks))
        ConvertToStandardOrder(masks, picture);
    out = std::move(picture);
    return true;
}

bool WriteBmp(const Picture& picture, std::FILE* stream, int32_t /*nFlag*/) {
    if (picture.IsEmpty()) return false;
    const bool bitfields = picture.Shape().compression == kBiBitfields;
    const size_t extraBytes = bitfields ? kMaskBytes : picture.PaletteSize() * kPaletteEntryBytes;
    std::vector<uint8_t> headers(kFileHeaderBytes + kInfoHeaderBytes + extraBytes, 0);
    PutFileAndInfoHeaders(picture, static_cast<uint32_t>(extraBytes), headers.data());
    PutPaletteOrMasks(picture, headers.data() + kFileHeaderBytes + kInfoHeaderBytes);
    // True means the stream took every byte. A buffered stream can still fail when it is flushed
    // or closed, which the caller has to check.
    return std::fwrite(headers.data(), 1, headers.size(), stream) == headers.size() &&
           std::fwrite(picture.Bits(), 1, picture.PixelBytes(), stream) == picture.PixelBytes();
}

}  // namespace pixmill
