// The TGA reader and writer: exact round trips, row order, packets, and refused files.
#include <gtest/gtest.h>

#include <cstring>

#include "CodecTestSupport.h"
#include "Codecs.h"
#include "LittleEndian.h"
#include "TestFiles.h"
#include "TestPictures.h"

using pixmill::ByteSpan;
using pixmill::Picture;
using pixmill_test::Bytes;

namespace {

// WriteTga takes its flag as a mode: -1 stores pixels unpacked, 1 packs them in runs. The other
// values tried in these tests give a bare header.
constexpr int32_t kRaw = -1;
constexpr int32_t kRunLength = 1;

// The writer's own answer reaches the caller only through written. A test that leaves it null sees
// just the bytes, so a refused write shows up there as a wrong size or a failed decode.
Bytes EncodeTga(const Picture& picture, int32_t flag, bool* written = nullptr) {
    bool ok = false;
    Bytes bytes = pixmill_test::WriteToBytes(
        [&](std::FILE* stream) { return pixmill::WriteTga(picture, stream, flag); }, ok);
    if (written) *written = ok;
    return bytes;
}

// The span is laid over the vector's storage, and several tests pass a temporary vector and look
// at the picture afterwards. The picture must therefore hold its own pixels once the read returns.
bool DecodeTga(const Bytes& bytes, Picture& out) {
    return pixmill::ReadTga(ByteSpan{bytes.data(), bytes.size()}, out);
}

// A hand-made TGA header; the rest of the file is appended by the test.
struct TgaFields {
    // Left alone, these fields describe a plain loadable file: no id, no map, raw true colour, 2 x
    // 2 pixels of 3 bytes, so 12 bytes of pixels must follow. Each test changes only the fields it
    // is about.
    uint8_t idLength = 0;
    uint8_t mapType = 0;
    uint8_t imageType = 2;
    uint16_t mapFirst = 0;
    uint16_t mapLength = 0;
    uint8_t mapBits = 0;
    uint16_t width = 2;
    uint16_t height = 2;
    uint8_t depth = 24;
    // Bit 5 (0x20) set means that the first stored row is the top one.
    uint8_t descriptor = 0x20;
};

Bytes TgaHeader(const TgaFields& f) {
    // Round brackets give 18 zero bytes; braces would give a vector of two. Bytes 8 to 11, the
    // image origin, are not set below and stay zero.
    Bytes header(18, 0);
    header[0] = f.idLength;
    header[1] = f.mapType;
    header[2] = f.imageType;
    // This field and the next start at odd offsets, 3 and 5, so they go in through PutLe16 in the
    // file's byte order and not through a uint16_t pointer.
    pixmill::PutLe16(&header[3], f.mapFirst);
    pixmill::PutLe16(&header[5], f.mapLength);
    header[7] = f.mapBits;
    pixmill::PutLe16(&header[12], f.width);
    pixmill::PutLe16(&header[14], f.height);
    header[16] = f.depth;
    header[17] = f.descriptor;
    return header;
}

// The first argument is a copy, so the caller's bytes stay as they were and the same vector may be
// given twice, as the packet test does with its row.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A picture with long runs, single pixels and runs longer than one packet.
Picture RunnyPicture(int32_t width, int32_t height, uint16_t bits) {
    Picture picture = pixmill_test::PatternPicture(width, height, bits);
    // Whole bytes a pixel, so bits must be at least 8; a lower depth would give 0 and copy
    // nothing.
    const size_t pixelBytes = bits / 8;
    // Most pixels take the value of their row's first one, while one group of three in four keeps
    // the pattern: in row 0 that is x = 0 to 2, then 12 to 14. Past x = 140 all are copied, so a
    // 300 pixel row ends in at least 159 equal pixels, more than the 128 one packet can hold.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if ((x / 3 + y) % 4 != 0 || x > 140)
                std::memcpy(picture.RowFromTop(y) + x * pixelBytes, picture.RowFromTop(y),
                            pixelBytes);
    return picture;
}

TEST(Tga, RawAndRunLengthRoundTripsAreExact) {
    for (uint16_t bits : {uint16_t{8}, uint16_t{16}, uint16_t{24}, uint16_t{32}}) {
        for (int32_t flag : {kRaw, kRunLength}) {
            for (const Picture& original : {pixmill_test::PatternPicture(7, 5, bits),
                                            RunnyPicture(300, 4, bits), RunnyPicture(1, 3, bits)}) {
                SCOPED_TRACE(testing::Message() << bits << " bits, flag " << flag << ", "
                                                << original.Width() << " wide");
                bool written = false;
                const Bytes file = EncodeTga(original, flag, &written);
                ASSERT_TRUE(written);
                Picture loaded;
                ASSERT_TRUE(DecodeTga(file, loaded));
                pixmill_test::ExpectSamePicture(original, loaded);
            }
        }
    }
}

TEST(Tga, WrittenHeaderSaysTopFirstWithA24BitMapForEightBits) {
    const Bytes mapped = EncodeTga(pixmill_test::PatternPicture(3, 2, 8), kRaw);
    // Header, 256 map entries of 3 bytes, then 3 x 2 one-byte pixels: 18 + 768 + 6 = 792. Rows
    // padded to four bytes would make the last term 8.
    ASSERT_EQ(18u + 256 * 3 + 6, mapped.size());
    EXPECT_EQ(1, mapped[1]);
    // Type 1 is raw with a colour map; type 10, expected further down, is run-length true colour.
    EXPECT_EQ(1, mapped[2]);
    EXPECT_EQ(256, pixmill::GetLe16(&mapped[5]));
    EXPECT_EQ(24, mapped[7]);
    EXPECT_EQ(8, mapped[16]);
    EXPECT_EQ(0x20, mapped[17] & 0x20);

    const Bytes packed = EncodeTga(pixmill_test::PatternPicture(3, 2, 32), kRunLength);
    EXPECT_EQ(0, packed[1]);
    EXPECT_EQ(10, packed[2]);
    EXPECT_EQ(32, packed[16]);
    // 0x20 for top first, plus 8 in the low four bits for the alpha bits of a 32-bit pixel.
    EXPECT_EQ(0x28, packed[17]);
}

TEST(Tga, RunLengthPacketsStopAtTheEndOfEachRow) {
    Picture flat;
    ASSERT_TRUE(flat.Make(300, 2, 24));
    // One byte value throughout makes every pixel equal, also across the row boundary. Only the
    // writer's row rule can then end a run at pixel 300.
    std::memset(flat.Bits(), 0x55, flat.PixelBytes());
    const Bytes file = EncodeTga(flat, kRunLength);
    // Per row: runs of 128, 128 and 44 pixels, each a packet byte and one pixel.
    Bytes row = {0xFF, 0x55, 0x55, 0x55, 0xFF, 0x55, 0x55, 0x55, 0x80 + 43, 0x55, 0x55, 0x55};
    // A run packet's byte is 0x80 plus the count less one: 0xFF for 128, 0x80 + 43 for 44. Runs
    // crossing the boundary would cover the 600 pixels in five packets, not these six.
    EXPECT_EQ(Concat(row, row), Bytes(file.begin() + 18, file.end()));
}

TEST(Tga, OtherFlagsWriteAHeaderWithNoImage) {
    for (int32_t flag : {0, 2, 80, -2}) {
        bool written = false;
        const Bytes file = EncodeTga(pixmill_test::PatternPicture(4, 4, 24), flag, &written);
        // The bare header counts as a successful write, although its image type 0 makes the reader
        // refuse the file.
        EXPECT_TRUE(written);
        ASSERT_EQ(18u, file.size()) << flag;
        EXPECT_EQ(0, file[2]);
        Picture picture;
        EXPECT_FALSE(DecodeTga(file, picture));
    }
}

TEST(Tga, DepthsBelowEightBitsWriteNothing) {
    for (uint16_t bits : {uint16_t{1}, uint16_t{4}}) {
        // Starts as true, so that the check below passes only if the writer's refusal was really
        // passed on.
        bool written = true;
        const Bytes file = EncodeTga(pixmill_test::PatternPicture(4, 4, bits), kRaw, &written);
        EXPECT_FALSE(written);
        EXPECT_TRUE(file.empty());
    }
}

TEST(Tga, FiveSixFivePicturesAreWrittenAsFiveFiveFive) {
    pixmill::PictureShape shape;
    shape.width = 4;
    shape.height = 1;
    shape.bitsPerPixel = 16;
    shape.compression = pixmill::kBiBitfields;
    shape.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
    Picture picture;
    ASSERT_TRUE(picture.Make(shape));
    const uint16_t fiveSixFive[] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    // Red moves down one bit and green loses its lowest bit: full green 0x07E0 becomes 0x03E0, and
    // white 0xFFFF becomes 0x7FFF.
    const uint16_t fiveFiveFive[] = {0x7C00, 0x03E0, 0x001F, 0x7FFF};
    for (int i = 0; i < 4; ++i) pixmill::PutLe16(picture.Bits() + 2 * i, fiveSixFive[i]);
    Picture loaded;
    ASSERT_TRUE(DecodeTga(EncodeTga(picture, kRaw), loaded));
    EXPECT_EQ(pixmill::kBiRgb, loaded.Shape().compression);
    // With a single row, Bits() reaches the same pixels whichever way up the rows are kept.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fiveFiveFive[i], pixmill::GetLe16(loaded.Bits() + 2 * i));
}

TEST(Tga, DescriptorBitFiveChoosesTheRowOrder) {
    const Bytes rows = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (uint8_t descriptor : {uint8_t{0x00}, uint8_t{0x20}}) {
        TgaFields fields;
        fields.descriptor = descriptor;
        Picture picture;
        ASSERT_TRUE(DecodeTga(Concat(TgaHeader(fields), rows), picture));
        // Without bit 5 the file starts with the bottom row, which is row 1 from the top in a
        // picture two rows high.
        const int32_t firstStoredRow = descriptor ? 0 : 1;
        EXPECT_EQ(1, picture.RowFromTop(firstStoredRow)[0]) << int(descriptor);
        // Byte 3 is the start of the second pixel, so this finds the 4s that end the file.
        EXPECT_EQ(4, picture.RowFromTop(1 - firstStoredRow)[3]) << int(descriptor);
    }
}

TEST(Tga, ReadPacketsMayCrossRowsAndOvershootIsIgnored) {
    TgaFields fields;
    fields.imageType = 10;
    // A run of three pixels crossing into row two, then a raw packet of two where one fits.
    const Bytes packets = {0x82, 9, 9, 9, 0x01, 1, 2, 3, 4, 5, 6};
    Picture picture;
    ASSERT_TRUE(DecodeTga(Concat(TgaHeader(fields), packets), picture));
    // Just the six pixel bytes of each row are compared, so whatever may follow them in memory
    // does not matter.
    const Bytes top(picture.RowFromTop(0), picture.RowFromTop(0) + 6);
    const Bytes bottom(picture.RowFromTop(1), picture.RowFromTop(1) + 6);
    EXPECT_EQ((Bytes{9, 9, 9, 9, 9, 9}), top);
    EXPECT_EQ((Bytes{9, 9, 9, 1, 2, 3}), bottom);
}

TEST(Tga, ColourMapEntriesLandAtTheirIndices) {
    TgaFields fields;
    fields.imageType = 1;
    fields.mapType = 1;
    fields.mapFirst = 10;
    fields.mapLength = 2;
    fields.mapBits = 32;
    fields.depth = 8;
    // The id lies between the header and the map. A reader that did not skip its three bytes would
    // take them for map entries.
    fields.idLength = 3;
    // Three id bytes, two map entries of four bytes (blue, green, red, alpha), then four pixels.
    // Pixels 12 and 0 point at entries the file does not give, and the file still loads.
    const Bytes rest = {'i', 'd', '!', 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 0};
    Picture picture;
    ASSERT_TRUE(DecodeTga(Concat(TgaHeader(fields), rest), picture));
    ASSERT_EQ(256u, picture.PaletteSize());
    EXPECT_EQ(1, picture.Palette()[10].blue);
    EXPECT_EQ(3, picture.Palette()[10].red);
    // The file's fourth byte, 4 for this entry, is dropped and not kept in the palette.
    EXPECT_EQ(0, picture.Palette()[10].reserved);
    EXPECT_EQ(5, picture.Palette()[11].blue);
    EXPECT_EQ(0, picture.Palette()[9].blue);
    EXPECT_EQ(0, picture.Palette()[12].red);
    EXPECT_EQ(10, picture.RowFromTop(0)[0]);
}

TEST(Tga, GreyAndFifteenBitFilesLoad) {
    TgaFields grey;
    grey.imageType = 3;
    grey.depth = 8;
    Picture greyPicture;
    // A grey file carries no map, so the palette checked below is the reader's own, with entry 255
    // as white.
    ASSERT_TRUE(DecodeTga(Concat(TgaHeader(grey), {0, 1, 2, 255}), greyPicture));
    EXPECT_EQ(8, greyPicture.BitsPerPixel());
    EXPECT_EQ(255, greyPicture.Palette()[255].green);

    TgaFields fifteen;
    fifteen.depth = 15;
    Picture fifteenPicture;
    // A 15-bit pixel still takes two bytes, so 2 x 2 of them need 8.
    ASSERT_TRUE(DecodeTga(Concat(TgaHeader(fifteen), Bytes(8, 0x42)), fifteenPicture));
    EXPECT_EQ(16, fifteenPicture.BitsPerPixel());
    EXPECT_EQ(0x7C00u, fifteenPicture.Shape().masks.red);
}

TEST(Tga, RefusesWhatItCannotReadSafely) {
    struct Case {
        const char* what;
        void (*change)(TgaFields&);
    };
    const Case cases[] = {
        {"no image", [](TgaFields& f) { f.imageType = 0; }},
        {"type 4", [](TgaFields& f) { f.imageType = 4; }},
        {"huffman", [](TgaFields& f) { f.imageType = 32; }},
        {"map type 2", [](TgaFields& f) { f.mapType = 2; }},
        {"16-bit map",
         [](TgaFields& f) { f.imageType = 1, f.mapType = 1, f.mapLength = 2, f.mapBits = 16; }},
        {"15-bit map",
         [](TgaFields& f) { f.imageType = 1, f.mapType = 1, f.mapLength = 2, f.mapBits = 15; }},
        {"map past 256",
         [](TgaFields& f) { f.imageType = 1, f.mapType = 1, f.mapFirst = 200, f.mapLength = 57; }},
        {"mapped without map", [](TgaFields& f) { f.imageType = 1, f.depth = 8; }},
        {"mapped 16-bit",
         [](TgaFields& f) { f.imageType = 1, f.mapType = 1, f.mapLength = 1, f.mapBits = 24; }},
        {"grey 16-bit", [](TgaFields& f) { f.imageType = 3, f.depth = 16; }},
        {"true colour 8-bit", [](TgaFields& f) { f.depth = 8; }},
        {"empty", [](TgaFields& f) { f.width = 0; }},
        {"over the pixel limit", [](TgaFields& f) { f.width = f.height = 0xFFFF, f.depth = 32; }},
        {"id past the end", [](TgaFields& f) { f.idLength = 255; }},
        {"map past the end",
         [](TgaFields& f) {
             // This map needs 256 x 4 = 1024 bytes, and only 12 follow the header.
             f.imageType = 1, f.mapType = 1, f.mapLength = 256, f.mapBits = 32, f.depth = 8;
         }},
    };
    for (const Case& c : cases) {
        TgaFields fields;
        c.change(fields);
        // Twelve bytes are just what the unchanged header needs, so it is the change that gets a
        // file refused and not a lack of pixels.
        const Bytes file = Concat(TgaHeader(fields), Bytes(12, 1));
        Picture picture;
        EXPECT_FALSE(DecodeTga(file, picture)) << c.what;
        EXPECT_TRUE(picture.IsEmpty()) << c.what;
        // Each refusal is told by the header alone, with the read's reason, as measuring reads.
        codec_test::ExpectHeadersAnswerAsTheRead(pixmill::ReadTga, pixmill::ReadTgaHeaderSize,
                                                 {c.what, file, codec_test::Damage::Headers});
    }
}

// Raw pixel data that stops inside the last pixel is refused, at every depth above 8 bits and
// every byte short of a whole pixel; the whole data loads.
TEST(Tga, RawDataEndingInsideTheLastPixelIsRefused) {
    for (int depth : {15, 16, 24, 32}) {
        // Rounded up, so that 15 bits count as 2 bytes and not 1.
        const size_t pixelBytes = (depth + 7) / 8;
        TgaFields fields;
        fields.depth = static_cast<uint8_t>(depth);  // 2 x 2, raw true colour
        const size_t whole = 4 * pixelBytes;
        for (size_t shortBy = 1; shortBy < pixelBytes; ++shortBy) {
            Picture picture;
            EXPECT_FALSE(DecodeTga(Concat(TgaHeader(fields), Bytes(whole - shortBy, 7)), picture))
                << depth << " bits, " << shortBy << " bytes short";
        }
        Picture picture;
        // The counterpart of the refusals above: the same header with all its pixels loads, so
        // only the missing bytes caused them.
        EXPECT_TRUE(DecodeTga(Concat(TgaHeader(fields), Bytes(whole, 7)), picture))
            << depth << " bits, whole";
    }
}

// Every cut-short copy is refused; its header alone gives the size once the colour map is
// whole, the pixels being all a TGA file has after it.
TEST(Tga, EveryTruncationFails) {
    using codec_test::Damage;
    // 18 + 768 = 786. A copy of exactly this length has its whole map and no pixel, so it already
    // counts as damaged in the pixels and its header must still give the size.
    constexpr size_t kPixelsAt = 18 + 256 * 3;  // header, the writer's 24-bit map
    for (int32_t flag : {kRaw, kRunLength}) {
        const Bytes file = EncodeTga(RunnyPicture(9, 3, 8), flag);
        // Starts at the empty file and stops one byte short of the whole, which is checked
        // separately after the loop.
        for (size_t length = 0; length < file.size(); ++length) {
            SCOPED_TRACE(testing::Message() << "flag " << flag << ", length " << length);
            const Damage damage = length < kPixelsAt ? Damage::Headers : Damage::Pixels;
            codec_test::ExpectHeadersAnswerAsTheRead(
                pixmill::ReadTga, pixmill::ReadTgaHeaderSize,
                {"cut short", Bytes(file.begin(), file.begin() + length), damage});
        }
        codec_test::ExpectHeadersAnswerAsTheRead(pixmill::ReadTga, pixmill::ReadTgaHeaderSize,
                                                 {"whole", file, Damage::None});
    }
}

}  // namespace
