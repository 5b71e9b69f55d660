// HEIC, AVIF and WebP, made here by libheif's and libwebp's own encoders, read by the library:
// size, depth, pixels, what they carry, and their cut-short copies refused.
#include <gtest/gtest.h>

#include <libheif/heif.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <string>

#include "CodecTestSupport.h"
#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"

using codec_test::Bytes;
using codec_test::CompareColours;
using codec_test::Decode;
using codec_test::SmoothPicture;
using pixmill::Picture;

namespace {

// ---- HEIF ----

heif_error WriteToBytes(heif_context*, const void* data, size_t size, void* userdata) {
    // libheif hands the finished file to this callback, with `userdata` being the third argument
    // of `heif_context_write`, here the Bytes that WriteHeif returns.
    auto* bytes = static_cast<Bytes*>(userdata);
    // Appending rather than assigning keeps the file whole even if it arrives in several calls.
    bytes->insert(bytes->end(), static_cast<const uint8_t*>(data),
                  static_cast<const uint8_t*>(data) + size);
    // The message has to outlive the call, which a string literal does.
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// What a test file carries besides its pixels. The defaults add nothing: HeifFile skips an empty
// `exif` or `icc`, and the normal orientation turns nothing.
struct HeifExtras {
    Bytes exif;  // with its "Exif\0\0"
    Bytes icc;
    heif_orientation orientation = heif_orientation_normal;
};

// A 24- or 32-bit picture as a libheif image, for the caller to release.
heif_image* HeifImageOf(const Picture& picture) {
    const bool alpha = picture.BitsPerPixel() == 32;
    heif_image* image = nullptr;
    // An interleaved RGB or RGBA image has one plane holding all channels side by side, so a
    // single `heif_image_add_plane` call serves both depths.
    heif_image_create(picture.Width(), picture.Height(), heif_colorspace_RGB,
                      alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, picture.Width(), picture.Height(), 8);
    int stride = 0;
    // libheif picks the row length of its plane and may pad the rows, so the output is addressed
    // by this `stride`, never by width times bytes.
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    const int bytes = alpha ? 4 : 3;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            // RowFromTop hides that the picture keeps its bottom row first; libheif expects the
            // top row first.
            const uint8_t* in = picture.RowFromTop(y) + x * bytes;
            uint8_t* out = plane + y * stride + x * bytes;
            // The picture stores blue, green, red and libheif wants red, green, blue, so the outer
            // two bytes change places. Alpha is the fourth byte in both.
            out[0] = in[2], out[1] = in[1], out[2] = in[0];
            if (alpha) out[3] = in[3];
        }
    }
    return image;
}

// The encoder for a codec, for the caller to release. It has to be made before anything is encoded
// into the context and can serve several images, as TwoImageMif1File does.
heif_encoder* HeifEncoder(heif_context* context, heif_compression_format codec) {
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, codec, &encoder);
    // The encoding stays lossy even at 95, which is why the HEIF tests compare colours within a
    // tolerance and never byte for byte.
    heif_encoder_set_lossy_quality(encoder, 95);
    return encoder;
}

Bytes WriteHeif(heif_context* context) {
    Bytes file;
    // The 1 is the version of the writer structure, the one that has just the write callback.
    heif_writer writer{1, WriteToBytes};
    heif_context_write(context, &writer, &file);
    return file;
}

// A 24- or 32-bit picture encoded by libheif with the given codec at high quality.
Bytes HeifFile(heif_compression_format codec, const Picture& picture, const HeifExtras& extras) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = HeifEncoder(context, codec);
    heif_image* image = HeifImageOf(picture);
    // The profile belongs to the image and is encoded with it, so it must be set before
    // `heif_context_encode_image`.
    if (!extras.icc.empty())
        heif_image_set_raw_color_profile(image, "prof", extras.icc.data(), extras.icc.size());
    heif_encoding_options* options = heif_encoding_options_alloc();
    // This records a turn in the file for the reader to apply; the pixels are encoded as they are
    // given. A test that wants an upright result must therefore pass pixels already stored turned.
    options->image_orientation = extras.orientation;
    heif_image_handle* handle = nullptr;
    heif_context_encode_image(context, image, encoder, options, &handle);
    // EXIF is attached to an encoded image through its handle, so this can only follow the
    // encoding, and must come before the file is written. The first 6 bytes, "Exif\0\0", are left
    // out so that the data begins with the TIFF header.
    if (!extras.exif.empty()) {
        heif_context_add_exif_metadata(context, handle, extras.exif.data() + 6,
                                       static_cast<int>(extras.exif.size() - 6));
    }
    // Everything is written into our own Bytes before the context and its parts are released
    // below.
    const Bytes file = WriteHeif(context);
    heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return file;
}

// Smooth colours, and for 32 bits an alpha that rises along x and never reaches 0.
Picture PhotoPicture(int32_t width, int32_t height, uint16_t bits) {
    Picture picture = SmoothPicture(width, height, bits);
    // With 24 bits the condition is false at once, as there is no fourth byte to set. At width 96
    // the alpha runs from 40 at x = 0 to 40 + 95 * 200 / 96 = 237 at x = 95.
    for (int32_t y = 0; bits == 32 && y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            picture.RowFromTop(y)[4 * x + 3] = static_cast<uint8_t>(40 + x * 200 / width);
    return picture;
}

// One codec and depth to try. `bits` is both the depth of the source and the depth the loaded
// picture must have.
struct HeifCase {
    const char* name;
    heif_compression_format codec;
    uint16_t bits;
};

// HeifHeaderSize patches the file made from the first entry, so putting another one first changes
// what that test damages.
const HeifCase kHeifCases[] = {
    {"HEIC", heif_compression_HEVC, 24},
    {"HEIC with alpha", heif_compression_HEVC, 32},
    {"AVIF", heif_compression_AV1, 24},
    {"AVIF with alpha", heif_compression_AV1, 32},
};

TEST(Heif, HeicAndAvifLoadWithTheirSizeDepthAndColours) {
    for (const HeifCase& c : kHeifCases) {
        SCOPED_TRACE(c.name);
        // Without an encoder for the codec no file can be made, so the test stops here with a
        // plain cause instead of failing later in HeifFile.
        ASSERT_TRUE(heif_have_encoder_for_format(c.codec));
        const Picture source = PhotoPicture(96, 64, c.bits);
        const Bytes file = HeifFile(c.codec, source, {});
        ASSERT_FALSE(file.empty());
        Picture loaded;
        ASSERT_TRUE(Decode(pixmill::ReadHeif, file, loaded));
        EXPECT_EQ(96, loaded.Width());
        EXPECT_EQ(64, loaded.Height());
        // The comparisons below rely on both pictures having the same size and depth, so a wrong
        // depth ends the test.
        ASSERT_EQ(c.bits, loaded.BitsPerPixel());
        const codec_test::ColourError error = CompareColours(source, loaded);
        // The mean catches a general shift, such as red and blue exchanged, and the largest error
        // catches a few badly wrong pixels that a mean would hide.
        EXPECT_LT(error.mean, 3.0);
        EXPECT_LT(error.largest, 40);
        if (c.bits == 32) {
            // Alpha goes through the lossy codec as well, so it too is given some room.
            EXPECT_LT(codec_test::LargestAlphaError(source, loaded), 24);
        }
    }
}

// Two pictures in one file whose major brand is the general "mif1", as libheif's own example
// files are, the second made the primary one: that one is read, whatever the brand.
Bytes TwoImageMif1File(heif_compression_format codec, const Picture& other,
                       const Picture& primary) {
    // Both images go into one context, which becomes one file. The primary is encoded second on
    // purpose: a reader that simply took the first image would return `other`.
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = HeifEncoder(context, codec);
    heif_image_handle* handles[2] = {nullptr, nullptr};
    const Picture* pictures[2] = {&other, &primary};
    for (int i = 0; i < 2; ++i) {
        heif_image* image = HeifImageOf(*pictures[i]);
        heif_context_encode_image(context, image, encoder, nullptr, &handles[i]);
        // The encoded image lives on in the context and is reached by its handle, so the source
        // image can go at once.
        heif_image_release(image);
    }
    // This must come after both encodings, as it needs the second handle, and before the write,
    // which stores the choice in the file.
    heif_context_set_primary_image(context, handles[1]);
    Bytes file = WriteHeif(context);
    for (heif_image_handle* handle : handles) heif_image_handle_release(handle);
    heif_encoder_release(encoder);
    heif_context_free(context);
    // The major brand follows "ftyp" at offset 4.
    if (file.size() >= 12) std::copy_n("mif1", 4, file.begin() + 8);
    return file;
}

// The two pictures differ in size, so the loaded sides alone tell which was read: 48 x 32 would be
// the wrong one.
TEST(Heif, AGeneralBrandFileWithTwoImagesGivesItsPrimaryImage) {
    for (const heif_compression_format codec : {heif_compression_HEVC, heif_compression_AV1}) {
        SCOPED_TRACE(codec == heif_compression_HEVC ? "HEVC" : "AV1");
        const Picture other = PhotoPicture(48, 32, 24);
        const Picture primary = PhotoPicture(96, 64, 24);
        const Bytes file = TwoImageMif1File(codec, other, primary);
        // Bytes 8 to 11 are read next, so the file has to reach past them.
        ASSERT_GT(file.size(), 12u);
        ASSERT_EQ(std::string(file.begin() + 8, file.begin() + 12), "mif1");
        Picture loaded;
        ASSERT_TRUE(Decode(pixmill::ReadHeif, file, loaded));
        EXPECT_EQ(96, loaded.Width());
        EXPECT_EQ(64, loaded.Height());
        EXPECT_LT(CompareColours(primary, loaded).mean, 3.0);
    }
}

TEST(Heif, TurnedPicturesArriveUprightOnceWithTheirProfileAndCameraInformation) {
    // This is the picture as it should be seen. StoredFor gives the pixels as a camera held
    // sideways would store them, 64 wide and 96 high, and one clockwise quarter turn brings them
    // back to 96 x 64.
    const Picture upright = PhotoPicture(96, 64, 24);
    photo_test::CameraInfo info;
    info.orientation = 6;  // says the same as the file's own rotation: applied once, not twice
    HeifExtras extras;
    extras.exif = photo_test::MakeExif(info);
    extras.icc = photo_test::MakeProfile("RGB ", 3000);
    extras.orientation = heif_orientation_rotate_90_cw;
    const Bytes file = HeifFile(heif_compression_HEVC, photo_test::StoredFor(upright, 6), extras);
    Picture loaded;
    ASSERT_TRUE(Decode(pixmill::ReadHeif, file, loaded));
    // A turn left out or applied twice gives 64 x 96 and stops the test here, before pixels of
    // different shapes are compared.
    ASSERT_EQ(96, loaded.Width());
    ASSERT_EQ(64, loaded.Height());
    EXPECT_LT(CompareColours(upright, loaded).mean, 3.0);
    EXPECT_EQ(extras.icc, loaded.Metadata().icc);
    // The EXIF data comes back byte for byte with its "Exif\0\0", although HeifFile took that
    // prefix off when writing.
    EXPECT_EQ(extras.exif, loaded.Metadata().exif);
}

// The two files together cover both codecs, one without alpha and one with it.
TEST(Heif, CutShortCopiesFail) {
    const Bytes heic = HeifFile(heif_compression_HEVC, PhotoPicture(64, 64, 24), {});
    codec_test::ExpectCutShortCopiesFail(pixmill::ReadHeif, heic, 97);
    const Bytes avif = HeifFile(heif_compression_AV1, PhotoPicture(64, 64, 32), {});
    codec_test::ExpectCutShortCopiesFail(pixmill::ReadHeif, avif, 97);
}

// Big-endian 32-bit values at `at`.
void PutBigEndian32(Bytes& file, size_t at, uint32_t value) {
    // The shifts are 24, 16, 8 and 0, so 20000, which is 0x4E20, is stored as 00 00 4E 20. `at`
    // throws if the position lies past the end of the file.
    for (int i = 0; i < 4; ++i) file.at(at + i) = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// The primary image's size from the file's boxes, without decoding: upright as the read
// delivers it, refused past the sides libheif may make with the read's reason.
TEST(HeifHeaderSize, TheBoxesAnswerAsTheRead) {
    using codec_test::Damage;
    std::vector<codec_test::HeaderCase> cases;
    for (const HeifCase& c : kHeifCases)
        cases.push_back(
            {c.name, HeifFile(c.codec, PhotoPicture(96, 64, c.bits), {}), Damage::None});
    // These pixels are stored 64 x 96 with a clockwise quarter turn, so the upright answer is 96 x
    // 64.
    HeifExtras turned;
    turned.orientation = heif_orientation_rotate_90_cw;
    cases.push_back({"turned", HeifFile(heif_compression_HEVC, PhotoPicture(64, 96, 24), turned),
                     Damage::None});
    // The header reader has to find the primary image here too, not the first one, and may not
    // rely on the brand.
    cases.push_back(
        {"two images",
         TwoImageMif1File(heif_compression_AV1, PhotoPicture(48, 32, 24), PhotoPicture(96, 64, 24)),
         Damage::None});
    Bytes huge = cases.front().file;
    // The box is found by its type. The end `"ispe" + 4` leaves out the literal's closing zero,
    // which would otherwise have to match as well.
    const auto ispe = std::search(huge.begin(), huge.end(), "ispe", "ispe" + 4);
    ASSERT_NE(huge.end(), ispe);
    // From the start of the type, 4 bytes of type and 4 of version and flags come before the
    // width; the height follows 4 bytes after the width.
    const auto sides = static_cast<size_t>(ispe - huge.begin()) + 8;  // after version and flags
    PutBigEndian32(huge, sides, 20000);
    PutBigEndian32(huge, sides + 4, 20000);
    cases.push_back({"20000 x 20000", huge, Damage::Headers});
    // Only the major brand at offset 8 is changed; the boxes and their sizes stay as the encoder
    // wrote them.
    Bytes unknownBrand = cases.front().file;
    std::copy_n("xxxx", 4, unknownBrand.begin() + 8);
    cases.push_back({"unknown brand", unknownBrand, Damage::Headers});
    for (const auto& c : cases) {
        ASSERT_FALSE(c.file.empty());
        codec_test::ExpectHeadersAnswerAsTheRead(pixmill::ReadHeif, pixmill::ReadHeifHeaderSize, c);
    }
}

// ---- WebP ----

struct WebpCase {
    const char* name;
    uint16_t bits;
    // Decides how strictly the loaded picture is compared: exactly when true, within a tolerance
    // when false.
    bool lossless;
};

Bytes WebpFile(const Picture& picture, bool lossless) {
    uint8_t* output = nullptr;
    const int stride = static_cast<int>(picture.Stride());
    // Rows from the top: the last row of the block first, walked backwards.
    const uint8_t* top = picture.RowFromTop(0);
    // A negative stride makes libwebp step back through the block. At 67 pixels of 24 bits a row
    // has 201 bytes padded to 204, so each next row lies 204 bytes before the last.
    const int up = -stride;
    size_t size = 0;
    // libwebp takes BGR and BGRA directly, which is the picture's own byte order, so nothing is
    // swapped as it is for libheif.
    if (picture.BitsPerPixel() == 32) {
        size = lossless
                   ? WebPEncodeLosslessBGRA(top, picture.Width(), picture.Height(), up, &output)
                   : WebPEncodeBGRA(top, picture.Width(), picture.Height(), up, 95, &output);
    } else {
        size = lossless ? WebPEncodeLosslessBGR(top, picture.Width(), picture.Height(), up, &output)
                        : WebPEncodeBGR(top, picture.Width(), picture.Height(), up, 95, &output);
    }
    // The encoder returns size 0 when it fails, which gives an empty file that a test can check
    // for.
    Bytes file(output, output + size);
    // libwebp allocated the output, so libwebp's own function frees it, after the copy above.
    WebPFree(output);
    return file;
}

// The file with EXIF and ICCP chunks added by libwebp's muxer.
Bytes WithWebpChunks(const Bytes& file, const Bytes& exif, const Bytes& icc) {
    WebPMux* mux = WebPMuxNew();
    const WebPData image{file.data(), file.size()};
    // The last argument, 1, makes the muxer keep its own copy of the data, here and for the two
    // chunks below.
    WebPMuxSetImage(mux, &image, 1);
    const WebPData exifData{exif.data(), exif.size()};
    const WebPData iccData{icc.data(), icc.size()};
    WebPMuxSetChunk(mux, "EXIF", &exifData, 1);
    WebPMuxSetChunk(mux, "ICCP", &iccData, 1);
    WebPData assembled{};
    // The muxer decides where the chunks go, whatever the order they were set in: the profile
    // ahead of the image data and the EXIF after it.
    WebPMuxAssemble(mux, &assembled);
    Bytes out(assembled.bytes, assembled.bytes + assembled.size);
    // The assembled file is memory from libwebp and is released only once it has been copied into
    // `out`.
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return out;
}

// WebpHeaderSize cuts short the file made from the first entry, so the order matters there.
const WebpCase kWebpCases[] = {
    {"lossy", 24, false},
    {"lossless", 24, true},
    {"lossless with alpha", 32, true},
    {"lossy with alpha", 32, false},
};

TEST(Webp, LossyLosslessAndAlphaLoadWithTheirSizeDepthAndPixels) {
    for (const WebpCase& c : kWebpCases) {
        SCOPED_TRACE(c.name);
        // At 67 pixels a 24-bit row ends in 3 padding bytes, so a reader that mixes up row length
        // and stride shows up as slanted colours.
        const Picture source = PhotoPicture(67, 45, c.bits);
        const Bytes file = WebpFile(source, c.lossless);
        ASSERT_FALSE(file.empty());
        Picture loaded;
        ASSERT_TRUE(Decode(pixmill::ReadWebp, file, loaded));
        EXPECT_EQ(67, loaded.Width());
        EXPECT_EQ(45, loaded.Height());
        ASSERT_EQ(c.bits, loaded.BitsPerPixel());
        if (c.lossless) {
            // This can be exact with alpha too because PhotoPicture never goes down to 0: by
            // default libwebp does not preserve the colours under fully transparent pixels.
            pixmill_test::ExpectSamePicture(source, loaded);
        } else {
            EXPECT_LT(CompareColours(source, loaded).mean, 3.0);
            if (c.bits == 32) {
                EXPECT_LT(codec_test::LargestAlphaError(source, loaded), 4);
            }
        }
    }
}

TEST(Webp, CameraInformationTurnsThePictureAndGoesWithTheProfile) {
    const Picture upright = PhotoPicture(40, 24, 24);
    photo_test::CameraInfo info;
    // Orientation 8 is the quarter turn opposite to 6, so the 40 x 24 picture is stored as 24 x
    // 40. The file is lossless, which lets the turned result be compared exactly.
    info.orientation = 8;
    const Bytes exif = photo_test::MakeExif(info);
    const Bytes icc = photo_test::MakeProfile("RGB ", 500);
    // WebP's EXIF chunk holds the TIFF data alone.
    const Bytes file = WithWebpChunks(WebpFile(photo_test::StoredFor(upright, 8), true),
                                      Bytes(exif.begin() + 6, exif.end()), icc);
    Picture loaded;
    ASSERT_TRUE(Decode(pixmill::ReadWebp, file, loaded));
    pixmill_test::ExpectSamePicture(upright, loaded);
    EXPECT_EQ(icc, loaded.Metadata().icc);
    // The chunk was written without "Exif\0\0", yet the metadata has it, so callers see one form
    // of EXIF whatever the file format.
    EXPECT_EQ(exif, loaded.Metadata().exif);
}

// The canvas from the headers, turned by the EXIF chunk after the pixels. A cut-short copy has
// lost the end of the RIFF structure that chunk is found by, and is refused as the read refuses
// it.
TEST(WebpHeaderSize, TheHeadersAndChunksAnswerAsTheRead) {
    using codec_test::Damage;
    std::vector<codec_test::HeaderCase> cases;
    for (const WebpCase& c : kWebpCases)
        cases.push_back({c.name, WebpFile(PhotoPicture(67, 45, c.bits), c.lossless), Damage::None});
    // 3 is a half turn and keeps 24 x 40, while 6 and 8 are quarter turns and must give 40 x 24.
    for (const int orientation : {3, 6, 8}) {
        photo_test::CameraInfo info;
        info.orientation = orientation;
        const Bytes exif = photo_test::MakeExif(info);
        cases.push_back({"turned",
                         WithWebpChunks(WebpFile(PhotoPicture(24, 40, 24), true),
                                        Bytes(exif.begin() + 6, exif.end()), {}),
                         Damage::None});
    }
    // This is a copy and not a reference, because `push_back` may move the elements of `cases`.
    const Bytes whole = cases.front().file;
    cases.push_back({"cut short", Bytes(whole.begin(), whole.end() - 7), Damage::Headers});
    for (const auto& c : cases)
        codec_test::ExpectHeadersAnswerAsTheRead(pixmill::ReadWebp, pixmill::ReadWebpHeaderSize, c);
}

// The EXIF chunk of a file longer than the part read first is found by reading it through.
TEST(WebpHeaderSize, TheOrientationOfALongFileIsReadThrough) {
    // Noise hardly compresses, so the lossless file stays near its 200 * 160 * 3 = 96000 raw
    // bytes. A smooth picture would shrink far below the length this test needs.
    Picture noise;
    ASSERT_TRUE(noise.Make(200, 160, 24));
    // A fixed start gives the same file on every run.
    uint32_t state = 12345;
    for (uint64_t i = 0; i < noise.PixelBytes(); ++i) {
        state = state * 1103515245u + 12345u;
        // The top byte is used because the low bits of such a generator repeat after short cycles.
        noise.Bits()[i] = static_cast<uint8_t>(state >> 24);
    }
    photo_test::CameraInfo info;
    info.orientation = 6;
    const Bytes exif = photo_test::MakeExif(info);
    const Bytes file =
        WithWebpChunks(WebpFile(noise, true), Bytes(exif.begin() + 6, exif.end()), {});
    // Guards the point of the test: in a short file the EXIF chunk at the end could be reached
    // without reading on.
    ASSERT_GT(file.size(), size_t{64} << 10);
    pixmill_test::TempFolder folder;
    const std::string path = folder.Path("long.webp");
    pixmill_test::WriteFile(path, file);
    int32_t size[2] = {0, 0};
    // The size is asked for by path, since reading in parts only happens with a file on disk.
    // Orientation 6 turns 200 x 160 into 160 x 200.
    EXPECT_EQ(1, NbImg_GetImageHeaderSize(path.c_str(), size));
    EXPECT_EQ(160, size[0]);
    EXPECT_EQ(200, size[1]);
}

TEST(Webp, CutShortCopiesFail) {
    for (const WebpCase& c : kWebpCases) {
        SCOPED_TRACE(c.name);
        codec_test::ExpectCutShortCopiesFail(
            pixmill::ReadWebp, WebpFile(PhotoPicture(64, 48, c.bits), c.lossless), 31);
    }
}

// ---- through the format table ----

TEST(PhoneFormats, RecognisedByContentUnderEveryExtensionAndHeicNeverWritten) {
    pixmill_test::TempFolder folder;
    const Picture source = PhotoPicture(64, 48, 24);
    const Bytes heic = HeifFile(heif_compression_HEVC, source, {});
    const Bytes avif = HeifFile(heif_compression_AV1, source, {});
    const Bytes webp = WebpFile(source, false);
    const Bytes jpeg = photo_test::JpegFile(source, {}, {});
    // Holds a reference, so the encoded files above must outlive the table.
    struct Named {
        const char* name;
        const Bytes& bytes;
    };
    // The names mostly disagree with the contents, differ in case, have no extension or end in a
    // space. Every file comes from the same 64 x 48 source, so one expected size fits them all.
    const Named files[] = {{"a.heic", heic}, {"a.HEIF", heic}, {"a.avif", heic}, {"b.avif", avif},
                           {"b.heic", avif}, {"c.webp", webp}, {"c.jpg", webp},  {"d.webp", jpeg},
                           {"d.Heic", jpeg}, {"e.jpg", heic},  {"e", heic},      {"f.jfif", jpeg},
                           {"f", jpeg},      {"g.jpg ", avif}};
    for (const Named& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = folder.Path(file.name);
        pixmill_test::WriteFile(path, file.bytes);
        int32_t size[2] = {};
        ASSERT_EQ(1, NbImg_GetImageSize(path.c_str(), size));
        EXPECT_EQ(64, size[0]);
        EXPECT_EQ(48, size[1]);
    }
    pixmill_test::Object picture = pixmill_test::HoldingPicture(PhotoPicture(8, 8, 24));
    // HEVC is not written; AVIF is (avif_write_test).
    for (const char* name : {"out.heic", "out.heif"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(0, NbImg_SaveImageObject(picture.get(), folder.Path(name).c_str(), 80));
        // A refused save must not leave an empty or partial file behind.
        EXPECT_FALSE(std::filesystem::exists(folder.Path(name)));
    }
}

// A phone's picture cut short is damaged like any other picture, and saving to HEIC or HEIF
// fails for the reason any unknown format gives.
TEST(PhoneFormats, FailuresTellTheirReasons) {
    pixmill_test::TempFolder folder;
    const Picture source = PhotoPicture(64, 48, 24);
    const Bytes heic = HeifFile(heif_compression_HEVC, source, {});
    const Bytes webp = WebpFile(source, false);
    struct Named {
        const char* name;
        const Bytes& bytes;
    };
    for (const Named& file : {Named{"cut.heic", heic}, Named{"cut.webp", webp}}) {
        SCOPED_TRACE(file.name);
        const std::string path = folder.Path(file.name);
        // Half the file still has its opening bytes, so it can be recognised by content and then
        // fails as damaged.
        pixmill_test::WriteFile(
            path, Bytes(file.bytes.begin(), file.bytes.begin() + file.bytes.size() / 2));
        pixmill_test::Object object(NbImg_CreateEmptyImageObject());
        EXPECT_EQ(0, NbImg_ImageObjectLoad(object.get(), path.c_str()));
        EXPECT_EQ(NB_ERROR_NOT_PICTURE, NbImg_GetLastError());
    }
    pixmill_test::Object picture = pixmill_test::HoldingPicture(PhotoPicture(8, 8, 24));
    EXPECT_EQ(0, NbImg_SaveImageObject(picture.get(), folder.Path("out.xyz").c_str(), 80));
    // The code is saved at once, because the calls below set the last error again. It is then the
    // yardstick for HEIC and HEIF.
    const int32_t unknownFormat = NbImg_GetLastError();
    // Without this check the comparison below would also pass if no error were reported at all.
    EXPECT_NE(NB_ERROR_NONE, unknownFormat);
    for (const char* name : {"out.heic", "out.HEIF"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(0, NbImg_SaveImageObjectEx(picture.get(), folder.Path(name).c_str(), 80, 0));
        EXPECT_EQ(unknownFormat, NbImg_GetLastError());
    }
}

}  // namespace
