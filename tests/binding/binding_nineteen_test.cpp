// Runs beside a libpixmill.so built from the real code with only the nineteen exports, as
// libraries from before smooth resizing were.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLib.h"
#include "library/ImageLibRef.h"

namespace {

// Conversions asked to resize smoothly still convert, by the nearest-neighbour path: they write
// the very bytes a conversion without the setting writes.
TEST(BindingWithNineteenExports, SmoothConversionsTakeTheNearestNeighbourPath) {
    const ImageLibRef library;
    ASSERT_TRUE(library.IsBound());
    EXPECT_FALSE(ImageLibraryCanResample());
    EXPECT_EQ(0, NbImg_ImageObjectLoadForSize(nullptr, "x.jpg", 1, 1, nullptr, nullptr));
    int32_t size[2] = {};
    EXPECT_EQ(0, NbImg_GetImageHeaderSize("x.jpg", size));

    const TempFolder folder;
    const std::string source = folder / "photo.jpg";
    ASSERT_TRUE(MakePictureOf(source, 300, 200, [](int32_t x, int32_t y) {
        return Colour{(x * 7 + y) % 256, (x * y) % 256, (y * 5) % 256};
    }));
    PicFileInfo info{};
    std::strncpy(info.szFileName, source.c_str(), sizeof info.szFileName - 1);
    info.nWidth = 300;
    info.nHeight = 200;
    ConvertSettings s{};
    s.Width = s.OneNewWidth = 64;
    s.Height = s.OneNewHeight = 48;
    std::strcpy(s.AppendText, "_small");
    s.Quality = 80;
    s.OneSelLeft = 20;
    s.OneSelTop = 10;
    s.OneSelWidth = s.OneSelHeight = 100;
    for (const bool bOnePic : {false, true}) {
        SCOPED_TRACE(bOnePic ? "one picture" : "batch");
        s.Smooth = false;
        ASSERT_TRUE(ConvertPicture(&info, bOnePic, s));
        const std::string nearest = ReadText(folder / "photo_small.jpg");
        s.Smooth = true;
        ASSERT_TRUE(ConvertPicture(&info, bOnePic, s));
        EXPECT_EQ(PictureSize(folder / "photo_small.jpg"), std::make_pair(64, 48));
        EXPECT_EQ(ReadText(folder / "photo_small.jpg"), nearest);
    }
}

// Without the headers' size a picture's size is measured from the whole file.
TEST(BindingWithNineteenExports, APicturesSizeIsMeasuredFromTheWholeFile) {
    const ImageLibRef library;
    ASSERT_TRUE(library.IsBound());
    const TempFolder folder;
    const std::string source = folder / "photo.png";
    ASSERT_TRUE(MakePicture(source, 30, 20, 24));
    int32_t size[2] = {};
    EXPECT_EQ(0, NbImg_GetImageHeaderSize(source.c_str(), size));
    ASSERT_TRUE(ReadPictureSize(source.c_str(), size));
    EXPECT_EQ(30, size[0]);
    EXPECT_EQ(20, size[1]);
    EXPECT_FALSE(ReadPictureSize((folder / "missing.png").c_str(), size));
}

}  // namespace

// A library without NbImg_CanSaveFormat is taken to write none of the formats added after it,
// even where its code could: AVIF and JPEG XL copies fail with their reason and write nothing,
// while the older formats convert as before.
TEST(BindingWithNineteenExports, NewerFormatsCannotBeWritten) {
    const ImageLibRef library;
    ASSERT_TRUE(library.IsBound());
    const TempFolder folder;
    const std::string source = folder / "photo.png";
    ASSERT_TRUE(MakePicture(source, 30, 20, 24));
    ConvertSettings s{};
    s.Width = 16;
    s.Height = 12;
    s.Quality = 80;
    const struct {
        SaveFormat format;
        ConvertFailure failure;
    } cases[] = {{SaveFormat::Avif, ConvertFailure::FormatNotWritable},
                 {SaveFormat::Jxl, ConvertFailure::FormatNotWritable},
                 {SaveFormat::Webp, ConvertFailure::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SaveFormatName(c.format));
        s.OutputFormat = c.format;
        EXPECT_EQ(ImageLibraryWrites(c.format), c.failure == ConvertFailure::None);
        const std::string output = folder / (std::string("copy") + SaveFormatExtension(c.format));
        EXPECT_EQ(ConvertToOutput(source.c_str(), output.c_str(), s), c.failure);
        EXPECT_EQ(std::filesystem::exists(output), c.failure == ConvertFailure::None);
    }
    EXPECT_STREQ(FailureText(ConvertFailure::FormatNotWritable),
                 "this format cannot be written by the installed image library");
}
