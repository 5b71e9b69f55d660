// The TIFF reader and writer: the depth each kind of file loads as, exact round trips, the
// first page of several, and damaged or hostile files.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "CodecTestSupport.h"
#include "LittleEndian.h"
#include "PixelRows.h"
#include "TestFiles.h"
#include "TestPictures.h"

using codec_test::Bytes;
using codec_test::Decode;
using codec_test::Encode;
using pixmill::Picture;
using pixmill::ReadTiff;
using pixmill::WriteTiff;

namespace {

// ---- files made with libtiff directly ----

using SampleFn = std::function<uint32_t(uint32_t x, uint32_t y, uint32_t sample)>;

// The default size divides evenly into nothing the file is cut by. 37 samples of 1, 2 or 4 bits
// end inside a byte, 21 rows leave one row in the last 4-row strip, and 16-pixel tiles leave 5
// columns and 5 rows at the edges.
struct PageLayout {
    uint32_t width = 37;
    uint32_t height = 21;
    uint16_t bits = 8;
    uint16_t samples = 1;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t compression = COMPRESSION_NONE;
    std::vector<uint16_t> extraSamples;
    uint32_t tileSide = 0;            // strips when 0
    std::vector<uint16_t> colourMap;  // red, then green, then blue entries
    uint16_t inkSet = 0;
};

// Packs the samples of row y (all of them, or only `plane`) most significant bit first; 16-bit
// samples in the machine's order, as libtiff takes them.
std::vector<uint8_t> PackRow(const PageLayout& layout, const SampleFn& sample, uint32_t y,
                             int plane) {
    // A negative `plane` interleaves all samples of each pixel, while 0 or above packs one sample
    // per pixel, as a file with separate planes stores it.
    const uint32_t perPixel = plane < 0 ? layout.samples : 1;
    // Rounds up to whole bytes: 37 samples of 4 bits are 148 bits, so 19 bytes. The bytes must
    // start at zero because narrow samples are ORed in.
    std::vector<uint8_t> row((size_t{layout.width} * perPixel * layout.bits + 7) / 8);
    size_t bit = 0;
    for (uint32_t x = 0; x < layout.width; ++x) {
        for (uint32_t s = 0; s < perPixel; ++s, bit += layout.bits) {
            // Below 8 bits the value must fit in `layout.bits`, or its upper bits would spill into
            // the sample packed before it. At 8 bits the cast below keeps the low byte.
            const uint32_t value = sample(x, y, plane < 0 ? s : static_cast<uint32_t>(plane));
            if (layout.bits == 16) {
                const auto wide = static_cast<uint16_t>(value);
                std::memcpy(&row[bit / 8], &wide, 2);
            } else {
                // With 4 bits, pixel 0 has `bit` 0 and shifts by 4 into the high half, and pixel 1
                // has `bit` 4 and shifts by 0 into the low half. At 8 bits the shift is 0.
                row[bit / 8] |= static_cast<uint8_t>(value << (8 - layout.bits - bit % 8));
            }
        }
    }
    return row;
}

// The order matters to libtiff: the sample count must be set before the extra samples, which are
// checked against it, and the bit depth before the colour map, whose length is taken from it.
// TIFFSetField is variadic, so each argument must already have the type its tag expects.
void SetFields(TIFF* tif, const PageLayout& layout) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, layout.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, layout.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, layout.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, layout.photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, layout.planar);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, layout.compression);
    if (!layout.extraSamples.empty()) {
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(layout.extraSamples.size()),
                     layout.extraSamples.data());
    }
    if (!layout.colourMap.empty()) {
        // The map is three runs of equal length, and libtiff takes a pointer to each. For 4 bits
        // that is 48 entries, with the runs starting at 0, 16 and 32.
        const size_t n = layout.colourMap.size() / 3;
        TIFFSetField(tif, TIFFTAG_COLORMAP, layout.colourMap.data(), layout.colourMap.data() + n,
                     layout.colourMap.data() + 2 * n);
    }
    if (layout.inkSet) TIFFSetField(tif, TIFFTAG_INKSET, layout.inkSet);
    if (layout.tileSide) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, layout.tileSide);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, layout.tileSide);
    } else {
        // Four rows per strip makes the default 21 rows six strips, the last holding a single row,
        // so a reader has to handle both several strips and a short one.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 4u);
    }
}

// Cuts each packed row into tile-wide pieces. Tiles are written as sample 0 with all samples
// interleaved, so a tiled layout has to be contiguous. The side must be a multiple of 16, as TIFF
// requires, which also puts each tile's left edge on a byte boundary at any depth.
void WriteTiles(TIFF* tif, const PageLayout& layout, const SampleFn& sample) {
    const size_t pixelBits = size_t{layout.samples} * layout.bits;
    const size_t tileRowBytes = layout.tileSide * pixelBits / 8;
    std::vector<uint8_t> tile(static_cast<size_t>(TIFFTileSize(tif)));
    for (uint32_t ty = 0; ty < layout.height; ty += layout.tileSide) {
        for (uint32_t tx = 0; tx < layout.width; tx += layout.tileSide) {
            // The buffer is reused, so it is cleared to keep the previous tile's pixels out of the
            // padding of tiles that hang over the right or bottom edge.
            std::fill(tile.begin(), tile.end(), 0);
            for (uint32_t r = 0; r < layout.tileSide && ty + r < layout.height; ++r) {
                const std::vector<uint8_t> row = PackRow(layout, sample, ty + r, -1);
                const size_t from = tx * pixelBits / 8;
                // The last tile of a row takes only what is left. At 4 bits and width 37 a row has
                // 19 bytes and a tile row 8, so the tile at x = 32 starts at byte 16 and copies 3.
                const size_t count = std::min(tileRowBytes, row.size() - from);
                std::memcpy(&tile[r * tileRowBytes], &row[from], count);
            }
            ASSERT_GE(TIFFWriteTile(tif, tile.data(), tx, ty, 0, 0), 0);
        }
    }
}

void WriteStrips(TIFF* tif, const PageLayout& layout, const SampleFn& sample) {
    const bool bSeparate = layout.planar == PLANARCONFIG_SEPARATE;
    // Contiguous files make one pass with `plane` at -1. Separate planes make one pass per sample,
    // writing the whole of one plane before the next starts.
    for (int plane = bSeparate ? 0 : -1; plane < (bSeparate ? layout.samples : 0); ++plane) {
        for (uint32_t y = 0; y < layout.height; ++y) {
            // Packed afresh for each call, because TIFFWriteScanline takes a buffer it is allowed
            // to modify.
            std::vector<uint8_t> row = PackRow(layout, sample, y, plane);
            const auto s = static_cast<uint16_t>(plane < 0 ? 0 : plane);
            ASSERT_EQ(1, TIFFWriteScanline(tif, row.data(), y, s));
        }
    }
}

// A file of one page per layout, written by libtiff itself.
Bytes BuildTiff(const std::vector<std::pair<PageLayout, SampleFn>>& pages) {
    pixmill_test::TempFolder folder;
    const std::string path = folder.Path("made.tif");
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    EXPECT_NE(nullptr, tif);
    // The function returns a value, so the fatal ASSERT macros can't be used here. The failure is
    // recorded above and an empty file goes back to the caller.
    if (!tif) return {};
    for (const auto& [layout, sample] : pages) {
        SetFields(tif, layout);
        if (layout.tileSide) {
            WriteTiles(tif, layout, sample);
        } else {
            WriteStrips(tif, layout, sample);
        }
        // Ends the current page and starts a blank one, which is why SetFields runs again for each
        // page.
        EXPECT_EQ(1, TIFFWriteDirectory(tif));
    }
    // Closing flushes what libtiff and the system still hold, so it must come before the file is
    // read back.
    TIFFClose(tif);
    return pixmill_test::ReadFile(path);
}

Bytes BuildTiff(const PageLayout& layout, const SampleFn& sample) {
    return BuildTiff({{layout, sample}});
}

// ---- the depth table ----

using Colour = std::array<uint8_t, 4>;  // red, green, blue, alpha
using ColourFn = std::function<Colour(uint32_t x, uint32_t y)>;

// Scales 0..65535 to 0..255, rounding to the nearest: 128 gives 0, 129 gives 1 and 65535 gives
// 255. The largest intermediate value, about 16.7 million, fits in 32 bits.
uint8_t To8(uint32_t value16) {
    return static_cast<uint8_t>((value16 * 255 + 32767) / 65535);
}

// The steps 7, 3 and 5 are odd, so at the even level counts used here neighbouring pixels, rows
// and samples always differ, and a shifted row or swapped channel shows up. Ramp(2, 1, 2, 256) is
// 14 + 3 + 10 = 27. The result stays below `levels`, as PackRow needs.
uint32_t Ramp(uint32_t x, uint32_t y, uint32_t s, uint32_t levels) {
    return (x * 7 + y * 3 + s * 5) % levels;
}

// Both bytes of the value vary, so reading them in the wrong order changes the colour: sample 1 of
// pixel 0, 0 is 9999, or 0x270F, which To8 turns into 39, while the swapped 0x0F27 would give 15.
uint32_t Wide(uint32_t x, uint32_t y, uint32_t s) {
    return (x * 1771 + y * 3001 + s * 9999) & 0xFFFF;
}

Colour Grey(uint8_t level) {
    return {level, level, level, 255};
}

// Map entry i: red rises, green falls, blue steps; 16-bit values unless `bEightBitValues`.
std::vector<uint16_t> ColourMap(uint32_t bits, bool bEightBitValues) {
    // Multiplying by 257 repeats a byte in both halves of the 16-bit value, so 255 becomes 65535
    // and a reader can get the exact byte back. With scale 1 no entry exceeds 255.
    const uint32_t n = 1u << bits, scale = bEightBitValues ? 1 : 257;
    std::vector<uint16_t> map(3 * n);
    for (uint32_t i = 0; i < n; ++i) {
        // The division comes before the scaling, so each entry is an exact multiple of `scale`.
        // For 2 bits red runs 0, 85, 170, 255 before scaling.
        map[i] = static_cast<uint16_t>(i * 255 / (n - 1) * scale);
        map[n + i] = static_cast<uint16_t>((255 - i * 255 / (n - 1)) * scale);
        map[2 * n + i] = static_cast<uint16_t>((i * 40 % 256) * scale);
    }
    return map;
}

// Must follow the same formulas as ColourMap without the scale, since the tests compare exactly.
// Entry 1 of a 2-bit map is red 85, green 170, blue 40. Palette files have no alpha, hence 255.
Colour MapColour(uint32_t bits, uint32_t i) {
    const uint32_t n = 1u << bits;
    return {static_cast<uint8_t>(i * 255 / (n - 1)), static_cast<uint8_t>(255 - i * 255 / (n - 1)),
            static_cast<uint8_t>(i * 40 % 256), 255};
}

// One kind of file and what it should load as. `sample` gives the raw values stored in the file,
// `expectedBits` the depth of the loaded picture, which can differ from the file's, and `expected`
// the colours after any conversion.
struct DepthCase {
    const char* what;
    PageLayout layout;
    SampleFn sample;
    uint16_t expectedBits;
    ColourFn expected;
};

PageLayout Layout(uint16_t bits, uint16_t samples, uint16_t photometric) {
    PageLayout layout;
    layout.bits = bits;
    layout.samples = samples;
    layout.photometric = photometric;
    return layout;
}

// Works on its own copy, so a case in the table can adjust a layout within a single expression.
PageLayout With(PageLayout layout, const std::function<void(PageLayout&)>& change) {
    change(layout);
    return layout;
}

std::vector<DepthCase> DepthCases() {
    // Binds the level count to make a three-argument sample function. The count given has to be
    // two to the power of the layout's bits. Wide already has that signature and is passed as it
    // is.
    auto levels = [](uint32_t n) {
        return [n](uint32_t x, uint32_t y, uint32_t s) { return Ramp(x, y, s, n); };
    };
    auto rgb8 = [](uint32_t x, uint32_t y) {
        return Colour{static_cast<uint8_t>(Ramp(x, y, 0, 256)),
                      static_cast<uint8_t>(Ramp(x, y, 1, 256)),
                      static_cast<uint8_t>(Ramp(x, y, 2, 256)), 255};
    };
    auto rgba8 = [](uint32_t x, uint32_t y) {
        return Colour{
            static_cast<uint8_t>(Ramp(x, y, 0, 256)), static_cast<uint8_t>(Ramp(x, y, 1, 256)),
            static_cast<uint8_t>(Ramp(x, y, 2, 256)), static_cast<uint8_t>(Ramp(x, y, 3, 256))};
    };
    auto rgb16 = [](uint32_t x, uint32_t y) {
        return Colour{To8(Wide(x, y, 0)), To8(Wide(x, y, 1)), To8(Wide(x, y, 2)),
                      To8(Wide(x, y, 3))};
    };
    const std::vector<uint16_t> unassociated{EXTRASAMPLE_UNASSALPHA};
    // The cases with associated alpha expect the same colours as are stored: the samples are not
    // divided by alpha on loading.
    const std::vector<uint16_t> associated{EXTRASAMPLE_ASSOCALPHA};
    // Narrow greys are expected to stretch over the full range: level 15 of 16 times 17 and level
    // 3 of 4 times 85 both give 255. Sixteen-bit grey is expected as 24 bits, and grey with alpha
    // as 32.
    return {
        {"grey 8", Layout(8, 1, PHOTOMETRIC_MINISBLACK), levels(256), 8,
         [](uint32_t x, uint32_t y) { return Grey(static_cast<uint8_t>(Ramp(x, y, 0, 256))); }},
        {"grey 4", Layout(4, 1, PHOTOMETRIC_MINISBLACK), levels(16), 4,
         [](uint32_t x, uint32_t y) { return Grey(static_cast<uint8_t>(Ramp(x, y, 0, 16) * 17)); }},
        {"grey 2 widens to 4 bits", Layout(2, 1, PHOTOMETRIC_MINISBLACK), levels(4), 4,
         [](uint32_t x, uint32_t y) { return Grey(static_cast<uint8_t>(Ramp(x, y, 0, 4) * 85)); }},
        {"bilevel min-is-white", Layout(1, 1, PHOTOMETRIC_MINISWHITE), levels(2), 1,
         [](uint32_t x, uint32_t y) { return Grey(Ramp(x, y, 0, 2) ? 0 : 255); }},
        {"grey 8 min-is-white", Layout(8, 1, PHOTOMETRIC_MINISWHITE), levels(256), 8,
         [](uint32_t x, uint32_t y) {
             // A stored 0 is white here, so the level is inverted: 27 in the file loads as 228.
             return Grey(static_cast<uint8_t>(255 - Ramp(x, y, 0, 256)));
         }},
        {"grey 16", Layout(16, 1, PHOTOMETRIC_MINISBLACK), Wide, 24,
         [](uint32_t x, uint32_t y) { return Grey(To8(Wide(x, y, 0))); }},
        {"grey 8 with alpha",
         With(Layout(8, 2, PHOTOMETRIC_MINISBLACK),
              [&](PageLayout& s) { s.extraSamples = unassociated; }),
         levels(256), 32,
         [](uint32_t x, uint32_t y) {
             const auto level = static_cast<uint8_t>(Ramp(x, y, 0, 256));
             return Colour{level, level, level, static_cast<uint8_t>(Ramp(x, y, 1, 256))};
         }},
        {"palette 8, 16-bit map",
         With(Layout(8, 1, PHOTOMETRIC_PALETTE),
              [](PageLayout& s) { s.colourMap = ColourMap(8, false); }),
         levels(256), 8, [](uint32_t x, uint32_t y) { return MapColour(8, Ramp(x, y, 0, 256)); }},
        {"palette 4, 8-bit values in the map",
         With(Layout(4, 1, PHOTOMETRIC_PALETTE),
              [](PageLayout& s) { s.colourMap = ColourMap(4, true); }),
         levels(16), 4, [](uint32_t x, uint32_t y) { return MapColour(4, Ramp(x, y, 0, 16)); }},
        {"palette 2",
         With(Layout(2, 1, PHOTOMETRIC_PALETTE),
              [](PageLayout& s) { s.colourMap = ColourMap(2, false); }),
         levels(4), 4, [](uint32_t x, uint32_t y) { return MapColour(2, Ramp(x, y, 0, 4)); }},
        {"palette 1",
         With(Layout(1, 1, PHOTOMETRIC_PALETTE),
              [](PageLayout& s) { s.colourMap = ColourMap(1, false); }),
         levels(2), 1, [](uint32_t x, uint32_t y) { return MapColour(1, Ramp(x, y, 0, 2)); }},
        {"RGB 8", Layout(8, 3, PHOTOMETRIC_RGB), levels(256), 24, rgb8},
        {"RGB 8 LZW with predictor",
         With(Layout(8, 3, PHOTOMETRIC_RGB),
              [](PageLayout& s) { s.compression = COMPRESSION_LZW; }),
         levels(256), 24, rgb8},
        {"RGB 8 deflate",
         With(Layout(8, 3, PHOTOMETRIC_RGB),
              [](PageLayout& s) { s.compression = COMPRESSION_ADOBE_DEFLATE; }),
         levels(256), 24, rgb8},
        {"RGBA 8 unassociated: alpha as stored",
         With(Layout(8, 4, PHOTOMETRIC_RGB), [&](PageLayout& s) { s.extraSamples = unassociated; }),
         levels(256), 32, rgba8},
        {"RGB 16", Layout(16, 3, PHOTOMETRIC_RGB), Wide, 24,
         [&](uint32_t x, uint32_t y) {
             Colour c = rgb16(x, y);
             c[3] = 255;
             return c;
         }},
        {"RGBA 16 associated",
         With(Layout(16, 4, PHOTOMETRIC_RGB), [&](PageLayout& s) { s.extraSamples = associated; }),
         Wide, 32, rgb16},
        {"RGB 8 tiled", With(Layout(8, 3, PHOTOMETRIC_RGB), [](PageLayout& s) { s.tileSide = 16; }),
         levels(256), 24, rgb8},
        {"palette 4 tiled",
         With(Layout(4, 1, PHOTOMETRIC_PALETTE),
              [](PageLayout& s) {
                  s.colourMap = ColourMap(4, false);
                  s.tileSide = 16;
              }),
         levels(16), 4, [](uint32_t x, uint32_t y) { return MapColour(4, Ramp(x, y, 0, 16)); }},
        {"RGB 8 separate planes",
         With(Layout(8, 3, PHOTOMETRIC_RGB),
              [](PageLayout& s) { s.planar = PLANARCONFIG_SEPARATE; }),
         levels(256), 24, rgb8},
        {"RGBA 8 separate planes, associated",
         With(Layout(8, 4, PHOTOMETRIC_RGB),
              [&](PageLayout& s) {
                  s.planar = PLANARCONFIG_SEPARATE;
                  s.extraSamples = associated;
              }),
         levels(256), 32, rgba8},
        {"CMYK 8",
         With(Layout(8, 4, PHOTOMETRIC_SEPARATED), [](PageLayout& s) { s.inkSet = INKSET_CMYK; }),
         levels(256), 24,
         [](uint32_t x, uint32_t y) {
             // `k` is the light that black lets through, and each ink then scales it down. Pixel
             // 0, 0 stores 0, 5, 10, 15, so `k` is 240 and the colour is 240, 235, 230. The last
             // is 230.58 cut down, and because the comparison is exact the reader has to truncate
             // the same way.
             const uint32_t k = 255 - Ramp(x, y, 3, 256);
             auto ink = [&](uint32_t s) {
                 return static_cast<uint8_t>(k * (255 - Ramp(x, y, s, 256)) / 255);
             };
             return Colour{ink(0), ink(1), ink(2), 255};
         }},
    };
}

// Compares through ReadRgbRow, so one check serves palette and direct-colour pictures alike. Only
// 32-bit pictures have a stored alpha to read; for the others 255 is assumed, and their expected
// colours must say 255 too. The ASSERT leaves only this function, at the first wrong pixel.
void ExpectColours(const Picture& picture, const ColourFn& expected) {
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.Width()) * 3);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        pixmill::ReadRgbRow(picture, y, rgb.data());
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const Colour want = expected(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            const Colour got{
                rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2],
                picture.BitsPerPixel() == 32 ? picture.RowFromTop(y)[4 * x + 3] : uint8_t{255}};
            ASSERT_EQ(want, got) << "pixel " << x << ", " << y;
        }
    }
}

TEST(TiffReader, LoadsEachKindAtItsDepth) {
    for (const DepthCase& c : DepthCases()) {
        SCOPED_TRACE(c.what);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadTiff, BuildTiff(c.layout, c.sample), loaded));
        EXPECT_EQ(c.expectedBits, loaded.BitsPerPixel());
        // ExpectColours walks the loaded picture's own size, so a picture that came out too small
        // could pass it. These two checks are what catch that.
        EXPECT_EQ(static_cast<int32_t>(c.layout.width), loaded.Width());
        EXPECT_EQ(static_cast<int32_t>(c.layout.height), loaded.Height());
        ExpectColours(loaded, c.expected);
    }
}

// A directory written after pixels that fill more than the part of the file read first is
// found by reading the file through: measured, not refused.
TEST(TiffHeaderSize, ADirectoryAfterLongPixelDataIsReadThrough) {
    pixmill_test::TempFolder folder;
    const std::string path = folder.Path("long.tif");
    const PageLayout layout = With(Layout(8, 3, PHOTOMETRIC_RGB), [](PageLayout& l) {
        l.width = 300;
        l.height = 200;
    });
    // Wide gives 16-bit values, of which PackRow keeps the low byte at this depth. The colours
    // don't matter here, only the size and the place of the directory.
    const Bytes file = BuildTiff(layout, Wide);
    // Bytes 4 to 7 of the header hold the offset of the first directory. The pixels take 300 x 200
    // x 3 = 180000 bytes, so it should lie well past 65536; if it did not, the test would no
    // longer exercise the long read.
    ASSERT_GT(pixmill::GetLe32(&file[4]), 64u << 10);
    pixmill_test::WriteFile(path, file);
    int32_t size[2] = {0, 0};
    EXPECT_EQ(1, NbImg_GetImageHeaderSize(path.c_str(), size));
    EXPECT_EQ(300, size[0]);
    EXPECT_EQ(200, size[1]);
}

TEST(TiffReader, ReadsFirstPageOfSeveral) {
    const PageLayout first = Layout(8, 3, PHOTOMETRIC_RGB);
    PageLayout second = Layout(8, 1, PHOTOMETRIC_MINISBLACK);
    // The second page differs from the first in both width and depth, so loading the wrong one
    // fails both checks below.
    second.width = 5;
    auto sample = [](uint32_t x, uint32_t y, uint32_t s) { return Ramp(x, y, s, 256); };
    Picture loaded;
    ASSERT_TRUE(Decode(ReadTiff, BuildTiff({{first, sample}, {second, sample}}), loaded));
    EXPECT_EQ(24, loaded.BitsPerPixel());
    EXPECT_EQ(37, loaded.Width());
}

// ---- our writer ----

class TiffExactRoundTrip : public testing::TestWithParam<uint16_t> {};

TEST_P(TiffExactRoundTrip, KeepsEveryByteAndPalette) {
    pixmill::PictureShape shape;
    shape.width = 45;
    shape.height = 23;
    shape.bitsPerPixel = GetParam();
    // The two resolutions differ so that swapping the axes would be noticed, and both must come
    // back as exactly the same integers.
    shape.xPelsPerMeter = 2835;
    shape.yPelsPerMeter = 3937;
    const Picture original = pixmill_test::PatternPicture(shape, GetParam());
    // Into memory: such a stream ends where the writer leaves it, not where the file reaches.
    bool bWritten = false;
    const Bytes file = pixmill_test::WriteToBytes(
        [&](std::FILE* stream) { return WriteTiff(original, stream, 0); }, bWritten);
    ASSERT_TRUE(bWritten);
    Picture loaded;
    ASSERT_TRUE(Decode(ReadTiff, file, loaded));
    pixmill_test::ExpectSamePicture(original, loaded);
    EXPECT_EQ(2835, loaded.Shape().xPelsPerMeter);
    EXPECT_EQ(3937, loaded.Shape().yPelsPerMeter);
}

// The depths that come back unchanged and can be compared byte for byte. 16 and 32 bits are
// compared by colour in the next test.
INSTANTIATE_TEST_SUITE_P(Depths, TiffExactRoundTrip, testing::Values(1, 4, 8, 24));

// 16-bit pictures are written as 8-bit RGB and come back as 24 bits, same colours; a 32-bit
// picture with alpha keeps it as an unassociated alpha sample.
TEST(TiffWriter, WritesDeeperPicturesAsRgbOrRgba) {
    pixmill::PictureShape masked;
    masked.width = 30;
    masked.height = 9;
    masked.bitsPerPixel = 16;
    masked.compression = pixmill::kBiBitfields;
    // Five bits of red, six of green and five of blue, so green has a different width from the
    // other two and the masks have to be respected.
    masked.masks = pixmill::ColourMasks{0xF800, 0x07E0, 0x001F};
    for (const Picture& original :
         {pixmill_test::PatternPicture(30, 9, 16), pixmill_test::PatternPicture(masked),
          pixmill_test::PatternPicture(30, 9, 32)}) {
        Picture loaded;
        ASSERT_TRUE(Decode(ReadTiff, Encode(WriteTiff, original, 0), loaded));
        const bool bAlpha = original.BitsPerPixel() == 32;
        // Guards the test itself: if the 32-bit pattern carried no alpha, the alpha comparison
        // below would not be testing what it is meant to.
        ASSERT_TRUE(!bAlpha || pixmill::CarriesAlpha(original));
        EXPECT_EQ(bAlpha ? 32 : 24, loaded.BitsPerPixel());
        EXPECT_EQ(0, codec_test::CompareColours(original, loaded).largest);
        if (bAlpha) {
            EXPECT_EQ(0, codec_test::LargestAlphaError(original, loaded));
        }
    }
}

TEST(TiffWriter, FileStartsWhereTheStreamStands) {
    const Picture original = pixmill_test::PatternPicture(20, 10, 24);
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(nullptr, stream);
    // Sixteen characters and the terminating zero, which `sizeof` counts too. The offset is not
    // zero, so a writer that measured its offsets from the start of the stream would produce a
    // file that can't be read once the prefix is removed.
    const char prefix[] = "seventeen bytes!";
    std::fwrite(prefix, 1, sizeof prefix, stream);
    ASSERT_TRUE(WriteTiff(original, stream, 0));
    // Relies on the writer leaving the stream at the end of the file it wrote: the position less
    // the prefix is taken as the file's length.
    Bytes file(static_cast<size_t>(std::ftell(stream)) - sizeof prefix);
    // Besides skipping the prefix, C requires a seek between writing to a stream and reading from
    // it.
    std::fseek(stream, sizeof prefix, SEEK_SET);
    ASSERT_EQ(file.size(), std::fread(file.data(), 1, file.size(), stream));
    std::fclose(stream);
    Picture loaded;
    ASSERT_TRUE(Decode(ReadTiff, file, loaded));
    pixmill_test::ExpectSamePicture(original, loaded);
}

TEST(TiffWriter, FailsWhenTheStreamRefusesBytes) {
    codec_test::ExpectRefusedWritesFail(WriteTiff, {1, 4, 8, 16, 24, 32});
}

// ---- damaged and hostile files ----

TEST(TiffReader, EveryCutShortCopyFails) {
    // The 8-bit file has a colour map and the 24-bit file has none, so cuts are tried on both
    // structures.
    for (uint16_t bits : {8, 24}) {
        SCOPED_TRACE(bits);
        codec_test::ExpectCutShortCopiesFail(
            ReadTiff, Encode(WriteTiff, pixmill_test::PatternPicture(60, 50, bits), 0), 13);
    }
}

// Where the value of a tag's entry sits in a little-endian file with its directory at `ifd`.
size_t EntryValueOffset(const Bytes& file, uint16_t tag) {
    const size_t ifd = pixmill::GetLe32(&file[4]);
    const uint16_t count = pixmill::GetLe16(&file[ifd]);
    for (size_t i = 0; i < count; ++i) {
        // The directory starts with a 2-byte count, followed by 12-byte entries: tag 2, type 2,
        // count 4, value 4. With the directory at 8, entry 2 starts at 8 + 2 + 24 = 34 and its
        // value is at 42.
        const size_t entry = ifd + 2 + 12 * i;
        if (pixmill::GetLe16(&file[entry]) == tag) return entry + 8;
    }
    ADD_FAILURE() << "no tag " << tag;
    return 0;
}

// Sets a one-value SHORT or LONG tag, keeping its type.
void PatchTag(Bytes& file, uint16_t tag, uint32_t value) {
    const size_t offset = EntryValueOffset(file, tag);
    // The type sits 6 bytes before the value. A SHORT fills only the first two of the four value
    // bytes, so only the low 16 bits of `value` are stored and the other two bytes stay as they
    // were.
    if (pixmill::GetLe16(&file[offset - 6]) == TIFF_SHORT) {
        pixmill::PutLe16(&file[offset], value);
    } else {
        pixmill::PutLe32(&file[offset], value);
    }
}

// Each refusal, and whether the first directory alone tells it (measuring reads no more) with
// the read's reason, or only the pixel data does.
TEST(TiffReader, RefusesCorruptAndHostileFilesSilently) {
    using codec_test::Damage;
    struct Case {
        const char* what;
        uint16_t bits;
        std::function<void(Bytes&)> damage;
        Damage where;
    };
    auto tag = [](uint16_t t, uint32_t v) { return [t, v](Bytes& f) { PatchTag(f, t, v); }; };
    const Damage headers = Damage::Headers;
    const Case cases[] = {
        {"no byte order mark", 8, [](Bytes& f) { f[0] = 'X'; }, headers},
        {"directory past the end", 8, [](Bytes& f) { pixmill::PutLe32(&f[4], 0x7FFFFF00); },
         headers},
        {"directory at 0", 8, [](Bytes& f) { pixmill::PutLe32(&f[4], 0); }, headers},
        {"width 0", 8, tag(TIFFTAG_IMAGEWIDTH, 0), headers},
        // A SHORT field: 65535, a width the strip is far too short for.
        {"width 2^32 - 1", 8, tag(TIFFTAG_IMAGEWIDTH, 0xFFFFFFFF), Damage::Pixels},
        {"100000 x 100000", 24,
         [](Bytes& f) {
             // If the field is a SHORT it keeps the low 16 bits, 34464. Even then both sides
             // together ask for over a billion pixels, which must be refused from the directory
             // alone.
             PatchTag(f, TIFFTAG_IMAGEWIDTH, 100000);
             PatchTag(f, TIFFTAG_IMAGELENGTH, 100000);
         },
         headers},
        {"strip past the end", 8, tag(TIFFTAG_STRIPOFFSETS, 0x7FFFFFF0), Damage::Pixels},
        {"strip longer than the file", 8, tag(TIFFTAG_STRIPBYTECOUNTS, 0x7FFFFFF0), Damage::Pixels},
        {"strip cut short", 8, tag(TIFFTAG_STRIPBYTECOUNTS, 10), Damage::Pixels},
        {"0 bits per sample", 8, tag(TIFFTAG_BITSPERSAMPLE, 0), headers},
        {"3 bits per sample", 8, tag(TIFFTAG_BITSPERSAMPLE, 3), headers},
        // libtiff drops a map of the wrong count and reads grey: 16-bit, the strip too short.
        {"16-bit palette with an 8-bit map", 8, tag(TIFFTAG_BITSPERSAMPLE, 16), Damage::Pixels},
        // A palette file the colour map fits, its strip far too short.
        {"1000 samples per pixel", 8, tag(TIFFTAG_SAMPLESPERPIXEL, 1000), Damage::Pixels},
        {"unknown compression", 8, tag(TIFFTAG_COMPRESSION, 12345), headers},
        {"unknown photometric", 8, tag(TIFFTAG_PHOTOMETRIC, 99), headers},
        {"colour map past the end", 8, tag(TIFFTAG_COLORMAP, 0x7FFFFFF0), headers},
    };
    // Must be in place before the first read, because libtiff's default handlers print warnings
    // and errors to stderr. The check after the loop requires that none of it got through.
    codec_test::StderrCapture messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a newly written file, so one case's damage can't be the reason for the
        // next refusal.
        Bytes file = Encode(WriteTiff, pixmill_test::PatternPicture(16, 8, c.bits), 0);
        Picture target;
        // Reading the undamaged file first shows that the damage alone causes the refusal, and
        // leaves a picture in `target` for the width check below.
        ASSERT_TRUE(Decode(ReadTiff, file, target));
        c.damage(file);
        EXPECT_FALSE(Decode(ReadTiff, file, target));
        // A refused read must leave the earlier picture in place.
        EXPECT_EQ(16, target.Width());
        codec_test::ExpectHeadersAnswerAsTheRead(ReadTiff, pixmill::ReadTiffHeaderSize,
                                                 {c.what, file, c.where});
    }
    EXPECT_EQ("", messages.Text());
}

// The first directory of every kind of file gives the read's size, turned by the Orientation
// tag as the read turns the picture.
TEST(TiffHeaderSize, TheFirstDirectoryGivesTheUprightSize) {
    using codec_test::Damage;
    std::vector<codec_test::HeaderCase> cases;
    for (const DepthCase& c : DepthCases())
        cases.push_back({c.what, BuildTiff(c.layout, c.sample), Damage::None});
    const Bytes written = Encode(WriteTiff, pixmill_test::PatternPicture(16, 8, 24), 0);
    // In TIFF, 3 is a half turn, while 5, 6 and 8 swap the sides, so a 16 x 8 picture becomes 8 x
    // 16. 9 is outside the defined 1 to 8. The sides have to differ, or a missed swap would go
    // unseen.
    for (const uint32_t orientation : {3u, 5u, 6u, 8u, 9u}) {
        Bytes turned = written;
        // PatchTag only changes an entry that exists, so this depends on WriteTiff putting an
        // Orientation tag in its files.
        PatchTag(turned, TIFFTAG_ORIENTATION, orientation);
        cases.push_back({"turned", turned, Damage::None});
    }
    for (const auto& c : cases) {
        // Reports the index because all the turned files share one name. The loop variable has to
        // be a reference for this subtraction to give it.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
        codec_test::ExpectHeadersAnswerAsTheRead(ReadTiff, pixmill::ReadTiffHeaderSize, c);
    }
}

TEST(TiffReader, RefusesEmptyInput) {
    Picture target;
    EXPECT_FALSE(ReadTiff(pixmill::ByteSpan{nullptr, 0}, target));
    // A complete little-endian header whose directory offset, 8, is exactly the length of the
    // input, so the directory would start just past the end.
    const uint8_t header[] = {'I', 'I', 42, 0, 8, 0, 0, 0};
    EXPECT_FALSE(ReadTiff(pixmill::ByteSpan{header, sizeof header}, target));
    EXPECT_TRUE(target.IsEmpty());
}

}  // namespace
