/*
 * Checks the JPEG reader and writer through files held in memory. Pictures go through the writer
 * and back to show what survives: depth, colour, resolution and the effect of the quality value.
 * Files the writer does not make, such as CMYK or many-scan progressive ones, are built with
 * libjpeg directly and given to the reader alone. Damaged files start from a good baseline file,
 * whose markers are located so that single header fields or scan bytes can be overwritten. Because
 * JPEG is lossy, colours are compared within limits, while sizes, depths and padding must match
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <jpeglib.h>

#include "CodecTestSupport.h"

using codec_test::Bytes;
using codec_test::Decode;
using codec_test::Encode;
using codec_test::SmoothPicture;
using pixmill::Picture;
using pixmill::ReadJpeg;
using pixmill::WriteJpeg;

namespace {

// A JPEG made with libjpeg directly, for the kinds our writer does not make.
Bytes BuildJpeg(int width, int height, J_COLOR_SPACE input, int components,
                const std::function<void(jpeg_compress_struct&)>& configure,
                const std::function<uint8_t(int x, int y, int c)>& sample) {
    // libjpeg needs this order: the error handler before the compressor is created, and the input
    // colour space before the defaults, which are derived from it. The standard handler ends the
    // process on a fatal error, so a bad configuration stops the test program instead of returning
    // an empty file.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.in_color_space = input;
    cinfo.input_components = components;
    jpeg_set_defaults(&cinfo);
    // Runs after the defaults, which would overwrite its settings, and before compression starts,
    // when they are put to use.
    configure(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width * components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) row[x * components + c] = sample(x, y, c);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Finishing flushes the last data and sets the final `buffer` and `size`, so neither may be
    // read earlier. Destroying the compressor does not release the buffer, which libjpeg allocated
    // for the caller: it is copied and then freed here.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// A grey picture whose progressive script refines each AC coefficient one bit at a time from
// bit `topBit`: 1 + 63 * (topBit + 1) scans.
Bytes BuildManyScanJpeg(int topBit) {
    std::vector<jpeg_scan_info> script;
    // The fields are the component count and indices, the first and last coefficient, then the
    // previous and the new bit position. This scan sends the DC coefficient at full precision, as
    // a progressive file must send DC before any AC.
    script.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) {
        // The first scan of a coefficient leaves out its lowest `topBit` bits, and each later one
        // adds a single bit. With `topBit` 2 the bit positions run 0 to 2, 2 to 1 and 1 to 0,
        // three scans for each of the 63 coefficients.
        script.push_back({1, {0}, k, k, 0, topBit});
        for (int bit = topBit; bit > 0; --bit) script.push_back({1, {0}, k, k, bit, bit - 1});
    }
    return BuildJpeg(
        16, 16, JCS_GRAYSCALE, 1,
        [&script](jpeg_compress_struct& cinfo) {
            // libjpeg keeps only this pointer, so `script` has to outlive the compression. It
            // does, since BuildJpeg finishes before this function returns.
            cinfo.scan_info = script.data();
            cinfo.num_scans = static_cast<int>(script.size());
        },
        [](int x, int y, int) { return static_cast<uint8_t>((x * 37 + y * 91) & 0xFF); });
}

// Gives the offset of the 0xFF byte, or the file's size when the marker is absent, so a caller can
// test for absence before using it. Comparing `i + 1` with the size also keeps an empty file from
// being read.
size_t FindMarker(const Bytes& file, uint8_t marker) {
    for (size_t i = 0; i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == marker) return i;
    return file.size();
}

Bytes BaselineFile() {
    return Encode(WriteJpeg, SmoothPicture(64, 48, 24), 90);
}

TEST(Jpeg, DepthAfterRoundTripFollowsThePicture) {
    struct Case {
        uint16_t bits;
        bool greyRamp;
        uint16_t loaded;
        double meanLimit;
    };
    // Indexed pictures have hard steps between palette colours, which cost more.
    const Case cases[] = {{24, false, 24, 2.0}, {32, false, 24, 2.0}, {16, false, 24, 2.5},
                          {8, false, 24, 2.5},  {4, false, 24, 3.0},  {1, false, 24, 6.0},
                          {8, true, 8, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, grey ramp " << c.greyRamp);
        Picture source = SmoothPicture(67, 45, c.bits);
        // Replaces the palette with a grey ramp, which makes the writer store one component, so
        // the file loads at 8 bits. The same depth with its own palette loads at 24.
        if (c.greyRamp) {
            for (uint32_t i = 0; i < 256; ++i)
                source.Palette()[i] = pixmill::RgbQuad{uint8_t(i), uint8_t(i), uint8_t(i), 0};
        }
        const Bytes file = Encode(WriteJpeg, source, 95);
        ASSERT_FALSE(file.empty());
        Picture loaded;
        ASSERT_TRUE(Decode(ReadJpeg, file, loaded));
        ASSERT_EQ(c.loaded, loaded.BitsPerPixel());
        ASSERT_EQ(67, loaded.Width());
        ASSERT_EQ(45, loaded.Height());
        if (c.loaded == 8) {
            for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(i, loaded.Palette()[i].green);
        }
        EXPECT_LT(codec_test::CompareColours(source, loaded).mean, c.meanLimit);
    }
}

TEST(Jpeg, CmykAndYcckLoadAsColour) {
    struct Case {
        const char* name;
        J_COLOR_SPACE stored;
        bool adobe;
    };
    // The ink of a saturated orange: no cyan, half magenta, full yellow, no black.
    const Case cases[] = {{"Adobe CMYK", JCS_CMYK, true},
                          {"Adobe YCCK", JCS_YCCK, true},
                          {"plain CMYK", JCS_CMYK, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no black ink, each colour is 255 less its ink: red 255 - 0 = 255, green 255 - 128 =
        // 127, blue 255 - 255 = 0. These are the values expected below, in the picture's blue,
        // green, red order.
        const uint8_t ink[4] = {0, 128, 255, 0};
        const Bytes file = BuildJpeg(
            16, 8, JCS_CMYK, 4,
            [&c](jpeg_compress_struct& cinfo) {
                // Setting the colour space also turns the Adobe marker on for CMYK and YCCK, so
                // the marker has to be set afterwards, or the plain case would carry one too.
                jpeg_set_colorspace(&cinfo, c.stored);
                cinfo.write_Adobe_marker = c.adobe;
                jpeg_set_quality(&cinfo, 100, TRUE);
            },
            [&](int, int, int channel) {
                // Adobe files hold the ink inverted.
                return static_cast<uint8_t>(c.adobe ? 255 - ink[channel] : ink[channel]);
            });
        Picture loaded;
        ASSERT_TRUE(Decode(ReadJpeg, file, loaded));
        ASSERT_EQ(24, loaded.BitsPerPixel());
        const uint8_t* pixel = loaded.RowFromTop(4) + 3 * 5;
        EXPECT_NEAR(0, pixel[0], 4);    // blue
        EXPECT_NEAR(127, pixel[1], 4);  // green
        EXPECT_NEAR(255, pixel[2], 4);  // red
    }
}

TEST(Jpeg, RowPaddingIsZero) {
    const struct {
        J_COLOR_SPACE space;
        int components;
        uint16_t loaded;
    } cases[] = {{JCS_RGB, 3, 24}, {JCS_GRAYSCALE, 1, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        // 67 pixels leave padding at the end of every row at either depth.
        const Bytes file = BuildJpeg(
            67, 45, c.space, c.components, [](jpeg_compress_struct&) {},
            [](int x, int y, int channel) { return static_cast<uint8_t>(x * 3 + y + channel); });
        // Rows are padded to a multiple of four bytes: 201 bytes of colour become 204, and 67 of
        // grey become 68. Fresh memory is often zero already, which would hide padding that was
        // never cleared, so a block of this size is dirtied first.
        const size_t stride = pixmill::DibStride(67, c.loaded);
        // A freed block of the picture's size full of ones, which the decoder may be given.
        void* block = std::memset(std::malloc(stride * 45), 0xFF, stride * 45);
        asm volatile("" : : "r"(block) : "memory");  // the fill is not optimised away
        std::free(block);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadJpeg, file, loaded));
        ASSERT_EQ(c.loaded, loaded.BitsPerPixel());
        ASSERT_EQ(stride, loaded.Stride());
        const size_t width = size_t{67} * c.loaded / 8;
        for (int y = 0; y < 45; ++y) {
            const uint8_t* row = loaded.RowFromTop(y);
            for (size_t i = width; i < stride; ++i) ASSERT_EQ(0, row[i]) << "row " << y;
        }
    }
}

TEST(Jpeg, QualityFlagSetsTheQuality) {
    const Picture picture = SmoothPicture(160, 120, 24);
    const Bytes low = Encode(WriteJpeg, picture, 10);
    const Bytes high = Encode(WriteJpeg, picture, 95);
    const Bytes standard = Encode(WriteJpeg, picture, 75);
    ASSERT_FALSE(low.empty());
    EXPECT_LT(low.size() * 2, high.size());
    // Zero is a quality in its own right: falling back to the default of 75 would give a file
    // larger than the one at 10.
    EXPECT_LE(Encode(WriteJpeg, picture, 0).size(), low.size());
    // Values outside 0 to 100 are not clamped to the nearest end but give the default, byte for
    // byte the same file as 75.
    for (int32_t outside : {-5, 101, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(standard, Encode(WriteJpeg, picture, outside));
    }
    EXPECT_NE(standard, Encode(WriteJpeg, picture, 80));
    // 100, the top of the range, is a quality of its own: larger than 95, not the default.
    const Bytes best = Encode(WriteJpeg, picture, 100);
    EXPECT_NE(standard, best);
    EXPECT_LT(high.size(), best.size());
}

TEST(Jpeg, TransparentPixelsKeepTheirColour) {
    Picture picture = SmoothPicture(40, 30, 32);
    // Clears only the alpha byte of each pixel. JPEG stores no alpha, so blending by it while
    // writing would lose the colours that are compared below.
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x) picture.RowFromTop(y)[4 * x + 3] = 0;
    Picture loaded;
    ASSERT_TRUE(Decode(ReadJpeg, Encode(WriteJpeg, picture, 95), loaded));
    EXPECT_LT(codec_test::CompareColours(picture, loaded).mean, 2.0);
}

TEST(Jpeg, ResolutionTravelsAsDotsPerInch) {
    pixmill::PictureShape shape;
    shape.width = 8;
    shape.height = 8;
    shape.bitsPerPixel = 24;
    // The file holds whole dots per inch, so these values are chosen to survive the rounding: 2835
    // * 0.0254 is 72.009, stored as 72, and 72 / 0.0254 is 2834.6, which rounds back to 2835.
    // Different values for the two axes would reveal a swap.
    shape.xPelsPerMeter = 2835;  // 72 dpi
    shape.yPelsPerMeter = 3780;  // 96 dpi
    Picture picture;
    ASSERT_TRUE(picture.Make(shape));
    Picture loaded;
    ASSERT_TRUE(Decode(ReadJpeg, Encode(WriteJpeg, picture, 75), loaded));
    EXPECT_EQ(2835, loaded.Shape().xPelsPerMeter);
    EXPECT_EQ(3780, loaded.Shape().yPelsPerMeter);
}

TEST(Jpeg, CutShortFilesFail) {
    const Bytes progressive = BuildJpeg(
        48, 40, JCS_RGB, 3, [](jpeg_compress_struct& cinfo) { jpeg_simple_progression(&cinfo); },
        [](int x, int y, int c) { return static_cast<uint8_t>(x * 5 + y * 3 + c * 40); });
    Picture whole;
    // Shows that the uncut file decodes, so the failures below come from the cutting. A
    // progressive file is the harder case: its early scans already give every pixel a rough value,
    // so a missing end does not show as missing rows.
    ASSERT_TRUE(Decode(ReadJpeg, progressive, whole));
    codec_test::ExpectCutShortCopiesFail(ReadJpeg, BaselineFile(), 7);
    codec_test::ExpectCutShortCopiesFail(ReadJpeg, progressive, 7);
}

TEST(Jpeg, DamagedFilesFail) {
    const Bytes good = BaselineFile();
    const size_t sof = FindMarker(good, 0xC0);
    const size_t sos = FindMarker(good, 0xDA);
    ASSERT_LT(sos, good.size());
    struct Case {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Offsets count from the marker's 0xFF. In the frame header the precision is at 4, the height
    // at 5, the width at 7 and the component count at 9. The scan header of three components takes
    // 14 bytes, so `sos + 40` lies 26 bytes into the coded data. 0xFDE8 is 65000.
    const Case cases[] = {
        {"no start marker", 1, {0x00}},
        {"precision 12", sof + 4, {12}},
        {"height 0", sof + 5, {0, 0}},
        {"width 0", sof + 7, {0, 0}},
        {"65000 x 65000 pixels", sof + 5, {0xFD, 0xE8, 0xFD, 0xE8}},
        {"two components in a three-component frame", sof + 9, {2}},
        {"end marker inside the scan data", sos + 40, {0xFF, 0xD9}},
        {"restart marker inside the scan data", sos + 40, {0xFF, 0xD3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy in place, so the length never changes and a failure
        // cannot come from a file cut short.
        Bytes bad = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<ptrdiff_t>(c.offset));
        Picture loaded;
        EXPECT_FALSE(Decode(ReadJpeg, bad, loaded));
        EXPECT_TRUE(loaded.IsEmpty());
    }
    Picture loaded;
    // The undamaged file still decodes, which ties the failures above to the changed bytes.
    EXPECT_TRUE(Decode(ReadJpeg, good, loaded));
    EXPECT_FALSE(ReadJpeg(pixmill::ByteSpan{nullptr, 0}, loaded));
}

TEST(Jpeg, StrayBytesBetweenSegmentsAreTolerated) {
    // libjpeg warns of them, but every pixel is still there.
    Bytes file = BaselineFile();
    const size_t sos = FindMarker(file, 0xDA);
    // None of these bytes is 0xFF, so none can pass for a marker, and the decoder skips ahead to
    // the scan header. Unlike the markers put inside the scan data in DamagedFilesFail, they
    // displace no coded data.
    file.insert(file.begin() + static_cast<ptrdiff_t>(sos), {0x12, 0x34, 0x56});
    Picture loaded;
    ASSERT_TRUE(Decode(ReadJpeg, file, loaded));
    EXPECT_LT(codec_test::CompareColours(SmoothPicture(64, 48, 24), loaded).mean, 2.0);
}

TEST(Jpeg, TooManyProgressiveScansFail) {
    // 1 + 63 * 3 = 190 scans are within the limit; 1 + 63 * 5 = 316 are not.
    Picture loaded;
    // Both pictures are only 16 x 16, so it is the number of scans, not the size, that separates
    // the file that loads from the one refused.
    EXPECT_TRUE(Decode(ReadJpeg, BuildManyScanJpeg(2), loaded));
    EXPECT_FALSE(Decode(ReadJpeg, BuildManyScanJpeg(4), loaded));
}

TEST(Jpeg, WritingToAStreamThatRefusesDataFails) {
    codec_test::ExpectRefusedWritesFail(WriteJpeg, {24, 8});
}

}  // namespace
