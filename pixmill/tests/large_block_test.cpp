// Pictures of 8 MiB and more live in mapped blocks (PixelBlock.h), the path every real photo
// takes. 12- to 20-megapixel pictures go through save, load, cut, resize and save again; each
// block must be a mapped one where the build maps them, and nothing past a picture's bytes may
// be touched: in plain builds the rest of its last huge page stays zero, and under
// AddressSanitizer the poisoned guards around the block report any step outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "PixelBlock.h"
#include "TestFiles.h"
#include "TestObjects.h"

using pixmill::kHugePage;
using pixmill::kMapsLargeBlocks;
using pixmill::kUnderAddressSanitizer;
using pixmill::Picture;
using pixmill_test::Object;

namespace {

bool StartsAHugePage(const Picture& picture) {
    return reinterpret_cast<uintptr_t>(picture.Bits()) % kHugePage == 0;
}

// The bytes from the end of the picture to the end of its last huge page: zero as mapped.
void ExpectSlackUntouched(const Picture& picture) {
    if (kUnderAddressSanitizer) return;  // poisoned there: a touch is reported, not looked for
    const size_t end = (picture.PixelBytes() + kHugePage - 1) / kHugePage * kHugePage;
    const uint8_t* slack = picture.Bits() + picture.PixelBytes();
    EXPECT_TRUE(std::all_of(slack, picture.Bits() + end, [](uint8_t b) { return b == 0; }));
}

void ExpectMappedBlock(const Picture& picture) {
    ASSERT_FALSE(picture.IsEmpty());
    ASSERT_GE(picture.PixelBytes(), pixmill::kMappedFrom);
    if (!kMapsLargeBlocks) return;
    EXPECT_TRUE(StartsAHugePage(picture));
    ExpectSlackUntouched(picture);
}

Object Load(const std::string& path) {
    return Object(NbImg_CreateImageObjectByFile(path.c_str()));
}

const uint8_t* PixelAt(const Picture& picture, int32_t x, int32_t y) {
    return picture.RowFromTop(y) + 3 * x;
}

TEST(LargeBlocks, MappedFromEightMiB) {
    const struct {
        const char* name;
        int32_t width, height;
        bool mapped;
    } cases[] = {
        {"one row under 8 MiB", 1024, 2047, false},
        {"exactly 8 MiB", 1024, 2048, true},
        {"8 MiB and a part of a huge page", 1000, 2100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.Make(c.width, c.height, 32));
        picture.Bits()[0] = 1;
        picture.Bits()[picture.PixelBytes() - 1] = 1;
        if (c.mapped) {
            ExpectMappedBlock(picture);
        } else if (!kUnderAddressSanitizer) {
            EXPECT_FALSE(StartsAHugePage(picture));  // a heap block starts after its header
        }
    }
}

TEST(LargeBlocks, PhotoSizedPicturesThroughSaveLoadCutResizeAndSave) {
    pixmill_test::TempFolder folder;
    const std::string original = folder.Path("original.bmp");
    Object source = pixmill_test::PatternObject(4000, 3000, 24);  // 12 megapixels, 36 MB
    ExpectMappedBlock(source->picture);
    ASSERT_EQ(1, NbImg_SaveImageObject(source.get(), original.c_str(), 0));

    Object loaded = Load(original);
    ASSERT_TRUE(loaded);
    ExpectMappedBlock(loaded->picture);
    pixmill_test::ExpectSamePicture(source->picture, loaded->picture);

    // Columns 100..3899 and rows 200..2899: 3800 x 2700.
    Object cut(NbImg_CreateEmptyImageObject());
    ASSERT_EQ(1, NbImg_GetImageObjectSubBlock(loaded.get(), cut.get(), 100, 200, 3900, 2900));
    ExpectMappedBlock(cut->picture);
    ASSERT_EQ(3800, cut->picture.Width());
    ASSERT_EQ(2700, cut->picture.Height());
    for (int32_t y = 0; y < 2700; ++y) {
        ASSERT_TRUE(std::equal(PixelAt(cut->picture, 0, y), PixelAt(cut->picture, 3800, y),
                               PixelAt(loaded->picture, 100, y + 200)))
            << "row " << y;
    }

    // Enlarged to 5000 x 4000 (20 megapixels, 60 MB), nearest neighbour.
    ASSERT_EQ(1, NbImg_StretchImageObject(cut.get(), 5000, 4000));
    ExpectMappedBlock(cut->picture);
    const struct {
        int32_t x, y, fromX, fromY;
    } samples[] = {{0, 0, 0, 0}, {4999, 3999, 3799, 2699}, {2500, 2000, 1900, 1350}, {1, 2, 0, 1}};
    for (const auto& s : samples) {
        EXPECT_TRUE(std::equal(PixelAt(cut->picture, s.x, s.y), PixelAt(cut->picture, s.x + 1, s.y),
                               PixelAt(loaded->picture, 100 + s.fromX, 200 + s.fromY)))
            << "(" << s.x << ", " << s.y << ")";
    }

    const std::string resized = folder.Path("resized.bmp");
    const std::string photo = folder.Path("resized.jpg");
    ASSERT_EQ(1, NbImg_SaveImageObject(cut.get(), resized.c_str(), 0));
    ASSERT_EQ(1, NbImg_SaveImageObject(cut.get(), photo.c_str(), 90));
    Object again = Load(resized);
    ASSERT_TRUE(again);
    ExpectMappedBlock(again->picture);
    pixmill_test::ExpectSamePicture(cut->picture, again->picture);
    Object decoded = Load(photo);
    ASSERT_TRUE(decoded);
    ExpectMappedBlock(decoded->picture);
    EXPECT_EQ(5000, decoded->picture.Width());
    EXPECT_EQ(4000, decoded->picture.Height());
}

// Under AddressSanitizer with mapped blocks, the byte just before a block and the byte just past
// it are poisoned, whether the block fills its last huge page or not.
TEST(LargeBlocksDeathTest, StepsOutsideAMappedBlockAreReported) {
    if (!kUnderAddressSanitizer || !kMapsLargeBlocks)
        GTEST_SKIP() << "needs AddressSanitizer with mapped blocks (VISTREL_ASAN_MAPPED_BLOCKS)";
    for (const int32_t height : {2048, 2100}) {
        SCOPED_TRACE(height);
        Picture picture;
        ASSERT_TRUE(picture.Make(1024, height, 32));
        volatile uint8_t* bits = picture.Bits();
        const size_t bytes = picture.PixelBytes();
        EXPECT_DEATH(bits[bytes] = 1, "AddressSanitizer");
        EXPECT_DEATH(bits[-1] = 1, "AddressSanitizer");
        bits[0] = 1;
        bits[bytes - 1] = 1;
    }
}

}  // namespace
