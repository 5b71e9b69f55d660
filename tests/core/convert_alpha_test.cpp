// Transparency through the cut, nearest-neighbour and smooth paths into every output format,
// pixel by pixel: alpha kept where the format holds it, the picture laid over the background
// colour where it does not; transparent parts never turn black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ConvertCases.h"
#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"

namespace {

constexpr int32_t kWidth = 16;
constexpr int32_t kHeight = 12;
constexpr uint32_t kBackground = 0x20C040;  // red 0x20, green 0xC0, blue 0x40

// A transparent background, an opaque blue square and a half-opaque red block.
Bgra SourcePixel(int32_t x, int32_t y) {
    if (x < 4 && y < 4) return {255, 0, 0, 255};
    if (x >= 6 && x < 14 && y >= 4 && y < 10) return {0, 0, 255, 128};
    return {0, 0, 0, 0};
}

// The formats whose copies keep alpha; JPEG, BMP and GIF copies are laid over the background.
bool FormatHoldsAlpha(SaveFormat format) {
    return format == SaveFormat::Png || format == SaveFormat::Webp || format == SaveFormat::Tiff ||
           format == SaveFormat::Tga || format == SaveFormat::Avif || format == SaveFormat::Jxl;
}

int Composite(int nChannel, int nAlpha, int nUnder) {
    return (nChannel * nAlpha + nUnder * (255 - nAlpha) + 127) / 255;
}

// How a path maps a copy's pixel to the source's, and where its copy is exact.
struct AlphaPath {
    const char* pszName;
    int32_t nWidth, nHeight;  // the copy's size
    int32_t (*sourceX)(int32_t), (*sourceY)(int32_t);
    bool bFiltered;  // smooth: only pixels amid a uniform part are exact
    bool bBatch;     // the batch's conversion rather than the one-picture page's
};

const AlphaPath kPaths[] = {
    {"cut", 12, 8, [](int32_t x) { return x + 2; }, [](int32_t y) { return y + 2; }, false, false},
    {"nearest", 32, 24, [](int32_t x) { return x / 2; }, [](int32_t y) { return y / 2; }, false,
     false},
    {"smooth", 32, 24, [](int32_t x) { return x / 2; }, [](int32_t y) { return y / 2; }, true,
     false},
    {"batch_nearest", 32, 24, [](int32_t x) { return x / 2; }, [](int32_t y) { return y / 2; },
     false, true},
    {"batch_smooth", 32, 24, [](int32_t x) { return x / 2; }, [](int32_t y) { return y / 2; }, true,
     true},
};

bool Uniform(int32_t sx, int32_t sy, int32_t nReach) {
    const Bgra p = SourcePixel(sx, sy);
    for (int32_t y = std::max(sy - nReach, 0); y <= std::min(sy + nReach, kHeight - 1); ++y) {
        for (int32_t x = std::max(sx - nReach, 0); x <= std::min(sx + nReach, kWidth - 1); ++x) {
            const Bgra q = SourcePixel(x, y);
            if (q.nBlue != p.nBlue || q.nGreen != p.nGreen || q.nRed != p.nRed ||
                q.nAlpha != p.nAlpha)
                return false;
        }
    }
    return true;
}

class ConvertAlphaTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_library.IsBound());
        const std::string bmp = m_folder / "drawn.bmp";
        WriteBgraBmp(bmp, kWidth, kHeight, SourcePixel);
        // The source is a PNG with alpha, as the library writes one.
        ImageObject* pImage = NbImg_CreateImageObjectByFile(bmp.c_str());
        ASSERT_NE(pImage, nullptr);
        ASSERT_TRUE(NbImg_SaveImageObject(pImage, m_source.c_str(), 0));
        NbImg_DestroyImageObject(pImage);
        ASSERT_EQ(AlphaOf(m_source).size(), size_t{kWidth * kHeight});
    }

    // Converts the source along the path into the format; the copy's path.
    std::string Convert(const AlphaPath& path, SaveFormat format) {
        ConvertSettings s = Settings();
        s.OutputFormat = format;
        s.Quality = 100;  // WebP lossless
        s.Background = kBackground;
        s.Smooth = path.bFiltered;
        PicFileInfo info = Record(m_source, kWidth, kHeight);
        const std::string name = std::string(path.pszName) + "_" + SaveFormatName(format);
        std::snprintf(info.szNewName, sizeof info.szNewName, "%s", name.c_str());
        const bool bCut = std::string(path.pszName) == "cut";
        s.OneFullPic = !bCut;
        s.OneSelLeft = s.OneSelTop = 2;
        s.OneSelWidth = 12;
        s.OneSelHeight = 8;
        s.OneNewWidth = path.nWidth;
        s.OneNewHeight = path.nHeight;
        s.Width = path.nWidth;
        s.Height = path.nHeight;
        const std::string output = m_folder / (name + SaveFormatExtension(format));
        const ConvertFailure failure = path.bBatch
                                           ? ConvertToOutput(m_source.c_str(), output.c_str(), s)
                                           : ConvertPictureFailure(&info, true, s);
        EXPECT_EQ(failure, ConvertFailure::None);
        return output;
    }

    ImageLibRef m_library;
    TempFolder m_folder;
    const std::string m_source = m_folder / "shape.png";
};

TEST_F(ConvertAlphaTest, AlphaIsKeptOrTheBackgroundShowsNeverBlack) {
    for (const AlphaPath& path : kPaths) {
        for (const SaveFormat format : kSaveFormats) {
            SCOPED_TRACE(std::string(path.pszName) + " to " + SaveFormatName(format));
            const std::string copy = Convert(path, format);
            const bool bKeeps = FormatHoldsAlpha(format);
            const std::vector<int> alpha = AlphaOf(copy);
            // Drawn over a black surface: the colours times their alpha.
            const std::vector<Colour> colours = PixelsOf(copy);
            ASSERT_EQ(alpha.size(), size_t(path.nWidth * path.nHeight));
            ASSERT_EQ(colours.size(), alpha.size());
            // JPEG and smooth resizing are exact only amid a uniform part; GIF to its palette.
            const bool bJpeg = format == SaveFormat::Jpeg;
            const int nReach = path.bFiltered ? 2 : (bJpeg ? 1 : 0);
            const int nTolerance = bJpeg ? 12 : (format == SaveFormat::Gif ? 6 : 2);
            int nChecked = 0;
            for (int32_t y = 0; y < path.nHeight; ++y) {
                for (int32_t x = 0; x < path.nWidth; ++x) {
                    const int32_t sx = path.sourceX(x), sy = path.sourceY(y);
                    if (!Uniform(sx, sy, nReach)) continue;
                    ++nChecked;
                    const Bgra want = SourcePixel(sx, sy);
                    const size_t i = static_cast<size_t>(y) * path.nWidth + x;
                    const int nAlpha = bKeeps ? want.nAlpha : 255;
                    ASSERT_LE(std::abs(alpha[i] - nAlpha), bKeeps ? 2 : 0) << x << ", " << y;
                    const auto under = [&](int nShift) {
                        return bKeeps ? 0 : static_cast<int>(kBackground >> nShift & 0xFF);
                    };
                    const Colour& got = colours[i];
                    ASSERT_LE(std::abs(got.nBlue - Composite(want.nBlue, want.nAlpha, under(0))),
                              nTolerance)
                        << x << ", " << y;
                    ASSERT_LE(std::abs(got.nGreen - Composite(want.nGreen, want.nAlpha, under(8))),
                              nTolerance)
                        << x << ", " << y;
                    ASSERT_LE(std::abs(got.nRed - Composite(want.nRed, want.nAlpha, under(16))),
                              nTolerance)
                        << x << ", " << y;
                }
            }
            EXPECT_GT(nChecked, path.nWidth * path.nHeight / 4);
        }
    }
}

}  // namespace
