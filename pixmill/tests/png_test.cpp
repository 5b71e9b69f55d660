/*
 * Tests PNG reading, writing and header measuring against files built here with libpng itself. A
 * PngFile describes a file and computes its samples from the position, BuildPng turns it into
 * bytes in memory, and the tests work out the expected pixels from the same formula, so no sample
 * files are needed. Damaged files are made by patching good ones at fixed offsets, with the
 * header's checksum repaired where the value itself should be judged. The header tests run the
 * same kinds of file through the size reader, which has to accept damage that lies after the part
 * it needs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <png.h>
#include <zlib.h>

#include "CodecTestSupport.h"
#include "LastError.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestPictures.h"

using codec_test::Bytes;
using codec_test::Decode;
using codec_test::Encode;
using pixmill::Picture;
using pixmill::ReadPng;
using pixmill::WritePng;

namespace {

using Samples = std::vector<uint16_t>;

// What a test file holds: its header fields and a sample for each channel of each pixel.
struct PngFile {
    int colourType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    bool interlaced = false;
    // An odd width makes rows of small samples end inside a byte: 13 pixels of 1 bit fill one byte
    // and 5 bits of the next.
    int width = 13;
    int height = 7;
    std::vector<png_color> palette;
    // When set, BuildPng adds a tRNS chunk with its fixed alphas and key colour.
    bool transparency = false;
    // Must be set before BuildPng, and must return values that fit in `depth` bits, since PackRow
    // does not mask them.
    std::function<uint16_t(int x, int y, int channel)> sample;
};

// Samples per pixel as stored in the file. A palette pixel has one, its index; the default stands
// for RGB with alpha.
int Channels(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

void AppendToBytes(png_structp png, png_bytep data, size_t length) {
    // This is the pointer BuildPng gave to `png_set_write_fn`. libpng writes in many small pieces,
    // so each is added to the end.
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

// Packs one row as the file stores it: small samples from the most significant bit, 16-bit
// samples big-endian.
std::vector<png_byte> PackRow(const PngFile& f, int y) {
    const int channels = Channels(f.colourType);
    // Rounded up to whole bytes, and zero-filled, which the `|=` below depends on.
    std::vector<png_byte> row((static_cast<size_t>(f.width) * channels * f.depth + 7) / 8);
    for (int x = 0; x < f.width; ++x) {
        for (int c = 0; c < channels; ++c) {
            const uint16_t value = f.sample(x, y, c);
            // The position of the sample in bits from the start of the row. Rows start afresh on a
            // byte, so y plays no part.
            const size_t bit = (static_cast<size_t>(x) * channels + c) * f.depth;
            if (f.depth == 16) {
                row[bit / 8] = static_cast<png_byte>(value >> 8);
                row[bit / 8 + 1] = static_cast<png_byte>(value);
            } else {
                // With 2 bits and x = 1 the sample starts at bit 2 and is shifted by 8 - 2 - 2 =
                // 4, next to the first one in the top bits. With 8 bits the shift is 0.
                row[bit / 8] |= static_cast<png_byte>(value << (8 - f.depth - bit % 8));
            }
        }
    }
    return row;
}

Bytes BuildPng(const PngFile& f) {
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, AppendToBytes, nullptr);
    png_set_IHDR(png, info, f.width, f.height, f.depth, f.colourType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before `png_write_info`, which writes the chunks that go ahead of
    // the pixels.
    if (!f.palette.empty())
        png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    // The alphas apply to the first two palette entries. The key holds index 0, red 1, green 2,
    // blue 3 and grey 4; libpng uses whichever part suits the colour type.
    png_byte alphas[2] = {0, 128};
    png_color_16 key{0, 1, 2, 3, 4};
    if (f.transparency) png_set_tRNS(png, info, alphas, 2, &key);
    png_write_info(png, info);
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < f.height; ++y) rows.push_back(PackRow(f, y));
    // The pointers are collected once `rows` is complete, and `rows` must stay alive until the
    // image is written.
    for (auto& row : rows) pointers.push_back(row.data());
    // Takes whole rows even for an interlaced file; libpng splits them into the passes itself.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The bytes of pixel (x, y) of a loaded picture: its palette index, or its 3 or 4 bytes.
std::vector<int> PixelAt(const Picture& picture, int x, int y) {
    const uint8_t* row = picture.RowFromTop(y);
    const int bits = picture.BitsPerPixel();
    if (bits <= 8) {
        const int perByte = 8 / bits;
        // The leftmost pixel sits in the highest bits. With 4 bits and x = 3, the byte is row[1]
        // and the shift (2 - 1 - 1) * 4 = 0, its low half.
        const int shift = (perByte - 1 - x % perByte) * bits;
        return {(row[x / perByte] >> shift) & ((1 << bits) - 1)};
    }
    const uint8_t* p = row + x * (bits / 8);
    // Left in the order of the block, blue first, so expected values must be listed that way too.
    return std::vector<int>(p, p + bits / 8);
}

uint16_t Level(int x, int y, int channel, int depth) {
    // The factors differ for x, y and channel, so that swapped axes or channels change the result.
    // At (1, 2) in channel 1 the sum is 41, which gives 9 at 4 bits. A depth of 16 uses 256
    // levels, as 8 does.
    return static_cast<uint16_t>((x * 7 + y * 13 + channel * 5 + 3) % (1 << std::min(depth, 8)));
}

// 16-bit samples repeat their byte, so scaling to 8 bits gives that byte exactly.
uint16_t Sample(int x, int y, int channel, int depth) {
    const uint16_t level = Level(x, y, channel, depth);
    // Multiplying by 257 writes the byte twice: 0x29 becomes 0x2929.
    return depth == 16 ? static_cast<uint16_t>(level * 257) : level;
}

// Each channel follows its own rule, so exchanged channels are noticed. The casts wrap at 256:
// entry 100 is red 300 - 256 = 44, green 155 and blue 1100 - 1024 = 76.
std::vector<png_color> Palette(int entries) {
    std::vector<png_color> palette;
    for (int i = 0; i < entries; ++i)
        palette.push_back(png_color{png_byte(i * 3), png_byte(255 - i), png_byte(i * 11)});
    return palette;
}

TEST(Png, EachKindOfFileLoadsAtItsDepth) {
    struct Case {
        const char* name;
        int colourType;
        int depth;
        bool interlaced;
        bool transparency;
        // The depth differs from the file's where a picture has no match for it: 2 bits load as 4,
        // 16-bit samples as 8 bits a channel, and tRNS adds an alpha channel.
        uint16_t loadedBits;
        // Bytes of the loaded pixel for the file's samples at (x, y).
        std::function<std::vector<int>(int x, int y)> expected;
    };
    // `factor` turns the file's level into an index of the loaded grey ramp. A 2-bit grey of 3
    // becomes 15, the white end of 16 entries, so the factor is 5; palette indices stay as they
    // are.
    const auto grey = [](int depth, int factor) {
        return [=](int x, int y) { return std::vector<int>{Level(x, y, 0, depth) * factor}; };
    };
    // With `fromGrey` the one sample fills all three bytes, as 16-bit grey has no palette form and
    // loads as 24 bits.
    const auto bgr = [](int depth, bool fromGrey) {
        return [=](int x, int y) {
            const int r = Level(x, y, 0, depth);
            if (fromGrey) return std::vector<int>{r, r, r};
            return std::vector<int>{Level(x, y, 2, depth), Level(x, y, 1, depth), r};
        };
    };
    const auto bgra = [](int depth, bool fromGrey) {
        return [=](int x, int y) {
            const int r = Level(x, y, 0, depth);
            if (fromGrey) return std::vector<int>{r, r, r, Level(x, y, 1, depth)};
            return std::vector<int>{Level(x, y, 2, depth), Level(x, y, 1, depth), r,
                                    Level(x, y, 3, depth)};
        };
    };
    // tRNS becomes alpha: palette entries 0 and 1 get 0 and 128, the key colours 0, all else 255.
    const auto paletteWithAlpha = [](int x, int y) {
        // Repeats the formulas of Palette(), including the wrap at 256, so the two have to be
        // changed together.
        const int i = Level(x, y, 0, 8);
        const int alpha = i == 0 ? 0 : i == 1 ? 128 : 255;
        return std::vector<int>{(i * 11) % 256, 255 - i, (i * 3) % 256, alpha};
    };
    const auto greyWithKey = [](int x, int y) {
        const int g = Level(x, y, 0, 8);
        return std::vector<int>{g, g, g, g == 4 ? 0 : 255};
    };
    const auto rgbWithKey = [](int x, int y) {
        const int r = Level(x, y, 0, 8), g = Level(x, y, 1, 8), b = Level(x, y, 2, 8);
        return std::vector<int>{b, g, r, r == 1 && g == 2 && b == 3 ? 0 : 255};
    };
    const Case cases[] = {
        {"palette 1 bit", PNG_COLOR_TYPE_PALETTE, 1, false, false, 1, grey(1, 1)},
        {"palette 2 bits", PNG_COLOR_TYPE_PALETTE, 2, false, false, 4, grey(2, 1)},
        {"palette 2 bits interlaced", PNG_COLOR_TYPE_PALETTE, 2, true, false, 4, grey(2, 1)},
        {"palette 4 bits", PNG_COLOR_TYPE_PALETTE, 4, false, false, 4, grey(4, 1)},
        {"palette 8 bits with tRNS", PNG_COLOR_TYPE_PALETTE, 8, false, true, 32, paletteWithAlpha},
        {"grey 1 bit", PNG_COLOR_TYPE_GRAY, 1, false, false, 1, grey(1, 1)},
        {"grey 2 bits", PNG_COLOR_TYPE_GRAY, 2, false, false, 4, grey(2, 5)},
        {"grey 4 bits", PNG_COLOR_TYPE_GRAY, 4, false, false, 4, grey(4, 1)},
        {"grey 8 bits with tRNS", PNG_COLOR_TYPE_GRAY, 8, false, true, 32, greyWithKey},
        {"grey 16 bits", PNG_COLOR_TYPE_GRAY, 16, false, false, 24, bgr(16, true)},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, 32, bgra(8, true)},
        {"grey and alpha 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false, 32, bgra(16, true)},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false, false, 24, bgr(8, false)},
        {"RGB interlaced", PNG_COLOR_TYPE_RGB, 8, true, false, 24, bgr(8, false)},
        {"RGB with tRNS", PNG_COLOR_TYPE_RGB, 8, false, true, 32, rgbWithKey},
        {"RGB 16 bits", PNG_COLOR_TYPE_RGB, 16, false, false, 24, bgr(16, false)},
        {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 32, bgra(8, false)},
        {"RGBA 16 bits interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 16, true, false, 32, bgra(16, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PngFile file;
        file.colourType = c.colourType;
        file.depth = c.depth;
        file.interlaced = c.interlaced;
        file.transparency = c.transparency;
        // Copied so that the lambda holds the value itself and does not refer to the case.
        const int depth = c.depth;
        file.sample = [depth](int x, int y, int ch) { return Sample(x, y, ch, depth); };
        // As many entries as the depth can index, so no sample points past the palette.
        if (c.colourType == PNG_COLOR_TYPE_PALETTE) file.palette = Palette(1 << c.depth);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadPng, BuildPng(file), loaded));
        ASSERT_EQ(c.loadedBits, loaded.BitsPerPixel());
        ASSERT_EQ(file.width, loaded.Width());
        ASSERT_EQ(file.height, loaded.Height());
        for (int y = 0; y < file.height; ++y)
            for (int x = 0; x < file.width; ++x)
                ASSERT_EQ(c.expected(x, y), PixelAt(loaded, x, y)) << x << ", " << y;
        // Palette files that load as 32 bits have no palette left to compare. For 2-bit files just
        // the 4 entries of the file are checked, out of the 16 loaded.
        for (size_t i = 0; c.loadedBits <= 8 && i < file.palette.size(); ++i) {
            const pixmill::RgbQuad& entry = loaded.Palette()[i];
            ASSERT_EQ(file.palette[i].red, entry.red);
            ASSERT_EQ(file.palette[i].green, entry.green);
            ASSERT_EQ(file.palette[i].blue, entry.blue);
        }
        const bool greyIndices = c.colourType == PNG_COLOR_TYPE_GRAY && c.loadedBits <= 8;
        for (uint32_t i = 0; greyIndices && i < loaded.PaletteSize(); ++i) {
            // The ramp a grey file must get: 16 entries step by 255 / 15 = 17, and 2 entries go
            // from 0 to 255.
            const uint32_t level = i * (255 / (loaded.PaletteSize() - 1));
            ASSERT_EQ(level, loaded.Palette()[i].green);
        }
    }
}

TEST(Png, ShortPaletteLeavesTheRestBlack) {
    PngFile file;
    file.colourType = PNG_COLOR_TYPE_PALETTE;
    file.depth = 4;
    file.palette = Palette(3);
    // The samples use indices 0 to 2 alone, so the file is valid although 4 bits could name 16
    // entries.
    file.sample = [](int x, int, int) { return static_cast<uint16_t>(x % 3); };
    Picture loaded;
    ASSERT_TRUE(Decode(ReadPng, BuildPng(file), loaded));
    ASSERT_EQ(16u, loaded.PaletteSize());
    EXPECT_EQ(file.palette[2].green, loaded.Palette()[2].green);
    for (uint32_t i = 3; i < 16; ++i) EXPECT_EQ(0, loaded.Palette()[i].green) << i;
}

TEST(Png, RoundTripKeepsEveryPixel) {
    for (uint16_t bits : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(testing::Message() << bits << " bits");
        pixmill::PictureShape shape;
        shape.width = 37;
        shape.height = 11;
        shape.bitsPerPixel = bits;
        // The two resolutions differ, so exchanging them on the way out or back would show.
        shape.xPelsPerMeter = 2835;
        shape.yPelsPerMeter = 5000;
        Picture source;
        ASSERT_TRUE(source.Make(shape));
        uint32_t state = bits;
        // The loop runs over the whole block, so the padding at the row ends gets random bytes as
        // well.
        for (size_t i = 0; i < source.PixelBytes(); ++i) {
            state = state * 1664525u + 1013904223u;
            source.Bits()[i] = static_cast<uint8_t>(state >> 24);
        }
        for (uint32_t i = 0; i < source.PaletteSize(); ++i)
            source.Palette()[i] = pixmill::RgbQuad{uint8_t(i * 7), uint8_t(i), uint8_t(~i), 0};

        Picture loaded;
        ASSERT_TRUE(Decode(ReadPng, Encode(WritePng, source, 0), loaded));
        // The random fourth bytes of the 32-bit picture are an alpha channel.
        EXPECT_EQ(bits <= 8 || bits == 32 ? bits : 24, loaded.BitsPerPixel());
        EXPECT_EQ(2835, loaded.Shape().xPelsPerMeter);
        EXPECT_EQ(5000, loaded.Shape().yPelsPerMeter);
        ASSERT_EQ(source.PaletteSize(), loaded.PaletteSize());
        // Four bytes are compared, so the reserved byte must come back as 0 too.
        for (uint32_t i = 0; i < source.PaletteSize(); ++i)
            ASSERT_EQ(0, std::memcmp(&source.Palette()[i], &loaded.Palette()[i], 4)) << i;
        // PNG is lossless, so no colour may differ, even where a 16-bit source comes back with 24
        // bits.
        EXPECT_EQ(0, codec_test::CompareColours(source, loaded).largest);
        if (bits == 32) pixmill_test::ExpectSamePicture(source, loaded);
    }
}

// The fourth byte of a 32-bit picture is written as alpha only when it is one: all 0 is the byte
// left unused (a 32-bit BMP), all 255 is opaque; either way the file holds plain RGB.
TEST(Png, ThirtyTwoBitPicturesKeepTheirAlphaWhenTheyHaveOne) {
    // The alpha is a function of the position, and `bitsLoaded` tells whether the writer should
    // have kept it. A single pixel below 255 is enough to make it count.
    const struct {
        const char* name;
        uint8_t (*alpha)(int32_t x, int32_t y);
        uint16_t bitsLoaded;
    } cases[] = {
        {"unused (all 0)", [](int32_t, int32_t) -> uint8_t { return 0; }, 24},
        {"opaque (all 255)", [](int32_t, int32_t) -> uint8_t { return 255; }, 24},
        {"one transparent pixel",
         [](int32_t x, int32_t y) -> uint8_t { return x == 3 && y == 2 ? 0 : 255; }, 32},
        {"a ramp from 0", [](int32_t x, int32_t) -> uint8_t { return static_cast<uint8_t>(x * 9); },
         32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture source = pixmill_test::PatternPicture(23, 9, 32);
        for (int32_t y = 0; y < source.Height(); ++y)
            for (int32_t x = 0; x < source.Width(); ++x)
                source.RowFromTop(y)[4 * x + 3] = c.alpha(x, y);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadPng, Encode(WritePng, source, 0), loaded));
        ASSERT_EQ(c.bitsLoaded, loaded.BitsPerPixel());
        EXPECT_EQ(0, codec_test::CompareColours(source, loaded).largest);
        // Only here do both pictures have 32 bits; in the other cases the depth has changed and
        // just the colours can be compared.
        if (c.bitsLoaded == 32) pixmill_test::ExpectSamePicture(source, loaded);
    }
}

// An 8-bit RGB file of 40 x 30, small enough to be cut or patched many times. Tests below rely on
// its size and on the plain layout of signature, IHDR, pixels and IEND.
Bytes SmallFile(bool interlaced) {
    PngFile file;
    file.interlaced = interlaced;
    file.width = 40;
    file.height = 30;
    file.sample = [](int x, int y, int c) { return Sample(x, y, c, 8); };
    return BuildPng(file);
}

TEST(Png, CutShortFilesFail) {
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        codec_test::ExpectCutShortCopiesFail(ReadPng, SmallFile(interlaced), 5);
    }
}

// Replaces the four bytes at `offset` and makes the chunk's CRC right again, so that the
// reader sees the value rather than a damaged chunk.
Bytes WithHeaderField(Bytes file, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    // The signature takes 8 bytes and the chunk length 4, so the type starts at 12. Type and data
    // are 4 + 13 = 17 bytes, which puts the CRC at 29. Offsets outside IHDR's data would not be
    // covered by this.
    const uLong crc = crc32(0, file.data() + 12, 17);  // IHDR type and data
    for (int i = 0; i < 4; ++i) file[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return file;
}

TEST(Png, DamagedAndHostileHeadersFail) {
    const Bytes good = SmallFile(false);
    // The width follows 8 bytes of signature, 4 of length and 4 of type; the height comes right
    // after it.
    constexpr size_t kWidth = 16;
    constexpr size_t kHeight = 20;
    Bytes badSignature = good;
    badSignature[1] = 'X';
    Bytes badCrc = good;
    // Turns the width of 40 into 41 and leaves the CRC alone, so the checksum is what gives the
    // damage away.
    badCrc[kWidth + 3] ^= 1;
    Bytes badData = good;
    // IEND fills the last 12 bytes and the CRC of the pixel chunk the 4 before them, so 30 from
    // the end is still pixel data.
    badData[good.size() - 30] ^= 0x55;  // inside the compressed pixels: Adler-32 or inflate fails
    // IEND has no data, so it is exactly length, type and CRC, 12 bytes.
    Bytes noEnd(good.begin(), good.end() - 12);
    // The cases with a changed width or height carry a correct CRC, so they must be refused for
    // the value. 2^31 is one more than PNG allows for a side, and 60000 x 60000 in RGB would need
    // 10.8 GB.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"bad signature", badSignature},
        {"header CRC wrong", badCrc},
        {"pixel data damaged", badData},
        {"no IEND", noEnd},
        {"width 0", WithHeaderField(good, kWidth, 0)},
        {"height 2^31", WithHeaderField(good, kHeight, 0x80000000u)},
        {"60000 x 60000 pixels",
         WithHeaderField(WithHeaderField(good, kWidth, 60000), kHeight, 60000)},
        {"2000000 pixels wide", WithHeaderField(good, kWidth, 2'000'000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture loaded;
        EXPECT_FALSE(Decode(ReadPng, c.file, loaded));
        // A failed read must not hand over a half-filled picture.
        EXPECT_TRUE(loaded.IsEmpty());
    }
    // The unchanged file loads, so the failures above come from the damage and not from the file
    // they started with.
    Picture loaded;
    EXPECT_TRUE(Decode(ReadPng, good, loaded));
    EXPECT_FALSE(ReadPng(pixmill::ByteSpan{nullptr, 0}, loaded));
}

// A chunk put right after IHDR, before the pixel data: the file with a chunk added before its
// IEND, that chunk then moved up.
Bytes WithChunkBeforePixels(const Bytes& png, const char* type, const Bytes& data) {
    // IHDR is 4 bytes of length, 4 of type, 13 of data and 4 of CRC.
    constexpr size_t kHeaderEnd = 8 + 25;  // signature, IHDR
    const Bytes tail(png.end() - 12, png.end());
    Bytes head(png.begin(), png.begin() + kHeaderEnd);
    // Signature, IHDR and IEND make a PNG without pixels. The chunk lands between the last two,
    // IEND is then cut off again, and the pixels and the original IEND follow.
    head.insert(head.end(), tail.begin(), tail.end());
    Bytes file = photo_test::WithPngChunk(head, type, data);
    file.resize(file.size() - tail.size());
    file.insert(file.end(), png.begin() + kHeaderEnd, png.end());
    return file;
}

// The size from the chunks before the pixels: a file damaged in or after its pixel data still
// gives it, an EXIF orientation ahead of the pixels swaps the sides, and a picture too large to
// be read is refused as too large, as the read refuses it.
TEST(PngHeaderSize, TheChunksBeforeThePixelsGiveTheUprightSize) {
    const Bytes good = SmallFile(false);
    Bytes badData = good;
    badData[good.size() - 30] ^= 0x55;
    Bytes badCrc = good;
    badCrc[16 + 3] ^= 1;
    // The chunk holds the TIFF data without the "Exif\0\0" of JPEG's segment.
    const auto exifChunk = [](int orientation) {
        photo_test::CameraInfo camera;
        camera.orientation = orientation;
        const Bytes exif = photo_test::MakeExif(camera);
        return Bytes(exif.begin() + 6, exif.end());
    };
    // The damaged and endless files that ReadPng refuses count as good here. A cut at 20 bytes
    // keeps the width but loses the height, so it fails. An `nError` of 0 means that the error is
    // not checked.
    const struct {
        const char* name;
        Bytes file;
        bool bOk;
        int32_t width;
        int32_t height;
        int32_t nError;
    } cases[] = {
        {"whole", good, true, 40, 30, 0},
        {"pixel data damaged", badData, true, 40, 30, 0},
        {"no IEND", Bytes(good.begin(), good.end() - 12), true, 40, 30, 0},
        {"interlaced", SmallFile(true), true, 40, 30, 0},
        {"turned a quarter", WithChunkBeforePixels(good, "eXIf", exifChunk(6)), true, 30, 40, 0},
        {"turned a half", WithChunkBeforePixels(good, "eXIf", exifChunk(3)), true, 40, 30, 0},
        {"header CRC wrong", badCrc, false, 0, 0, 0},
        {"cut inside IHDR", Bytes(good.begin(), good.begin() + 20), false, 0, 0, 0},
        {"width 0", WithHeaderField(good, 16, 0), false, 0, 0, 0},
        {"60000 x 60000 RGB pixels", WithHeaderField(WithHeaderField(good, 16, 60000), 20, 60000),
         false, 0, 0, NB_ERROR_TOO_LARGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the error of the case before, so that a stale one cannot satisfy the check below.
        pixmill::ClearLastError();
        int32_t width = 0;
        int32_t height = 0;
        EXPECT_EQ(c.bOk, pixmill::ReadPngHeaderSize(pixmill::ByteSpan{c.file.data(), c.file.size()},
                                                    width, height));
        if (c.bOk) {
            EXPECT_EQ((std::pair{width, height}), (std::pair{c.width, c.height}));
        }
        if (c.nError) {
            EXPECT_EQ(c.nError, pixmill::LastError());
        }
    }
}

// The edge of the pixel limit in the headers alone: a 1-bit picture of exactly 1 GiB of rows
// is measured, one row more is too large.
TEST(PngHeaderSize, ThePixelLimitIsTheReadsOwn) {
    PngFile file;
    file.colourType = PNG_COLOR_TYPE_GRAY;
    file.depth = 1;
    file.width = 32;
    file.height = 1;
    file.sample = [](int, int, int) { return uint16_t{0}; };
    const Bytes small = BuildPng(file);
    // At 1 bit a pixel, 32768 pixels are 4096 bytes a row, so 2^30 / 4096 = 262144 rows meet the
    // limit exactly.
    constexpr uint32_t kWide = 32 * 1024;  // rows of 4 KiB
    constexpr uint32_t kRows = (uint32_t{1} << 30) / (kWide / 8);
    for (const uint32_t nRows : {kRows, kRows + 1}) {
        SCOPED_TRACE(nRows);
        // Only the header is changed; the pixel data is still that of a 32 x 1 picture. That is
        // enough because the size is taken without reading pixels.
        const Bytes huge = WithHeaderField(WithHeaderField(small, 16, kWide), 20, nRows);
        int32_t width = 0;
        int32_t height = 0;
        pixmill::ClearLastError();
        EXPECT_EQ(nRows == kRows, pixmill::ReadPngHeaderSize(
                                      pixmill::ByteSpan{huge.data(), huge.size()}, width, height));
        if (nRows > kRows) {
            // A refusal alone would not do: the reason has to be the size, not damage.
            EXPECT_EQ(NB_ERROR_TOO_LARGE, pixmill::LastError());
        }
    }
}

// Chunks ahead of the pixels longer than the part of the file read first are read in full.
TEST(PngHeaderSize, LongChunksBeforeThePixelsAreReadThrough) {
    pixmill_test::TempFolder folder;
    const std::string path = folder.Path("long.png");
    // The chunk holds 200 KiB. Its type starts with a small letter, which in PNG marks a chunk
    // that readers may pass over when they don't know it.
    pixmill_test::WriteFile(
        path, WithChunkBeforePixels(SmallFile(false), "vsTl", Bytes(200 * 1024, 0x5A)));
    int32_t size[2] = {0, 0};
    // Asked for by path, because the part read first exists only for a file on disk; a span in
    // memory is there as a whole.
    EXPECT_EQ(1, NbImg_GetImageHeaderSize(path.c_str(), size));
    EXPECT_EQ(40, size[0]);
    EXPECT_EQ(30, size[1]);
}

TEST(Png, WritingToAStreamThatRefusesDataFails) {
    codec_test::ExpectRefusedWritesFail(WritePng, {8, 16, 24});
}

}  // namespace
