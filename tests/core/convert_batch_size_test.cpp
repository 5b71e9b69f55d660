// A batch copy's size and cut in each size mode, through the nearest-neighbour and the smooth
// path alike.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ConvertCases.h"
#include "TestFiles.h"
#include "batch/BatchSize.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"

namespace {

constexpr Colour kWhite{255, 255, 255};

const char* PathName(bool bSmooth) {
    return bSmooth ? "smooth" : "nearest";
}

class BatchSizeConvertTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_library.IsBound());
        ASSERT_TRUE(ImageLibraryCanResample());
    }

    // The copy of the source under the mode, on the given path; {0, 0} when none was written.
    std::pair<int32_t, int32_t> Convert(const std::string& source, BatchSizeMode mode,
                                        bool bNoEnlarge, bool bSmooth) {
        ConvertSettings s = Settings();  // 64 x 48
        s.SizeMode = static_cast<int32_t>(mode);
        s.NoEnlarge = bNoEnlarge;
        s.Smooth = bSmooth;
        if (ConvertToOutput(source.c_str(), m_output.c_str(), s) != ConvertFailure::None)
            return {0, 0};
        return PictureSize(m_output);
    }

    ImageLibRef m_library;
    TempFolder m_folder;
    std::string m_output = m_folder / "copy.jpg";
};

TEST_F(BatchSizeConvertTest, CopiesHaveTheirModesSize) {
    const struct {
        const char* pszName;
        int32_t nWidth, nHeight;
    } sources[] = {{"landscape", 300, 200}, {"portrait", 200, 300}, {"smaller", 40, 20}};
    struct SizeCase {
        const char* pszSource;
        BatchSizeMode mode;
        bool bNoEnlarge;
        std::pair<int32_t, int32_t> size;
    };
    const SizeCase cases[] = {
        {"landscape", BatchSizeMode::Exact, false, {64, 48}},
        {"landscape", BatchSizeMode::Fit, false, {64, 43}},
        {"landscape", BatchSizeMode::Fill, false, {64, 48}},
        {"portrait", BatchSizeMode::Fit, false, {32, 48}},
        {"portrait", BatchSizeMode::Fit, true, {32, 48}},
        {"portrait", BatchSizeMode::Fill, true, {64, 48}},
        {"smaller", BatchSizeMode::Exact, false, {64, 48}},
        {"smaller", BatchSizeMode::Fit, false, {64, 32}},
        {"smaller", BatchSizeMode::Fill, false, {64, 48}},
        {"smaller", BatchSizeMode::Exact, true, {40, 20}},
        {"smaller", BatchSizeMode::Fit, true, {40, 20}},
        {"smaller", BatchSizeMode::Fill, true, {40, 20}},
        // The proportional modes read the width (64) alone.
        {"landscape", BatchSizeMode::Same, false, {300, 200}},
        {"portrait", BatchSizeMode::Same, true, {200, 300}},
        {"landscape", BatchSizeMode::LongEdge, false, {64, 43}},
        {"portrait", BatchSizeMode::LongEdge, true, {43, 64}},
        {"smaller", BatchSizeMode::LongEdge, false, {64, 32}},
        {"smaller", BatchSizeMode::LongEdge, true, {40, 20}},
        {"landscape", BatchSizeMode::Percent, false, {192, 128}},
        {"portrait", BatchSizeMode::Percent, true, {128, 192}},
        {"smaller", BatchSizeMode::Percent, false, {26, 13}},
    };
    for (const auto& source : sources) {
        ASSERT_TRUE(MakePicture(m_folder / (std::string(source.pszName) + ".jpg"), source.nWidth,
                                source.nHeight, 24));
    }
    for (const bool bSmooth : {false, true}) {
        for (const SizeCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << PathName(bSmooth) << ", " << c.pszSource << ", mode "
                         << static_cast<int>(c.mode) << (c.bNoEnlarge ? ", no enlarging" : ""));
            const std::string source = m_folder / (std::string(c.pszSource) + ".jpg");
            EXPECT_EQ(Convert(source, c.mode, c.bNoEnlarge, bSmooth), c.size);
        }
    }
}

// "Same size" only changes the format: a PNG written again as PNG keeps every pixel, on both
// paths (the smooth one does not resample a picture it does not resize).
TEST_F(BatchSizeConvertTest, SameSizeKeepsEveryPixel) {
    const std::string source = m_folder / "ramp.png";
    ASSERT_TRUE(MakePictureOf(source, 37, 23, [](int32_t x, int32_t y) {
        return Colour{(x * 7) % 256, (y * 11) % 256, (x * y) % 256};
    }));
    const std::string output = m_folder / "ramp_copy.png";
    for (const bool bSmooth : {false, true}) {
        SCOPED_TRACE(PathName(bSmooth));
        ConvertSettings s = Settings();
        s.SizeMode = static_cast<int32_t>(BatchSizeMode::Same);
        s.Width = s.Height = 0;  // not read
        s.Smooth = bSmooth;
        s.OutputFormat = SaveFormat::Png;
        ASSERT_EQ(ConvertToOutput(source.c_str(), output.c_str(), s), ConvertFailure::None);
        const std::vector<Colour> expected = PixelsOf(source);
        const std::vector<Colour> copied = PixelsOf(output);
        ASSERT_EQ(copied.size(), expected.size());
        for (size_t n = 0; n < copied.size(); ++n) {
            ASSERT_EQ(copied[n].nRed, expected[n].nRed) << n;
            ASSERT_EQ(copied[n].nGreen, expected[n].nGreen) << n;
            ASSERT_EQ(copied[n].nBlue, expected[n].nBlue) << n;
        }
    }
}

// A picture whose part that "Fill and cut" keeps is white between two blue bands, and whose
// ends beyond it are red: a copy of it shows blue at both edges, white between them and no red.
// The large JPEG is scaled down (the smooth path decodes it at a reduced scale); the small one,
// without enlarging, is only cut.
TEST_F(BatchSizeConvertTest, FillAndCutKeepsTheCentre) {
    const struct {
        const char* pszName;
        int32_t nLong, nShort;       // the picture, landscape or turned to portrait
        int32_t nKeptFrom, nKeptTo;  // along the long side
        bool bNoEnlarge;
        int32_t nCopyShort;  // the copy is 100 along the long side
    } cases[] = {{"scaled", 800, 400, 200, 600, false, 100},
                 {"scaled, no enlarging", 800, 400, 200, 600, true, 100},
                 {"cut only", 160, 40, 30, 130, true, 40}};
    for (const auto& c : cases) {
        for (const bool bLandscape : {true, false}) {
            const std::string source = m_folder / "bands.jpg";
            const int32_t nBand = (c.nKeptTo - c.nKeptFrom) / 10;
            const auto paint = [&](int32_t x, int32_t y) {
                const int32_t n = bLandscape ? x : y;
                if (n < c.nKeptFrom || n >= c.nKeptTo) return kRed;
                return n < c.nKeptFrom + nBand || n >= c.nKeptTo - nBand ? kBlue : kWhite;
            };
            ASSERT_TRUE(MakePictureOf(source, bLandscape ? c.nLong : c.nShort,
                                      bLandscape ? c.nShort : c.nLong, paint));
            for (const bool bSmooth : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << c.pszName << ", " << (bLandscape ? "landscape" : "portrait") << ", "
                             << PathName(bSmooth));
                ConvertSettings s = Settings();
                s.Width = s.Height = 100;
                s.SizeMode = static_cast<int32_t>(BatchSizeMode::Fill);
                s.NoEnlarge = c.bNoEnlarge;
                s.Smooth = bSmooth;
                ASSERT_EQ(ConvertToOutput(source.c_str(), m_output.c_str(), s),
                          ConvertFailure::None);
                const auto at = [&](int32_t nAlong, int32_t nAcross) {
                    return bLandscape ? PixelOf(m_output, nAlong, nAcross)
                                      : PixelOf(m_output, nAcross, nAlong);
                };
                ASSERT_EQ(PictureSize(m_output), bLandscape ? std::make_pair(100, c.nCopyShort)
                                                            : std::make_pair(c.nCopyShort, 100));
                // The blue bands are 10 pixels wide in the copy.
                for (const int32_t nAcross : {2, c.nCopyShort / 2, c.nCopyShort - 3}) {
                    EXPECT_TRUE(Near(at(1, nAcross), kBlue)) << nAcross;
                    EXPECT_TRUE(Near(at(50, nAcross), kWhite)) << nAcross;
                    EXPECT_TRUE(Near(at(98, nAcross), kBlue)) << nAcross;
                }
            }
        }
    }
}

// Pictures the library neither resizes nor cuts (1 and 4 bits per pixel) are drawn at the
// copy's size instead: 16 x 4, red left of the middle and blue right of it.
TEST_F(BatchSizeConvertTest, PalettePicturesGetTheirModesSizeAndCut) {
    for (const int nBits : {1, 4}) {
        const std::string source = m_folder / ("palette" + std::to_string(nBits) + ".bmp");
        WriteTwoColourPaletteBmp(source, nBits);
        for (const BatchSizeMode mode : {BatchSizeMode::Fit, BatchSizeMode::Fill}) {
            SCOPED_TRACE(testing::Message() << nBits << " bits, mode " << static_cast<int>(mode));
            ConvertSettings s = Settings();
            s.Width = s.Height = 8;
            s.SizeMode = static_cast<int32_t>(mode);
            ASSERT_EQ(ConvertToOutput(source.c_str(), m_output.c_str(), s), ConvertFailure::None);
            const int32_t nHeight = mode == BatchSizeMode::Fit ? 2 : 8;
            ASSERT_EQ(PictureSize(m_output), std::make_pair(8, nHeight));
            EXPECT_TRUE(Near(PixelOf(m_output, 1, nHeight / 2), kRed));
            EXPECT_TRUE(Near(PixelOf(m_output, 6, nHeight / 2), kBlue));
        }
    }
}

}  // namespace
