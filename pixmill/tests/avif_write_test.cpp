// The AVIF writer through libheif's AV1 encoder: lossless at quality 100, lossy below with the
// quality and the effort reaching the encoder, 4:2:0 colour below quality 90 and 4:4:4 from it,
// alpha kept where a 32-bit picture has one, the profile and the camera information written, and
// the format offered by the table.
#include <gtest/gtest.h>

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
using pixmill::ReadHeif;
using pixmill::WriteAvif;

namespace {

// Passed as the quality wherever a test asks for pixels that come back without any error.
constexpr int32_t kLossless = 100;

// Needs a 32-bit picture, because it writes the fourth byte of every 4-byte pixel; a 24-bit row is
// too short for that index. Alpha rises with x as 20 + 3x: 20 at x = 0, 140 at x = 40, 209 at x =
// 63. From x = 79 the sum passes 255 and the cast wraps it, so wider pictures lose the even ramp.
Picture Translucent(Picture picture) {
    for (int32_t y = 0; y < picture.Height(); ++y)
        for (int32_t x = 0; x < picture.Width(); ++x)
            picture.RowFromTop(y)[4 * x + 3] = static_cast<uint8_t>(20 + x * 3);
    return picture;
}

// The chroma subsampling the file's AV1 configuration box records: "420", "422" or "444".
std::string ChromaOf(const Bytes& file) {
    // The array also holds a terminating zero, which is why the comparison below takes 4 bytes and
    // not the array's size.
    const char tag[] = "av1C";
    // Adding to i, and not subtracting from the size, keeps a file shorter than 8 bytes from
    // wrapping the unsigned bound; it goes straight to "none".
    for (size_t i = 0; i + 7 < file.size(); ++i) {
        if (std::memcmp(file.data() + i, tag, 4) != 0) continue;
        // The box's content starts right after the 4-byte tag, and its third byte holds the
        // subsampling bits: 0x08 for halved width, 0x04 for halved height. Both set means 4:2:0,
        // the first alone 4:2:2, neither 4:4:4. The first tag found decides.
        const uint8_t flags = file[i + 6];
        const bool x = flags & 0x08, y = flags & 0x04;
        return x && y ? "420" : x ? "422" : "444";
    }
    return "none";
}

TEST(AvifWrite, LosslessKeepsEveryPixel) {
    const struct {
        const char* name;
        Picture source;
        // The depth expected after loading: an 8-bit palette picture comes back as 24-bit colour,
        // so colours are compared and not stored bytes.
        uint16_t bitsLoaded;
    } cases[] = {
        {"24 bits", pixmill_test::PatternPicture(37, 11, 24), 24},
        {"8 bits", pixmill_test::PatternPicture(37, 11, 8), 24},
        {"alpha", Translucent(pixmill_test::PatternPicture(41, 13, 32)), 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadHeif, Encode(WriteAvif, c.source, kLossless), loaded));
        ASSERT_EQ(c.bitsLoaded, loaded.BitsPerPixel());
        EXPECT_EQ(0, CompareColours(c.source, loaded).largest);
        // Only a 32-bit picture has an alpha byte to compare.
        if (c.bitsLoaded == 32) {
            EXPECT_EQ(0, codec_test::LargestAlphaError(c.source, loaded));
        }
    }
}

TEST(AvifWrite, LossyComesCloseWithHalvedColourBelowNinety) {
    const Picture smooth = SmoothPicture(64, 48, 24);
    const Picture withAlpha = Translucent(SmoothPicture(64, 48, 32));
    // Qualities 89 and 90 sit on the two sides of the switch in chroma, so a limit moved by one
    // step fails here.
    const struct {
        const Picture* source;
        int32_t quality;
        const char* chroma;
    } cases[] = {
        {&smooth, 60, "420"},    {&smooth, 89, "420"},        {&smooth, 90, "444"},
        {&withAlpha, 80, "420"}, {&smooth, kLossless, "444"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        const Bytes file = Encode(WriteAvif, *c.source, c.quality);
        // Checked on the encoded bytes, since the decoded picture has full colour for every pixel
        // whatever the subsampling was.
        EXPECT_EQ(c.chroma, ChromaOf(file));
        Picture loaded;
        ASSERT_TRUE(Decode(ReadHeif, file, loaded));
        ASSERT_EQ(c.source->BitsPerPixel(), loaded.BitsPerPixel());
        EXPECT_LT(CompareColours(*c.source, loaded).mean, 4.0);
        if (loaded.BitsPerPixel() == 32) {
            EXPECT_LE(codec_test::LargestAlphaError(*c.source, loaded), 8);
        }
    }
}

TEST(AvifWrite, TheQualityAndTheEffortReachTheEncoder) {
    codec_test::ExpectQualityAndEffortReachTheEncoder(WriteAvif, ReadHeif);
}

TEST(AvifWrite, ProfileAndCameraInformationAreKept) {
    photo_test::CameraInfo info;
    // Orientation 6 asks a viewer for a quarter turn. A reader that applied it to this 40 x 30
    // picture would return a width of 30, and a tag that stayed 6 would make a later viewer turn
    // it; hence the checks for width 40 and orientation 1.
    info.orientation = 6;
    const Bytes icc = photo_test::MakeProfile("RGB ", 600);
    Picture photo = SmoothPicture(40, 30, 24);
    photo.Metadata().exif = photo_test::MakeExif(info);
    photo.Metadata().icc = icc;
    for (int32_t quality : {80, kLossless}) {
        SCOPED_TRACE(quality);
        Picture loaded;
        ASSERT_TRUE(Decode(ReadHeif, Encode(WriteAvif, photo, quality), loaded));
        // Written upright, so read back without a turn.
        EXPECT_EQ(40, loaded.Width());
        EXPECT_EQ(icc, loaded.Metadata().icc);
        const photo_test::ReadBack back = photo_test::ReadExif(loaded.Metadata().exif);
        EXPECT_EQ(1, back.orientation);
        EXPECT_EQ(info.model, back.model);
    }
}

// Extensions match in either case, a null one is answered with 0, and "heic" can't be saved
// although ReadHeif is the reader used here.
TEST(AvifWrite, ThroughTheFormatTable) {
    EXPECT_EQ(1, NbImg_CanSaveFormat("avif"));
    EXPECT_EQ(1, NbImg_CanSaveFormat("AVIF"));
    EXPECT_EQ(0, NbImg_CanSaveFormat("heic"));
    EXPECT_EQ(0, NbImg_CanSaveFormat(nullptr));
    pixmill_test::TempFolder folder;
    pixmill_test::Object photo = pixmill_test::HoldingPicture(SmoothPicture(30, 20, 24));
    // The save call takes no separate format, so the upper-case extension has to select the
    // writer.
    const std::string path = folder.Path("a.AVIF");
    ASSERT_EQ(1, NbImg_SaveImageObject(photo.get(), path.c_str(), NB_EFFORT_FLAG(70, 9)));
    int32_t size[2] = {};
    ASSERT_EQ(1, NbImg_GetImageSize(path.c_str(), size));
    EXPECT_EQ(30, size[0]);
    EXPECT_EQ(20, size[1]);
}

}  // namespace
