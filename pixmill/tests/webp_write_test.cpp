// The WebP writer: lossless at quality 100 for every depth, lossy below with the quality
// reaching the encoder, alpha kept where a 32-bit picture has one, the profile and the camera
// information written, and the format's size limit refused before anything is written.
#include <gtest/gtest.h>

#include <webp/demux.h>

#include <string>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"

using codec_test::Bytes;
using codec_test::CompareColours;
using codec_test::Decode;
using codec_test::Encode;
using codec_test::SmoothPicture;
using pixmill::Picture;
using pixmill::ReadWebp;
using pixmill::WriteWebp;

namespace {

constexpr int32_t kLossless = 100;

// Sets the fourth byte of every pixel of a 32-bit picture.
template <class Alpha>
Picture WithAlpha(Picture picture, Alpha alpha) {
    for (int32_t y = 0; y < picture.Height(); ++y)
        for (int32_t x = 0; x < picture.Width(); ++x)
            picture.RowFromTop(y)[4 * x + 3] = alpha(x, y);
    return picture;
}

// Alpha rising along x from fully transparent, so that some pixels have colours under alpha 0.
Picture TranslucentPicture(int32_t width, int32_t height) {
    return WithAlpha(pixmill_test::PatternPicture(width, height, 32),
                     [](int32_t x, int32_t) { return static_cast<uint8_t>(x * 255 / 40); });
}

// The payload of the file's first chunk of this kind; empty when it has none.
Bytes ChunkOf(const Bytes& file, const char* fourcc) {
    const WebPData data{file.data(), file.size()};
    WebPDemuxer* demux = WebPDemux(&data);
    Bytes payload;
    WebPChunkIterator chunk{};
    if (demux && WebPDemuxGetChunk(demux, fourcc, 1, &chunk)) {
        payload.assign(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    WebPDemuxDelete(demux);
    return payload;
}

TEST(WebpWrite, LosslessKeepsEveryPixelOfEveryDepth) {
    for (uint16_t bits : {1, 4, 8, 16, 24}) {
        SCOPED_TRACE(testing::Message() << bits << " bits");
        const Picture source = pixmill_test::PatternPicture(37, 11, bits);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadWebp, Encode(WriteWebp, source, kLossless), loaded));
        EXPECT_EQ(24, loaded.BitsPerPixel());
        EXPECT_EQ(0, CompareColours(source, loaded).largest);
    }
    // Colours under transparent pixels are kept as well.
    const Picture translucent = TranslucentPicture(41, 13);
    Picture loaded;
    ASSERT_TRUE(Decode(ReadWebp, Encode(WriteWebp, translucent, kLossless), loaded));
    pixmill_test::ExpectSamePicture(translucent, loaded);
}

TEST(WebpWrite, LossyComesCloseAndKeepsAlphaOnlyWhereThereIsOne) {
    const struct {
        const char* name;
        Picture source;
        uint16_t bitsLoaded;
    } cases[] = {
        {"24 bits", SmoothPicture(64, 48, 24), 24},
        {"8 bits", SmoothPicture(64, 48, 8), 24},
        {"alpha",
         WithAlpha(SmoothPicture(64, 48, 32),
                   [](int32_t x, int32_t) { return static_cast<uint8_t>(x * 4); }),
         32},
        {"fourth byte unused (all 0)",
         WithAlpha(SmoothPicture(64, 48, 32), [](int32_t, int32_t) -> uint8_t { return 0; }), 24},
        {"opaque (all 255)",
         WithAlpha(SmoothPicture(64, 48, 32), [](int32_t, int32_t) -> uint8_t { return 255; }), 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadWebp, Encode(WriteWebp, c.source, 80), loaded));
        ASSERT_EQ(c.bitsLoaded, loaded.BitsPerPixel());
        EXPECT_LT(CompareColours(c.source, loaded).mean, 3.0);
        if (c.bitsLoaded == 32) {
            EXPECT_LE(codec_test::LargestAlphaError(c.source, loaded), 2);
        }
    }
}

TEST(WebpWrite, TheQualityReachesTheEncoder) {
    const Picture photo = pixmill_test::PatternPicture(96, 64, 24);
    const size_t q10 = Encode(WriteWebp, photo, 10).size();
    const size_t q90 = Encode(WriteWebp, photo, 90).size();
    ASSERT_GT(q10, 0u);
    EXPECT_LT(q10 * 2, q90) << q10 << " vs " << q90;
    // Outside 0 ... 100 the encoder keeps its default quality (75), as the JPEG writer does.
    const Bytes atDefault = Encode(WriteWebp, photo, 75);
    EXPECT_EQ(atDefault, Encode(WriteWebp, photo, -1));
    EXPECT_EQ(atDefault, Encode(WriteWebp, photo, 101));
    // 99 is still lossy.
    Picture loaded;
    ASSERT_TRUE(Decode(ReadWebp, Encode(WriteWebp, photo, 99), loaded));
    EXPECT_GT(CompareColours(photo, loaded).largest, 0);
}

TEST(WebpWrite, ProfileAndCameraInformationGoIntoTheirChunks) {
    photo_test::CameraInfo info;
    info.orientation = 6;
    info.pixelWidth = 4000;
    info.pixelHeight = 3000;
    const Bytes exif = photo_test::MakeExif(info);
    const Bytes icc = photo_test::MakeProfile("RGB ", 600);
    Picture photo = SmoothPicture(40, 30, 24);
    photo.Metadata().exif = exif;
    photo.Metadata().icc = icc;

    for (int32_t quality : {80, kLossless}) {
        SCOPED_TRACE(quality);
        const Bytes file = Encode(WriteWebp, photo, quality);
        EXPECT_EQ(icc, ChunkOf(file, "ICCP"));
        // The chunk holds the TIFF-structured data without the "Exif\0\0" of a JPEG segment.
        const Bytes chunk = ChunkOf(file, "EXIF");
        ASSERT_GT(chunk.size(), 4u);
        EXPECT_EQ(0, std::memcmp(chunk.data(), "MM\0*", 4));
        Bytes block(exif.begin(), exif.begin() + 6);
        block.insert(block.end(), chunk.begin(), chunk.end());
        const photo_test::ReadBack back = photo_test::ReadExif(block);
        EXPECT_EQ(1, back.orientation);  // the pixels are written upright
        EXPECT_EQ(40u, back.pixelWidth);
        EXPECT_EQ(30u, back.pixelHeight);
        EXPECT_EQ(info.model, back.model);
        EXPECT_FALSE(back.thumbnail);

        // Read back, the picture is not turned again and keeps both blocks.
        Picture loaded;
        ASSERT_TRUE(Decode(ReadWebp, file, loaded));
        EXPECT_EQ(40, loaded.Width());
        EXPECT_EQ(icc, loaded.Metadata().icc);
        EXPECT_FALSE(loaded.Metadata().exif.empty());
    }
    // A profile for grey pixels does not fit the colours written; a picture without either
    // block gets a plain file.
    photo.Metadata().icc = photo_test::MakeProfile("GRAY", 600);
    photo.Metadata().exif.clear();
    const Bytes plain = Encode(WriteWebp, photo, 80);
    EXPECT_TRUE(ChunkOf(plain, "ICCP").empty());
    EXPECT_TRUE(ChunkOf(plain, "EXIF").empty());
    EXPECT_EQ(0, std::memcmp(plain.data() + 12, "VP8 ", 4));
}

TEST(WebpWrite, ThroughTheFormatTableAndBeyondTheFormatsSizeLimit) {
    pixmill_test::TempFolder folder;
    pixmill_test::Object photo = pixmill_test::HoldingPicture(SmoothPicture(30, 20, 24));
    for (const char* name : {"a.webp", "b.WebP"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.Path(name);
        ASSERT_EQ(1, NbImg_SaveImageObject(photo.get(), path.c_str(), 80));
        const Bytes file = pixmill_test::ReadFile(path);
        ASSERT_GE(file.size(), 12u);
        EXPECT_EQ(0, std::memcmp(file.data(), "RIFF", 4));
        EXPECT_EQ(0, std::memcmp(file.data() + 8, "WEBP", 4));
        int32_t size[2] = {};
        ASSERT_EQ(1, NbImg_GetImageSize(path.c_str(), size));
        EXPECT_EQ(30, size[0]);
        EXPECT_EQ(20, size[1]);
    }
    // 16383 is WebP's longest side.
    pixmill_test::Object wide = pixmill_test::PatternObject(16384, 1, 24);
    const std::string path = folder.Path("wide.webp");
    EXPECT_EQ(0, NbImg_SaveImageObject(wide.get(), path.c_str(), 80));
    EXPECT_EQ(NB_ERROR_TOO_LARGE, NbImg_GetLastError());
    EXPECT_FALSE(std::filesystem::exists(path));
    pixmill_test::Object widest = pixmill_test::PatternObject(16383, 1, 24);
    EXPECT_EQ(1, NbImg_SaveImageObject(widest.get(), path.c_str(), 80));
}

}  // namespace
