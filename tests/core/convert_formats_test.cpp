// Copies in every output format: the name's extension, the file's real type, lossless formats
// pixel-exact against the resized picture, WebP close to it and with alpha, the quality reaching
// WebP, and pictures of fewer than 8 bits written in the chosen format too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ConvertCases.h"
#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"
#include "naming/OutputPlan.h"

namespace {

// A 32 x 24 picture of 48 colours in 4 x 4 blocks: few enough colours for a GIF to keep them
// all, and doubled to 64 x 48 every block stays whole.
Colour BlockColour(int32_t x, int32_t y) {
    const int nBlock = (y / 4) * 8 + x / 4;
    return {nBlock * 5, 255 - nBlock * 3, (nBlock * 37) % 256};
}

// The colour of the output's pixel (x, y) when the 32 x 24 picture was doubled.
Colour Doubled(int32_t x, int32_t y) {
    return BlockColour(x / 2, y / 2);
}

struct FormatCase {
    SaveFormat format;
    const char* pszExtension;
    std::string magic;  // the file's first bytes
    bool bLossless;
};

const FormatCase kFormats[] = {
    {SaveFormat::Jpeg, ".jpg", "\xFF\xD8\xFF", false},
    {SaveFormat::Png, ".png", "\x89PNG", true},
    {SaveFormat::Webp, ".webp", "RIFF", false},
    {SaveFormat::Tiff, ".tif", "II*", true},
    {SaveFormat::Bmp, ".bmp", "BM", true},
    {SaveFormat::Gif, ".gif", "GIF8", true},
    // TGA has no signature: run-length encoded true colour (image type 10), no colour map.
    {SaveFormat::Tga, ".tga", std::string("\0\0\x0A", 3), true},
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << SaveFormatName(c.format);
}

class ConvertFormatTest : public testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override { ASSERT_TRUE(m_library.IsBound()); }

    ConvertSettings FormatSettings() const {
        ConvertSettings s = Settings();
        s.OutputFormat = GetParam().format;
        s.Quality = 90;
        return s;
    }

    // The output against the doubled picture: exactly for lossless formats, else close on
    // average (sharp block edges cost lossy coding a little everywhere).
    void ExpectDoubled(const std::string& output) const {
        ASSERT_EQ(PictureSize(output), std::make_pair(64, 48));
        const std::vector<Colour> pixels = PixelsOf(output);
        ASSERT_EQ(pixels.size(), 64u * 48u);
        int nDifferent = 0;
        double dError = 0;
        for (int32_t y = 0; y < 48; ++y) {
            for (int32_t x = 0; x < 64; ++x) {
                const Colour want = Doubled(x, y);
                const Colour got = pixels[static_cast<size_t>(y) * 64 + x];
                const int nError = std::abs(got.nRed - want.nRed) +
                                   std::abs(got.nGreen - want.nGreen) +
                                   std::abs(got.nBlue - want.nBlue);
                nDifferent += nError > 0 ? 1 : 0;
                dError += nError / 3.0;
            }
        }
        if (GetParam().bLossless) {
            EXPECT_EQ(nDifferent, 0);
        } else {
            EXPECT_LT(dError / (64 * 48), 6.0);
        }
    }

    void ExpectRealType(const std::string& output) const {
        const std::string bytes = ReadText(output);
        const std::string& magic = GetParam().magic;
        ASSERT_GE(bytes.size(), 12u);
        EXPECT_EQ(bytes.compare(0, magic.size(), magic), 0);
        if (GetParam().format == SaveFormat::Webp) {
            EXPECT_EQ(bytes.compare(8, 4, "WEBP"), 0);
        }
    }

    ImageLibRef m_library;
    TempFolder m_folder;
};

// A batch: the planner names the copy with the format's extension and the conversion writes it.
TEST_P(ConvertFormatTest, ABatchWritesTheFormatUnderItsExtension) {
    const std::string source = m_folder / "a.bmp";
    ASSERT_TRUE(MakePictureOf(source, 32, 24, BlockColour));
    const ConvertSettings s = FormatSettings();
    const OutputPlan plan({{source, true}}, s);
    const std::string output = m_folder / (std::string("a_small") + GetParam().pszExtension);
    ASSERT_EQ(plan.At(0).output, output);
    ASSERT_EQ(ConvertToOutput(source.c_str(), output.c_str(), s), ConvertFailure::None);
    ExpectRealType(output);
    ExpectDoubled(output);
    EXPECT_EQ(
        FolderNames(m_folder.Path()),
        (std::vector<std::string>{"a.bmp", "a_small" + std::string(GetParam().pszExtension)}));
}

// The one-picture page: a typed name's extension gives way to the format's.
TEST_P(ConvertFormatTest, TheOnePicturePageWritesTheFormatUnderItsExtension) {
    const std::string source = m_folder / "a.bmp";
    ASSERT_TRUE(MakePictureOf(source, 32, 24, BlockColour));
    PicFileInfo info = Record(source, 32, 24);
    std::strcpy(info.szNewName, "holiday.jpeg");
    ConvertSettings s = FormatSettings();
    s.OneNewWidth = 64;
    s.OneNewHeight = 48;
    const std::string output = m_folder / (std::string("holiday") + GetParam().pszExtension);
    char szOut[kOutputNameSize];
    ASSERT_TRUE(MakeOutputName(&info, s, szOut));
    EXPECT_EQ(szOut, output);
    ASSERT_TRUE(ConvertPicture(&info, true, s));
    ExpectRealType(output);
    ExpectDoubled(output);
}

// Pictures of fewer than 8 bits are drawn at the target size and then written in the format too,
// also when they already have that size.
TEST_P(ConvertFormatTest, PalettePicturesAreWrittenInTheFormatToo) {
    for (int nBits : {1, 4}) {
        for (int32_t nWidth : {64, 16}) {
            SCOPED_TRACE(testing::Message() << nBits << " bits to " << nWidth << " x 4");
            const std::string source = m_folder / "pal.bmp";
            WriteTwoColourPaletteBmp(source, nBits);
            ConvertSettings s = FormatSettings();
            s.Width = nWidth;
            s.Height = 4;
            const std::string output =
                m_folder / (std::string("pal_small") + GetParam().pszExtension);
            const PicFileInfo info = Record(source);
            ASSERT_TRUE(ConvertPicture(&info, false, s));
            ExpectRealType(output);
            ASSERT_EQ(PictureSize(output), std::make_pair(nWidth, 4));
            EXPECT_TRUE(Near(PixelOf(output, 1, 1), kRed));
            EXPECT_TRUE(Near(PixelOf(output, nWidth - 2, 2), kBlue));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ConvertFormatTest, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<FormatCase>& info) {
                             return std::string(SaveFormatName(info.param.format));
                         });

class ConvertWebpTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_library.IsBound()); }

    ImageLibRef m_library;
    TempFolder m_folder;
};

TEST_F(ConvertWebpTest, TheQualityReachesTheEncoderAndHundredIsLossless) {
    const std::string source = m_folder / "noise.jpg";
    ASSERT_TRUE(MakeNoisePicture(source, 200, 150));
    ConvertSettings s = Settings();
    s.OutputFormat = SaveFormat::Webp;
    s.Width = 200;
    s.Height = 150;
    std::vector<size_t> sizes;
    for (int32_t nQuality : {10, 90}) {
        s.Quality = nQuality;
        const std::string output = m_folder / ("q" + std::to_string(nQuality) + ".webp");
        ASSERT_EQ(ConvertToOutput(source.c_str(), output.c_str(), s), ConvertFailure::None);
        sizes.push_back(ReadText(output).size());
    }
    EXPECT_LT(sizes[0] * 2, sizes[1]) << sizes[0] << " vs " << sizes[1];

    // At 100 the copy holds the very pixels of the decoded source.
    s.Quality = 100;
    const std::string lossless = m_folder / "lossless.webp";
    const std::string reference = m_folder / "reference.bmp";
    ASSERT_EQ(ConvertToOutput(source.c_str(), lossless.c_str(), s), ConvertFailure::None);
    s.OutputFormat = SaveFormat::Bmp;
    ASSERT_EQ(ConvertToOutput(source.c_str(), reference.c_str(), s), ConvertFailure::None);
    EXPECT_EQ(ReadText(lossless).compare(12, 4, "VP8L"), 0);
    const std::vector<Colour> want = PixelsOf(reference);
    const std::vector<Colour> got = PixelsOf(lossless);
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(0, std::memcmp(got.data(), want.data(), got.size() * sizeof(Colour)));
}

// A 32-bit picture's alpha reaches PNG and WebP copies; JPEG has none to keep.
TEST_F(ConvertWebpTest, AlphaIsKeptInPngAndWebpCopies) {
    const std::string source = m_folder / "alpha.bmp";
    WriteAlphaRampBmp(source, 32, 24);
    for (SaveFormat format : {SaveFormat::Png, SaveFormat::Webp}) {
        SCOPED_TRACE(SaveFormatName(format));
        ConvertSettings s = Settings();
        s.OutputFormat = format;
        s.Quality = 80;
        const std::string output =
            m_folder / (std::string("alpha_small") + SaveFormatExtension(format));
        ASSERT_EQ(ConvertToOutput(source.c_str(), output.c_str(), s), ConvertFailure::None);
        const std::vector<int> alpha = AlphaOf(output);
        ASSERT_EQ(alpha.size(), 64u * 48u);
        int nLargest = 0;
        for (int32_t y = 0; y < 48; ++y) {
            for (int32_t x = 0; x < 64; ++x) {
                const int nWant = AlphaRamp(x / 2);
                nLargest =
                    std::max(nLargest, std::abs(alpha[static_cast<size_t>(y) * 64 + x] - nWant));
            }
        }
        EXPECT_LE(nLargest, format == SaveFormat::Png ? 0 : 2);
    }
}

// Sources a.jpg and a.png clash in any format; the planner numbers the second with the format's
// own extension, and an empty append text never names a listed picture.
TEST(OutputPlanFormats, ClashesArePlannedWithTheChosenExtension) {
    TempFolder folder;
    const std::vector<PlanRow> rows = {{folder / "a.jpg", true}, {folder / "a.png", true}};
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(SaveFormatName(c.format));
        ConvertSettings s = Settings();
        s.OutputFormat = c.format;
        const std::string ext = c.pszExtension;
        const OutputPlan plan(rows, s);
        EXPECT_EQ(plan.At(0).output, folder / ("a_small" + ext));
        EXPECT_EQ(plan.At(1).output, folder / ("a_small-2" + ext));
        EXPECT_TRUE(plan.At(1).bRenamed);

        s.AppendText[0] = '\0';
        const OutputPlan bare(rows, s);
        // "a.png" is a listed picture: a PNG copy of a.jpg may not take its name.
        const bool bPng = c.format == SaveFormat::Png;
        const bool bJpeg = c.format == SaveFormat::Jpeg;
        EXPECT_EQ(bare.At(0).output, folder / (bJpeg ? "a-2.jpg" : bPng ? "a-2.png" : "a" + ext));
        EXPECT_EQ(bare.At(1).output, folder / (bJpeg ? "a-3.jpg" : bPng ? "a-3.png" : "a-2" + ext));
    }
}

}  // namespace
