// The file-size limit through a conversion: JPEG and WebP copies within it, or at the lowest
// quality when none fits; formats without a quality untouched; and which settings ask for it.
#include <gtest/gtest.h>

#include <string>

#include "ConvertCases.h"
#include "TestFiles.h"
#include "batch/BatchSize.h"
#include "library/ImageLibRef.h"

namespace {

class FileSizeLimitTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_library.IsBound());
        ASSERT_TRUE(MakeNoisePicture(m_source, 240, 180));  // noise: quality decides the size
    }

    // The copy's size in bytes under the settings; -1 when it was not written.
    int64_t CopyBytes(SaveFormat format, int32_t nMaxFileKB) {
        ConvertSettings s = Settings();
        s.SizeMode = static_cast<int32_t>(BatchSizeMode::Same);
        s.OutputFormat = format;
        s.MaxFileKB = nMaxFileKB;
        const std::string output = m_folder / (std::string("copy") + SaveFormatExtension(format));
        if (ConvertToOutput(m_source.c_str(), output.c_str(), s) != ConvertFailure::None) return -1;
        return static_cast<int64_t>(ReadText(output).size());
    }

    ImageLibRef m_library;
    TempFolder m_folder;
    std::string m_source = m_folder / "noise.jpg";
};

TEST_F(FileSizeLimitTest, LossyCopiesFitTheLimitOrTakeTheLowestQuality) {
    for (const SaveFormat format : {SaveFormat::Jpeg, SaveFormat::Webp}) {
        SCOPED_TRACE(SaveFormatName(format));
        const int64_t nFree = CopyBytes(format, 0);
        ASSERT_GT(nFree, 8 * 1024);
        // Reached: within the limit, and not far below it (the search ends near the best).
        const auto nHalfKB = static_cast<int32_t>(nFree / 2 / 1024);
        const int64_t nLimited = CopyBytes(format, nHalfKB);
        EXPECT_LE(nLimited, int64_t{nHalfKB} * 1024);
        EXPECT_GE(nLimited, int64_t{nHalfKB} * 1024 * 6 / 10);
        // Unreachable: still written, at quality 10, over the limit and below the free copy.
        const int64_t nLowest = CopyBytes(format, 1);
        EXPECT_GT(nLowest, 1024);
        EXPECT_LT(nLowest, nLimited);
        // A limit the chosen quality already keeps changes nothing.
        EXPECT_EQ(CopyBytes(format, static_cast<int32_t>(nFree / 1024 + 1)), nFree);
    }
}

TEST_F(FileSizeLimitTest, FormatsWithoutAQualityIgnoreTheLimit) {
    for (const SaveFormat format : {SaveFormat::Png, SaveFormat::Bmp}) {
        SCOPED_TRACE(SaveFormatName(format));
        EXPECT_EQ(CopyBytes(format, 1), CopyBytes(format, 0));
    }
}

TEST(FileSizeLimit, AppliesInKBToFormatsWithAQuality) {
    const struct {
        SaveFormat format;
        int32_t nMaxFileKB;
        int64_t nBytes;
    } cases[] = {{SaveFormat::Jpeg, 500, 512000}, {SaveFormat::Webp, 2048, 2097152},
                 {SaveFormat::Jpeg, 0, 0},        {SaveFormat::Jpeg, -4, 0},
                 {SaveFormat::Png, 500, 0},       {SaveFormat::Tiff, 500, 0},
                 {SaveFormat::Gif, 500, 0}};
    for (const auto& c : cases) {
        ConvertSettings s = Settings();
        s.OutputFormat = c.format;
        s.MaxFileKB = c.nMaxFileKB;
        EXPECT_EQ(FileSizeLimitBytes(s), c.nBytes) << SaveFormatName(c.format) << c.nMaxFileKB;
    }
}

}  // namespace
