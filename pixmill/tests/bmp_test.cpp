// The BMP reader and writer: exact round trips, and files that must be refused.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "Codecs.h"
#include "LittleEndian.h"
#include "TestFiles.h"
#include "TestPictures.h"

using pixmill::ByteSpan;
using pixmill::Picture;
using pixmill::PictureShape;
using pixmill_test::Bytes;

namespace {

// Uses EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value. After
// a failed write the test therefore goes on with whatever bytes reached the stream.
Bytes EncodeBmp(const Picture& picture) {
    bool written = false;
    Bytes bytes = pixmill_test::WriteToBytes(
        [&](std::FILE* stream) { return pixmill::WriteBmp(picture, stream, 0); }, written);
    EXPECT_TRUE(written);
    return bytes;
}

bool DecodeBmp(const Bytes& bytes, Picture& out) {
    return pixmill::ReadBmp(ByteSpan{bytes.data(), bytes.size()}, out);
}

// The size the headers alone give, or {0, 0} when they give none.
std::pair<int32_t, int32_t> HeaderSize(const Bytes& bytes) {
    // The {0, 0} result can't be mistaken for a real size, because the reader refuses a picture of
    // zero width.
    int32_t width = 0;
    int32_t height = 0;
    if (!pixmill::ReadBmpHeaderSize(ByteSpan{bytes.data(), bytes.size()}, width, height))
        return {0, 0};
    return {width, height};
}

// The fields of a hand-made BMP file, a valid 3 x 2 8-bit picture unless a test changes them.
struct BmpFields {
    // Three 8-bit pixels pad to a 4-byte row, so two rows take the 8 bytes of pixelBytes. Nothing
    // recomputes pixelBytes or paletteEntries when a test changes the width, height or depth.
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bits = 8;
    uint32_t compression = pixmill::kBiRgb;
    // Both the room the header takes in the file and, unless claimedHeaderSize is set, the size
    // written into it.
    uint32_t headerSize = 40;
    uint32_t claimedHeaderSize = 0;  // what the file says, when it lies
    // Only the number written in the header, where 0 stands for the full palette of the depth;
    // paletteEntries decides how many entries are really stored, so the two can disagree.
    uint32_t colorsUsed = 0;
    uint32_t paletteEntries = 256;
    std::vector<uint32_t> masks;  // written after the header when present
    uint32_t pixelBytes = 8;      // stored pixel data
    // Held in 64 bits so that the offset 0xFFFFFFFF, used by a refusal case, stays distinct from
    // -1.
    int64_t pixelOffset = -1;     // -1: right after the palette
};

// Lays out the 14-byte file header, info header, masks, palette and pixels in that order. The
// defaults put the palette at 14 + 40 = 54 and the pixels at 54 + 1024 = 1078, in a file of 1086
// bytes. The fixed fields reach byte 49 whatever headerSize says, so the file needs at least 50
// bytes; with a 12-byte header they run into the palette's room, which is filled afterwards.
Bytes BuildBmp(const BmpFields& f) {
    const size_t paletteAt = 14 + f.headerSize + f.masks.size() * 4;
    const size_t pixelsAt = paletteAt + f.paletteEntries * 4;
    Bytes bytes(pixelsAt + f.pixelBytes, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    pixmill::PutLe32(&bytes[2], static_cast<uint32_t>(bytes.size()));
    pixmill::PutLe32(&bytes[10],
                     static_cast<uint32_t>(f.pixelOffset < 0 ? pixelsAt : f.pixelOffset));
    uint8_t* info = &bytes[14];
    pixmill::PutLe32(info, f.claimedHeaderSize ? f.claimedHeaderSize : f.headerSize);
    pixmill::PutLe32(info + 4, static_cast<uint32_t>(f.width));
    // The cast keeps a negative height's bits, -2 becoming 0xFFFFFFFE, which is how a BMP marks
    // rows stored from the top down.
    pixmill::PutLe32(info + 8, static_cast<uint32_t>(f.height));
    pixmill::PutLe16(info + 12, 1);
    pixmill::PutLe16(info + 14, f.bits);
    pixmill::PutLe32(info + 16, f.compression);
    pixmill::PutLe32(info + 32, f.colorsUsed);
    // Offset 54 is 14 + 40, so masks land after the header only while headerSize is 40.
    for (size_t i = 0; i < f.masks.size(); ++i) pixmill::PutLe32(&bytes[54 + 4 * i], f.masks[i]);
    // Sets just the blue byte of each 4-byte entry, to the index plus one: entry 0 has blue 1,
    // entry 1 has blue 2, and entry 255 wraps to 0.
    for (uint32_t i = 0; i < f.paletteEntries; ++i) bytes[paletteAt + 4 * i] = uint8_t(i + 1);
    // Rising values from 0xA0 let a test tell from a loaded byte where in the file it was stored.
    for (uint32_t i = 0; i < f.pixelBytes; ++i) bytes[pixelsAt + i] = uint8_t(0xA0 + i);
    return bytes;
}

// The two resolutions differ so that exchanging them on the way through a file would show.
PictureShape Shape(int32_t width, int32_t height, uint16_t bits, uint32_t compression = 0) {
    PictureShape shape;
    shape.width = width;
    shape.height = height;
    shape.bitsPerPixel = bits;
    shape.compression = compression;
    shape.xPelsPerMeter = 2835;
    shape.yPelsPerMeter = 3780;
    return shape;
}

TEST(Bmp, EveryDepthComesBackExactly) {
    PictureShape fiveSixFive = Shape(5, 3, 16, pixmill::kBiBitfields);
    fiveSixFive.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
    // Most of these widths leave padding at the end of a row: 13 pixels of 1 bit fill 2 bytes of a
    // 4-byte row, and 5 pixels of 24 bits fill 15 of 16. The 16-bit depth appears both without
    // masks and with 5-6-5 ones, which take different header forms.
    const PictureShape shapes[] = {Shape(13, 5, 1), Shape(9, 4, 4), Shape(7, 3, 8),
                                   Shape(5, 3, 16), fiveSixFive,    Shape(5, 6, 24),
                                   Shape(1, 1, 24), Shape(3, 7, 32)};
    for (const PictureShape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height << " x "
                                        << shape.bitsPerPixel << " c" << shape.compression);
        const Picture original = pixmill_test::PatternPicture(shape);
        const Bytes file = EncodeBmp(original);
        Picture loaded;
        ASSERT_TRUE(DecodeBmp(file, loaded));
        pixmill_test::ExpectSamePicture(original, loaded);
        EXPECT_EQ(2835, loaded.Shape().xPelsPerMeter);
        EXPECT_EQ(3780, loaded.Shape().yPelsPerMeter);
    }
}

TEST(Bmp, WrittenHeadersAreStandard) {
    const Bytes file = EncodeBmp(pixmill_test::PatternPicture(Shape(3, 2, 8)));
    // The full 256-entry palette takes 1024 bytes, and two rows of 3 pixels padded to 4 bytes take
    // 8.
    ASSERT_EQ(14u + 40 + 1024 + 8, file.size());
    EXPECT_EQ(file.size(), pixmill::GetLe32(&file[2]));
    EXPECT_EQ(14u + 40 + 1024, pixmill::GetLe32(&file[10]));
    EXPECT_EQ(40u, pixmill::GetLe32(&file[14]));
    EXPECT_EQ(1, pixmill::GetLe16(&file[26]));
    EXPECT_EQ(0u, pixmill::GetLe32(&file[46]));  // colours used

    PictureShape masked = Shape(2, 2, 16, pixmill::kBiBitfields);
    masked.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
    const Bytes sixteen = EncodeBmp(pixmill_test::PatternPicture(masked));
    // Three 4-byte masks take the palette's place, red at 54, green at 58 and blue at 62. Two rows
    // of two 16-bit pixels need 8 bytes and no padding.
    ASSERT_EQ(14u + 40 + 12 + 8, sixteen.size());
    EXPECT_EQ(pixmill::kBiBitfields, pixmill::GetLe32(&sixteen[30]));
    EXPECT_EQ(0xF800u, pixmill::GetLe32(&sixteen[54]));
    EXPECT_EQ(0x001Fu, pixmill::GetLe32(&sixteen[62]));
}

TEST(Bmp, RowsAreBottomUpAndTheFirstStoredRowIsTheBottom) {
    BmpFields fields;
    fields.bits = 24;
    // One 24-bit pixel is 3 bytes padded to 4, so the stored rows begin with 0xA0 and 0xA4, and
    // the default 8 pixel bytes are just enough for both.
    fields.width = 1;
    fields.paletteEntries = 0;
    const Bytes file = BuildBmp(fields);
    Picture picture;
    ASSERT_TRUE(DecodeBmp(file, picture));
    EXPECT_EQ(0xA0, picture.RowFromTop(1)[0]);
    EXPECT_EQ(0xA4, picture.RowFromTop(0)[0]);
}

TEST(Bmp, SixteenBitFiveSixFiveKeepsItsMasks) {
    BmpFields fields;
    fields.bits = 16;
    fields.compression = pixmill::kBiBitfields;
    fields.masks = {0xF800, 0x07E0, 0x001F};
    fields.paletteEntries = 0;
    // Three 16-bit pixels are 6 bytes padded to 8, for two rows.
    fields.pixelBytes = 16;
    Picture picture;
    ASSERT_TRUE(DecodeBmp(BuildBmp(fields), picture));
    EXPECT_EQ(16, picture.BitsPerPixel());
    EXPECT_EQ(pixmill::kBiBitfields, picture.Shape().compression);
    EXPECT_EQ(0xF800u, picture.Shape().masks.red);
    EXPECT_EQ(0x07E0u, picture.Shape().masks.green);
    EXPECT_EQ(0x001Fu, picture.Shape().masks.blue);
}

TEST(Bmp, LongerInfoHeadersAndStandardThirtyTwoBitMasksLoad) {
    BmpFields fields;
    // A 124-byte header has its own room for the masks, at the same offset 54 where they follow a
    // 40-byte header. The masks field therefore stays empty, or BuildBmp would add 12 more bytes
    // after the header.
    fields.headerSize = 124;
    fields.bits = 32;
    fields.compression = pixmill::kBiBitfields;
    fields.paletteEntries = 0;
    fields.pixelBytes = 24;
    Bytes file = BuildBmp(fields);
    pixmill::PutLe32(&file[54], 0xFF0000);  // the masks inside the long header
    pixmill::PutLe32(&file[58], 0xFF00);
    pixmill::PutLe32(&file[62], 0xFF);
    Picture picture;
    ASSERT_TRUE(DecodeBmp(file, picture));
    EXPECT_EQ(32, picture.BitsPerPixel());
    // These masks already describe blue, green, red byte order, so the loaded picture reports
    // plain RGB and its bytes are as stored.
    EXPECT_EQ(pixmill::kBiRgb, picture.Shape().compression);
    EXPECT_EQ(0xA0, picture.RowFromTop(1)[0]);
}

// 32-bit files whose masks are not blue, green, red bytes load with each pixel rewritten in
// that order: 8-bit channels as they are, wider ones by their top 8 bits, narrower ones widened
// by repeating their bits.
TEST(Bmp, ThirtyTwoBitFilesWithOtherMasksLoadInBlueGreenRedOrder) {
    struct Pixel {
        // The pixel as a little-endian number, often with bits set outside the masks, which must
        // not reach the loaded picture.
        uint32_t word;
        uint8_t blue, green, red;
    };
    const struct {
        const char* name;
        std::vector<uint32_t> masks;  // red, green, blue
        // In the 10-bit case, 0xFFF80005 holds red 0x3FF, green 0x200 and blue 5; dropping the low
        // two bits gives 0xFF, 0x80 and 0x01. In the 5-6-5 case, 0x0400 holds the 6-bit green
        // 100000, which repeats its top bits to become 10000010, or 0x82.
        Pixel pixels[2];
    } cases[] = {
        {"red, green, blue from the top byte",
         {0xFF000000, 0x00FF0000, 0x0000FF00},
         {{0x123456AA, 0x56, 0x34, 0x12}, {0xFE8001FF, 0x01, 0x80, 0xFE}}},
        {"red in the lowest byte",
         {0x000000FF, 0x0000FF00, 0x00FF0000},
         {{0xAA563412, 0x56, 0x34, 0x12}, {0x000180FE, 0x01, 0x80, 0xFE}}},
        {"10 bits a channel",
         {0x3FF00000, 0x000FFC00, 0x000003FF},
         {{0xFFF80005, 0x01, 0x80, 0xFF}, {0x04B3455A, 0x56, 0x34, 0x12}}},
        {"5-6-5 in the low half",
         {0xF800, 0x07E0, 0x001F},
         {{0xFFFFF801, 0x08, 0x00, 0xFF}, {0x00000400, 0x00, 0x82, 0x00}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFields fields;
        fields.width = 2;
        fields.height = 1;
        fields.bits = 32;
        fields.compression = pixmill::kBiBitfields;
        fields.masks = c.masks;
        fields.paletteEntries = 0;
        fields.pixelBytes = 8;
        Bytes file = BuildBmp(fields);
        // Read back from the file because the masks push the pixels along: 14 + 40 + 12 = 66 here.
        const size_t pixelsAt = pixmill::GetLe32(&file[10]);
        for (size_t x = 0; x < 2; ++x) pixmill::PutLe32(&file[pixelsAt + 4 * x], c.pixels[x].word);
        Picture picture;
        ASSERT_TRUE(DecodeBmp(file, picture));
        EXPECT_EQ(32, picture.BitsPerPixel());
        EXPECT_EQ(pixmill::kBiRgb, picture.Shape().compression);
        for (size_t x = 0; x < 2; ++x) {
            const uint8_t* p = picture.RowFromTop(0) + 4 * x;
            const Pixel& e = c.pixels[x];
            // The fourth byte is expected to be 0 even where the file's word had bits set there.
            EXPECT_EQ((std::vector<uint8_t>{e.blue, e.green, e.red, 0}),
                      std::vector<uint8_t>(p, p + 4))
                << "pixel " << x;
        }
    }
}

TEST(Bmp, ShortPaletteAndShortPixelDataLoad) {
    BmpFields fields;
    fields.colorsUsed = 2;
    fields.paletteEntries = 2;
    // The first stored row, padding byte included, is complete; the second has only 0xA4, and the
    // missing bytes load as 0.
    fields.pixelBytes = 5;  // of 8
    Picture picture;
    ASSERT_TRUE(DecodeBmp(BuildBmp(fields), picture));
    EXPECT_EQ(1, picture.Palette()[0].blue);
    EXPECT_EQ(2, picture.Palette()[1].blue);
    // Entries the file doesn't store must be zero, not left undefined, since pixels may still
    // refer to them.
    for (uint32_t i = 2; i < 256; ++i) ASSERT_EQ(0, picture.Palette()[i].blue) << i;
    const uint8_t expected[8] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(expected, picture.Bits(), 8));
}

TEST(Bmp, RefusesWhatItCannotReadSafely) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer, so each case can
        // state just its departure from the valid defaults.
        void (*change)(BmpFields&);
    };
    // Some cases sit right on a limit: pixels at 14 + 40 + 1024 + 8 = 1086 start exactly where the
    // file ends, and 257 colours is one more than 8 bits can index. The widest row would need
    // 0x7FFFFFFF x 4 bytes, about 8 GiB, which no longer fits in 32 bits.
    const Case cases[] = {
        {"top-down", [](BmpFields& f) { f.height = -2; }},
        {"empty", [](BmpFields& f) { f.width = 0; }},
        {"RLE8", [](BmpFields& f) { f.compression = 1; }},
        {"RLE4", [](BmpFields& f) { f.compression = 2, f.bits = 4, f.paletteEntries = 16; }},
        {"embedded JPEG", [](BmpFields& f) { f.compression = 4; }},
        {"2 bits", [](BmpFields& f) { f.bits = 2; }},
        {"OS/2 header", [](BmpFields& f) { f.headerSize = 12; }},
        {"header past the end", [](BmpFields& f) { f.claimedHeaderSize = 5000; }},
        {"pixels at the end", [](BmpFields& f) { f.pixelOffset = 14 + 40 + 1024 + 8; }},
        {"pixels past the end", [](BmpFields& f) { f.pixelOffset = 0xFFFFFFFF; }},
        {"more colours than 8 bits", [](BmpFields& f) { f.colorsUsed = 257; }},
        {"more colours than 1 bit", [](BmpFields& f) { f.bits = 1, f.colorsUsed = 3; }},
        {"palette past the end",
         [](BmpFields& f) { f.paletteEntries = 0, f.pixelBytes = 3, f.pixelOffset = 54; }},
        {"24-bit bitfields",
         [](BmpFields& f) {
             f.bits = 24, f.compression = 3, f.masks = {0xFF, 0xFF00, 0xFF0000};
         }},
        {"overlapping masks",
         [](BmpFields& f) {
             // Red and green share bit 11 (0x0800).
             f.bits = 16, f.compression = 3, f.masks = {0xF800, 0x0FE0, 0x1F};
         }},
        {"zero mask",
         [](BmpFields& f) {
             f.bits = 16, f.compression = 3, f.masks = {0, 0x3E0, 0x1F};
         }},
        {"mask over 16 bits",
         [](BmpFields& f) {
             // This red mask lies wholly above the 16 bits of a pixel.
             f.bits = 16, f.compression = 3, f.masks = {0x1F0000, 0x3E0, 0x1F};
         }},
        {"split mask",
         [](BmpFields& f) {
             // Red has bits 10 to 14 and also bit 0. Blue leaves bit 0 free, so the gap within red
             // is the reason for refusal and not an overlap.
             f.bits = 16, f.compression = 3, f.masks = {0x7C01, 0x3E0, 0x1C};
         }},
        {"overlapping 32-bit masks",
         [](BmpFields& f) {
             // Red and green share bit 24 (0x01000000).
             f.bits = 32, f.compression = 3, f.masks = {0xFF000000, 0x01FF0000, 0xFF00};
         }},
        {"zero 32-bit mask",
         [](BmpFields& f) {
             f.bits = 32, f.compression = 3, f.masks = {0xFF000000, 0, 0xFF00};
         }},
        {"over the pixel limit", [](BmpFields& f) { f.width = 100000, f.height = 100000; }},
        {"widest row", [](BmpFields& f) { f.width = 0x7FFFFFFF, f.bits = 32; }},
    };
    for (const Case& c : cases) {
        BmpFields fields;
        c.change(fields);
        Bytes file = BuildBmp(fields);
        Picture picture;
        EXPECT_FALSE(DecodeBmp(file, picture)) << c.what;
        // A refused file must also leave nothing half built in the output picture.
        EXPECT_TRUE(picture.IsEmpty()) << c.what;
        // Each refusal is told by the headers alone, as a dry run measures.
        EXPECT_EQ(HeaderSize(file), (std::pair<int32_t, int32_t>{0, 0})) << c.what;
    }
    // The untouched defaults are accepted, which shows that the refusals above come from the
    // changes and not from BuildBmp.
    EXPECT_EQ(HeaderSize(BuildBmp(BmpFields{})), (std::pair<int32_t, int32_t>{3, 2}));
    Bytes wrongMagic = BuildBmp(BmpFields{});
    wrongMagic[1] = 'A';
    Picture picture;
    EXPECT_FALSE(DecodeBmp(wrongMagic, picture));
}

TEST(Bmp, EveryTruncationFailsUntilPixelDataBegins) {
    const Bytes file = EncodeBmp(pixmill_test::PatternPicture(Shape(5, 3, 4)));
    const size_t pixelsAt = pixmill::GetLe32(&file[10]);
    // A cut exactly at pixelsAt has no pixel byte and is refused; one byte more is enough to load,
    // with the rest of the pixels missing. The header-only reader has to draw the line at the same
    // length, or a measured size could belong to a file that doesn't load.
    for (size_t length = 0; length < file.size(); ++length) {
        const Bytes cut(file.begin(), file.begin() + length);
        Picture picture;
        EXPECT_EQ(length > pixelsAt, DecodeBmp(cut, picture)) << "length " << length;
        const std::pair<int32_t, int32_t> expected =
            length > pixelsAt ? std::pair{5, 3} : std::pair{0, 0};
        EXPECT_EQ(expected, HeaderSize(cut)) << "length " << length;
    }
}

}  // namespace
