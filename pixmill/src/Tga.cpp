// Truevision TGA: colour-mapped, true-colour and grey pictures, raw or run-length encoded.
#include <algorithm>
#include <cstring>
#include <vector>

#include "Codecs.h"
#include "LittleEndian.h"
#include "PixelReaders.h"

namespace pixmill {

namespace {

// Reads and writes pictures in a file that holds a header, an ID field, a colour map and then
// pixels. Both readers go through ParseParts, which checks the header and finds where the map and
// pixels start; ReadTga then fills the palette and hands a RowCursor to the raw or the run-length
// decoder, which both push pixels into it until none remain. The writer emits the header, the map
// for 8-bit pictures and then rows from a TgaRowSource, packed by EncodeRunLengthRow when asked.
// Rows are written top first, while the reader takes either order.
constexpr size_t kHeaderBytes = 18;
constexpr uint8_t kColourMapped = 1;
constexpr uint8_t kTrueColour = 2;
constexpr uint8_t kGrey = 3;
constexpr uint8_t kRunLengthBit = 8;
constexpr uint8_t kTopFirstBit = 0x20;
constexpr uint32_t kMaxMapEntries = 256;
// A packet's low seven bits hold its pixel count minus one, so 0x7F stands for 128 pixels.
constexpr uint8_t kMaxPacketPixels = 128;

struct TgaHeader {
    uint8_t idLength;
    uint8_t colourMapType;
    uint8_t imageType;
    uint16_t mapFirst;
    uint16_t mapLength;
    uint8_t mapEntryBits;
    uint16_t width;
    uint16_t height;
    uint8_t depth;
    uint8_t descriptor;
};

// Reads 18 bytes, so the caller checks the length first. Bytes 8 to 11 are skipped.
TgaHeader ParseHeader(const uint8_t* p) {
    return TgaHeader{
        p[0],  p[1], p[2], GetLe16(p + 3), GetLe16(p + 5), p[7], GetLe16(p + 12), GetLe16(p + 14),
        p[16], p[17]};
}

bool IsAcceptedColourMap(const TgaHeader& h) {
    if (h.colourMapType == 0) return true;
    if (h.colourMapType != 1) return false;
    // 15- and 16-bit entries are refused.
    if (h.mapEntryBits != 24 && h.mapEntryBits != 32) return false;
    // Widened to 32 bits before the sum. The bound keeps every mapped index within 8 bits: first
    // 16 with length 240 just passes, first 17 with the same length does not.
    return uint32_t{h.mapFirst} + h.mapLength <= kMaxMapEntries;
}

// Drops the run-length bit, so that raw type 2 and packed type 10 both give 2 and share the layout
// checks.
uint8_t PixelKind(const TgaHeader& h) {
    return h.imageType & ~kRunLengthBit;
}

bool IsAcceptedPixelLayout(const TgaHeader& h) {
    // Refuses type bits other than the run-length bit and the low two, so type 4 stops here. Type
    // 8 gets through, but its kind is 0 and the switch refuses it.
    if (h.imageType & ~(kRunLengthBit | 3)) return false;
    switch (PixelKind(h)) {
        case kColourMapped:
            return h.colourMapType == 1 && h.depth == 8;
        case kTrueColour:
            return h.depth == 15 || h.depth == 16 || h.depth == 24 || h.depth == 32;
        case kGrey:
            return h.depth == 8;
        default:
            return false;
    }
}

// A stream of pixels laid into the picture's rows in the file's row order.
class RowCursor {
public:
    // Starts on the first row as stored, which is the picture's bottom row unless topFirst is set.
    // RowAt uses m_picture and m_topFirst, so it is called in the body, after both are set.
    RowCursor(Picture& picture, bool topFirst)
        : m_picture(picture),
          m_pixelBytes(picture.BitsPerPixel() / 8u),
          m_topFirst(topFirst),
          m_remaining(static_cast<uint64_t>(picture.Width()) * picture.Height()) {
        m_pRow = RowAt(0);
    }

    uint64_t Remaining() const { return m_remaining; }

    // Call only while Remaining() is above 0: nothing here checks for the end, and one more call
    // would write past the picture and wrap the counter.
    void Put(const uint8_t* pixel) {
        std::memcpy(m_pRow + m_column * m_pixelBytes, pixel, m_pixelBytes);
        --m_remaining;
        if (++m_column < m_picture.Width()) return;
        m_column = 0;
        // After the last row the pointer stays where it is, so RowAt is never asked for a row
        // outside the picture.
        if (++m_row < m_picture.Height()) m_pRow = RowAt(m_row);
    }

private:
    // Turns a row's position in the file into one from the top: in a bottom-first picture of
    // height 10, stored row 0 is row 9.
    uint8_t* RowAt(int32_t stored) {
        return m_picture.RowFromTop(m_topFirst ? stored : m_picture.Height() - 1 - stored);
    }

    Picture& m_picture;
    size_t m_pixelBytes;
    bool m_topFirst;
    uint64_t m_remaining;
    int32_t m_row = 0;
    int32_t m_column = 0;
    uint8_t* m_pRow = nullptr;
};

// Short pixel data fails the load: nothing in a TGA file tells a cut-off picture apart.
bool ReadRawPixels(ByteSpan data, RowCursor& cursor, size_t pixelBytes) {
    // Dividing the size, rather than multiplying the pixel count, cannot overflow. Once this
    // passes, the loop needs no bounds check of its own; surplus bytes are ignored.
    if (uint64_t{data.size} / pixelBytes < cursor.Remaining()) return false;
    for (const uint8_t* p = data.data; cursor.Remaining(); p += pixelBytes) cursor.Put(p);
    return true;
}

// Packets may run on across rows; pixels past the end of the picture are ignored.
bool ReadRunLengthPixels(ByteSpan data, RowCursor& cursor, size_t pixelBytes) {
    size_t at = 0;
    while (cursor.Remaining()) {
        if (at >= data.size) return false;
        const uint8_t packet = data.data[at++];
        // Capped at the pixels still wanted, so a last packet that runs too long cannot overrun
        // the picture, and a literal one needs only the bytes of the pixels used.
        const uint64_t count = std::min<uint64_t>((packet & 0x7F) + 1u, cursor.Remaining());
        const bool run = packet & 0x80;
        const uint64_t bytes = (run ? 1 : count) * pixelBytes;
        // at never exceeds data.size, so the subtraction cannot wrap. Packet 0x83 with 3-byte
        // pixels is a run of four and needs 3 bytes; 0x03 is four literal pixels and needs 12.
        if (data.size - at < bytes) return false;
        for (uint64_t i = 0; i < count; ++i)
            cursor.Put(data.data + at + (run ? 0 : i * pixelBytes));
        at += bytes;
    }
    return true;
}

void ReadColourMap(const TgaHeader& h, const uint8_t* pMap, Picture& picture) {
    // A true-colour or grey file may carry a map as well; its bytes are stepped over but never
    // become the palette.
    if (PixelKind(h) != kColourMapped) return;
    // The map's entries start at index mapFirst; the indices below it are black.
    const size_t entryBytes = h.mapEntryBits / 8u;
    picture.SetPalette(uint32_t{h.mapFirst} + h.mapLength, [&](uint32_t i) {
        if (i < h.mapFirst) return RgbQuad{0, 0, 0, 0};
        const uint8_t* entry = pMap + (i - h.mapFirst) * entryBytes;
        // Entries are stored blue, green, red. The fourth byte of a 32-bit entry is dropped.
        return RgbQuad{entry[0], entry[1], entry[2], 0};
    });
}

// The file's pixel bytes for each row, top row first: the picture's own bytes, except 16-bit
// pictures with other masks, which are converted to the file's 5-5-5 words: each channel read
// as 8 bits as it is drawn, then its top 5 bits.
class TgaRowSource {
public:
    explicit TgaRowSource(const Picture& picture)
        : m_picture(picture),
          m_rowBytes(static_cast<size_t>(picture.Width()) * (picture.BitsPerPixel() / 8u)),
          m_convert(picture.BitsPerPixel() == 16 && !IsFiveFiveFive(picture.Shape().masks)),
          m_reader(picture) {
        if (m_convert) m_converted.resize(m_rowBytes);
    }

    size_t RowBytes() const { return m_rowBytes; }

    // A converted row lives in a buffer that the next call overwrites, so use each row before
    // asking for another.
    const uint8_t* Row(int32_t yFromTop) {
        const uint8_t* pRow = m_picture.RowFromTop(yFromTop);
        if (!m_convert) return pRow;
        for (int32_t x = 0; x < m_picture.Width(); ++x) {
            const SurfacePixel pixel = m_reader(pRow, x);  // blue, green, red
            // Blue 255, green 128 and red 0 become 31, 16 and 0, packed as 0x021F.
            PutLe16(m_converted.data() + 2 * x,
                    (pixel[2] >> 3) << 10 | (pixel[1] >> 3) << 5 | (pixel[0] >> 3));
        }
        return m_converted.data();
    }

private:
    static bool IsFiveFiveFive(const ColourMasks& m) {
        const ColourMasks fiveFiveFive;
        return m.red == fiveFiveFive.red && m.green == fiveFiveFive.green &&
               m.blue == fiveFiveFive.blue;
    }

    const Picture& m_picture;
    size_t m_rowBytes;
    bool m_convert;
    MaskedReader m_reader;
    std::vector<uint8_t> m_converted;
};

// Run-length packets for one row; no packet runs on into the next row.
void EncodeRunLengthRow(const uint8_t* pRow, size_t width, size_t pixelBytes,
                        std::vector<uint8_t>& out) {
    // The buffer is reused from row to row, and clearing it keeps its capacity.
    out.clear();
    auto same = [&](size_t a, size_t b) {
        return std::memcmp(pRow + a * pixelBytes, pRow + b * pixelBytes, pixelBytes) == 0;
    };
    size_t i = 0;
    while (i < width) {
        // Pixels A A B C C come out as 0x81 A, 0x00 B, 0x81 C: two runs of two around one literal.
        size_t run = 1;
        while (i + run < width && run < kMaxPacketPixels && same(i, i + run)) ++run;
        if (run > 1) {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            out.insert(out.end(), pRow + i * pixelBytes, pRow + (i + 1) * pixelBytes);
            i += run;
            continue;
        }
        // Pixel i differs from the next one or is the last, so it starts a literal packet. The
        // packet grows until two equal neighbours lie ahead, which are left to start a run, or
        // until it is full.
        size_t end = i + 1;
        while (end < width && end - i < kMaxPacketPixels &&
               !(end + 1 < width && same(end, end + 1)))
            ++end;
        out.push_back(static_cast<uint8_t>(end - i - 1));
        out.insert(out.end(), pRow + i * pixelBytes, pRow + end * pixelBytes);
        i = end;
    }
}

bool WritePixelRows(const Picture& picture, bool runLength, std::FILE* stream) {
    TgaRowSource rows(picture);
    const size_t pixelBytes = picture.BitsPerPixel() / 8u;
    std::vector<uint8_t> packets;
    // Each packet adds one byte and covers at least one pixel, so a row's bytes plus its width is
    // enough for the worst case and the buffer never regrows.
    if (runLength) packets.reserve(rows.RowBytes() + rows.RowBytes() / pixelBytes + 1);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* pRow = rows.Row(y);
        if (runLength) {
            EncodeRunLengthRow(pRow, static_cast<size_t>(picture.Width()), pixelBytes, packets);
            if (std::fwrite(packets.data(), 1, packets.size(), stream) != packets.size())
                return false;
        } else if (std::fwrite(pRow, 1, rows.RowBytes(), stream) != rows.RowBytes()) {
            return false;
        }
    }
    return true;
}

// 8-bit pictures go out with all 256 palette entries as 24-bit map entries.
std::vector<uint8_t> ColourMapBytes(const Picture& picture) {
    std::vector<uint8_t> map;
    map.reserve(kMaxMapEntries * 3);
    for (uint32_t i = 0; i < picture.PaletteSize(); ++i) {
        const RgbQuad& entry = picture.Palette()[i];
        map.insert(map.end(), {entry.blue, entry.green, entry.red});
    }
    return map;
}

// The image ID field is left empty.
void PutHeader(const Picture& picture, uint8_t imageType, bool withMap, uint8_t* out) {
    std::memset(out, 0, kHeaderBytes);
    out[1] = withMap ? 1 : 0;
    out[2] = imageType;
    if (withMap) {
        // Fixed at 256 entries of 3 bytes. A reader looks for the pixels 768 bytes after the map's
        // start, so ColourMapBytes has to supply exactly that many.
        PutLe16(out + 5, kMaxMapEntries);
        out[7] = 24;
    }
    PutLe16(out + 12, static_cast<uint32_t>(picture.Width()));
    PutLe16(out + 14, static_cast<uint32_t>(picture.Height()));
    out[16] = static_cast<uint8_t>(picture.BitsPerPixel());
    const uint8_t alphaBits = picture.BitsPerPixel() == 32 ? 8 : 0;
    // The flag must match the top-down loop in WritePixelRows, or pictures would read back upside
    // down. The low bits give the number of alpha bits.
    out[17] = kTopFirstBit | alphaBits;
}

// Where the colour map and the pixels start, when the header is one we read and the ID field
// and colour map it announces lie inside the file.
struct TgaParts {
    TgaHeader header;
    uint64_t mapAt;
    uint64_t pixelsAt;
};

bool ParseParts(ByteSpan file, TgaParts& parts) {
    if (!file.data || file.size < kHeaderBytes) return false;
    const TgaHeader h = ParseHeader(file.data);
    if (!IsAcceptedColourMap(h) || !IsAcceptedPixelLayout(h)) return false;
    const uint64_t mapAt = kHeaderBytes + uint64_t{h.idLength};
    // The map's length and entry size count only when a map is announced. With a 10-byte ID and
    // 256 entries of 24 bits, the map starts at 28 and the pixels at 796.
    const uint64_t mapBytes = h.colourMapType ? uint64_t{h.mapLength} * (h.mapEntryBits / 8u) : 0;
    parts = TgaParts{h, mapAt, mapAt + mapBytes};
    return parts.pixelsAt <= file.size;
}

// 15-bit pixels are 16-bit words whose top bit is unused.
uint16_t PictureDepth(const TgaHeader& h) {
    return h.depth == 15 ? 16 : h.depth;
}

}  // namespace

// Succeeds without looking at the pixel data, so a cut-off file can still give its size. Width and
// height are set only on success.
bool ReadTgaHeaderSize(ByteSpan file, int32_t& width, int32_t& height) {
    TgaParts parts{};
    if (!ParseParts(file, parts)) return false;
    const TgaHeader& h = parts.header;
    if (h.width == 0 || h.height == 0 || !WithinPixelLimit(h.width, h.height, PictureDepth(h)))
        return false;
    width = h.width;
    height = h.height;
    return true;
}

bool ReadTga(ByteSpan file, Picture& out) {
    TgaParts parts{};
    if (!ParseParts(file, parts)) return false;
    const TgaHeader& h = parts.header;
    const uint64_t pixelsAt = parts.pixelsAt;

    Picture picture;
    if (!picture.Make(h.width, h.height, PictureDepth(h))) return false;
    ReadColourMap(h, file.data + parts.mapAt, picture);

    RowCursor cursor(picture, h.descriptor & kTopFirstBit);
    const ByteSpan pixels{file.data + pixelsAt, static_cast<size_t>(file.size - pixelsAt)};
    // Taken from the picture and not from the header, whose depth of 15 would divide down to one
    // byte instead of two.
    const size_t pixelBytes = picture.BitsPerPixel() / 8u;
    const bool read = (h.imageType & kRunLengthBit)
                          ? ReadRunLengthPixels(pixels, cursor, pixelBytes)
                          : ReadRawPixels(pixels, cursor, pixelBytes);
    if (!read) return false;
    // Decoding goes into a local picture, so a failed load leaves out untouched.
    out = std::move(picture);
    return true;
}

bool WriteTga(const Picture& picture, std::FILE* stream, int32_t nFlag) {
    constexpr int32_t kRawFlag = -1;
    constexpr int32_t kRunLengthFlag = 1;
    constexpr int32_t kMaxSide = 0xFFFF;
    const uint16_t bits = picture.BitsPerPixel();
    if (picture.IsEmpty() || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) return false;
    // The header stores each side in 16 bits; a larger one would be cut short.
    if (picture.Width() > kMaxSide || picture.Height() > kMaxSide) return false;

    uint8_t header[kHeaderBytes];
    // Any other flag writes just a header of image type 0, with the size and depth but no map or
    // pixels.
    if (nFlag != kRawFlag && nFlag != kRunLengthFlag) {
        PutHeader(picture, 0, false, header);
        return std::fwrite(header, 1, kHeaderBytes, stream) == kHeaderBytes;
    }
    const bool mapped = bits == 8;
    const uint8_t kind = mapped ? kColourMapped : kTrueColour;
    const bool runLength = nFlag == kRunLengthFlag;
    PutHeader(picture, runLength ? kind | kRunLengthBit : kind, mapped, header);
    if (std::fwrite(header, 1, kHeaderBytes, stream) != kHeaderBytes) return false;
    if (mapped) {
        const std::vector<uint8_t> map = ColourMapBytes(picture);
        if (std::fwrite(map.data(), 1, map.size(), stream) != map.size()) return false;
    }
    return WritePixelRows(picture, runLength, stream);
}

}  // namespace pixmill
