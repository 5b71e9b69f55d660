// JPEG decoding for a given size (libjpeg's DCT scaling) and its export, and the writer's
// optimised Huffman tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "CodecTestSupport.h"
#include "Resample.h"
#include "TestFiles.h"
#include "TestObjects.h"

using codec_test::Bytes;
using codec_test::Decode;
using codec_test::Encode;
using codec_test::SmoothPicture;
using pixmill::LoadScale;
using pixmill::Picture;

namespace {

// Wraps the caller's bytes in a span without copying them, so `file` has to stay alive and unmoved
// until the call returns.
bool ReadScaled(const Bytes& file, pixmill::SizeRequest request, Picture& out, LoadScale& scale) {
    return pixmill::ReadJpegForSize(pixmill::ByteSpan{file.data(), file.size()}, request, out,
                                    scale);
}

// An 8-bit picture with the grey ramp palette: written as a one-component JPEG.
Picture GreyPicture(int32_t width, int32_t height) {
    Picture picture;
    picture.Make(width, height, 8);
    // The palette is a grey ramp, so the index stored here is itself the grey level. It climbs
    // along the row and drops from 255 to 0 where x + 2 * y reaches 256.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            picture.RowFromTop(y)[x] = static_cast<uint8_t>((x + 2 * y) % 256);
    return picture;
}

// Scales are eighths, and a scaled side is rounded up. The reader has to pick the lowest `num` at
// which both sides are at least as large as asked. For 1 x 76 from a 400 x 300 file, 2/8 gives a
// height of 75, one row short, so 3/8 is taken: 150 x 112.5, which becomes 150 x 113.
TEST(JpegForSize, DecodesAtTheSmallestScaleThatCoversTheRequest) {
    struct Case {
        const char* name;
        int32_t minWidth, minHeight;
        int32_t num, width, height;
    };
    // The rows sit on both sides of a boundary: a width of 50 is met by 1/8, and 51 needs 2/8. A
    // request of 0 x 0, or one with a negative side, means the whole picture, and one larger than
    // the file stops at 8/8 instead of enlarging.
    const Case colour[] = {
        {"Whole", 0, 0, 8, 400, 300},
        {"NegativeIsWhole", -1, 50, 8, 400, 300},
        {"Tiny", 1, 1, 1, 50, 38},
        {"ExactlyAnEighth", 50, 38, 1, 50, 38},
        {"WiderThanAnEighth", 51, 38, 2, 100, 75},
        {"TallerThanAQuarter", 1, 76, 3, 150, 113},
        {"Half", 200, 150, 4, 200, 150},
        {"MoreThanHalf", 201, 150, 5, 250, 188},
        {"Full", 400, 300, 8, 400, 300},
        {"LargerThanTheFile", 401, 1, 8, 400, 300},
    };
    // With odd sides, rounding up decides the result. Half of 401 x 301 is 201 x 151, so a width
    // of 202 misses by one pixel and moves on to 5/8, which is 251 x 189.
    const Case grey[] = {{"GreyOddSize", 1, 1, 1, 51, 38},
                         {"GreyOddSizeHalf", 202, 151, 5, 251, 189}};
    const Bytes colourFile = Encode(pixmill::WriteJpeg, SmoothPicture(400, 300, 24), 90);
    const Bytes greyFile = Encode(pixmill::WriteJpeg, GreyPicture(401, 301), 90);
    // ASSERT_TRUE returns only from this lambda, so one failed decode does not keep the later rows
    // from being checked.
    const auto check = [](const Bytes& file, const Case& c, int32_t fullWidth, uint16_t bits) {
        SCOPED_TRACE(c.name);
        Picture out;
        LoadScale scale;
        ASSERT_TRUE(ReadScaled(file, {c.minWidth, c.minHeight}, out, scale));
        EXPECT_EQ(c.width, out.Width());
        EXPECT_EQ(c.height, out.Height());
        EXPECT_EQ(bits, out.BitsPerPixel());
        EXPECT_EQ(fullWidth, scale.fullWidth);
        EXPECT_EQ(c.num, scale.num);
        EXPECT_EQ(8, scale.den);
    };
    for (const Case& c : colour) check(colourFile, c, 400, 24);
    for (const Case& c : grey) check(greyFile, c, 401, 8);
}

// A reduced decode shows the whole picture, not a corner of it: it matches the full decode
// smoothly reduced to its size.
TEST(JpegForSize, AReducedDecodeMatchesTheFullDecodeReduced) {
    const Bytes file = Encode(pixmill::WriteJpeg, SmoothPicture(400, 300, 24), 95);
    Picture full;
    ASSERT_TRUE(Decode(pixmill::ReadJpeg, file, full));
    // A minimum height of 1 leaves the choice to the width, so these three decode at 1/8, 2/8 and
    // 4/8.
    for (int32_t minWidth : {50, 100, 200}) {
        SCOPED_TRACE(minWidth);
        Picture scaled;
        LoadScale scale;
        ASSERT_TRUE(ReadScaled(file, {minWidth, 1}, scaled, scale));
        Picture reduced;
        // ResamplePicture changes the picture it is given, so each pass works on a fresh copy and
        // `full` stays at 400 x 300 for the next one. The raw copy relies on both pictures having
        // the same size and depth, and so the same row layout.
        ASSERT_TRUE(reduced.Make(400, 300, 24));
        std::memcpy(reduced.Bits(), full.Bits(), full.PixelBytes());
        ASSERT_TRUE(
            pixmill::ResamplePicture(reduced, {0, 0, 400, 300}, scaled.Width(), scaled.Height()));
        const codec_test::ColourError error = codec_test::CompareColours(reduced, scaled);
        // The two reductions filter differently, one in the DCT and one over pixels, so they agree
        // only closely. The mean catches a shift of the whole picture, and the largest error a
        // local one.
        EXPECT_LT(error.mean, 1.5);
        EXPECT_LT(error.largest, 24);
    }
}

TEST(JpegForSize, TheExportReportsTheFileSizeAndTheScale) {
    pixmill_test::TempFolder folder;
    pixmill_test::WriteFile(folder.Path("photo.jpg"),
                            Encode(pixmill::WriteJpeg, SmoothPicture(400, 300, 24), 90));
    pixmill_test::WriteFile(folder.Path("photo.png"),
                            Encode(pixmill::WritePng, SmoothPicture(40, 30, 24), 0));
    pixmill_test::WriteFile(folder.Path("photo.bmp"),
                            Encode(pixmill::WriteBmp, SmoothPicture(40, 30, 8), 0));
    // Only the JPEG is reduced: a width of 100 needs 2/8, which also covers the height of 10. The
    // PNG and BMP are loaded whole even for a request of 4 x 3, and report 1/1 rather than 8/8.
    struct Case {
        const char* name;
        int32_t width, height;
        int32_t loaded[2], full[2], scale[2];
    } cases[] = {
        {"photo.jpg", 100, 10, {100, 75}, {400, 300}, {2, 8}},
        {"photo.jpg", 0, 0, {400, 300}, {400, 300}, {8, 8}},
        {"photo.png", 4, 3, {40, 30}, {40, 30}, {1, 1}},
        {"photo.bmp", 4, 3, {40, 30}, {40, 30}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " for " << c.width << " x " << c.height);
        pixmill_test::Object object(NbImg_CreateEmptyImageObject());
        // No real size or scale is -7, so a report that was never written shows up in the
        // comparisons below.
        int32_t full[2] = {-7, -7};
        int32_t scale[2] = {-7, -7};
        ASSERT_EQ(1, NbImg_ImageObjectLoadForSize(object.get(), folder.Path(c.name).c_str(),
                                                  c.width, c.height, full, scale));
        EXPECT_EQ(c.loaded[0], object->picture.Width());
        EXPECT_EQ(c.loaded[1], object->picture.Height());
        EXPECT_EQ(c.full[0], full[0]);
        EXPECT_EQ(c.full[1], full[1]);
        EXPECT_EQ(c.scale[0], scale[0]);
        EXPECT_EQ(c.scale[1], scale[1]);
        // Either report may be left out.
        EXPECT_EQ(1, NbImg_ImageObjectLoadForSize(object.get(), folder.Path(c.name).c_str(),
                                                  c.width, c.height, nullptr, nullptr));
    }
}

TEST(JpegForSize, AFailedLoadChangesNothing) {
    pixmill_test::TempFolder folder;
    // The start marker and an APP0 segment of length 2, which counts just the length field itself.
    // The data ends before any frame header, so there is no size to read.
    pixmill_test::WriteFile(folder.Path("broken.jpg"), Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 2});
    const Picture original = pixmill_test::PatternPicture(6, 4, 24);
    // Built from the same arguments as `original`, so the object can be compared after each failed
    // load with a picture the loader never had access to.
    pixmill_test::Object object = pixmill_test::PatternObject(6, 4, 24);
    for (const std::string& path :
         {folder.Path("missing.jpg"), folder.Path("broken.jpg"), folder.Path("photo.psd")}) {
        SCOPED_TRACE(path);
        int32_t full[2] = {-7, -7};
        int32_t scale[2] = {-7, -7};
        EXPECT_EQ(0, NbImg_ImageObjectLoadForSize(object.get(), path.c_str(), 10, 10, full, scale));
        pixmill_test::ExpectSamePicture(original, object->picture);
        EXPECT_EQ(-7, full[0]);
        EXPECT_EQ(-7, scale[1]);
    }
    EXPECT_EQ(0, NbImg_ImageObjectLoadForSize(nullptr, folder.Path("x.jpg").c_str(), 1, 1, nullptr,
                                              nullptr));
    EXPECT_EQ(0, NbImg_ImageObjectLoadForSize(object.get(), nullptr, 1, 1, nullptr, nullptr));
}

// Fixes the table choice so that the function has the picture, stream and quality parameters of
// WriteJpeg, and both can be handed to Encode in the same way.
bool WriteStandardTables(const Picture& picture, std::FILE* stream, int32_t quality) {
    return pixmill::WriteJpegWith(picture, stream, quality, pixmill::HuffmanTables::Standard);
}

// Looks for the byte pair anywhere in the file. Coded scan data cannot imitate a frame marker,
// because a 0xFF there is followed by a stuffed zero or belongs to a restart marker.
bool HasMarker(const Bytes& file, uint8_t marker) {
    const uint8_t pair[] = {0xFF, marker};
    return std::search(file.begin(), file.end(), pair, pair + 2) != file.end();
}

// The optimised tables change the bytes, never the pixels, and the file stays baseline.
TEST(JpegTables, OptimisedTablesGiveTheSamePixelsInFewerBytes) {
    // The 8-bit picture gives a one-component file, and the other depths give colour files.
    // Huffman coding loses nothing, so at the same quality both files hold the same coefficients,
    // and the decoded pictures can be compared exactly rather than within a tolerance.
    for (uint16_t bits : {8, 24, 32}) {
        const Picture picture = bits == 8 ? GreyPicture(300, 200) : SmoothPicture(300, 200, bits);
        for (int32_t quality : {10, 80, 100}) {
            SCOPED_TRACE(testing::Message() << bits << " bits at quality " << quality);
            const Bytes optimised = Encode(pixmill::WriteJpeg, picture, quality);
            const Bytes standard = Encode(WriteStandardTables, picture, quality);
            ASSERT_FALSE(optimised.empty());
            ASSERT_FALSE(standard.empty());
            EXPECT_LT(optimised.size(), standard.size());
            EXPECT_TRUE(HasMarker(optimised, 0xC0));   // baseline frame
            EXPECT_FALSE(HasMarker(optimised, 0xC2));  // no progressive frame
            Picture fromOptimised, fromStandard;
            ASSERT_TRUE(Decode(pixmill::ReadJpeg, optimised, fromOptimised));
            ASSERT_TRUE(Decode(pixmill::ReadJpeg, standard, fromStandard));
            pixmill_test::ExpectSamePicture(fromStandard, fromOptimised);
        }
    }
}

}  // namespace
