// Saving within a file size: the bisection's encodings and choice, the export on JPEG and WebP
// (reached, unreachable), a format without a quality left as it is, and progressive JPEG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "PictureFiles.h"
#include "SaveWithin.h"
#include "TestFiles.h"
#include "TestObjects.h"

using pixmill::EncodeWithin;
using pixmill::Encoding;
using pixmill::Picture;
using pixmill_test::Bytes;
using pixmill_test::ReadFile;
using pixmill_test::TempFolder;

namespace {

// A writer whose file takes 100 bytes a quality step, counting its calls.
int g_nEncodings = 0;
bool HundredBytesAStep(const Picture&, std::FILE* stream, int32_t nQuality) {
    ++g_nEncodings;
    const std::string bytes(static_cast<size_t>(nQuality) * 100, 'q');
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

TEST(SaveWithin, BisectionTakesTheHighestQualityThatFitsInAtMostSevenEncodings) {
    const Picture picture = pixmill_test::PatternPicture(4, 4, 24);
    const struct {
        int32_t nQuality;
        int64_t nMaxBytes;
        int32_t nBest;  // the highest quality that fits; the lowest tried when none does
        int nMostEncodings;
    } cases[] = {
        {80, 8000, 80, 1},  // the chosen quality fits: one encoding
        {80, 999, 10, 2},   // not even quality 10 fits: it is taken all the same
        {80, 1000, 10, 7},  // quality 10 just fits
        {80, 5050, 50, 7},  {100, 9999, 99, 7},
        {100, 2000, 20, 7}, {5, 100, 5, 1},  // below the lowest quality searched: only itself
        {11, 1050, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nQuality << " within " << c.nMaxBytes);
        g_nEncodings = 0;
        Encoding out;
        int32_t nChosen = -1;
        ASSERT_TRUE(
            EncodeWithin(picture, HundredBytesAStep, c.nQuality, c.nMaxBytes, out, nChosen));
        EXPECT_LE(g_nEncodings, c.nMostEncodings);
        EXPECT_EQ(out.Size(), int64_t{nChosen} * 100);  // the encoding kept is the chosen one
        EXPECT_EQ(nChosen, c.nBest);  // sizes on a straight line: the split finds it
        if (c.nBest * 100 <= c.nMaxBytes) {
            EXPECT_LE(out.Size(), c.nMaxBytes);
        }
    }
}

// A writer whose sizes bend upwards, as a JPEG's do near the top qualities: q * q bytes.
bool SquareBytes(const Picture&, std::FILE* stream, int32_t nQuality) {
    ++g_nEncodings;
    const std::string bytes(static_cast<size_t>(nQuality * nQuality), 's');
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

TEST(SaveWithin, ABentCurveStillEndsNextToTheBestQuality) {
    const Picture picture = pixmill_test::PatternPicture(4, 4, 24);
    for (int64_t nMaxBytes = 150; nMaxBytes <= 9000; nMaxBytes += 317) {
        SCOPED_TRACE(nMaxBytes);
        g_nEncodings = 0;
        Encoding out;
        int32_t nChosen = -1;
        ASSERT_TRUE(EncodeWithin(picture, SquareBytes, 95, nMaxBytes, out, nChosen));
        const auto nBest = static_cast<int32_t>(std::sqrt(static_cast<double>(nMaxBytes)));
        EXPECT_LE(g_nEncodings, 7);
        EXPECT_LE(out.Size(), nMaxBytes);
        EXPECT_LE(nChosen, nBest);
        EXPECT_GE(nChosen, nBest - 1);
    }
}

class SaveWithinFile : public testing::Test {
protected:
    // Noise compresses badly, so that the limit decides the quality.
    pixmill_test::Object m_picture = pixmill_test::PatternObject(192, 160, 24);
    TempFolder m_folder;
};

// JPEG and WebP: under a reachable limit, a copy within it at a lower quality; under one that no
// quality reaches, the quality-10 copy; the reported size is the file's.
TEST_F(SaveWithinFile, LossyFormatsFitTheLimitOrTakeTheLowestQuality) {
    for (const char* pszName : {"copy.jpg", "copy.webp"}) {
        SCOPED_TRACE(pszName);
        const std::string path = m_folder.Path(pszName);
        ASSERT_TRUE(NbImg_SaveImageObject(m_picture.get(), path.c_str(), 90));
        const int64_t nFull = static_cast<int64_t>(ReadFile(path).size());
        const int64_t nLimit = nFull / 2;
        int32_t nFlag = -1;
        int64_t nBytes = -1;
        ASSERT_TRUE(NbImg_SaveImageObjectWithin(m_picture.get(), path.c_str(), 90, 0, nLimit,
                                                &nFlag, &nBytes));
        EXPECT_GT(nFlag, 10);
        EXPECT_LT(nFlag, 90);
        EXPECT_EQ(nBytes, static_cast<int64_t>(ReadFile(path).size()));
        EXPECT_LE(nBytes, nLimit);
        EXPECT_GE(nBytes, nLimit / 2);

        ASSERT_TRUE(NbImg_SaveImageObjectWithin(m_picture.get(), path.c_str(), 90, 0, 100, &nFlag,
                                                &nBytes));
        EXPECT_EQ(nFlag, 10);
        EXPECT_EQ(nBytes, static_cast<int64_t>(ReadFile(path).size()));
        EXPECT_GT(nBytes, 100);
        Picture read;
        EXPECT_TRUE(pixmill::LoadPictureFile(path.c_str(), read));
    }
    EXPECT_EQ(m_folder.Names().size(), 2u);  // no encoding but the chosen one reached the disk
}

// A format without a quality is written as always, whatever the limit.
TEST_F(SaveWithinFile, AFormatWithoutAQualityIgnoresTheLimit) {
    const std::string plain = m_folder.Path("plain.png");
    const std::string limited = m_folder.Path("limited.png");
    ASSERT_TRUE(NbImg_SaveImageObject(m_picture.get(), plain.c_str(), 0));
    int32_t nFlag = -1;
    int64_t nBytes = -1;
    ASSERT_TRUE(
        NbImg_SaveImageObjectWithin(m_picture.get(), limited.c_str(), 0, 0, 100, &nFlag, &nBytes));
    EXPECT_EQ(nFlag, 0);
    EXPECT_EQ(ReadFile(limited), ReadFile(plain));
    EXPECT_EQ(nBytes, static_cast<int64_t>(ReadFile(plain).size()));
}

// Whether the JPEG's frame is progressive (SOF2) rather than baseline or extended (SOF0, SOF1).
bool IsProgressive(const Bytes& jpeg) {
    for (size_t n = 2; n + 4 <= jpeg.size() && jpeg[n] == 0xFF;) {
        const uint8_t marker = jpeg[n + 1];
        if (marker == 0xC2) return true;
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xDA) return false;
        n += 2 + (static_cast<size_t>(jpeg[n + 2]) << 8 | jpeg[n + 3]);
    }
    return false;
}

TEST_F(SaveWithinFile, ProgressiveJpegIsWrittenOnlyWhenAskedAndReadsBack) {
    const std::string path = m_folder.Path("p.jpg");
    const std::string webp = m_folder.Path("p.webp");
    for (const bool bProgressive : {false, true}) {
        SCOPED_TRACE(bProgressive);
        const int32_t nOptions = bProgressive ? NB_SAVE_PROGRESSIVE : 0;
        ASSERT_TRUE(NbImg_SaveImageObjectEx(m_picture.get(), path.c_str(), 85, nOptions));
        EXPECT_EQ(IsProgressive(ReadFile(path)), bProgressive);
        Picture read;
        ASSERT_TRUE(pixmill::LoadPictureFile(path.c_str(), read));
        EXPECT_EQ(read.Width(), 192);
        // With a limit too, and on a format without progressive scans, which ignores it.
        ASSERT_TRUE(NbImg_SaveImageObjectWithin(m_picture.get(), path.c_str(), 85, nOptions, 8000,
                                                nullptr, nullptr));
        EXPECT_EQ(IsProgressive(ReadFile(path)), bProgressive);
        EXPECT_TRUE(NbImg_SaveImageObjectEx(m_picture.get(), webp.c_str(), 85, nOptions));
    }
    EXPECT_FALSE(NbImg_SaveImageObjectEx(m_picture.get(), path.c_str(), 85, 8));  // unknown bit
}

}  // namespace
