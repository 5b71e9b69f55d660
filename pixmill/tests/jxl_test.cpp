// JPEG XL through libjxl: lossless at quality 100 pixel for pixel, lossy below with the quality
// and the effort reaching the encoder, alpha, a real colour profile and the camera information
// kept, the JPEG recompression that gives the very JPEG file back, and cut-short or damaged files
// refused by the reader.
#include <gtest/gtest.h>
#include <jxl/decode.h>
#include <jxl/encode.h>
#include <lcms2.h>

#include <cstring>
#include <string>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"
#include "pixmill.h"

using codec_test::Bytes;
using codec_test::CompareColours;
using codec_test::Decode;
using codec_test::Encode;
using codec_test::SmoothPicture;
using pixmill::Picture;
using pixmill::ReadJxl;
using pixmill::WriteJxl;

namespace {

constexpr int32_t kLossless = 100;

Picture Translucent(Picture picture) {
    for (int32_t y = 0; y < picture.Height(); ++y)
        for (int32_t x = 0; x < picture.Width(); ++x)
            picture.RowFromTop(y)[4 * x + 3] = static_cast<uint8_t>(x * 6);
    return picture;
}

// A well-formed RGB profile that is not sRGB (its primaries wider, its curve a plain gamma).
Bytes WideProfile() {
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.68, 0.32, 1.0}, {0.265, 0.69, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    Bytes icc(size);
    cmsSaveProfileToMem(profile, icc.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(gamma);
    return icc;
}

Bytes WriteThrough(const std::function<bool(std::FILE*)>& write) {
    Bytes bytes;
    std::FILE* stream = std::tmpfile();
    if (stream && write(stream)) {
        bytes.resize(static_cast<size_t>(std::ftell(stream)));
        std::rewind(stream);
        if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) bytes.clear();
    }
    if (stream) std::fclose(stream);
    return bytes;
}

// The JPEG file libjxl rebuilds from the reconstruction data; empty when it cannot.
Bytes ReconstructedJpeg(const Bytes& jxl) {
    JxlDecoder* decoder = JxlDecoderCreate(nullptr);
    Bytes jpeg(1 << 20);
    bool bDone = false;
    if (JxlDecoderSubscribeEvents(decoder, JXL_DEC_JPEG_RECONSTRUCTION | JXL_DEC_FULL_IMAGE) ==
            JXL_DEC_SUCCESS &&
        JxlDecoderSetInput(decoder, jxl.data(), jxl.size()) == JXL_DEC_SUCCESS) {
        JxlDecoderCloseInput(decoder);
        for (JxlDecoderStatus status;
             (status = JxlDecoderProcessInput(decoder)) != JXL_DEC_ERROR;) {
            if (status == JXL_DEC_JPEG_RECONSTRUCTION)
                JxlDecoderSetJPEGBuffer(decoder, jpeg.data(), jpeg.size());
            if (status == JXL_DEC_FULL_IMAGE || status == JXL_DEC_SUCCESS) {
                jpeg.resize(jpeg.size() - JxlDecoderReleaseJPEGBuffer(decoder));
                bDone = true;
                break;
            }
            if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) break;  // no reconstruction data
        }
    }
    JxlDecoderDestroy(decoder);
    return bDone ? jpeg : Bytes{};
}

// A grey 8 x 8 JPEG XL file made by libjxl itself, with this "Exif" box.
Bytes FileWithExifBox(const Bytes& box) {
    JxlEncoder* encoder = JxlEncoderCreate(nullptr);
    JxlEncoderUseContainer(encoder, JXL_TRUE);
    JxlEncoderUseBoxes(encoder);
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = info.ysize = 8;
    info.bits_per_sample = 8;
    info.uses_original_profile = JXL_TRUE;
    JxlEncoderSetBasicInfo(encoder, &info);
    JxlColorEncoding srgb{};
    JxlColorEncodingSetToSRGB(&srgb, JXL_FALSE);
    JxlEncoderSetColorEncoding(encoder, &srgb);
    JxlEncoderAddBox(encoder, "Exif", box.data(), box.size(), JXL_FALSE);
    JxlEncoderCloseBoxes(encoder);
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
    JxlEncoderSetFrameLossless(settings, JXL_TRUE);
    const Bytes pixels(8 * 8 * 3, 128);
    const JxlPixelFormat format{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    JxlEncoderAddImageFrame(settings, &format, pixels.data(), pixels.size());
    JxlEncoderCloseInput(encoder);
    Bytes file(1 << 16);
    uint8_t* next = file.data();
    size_t avail = file.size();
    const bool bMade = JxlEncoderProcessOutput(encoder, &next, &avail) == JXL_ENC_SUCCESS;
    JxlEncoderDestroy(encoder);
    file.resize(bMade ? file.size() - avail : 0);
    return file;
}

// The box's first four bytes give the offset of the TIFF header behind them: writers that put
// "Exif\0\0" before it (offset 6), other bytes, or nothing (0) are all read; an offset past the
// box leaves the picture without camera information.
TEST(Jxl, TheExifBoxIsReadFromItsOffset) {
    photo_test::CameraInfo info;
    const Bytes exif = photo_test::MakeExif(info);  // "Exif\0\0", then the TIFF header
    const struct {
        const char* name;
        Bytes box;
        bool bFound;
    } cases[] = {
        {"offset 0",
         [&] {
             Bytes box{0, 0, 0, 0};
             box.insert(box.end(), exif.begin() + 6, exif.end());
             return box;
         }(),
         true},
        {"offset 6",
         [&] {
             Bytes box{0, 0, 0, 6};
             box.insert(box.end(), exif.begin(), exif.end());
             return box;
         }(),
         true},
        {"offset 4 over other bytes",
         [&] {
             Bytes box{0, 0, 0, 4, 0xAA, 0xBB, 0xCC, 0xDD};
             box.insert(box.end(), exif.begin() + 6, exif.end());
             return box;
         }(),
         true},
        {"offset past the box", Bytes{0, 0, 0x7F, 0, 'M', 'M', 0, '*'}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = FileWithExifBox(c.box);
        ASSERT_FALSE(file.empty());
        Picture loaded;
        ASSERT_TRUE(Decode(ReadJxl, file, loaded));
        EXPECT_EQ(c.bFound, photo_test::ReadExif(loaded.Metadata().exif).model == info.model);
    }
}

TEST(Jxl, LosslessKeepsEveryPixelOfEveryDepth) {
    const struct {
        const char* name;
        Picture source;
        uint16_t bitsLoaded;
    } cases[] = {
        {"24 bits", pixmill_test::PatternPicture(37, 11, 24), 24},
        {"8 bits", pixmill_test::PatternPicture(37, 11, 8), 24},
        {"1 bit", pixmill_test::PatternPicture(37, 11, 1), 24},
        {"alpha", Translucent(pixmill_test::PatternPicture(41, 13, 32)), 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = Encode(WriteJxl, c.source, kLossless);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadJxl, file, loaded));
        ASSERT_EQ(c.bitsLoaded, loaded.BitsPerPixel());
        EXPECT_EQ(0, CompareColours(c.source, loaded).largest);
        if (c.bitsLoaded == 32) {
            pixmill_test::ExpectSamePicture(c.source, loaded);
        }
        // No metadata: the bare codestream.
        EXPECT_EQ(0xFF, file[0]);
        EXPECT_EQ(0x0A, file[1]);
    }
}

TEST(Jxl, LossyComesClose) {
    const Picture smooth = SmoothPicture(64, 48, 24);
    const Picture withAlpha = Translucent(SmoothPicture(64, 48, 32));
    for (const Picture* source : {&smooth, &withAlpha}) {
        Picture loaded;
        ASSERT_TRUE(Decode(ReadJxl, Encode(WriteJxl, *source, 80), loaded));
        ASSERT_EQ(source->BitsPerPixel(), loaded.BitsPerPixel());
        EXPECT_LT(CompareColours(*source, loaded).mean, 3.0);
        if (loaded.BitsPerPixel() == 32) {
            // Lossy coding codes alpha at the same distance.
            EXPECT_LE(codec_test::LargestAlphaError(*source, loaded), 8);
        }
    }
}

TEST(Jxl, TheQualityAndTheEffortReachTheEncoder) {
    codec_test::ExpectQualityAndEffortReachTheEncoder(WriteJxl, ReadJxl);
}

TEST(Jxl, ProfileAndCameraInformationAreKept) {
    photo_test::CameraInfo info;
    info.orientation = 6;
    const Bytes icc = WideProfile();
    Picture photo = SmoothPicture(40, 30, 24);
    photo.Metadata().exif = photo_test::MakeExif(info);
    photo.Metadata().icc = icc;
    for (int32_t quality : {80, kLossless}) {
        SCOPED_TRACE(quality);
        const Bytes file = Encode(WriteJxl, photo, quality);
        ASSERT_GT(file.size(), 12u);
        EXPECT_EQ(0, std::memcmp(file.data() + 4, "JXL ", 4));  // a container, for the box
        Picture loaded;
        ASSERT_TRUE(Decode(ReadJxl, file, loaded));
        EXPECT_EQ(40, loaded.Width());  // written upright: not turned again
        const photo_test::ReadBack back = photo_test::ReadExif(loaded.Metadata().exif);
        EXPECT_EQ(1, back.orientation);
        EXPECT_EQ(info.model, back.model);
        // Lossless pixels keep their profile; lossy ones arrive as sRGB, without one.
        EXPECT_EQ(quality == kLossless, !loaded.Metadata().icc.empty());
    }
    // A profile libjxl cannot parse is left out; the picture is still written.
    photo.Metadata().icc = photo_test::MakeProfile("RGB ", 600);
    photo.Metadata().exif.clear();
    Picture loaded;
    ASSERT_TRUE(Decode(ReadJxl, Encode(WriteJxl, photo, kLossless), loaded));
    EXPECT_TRUE(loaded.Metadata().icc.empty());
    EXPECT_EQ(0, CompareColours(photo, loaded).largest);
}

TEST(Jxl, AJpegIsRecompressedAndGivenBackByteForByte) {
    photo_test::CameraInfo info;
    info.orientation = 6;
    const Bytes jpeg =
        photo_test::JpegFile(SmoothPicture(64, 48, 24), photo_test::MakeExif(info), WideProfile());
    const Bytes jxl = WriteThrough([&](std::FILE* stream) {
        return pixmill::WriteJxlFromJpeg(pixmill::ByteSpan{jpeg.data(), jpeg.size()}, stream,
                                         NB_DEFAULT_EFFORT);
    });
    ASSERT_FALSE(jxl.empty());
    EXPECT_LT(jxl.size(), jpeg.size());
    EXPECT_EQ(jpeg, ReconstructedJpeg(jxl));
    // Read as a picture it stands upright by the orientation its header took from the EXIF.
    Picture loaded;
    ASSERT_TRUE(Decode(ReadJxl, jxl, loaded));
    EXPECT_EQ(48, loaded.Width());
    EXPECT_EQ(64, loaded.Height());
    // What is no JPEG is refused.
    const Bytes png(16, 0x89);
    EXPECT_TRUE(WriteThrough([&](std::FILE* stream) {
                    return pixmill::WriteJxlFromJpeg(pixmill::ByteSpan{png.data(), png.size()},
                                                     stream, NB_DEFAULT_EFFORT);
                }).empty());
}

TEST(Jxl, CutShortAndDamagedFilesAreRefused) {
    photo_test::CameraInfo info;
    Picture photo = Translucent(SmoothPicture(64, 48, 32));
    photo.Metadata().exif = photo_test::MakeExif(info);
    const Bytes file = Encode(WriteJxl, photo, 80);
    codec_test::ExpectCutShortCopiesFail(ReadJxl, file, 7, codec_test::CodecMessages::Printed);
    // The header's size damaged: whatever libjxl then makes of it, it never reads outside the
    // file, and a refused picture leaves no trace.
    for (size_t at : {size_t{12}, file.size() / 2}) {
        Bytes damaged = file;
        damaged[at] ^= 0x5A;
        Picture loaded;
        if (Decode(ReadJxl, damaged, loaded)) {
            EXPECT_EQ(64 * 48, int64_t{loaded.Width()} * loaded.Height());
        } else {
            EXPECT_TRUE(loaded.IsEmpty());
        }
    }
    Picture loaded;
    EXPECT_FALSE(Decode(ReadJxl, Bytes{0xFF, 0x0A, 0, 0}, loaded));
    EXPECT_FALSE(Decode(ReadJxl, Bytes{0xFF, 0x0B, 0xFF, 0xFF}, loaded));
}

// A recompressed JPEG keeps its EXIF orientation in the JPEG XL header, and the reader turns the
// picture by it as the JPEG reader does: every one of the eight, the sides swapped from 5 on.
TEST(Jxl, EveryOrientationOfARecompressedJpegIsReadUpright) {
    const Picture stored = SmoothPicture(64, 32, 24);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        photo_test::CameraInfo info;
        info.orientation = orientation;
        const Bytes jpeg = photo_test::JpegFile(stored, photo_test::MakeExif(info), {});
        const Bytes jxl = WriteThrough([&](std::FILE* stream) {
            return pixmill::WriteJxlFromJpeg(pixmill::ByteSpan{jpeg.data(), jpeg.size()}, stream,
                                             NB_DEFAULT_EFFORT);
        });
        Picture fromJpeg, fromJxl;
        ASSERT_TRUE(Decode(pixmill::ReadJpeg, jpeg, fromJpeg));
        ASSERT_TRUE(Decode(ReadJxl, jxl, fromJxl));
        EXPECT_EQ(orientation >= 5 ? 32 : 64, fromJxl.Width());
        EXPECT_LT(CompareColours(fromJpeg, fromJxl).mean, 2.0);
    }
}

// The export that copies a JPEG without decoding it writes a JPEG XL name by recompression; the
// EXIF block cannot be left out of data that rebuild the whole file.
TEST(Jxl, AJpegFileIsRecompressedThroughTheExport) {
    pixmill_test::TempFolder folder;
    photo_test::CameraInfo info;
    const Bytes jpeg =
        photo_test::JpegFile(SmoothPicture(48, 32, 24), photo_test::MakeExif(info), {});
    const std::string source = folder.Path("photo.jpg");
    pixmill_test::WriteFile(source, jpeg);
    const std::string copy = folder.Path("photo.jxl");
    for (int32_t nEffort : {0, 9}) {
        SCOPED_TRACE(nEffort);
        ASSERT_EQ(
            1, NbImg_SaveJpegFileUpright(source.c_str(), copy.c_str(), NB_EFFORT_FLAG(0, nEffort)));
        EXPECT_EQ(jpeg, ReconstructedJpeg(pixmill_test::ReadFile(copy)));
    }
    const std::string refused = folder.Path("without.jxl");
    EXPECT_EQ(0, NbImg_SaveJpegFileUpright(source.c_str(), refused.c_str(), NB_SAVE_WITHOUT_EXIF));
    EXPECT_EQ(0, NbImg_SaveJpegFileUpright(source.c_str(), refused.c_str(), 0xF000));
    EXPECT_FALSE(std::filesystem::exists(refused));
}

TEST(Jxl, ThroughTheFormatTable) {
    EXPECT_EQ(1, NbImg_CanSaveFormat("jxl"));
    EXPECT_EQ(1, NbImg_CanSaveFormat("JXL"));
    pixmill_test::TempFolder folder;
    pixmill_test::Object photo = pixmill_test::HoldingPicture(SmoothPicture(30, 20, 24));
    const std::string path = folder.Path("a.JXL");
    ASSERT_EQ(1, NbImg_SaveImageObject(photo.get(), path.c_str(), NB_EFFORT_FLAG(100, 2)));
    // Found by its content whatever its name.
    const std::string renamed = folder.Path("a.png");
    std::filesystem::rename(path, renamed);
    int32_t size[2] = {};
    ASSERT_EQ(1, NbImg_GetImageSize(renamed.c_str(), size));
    EXPECT_EQ(30, size[0]);
    EXPECT_EQ(20, size[1]);
}

}  // namespace
