// The batch's lossless copy of a JPEG that only needs turning upright: when it applies, what it
// writes, and the edge it leaves to the ordinary conversion.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ConvertCases.h"
#include "PhotoSegments.h"
#include "TestFiles.h"
#include "batch/BatchSize.h"
#include "library/ImageLibRef.h"

namespace {

Colour Pattern(int32_t x, int32_t y) {
    return Colour{(x * 4) % 256, (y * 5) % 256, ((x + y) * 2) % 256};
}

class LosslessCopyTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_library.IsBound()); }

    // A camera's JPEG of w x h stored pixels that records the orientation.
    std::string CameraJpeg(const std::string& name, int32_t nWidth, int32_t nHeight,
                           int orientation) {
        const std::string plain = m_folder / ("plain-" + name);
        EXPECT_TRUE(MakePictureOf(plain, nWidth, nHeight, Pattern));
        const std::string path = m_folder / name;
        WriteText(path, WithSegment(ReadText(plain), kExifMarker, OrientationExif(orientation)));
        return path;
    }

    static ConvertSettings SameSize() {
        ConvertSettings s = Settings();
        s.SizeMode = static_cast<int32_t>(BatchSizeMode::Same);
        s.KeepExif = true;
        return s;
    }

    ImageLibRef m_library;
    TempFolder m_folder;
    std::string m_output = m_folder / "copy.jpg";
};

TEST_F(LosslessCopyTest, AppliesOnlyToSameSizeJpegCopiesWithoutALimit) {
    const std::string photo = CameraJpeg("photo.jpg", 64, 48, 6);
    const std::string png = m_folder / "photo.png";
    ASSERT_TRUE(MakePictureOf(png, 64, 48, Pattern));
    const struct {
        const char* pszCase;
        const std::string* pSource;
        void (*change)(ConvertSettings&);
        bool bLossless;
    } cases[] = {
        {"same size", &photo, [](ConvertSettings&) {}, true},
        {"progressive too", &photo, [](ConvertSettings& s) { s.Progressive = true; }, true},
        {"fit inside", &photo,
         [](ConvertSettings& s) { s.SizeMode = static_cast<int32_t>(BatchSizeMode::Fit); }, false},
        {"percent", &photo,
         [](ConvertSettings& s) {
             s.SizeMode = static_cast<int32_t>(BatchSizeMode::Percent);
             s.Width = 100;
         },
         false},
        {"a file-size limit", &photo, [](ConvertSettings& s) { s.MaxFileKB = 500; }, false},
        {"WebP copies", &photo, [](ConvertSettings& s) { s.OutputFormat = SaveFormat::Webp; },
         false},
        {"a PNG source", &png, [](ConvertSettings&) {}, false},
        {"colours to sRGB", &photo, [](ConvertSettings& s) { s.ColourOutput = 1; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        std::remove(m_output.c_str());
        ConvertSettings s = SameSize();
        c.change(s);
        EXPECT_EQ(CopyLosslessly(c.pSource->c_str(), m_output.c_str(), s), c.bLossless);
        EXPECT_EQ(Exists(m_output), c.bLossless);
    }
}

// The copy is the source's coded data turned: decoded, it differs from the source's decode, turned
// by the reader, only by the decoder's own rounding (its chroma upsampling and its two passes are
// not symmetric), far less than a decode and encode again differs from it.
TEST_F(LosslessCopyTest, TheCopyIsTheSourceTurnedWithoutLoss) {
    const auto error = [](const std::string& a, const std::string& b) {
        const std::vector<Colour> pa = PixelsOf(a);
        const std::vector<Colour> pb = PixelsOf(b);
        EXPECT_EQ(pa.size(), pb.size());
        int64_t nSum = 0;
        for (size_t n = 0; n < pa.size() && n < pb.size(); ++n) {
            nSum += std::abs(pa[n].nRed - pb[n].nRed) + std::abs(pa[n].nGreen - pb[n].nGreen) +
                    std::abs(pa[n].nBlue - pb[n].nBlue);
        }
        return nSum;
    };
    const std::string encoded = m_folder / "encoded.jpg";
    for (const int orientation : {1, 3, 6, 8}) {
        SCOPED_TRACE(orientation);
        const std::string photo = CameraJpeg("photo.jpg", 64, 48, orientation);
        ASSERT_TRUE(CopyLosslessly(photo.c_str(), m_output.c_str(), SameSize()));
        EXPECT_EQ(PictureSize(m_output), PictureSize(photo));
        ASSERT_EQ(ConvertToOutput(photo.c_str(), encoded.c_str(), SameSize()),
                  ConvertFailure::None);
        const int64_t nLossless = error(photo, m_output);
        EXPECT_LT(nLossless * 4, error(photo, encoded));
        if (orientation == 1) {
            EXPECT_EQ(nLossless, 0);  // nothing turned: the same coded data
        }
    }
}

// The lossless copy is given the file time asked for, as any copy is.
TEST_F(LosslessCopyTest, TheCopyTakesTheOriginalsTimeWhenAsked) {
    const std::string photo = CameraJpeg("photo.jpg", 64, 48, 6);
    const timespec old[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, photo.c_str(), old, 0), 0);
    ConvertSettings s = SameSize();
    s.CopyFileTime = 1;
    ASSERT_TRUE(CopyLosslessly(photo.c_str(), m_output.c_str(), s));
    struct stat info {};
    ASSERT_EQ(stat(m_output.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1600000000);
}

// 50 pixels are not whole blocks: turning such a picture would trim its edge, so the lossless
// copy refuses it and the ordinary conversion makes a copy of its whole size.
TEST_F(LosslessCopyTest, AnEdgeOfPartialBlocksTakesTheOrdinaryPath) {
    const std::string odd = CameraJpeg("odd.jpg", 50, 40, 3);
    EXPECT_FALSE(CopyLosslessly(odd.c_str(), m_output.c_str(), SameSize()));
    EXPECT_FALSE(Exists(m_output));
    ASSERT_EQ(ConvertToOutput(odd.c_str(), m_output.c_str(), SameSize()), ConvertFailure::None);
    EXPECT_EQ(PictureSize(m_output), std::make_pair(50, 40));
    EXPECT_TRUE(Near(PixelOf(m_output, 0, 0), PixelOf(odd, 0, 0)));
}

}  // namespace

namespace {

// A JPEG XL copy at quality 100 of a JPEG is its coded data recompressed: smaller than the JPEG,
// upright by the orientation it keeps, and its pixels the JPEG's own decode (near: libjxl's
// inverse transform rounds on its own). Any other quality,
// leaving the camera information out or a source that is no JPEG takes the ordinary conversion.
TEST_F(LosslessCopyTest, AJpegXlCopyAtQuality100IsTheJpegRecompressed) {
    const std::string photo = CameraJpeg("photo.jpg", 64, 48, 6);
    const std::string png = m_folder / "photo.png";
    ASSERT_TRUE(MakePictureOf(png, 64, 48, Pattern));
    const std::string copy = m_folder / "copy.jxl";
    const struct {
        const char* pszCase;
        const std::string* pSource;
        int32_t nQuality;
        bool bKeepExif;
        bool bLossless;
    } cases[] = {
        {"quality 100", &photo, 100, true, true},
        {"quality 99", &photo, 99, true, false},
        {"without camera information", &photo, 100, false, false},
        {"a PNG source", &png, 100, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        std::remove(copy.c_str());
        ConvertSettings s = SameSize();
        s.OutputFormat = SaveFormat::Jxl;
        s.Quality = c.nQuality;
        s.KeepExif = c.bKeepExif;
        EXPECT_EQ(CopyLosslessly(c.pSource->c_str(), copy.c_str(), s), c.bLossless);
        EXPECT_EQ(Exists(copy), c.bLossless);
        if (!c.bLossless) continue;
        EXPECT_LT(ReadText(copy).size(), ReadText(photo).size());
        EXPECT_EQ(PictureSize(copy), PictureSize(photo));
        // libjxl's decode of the same coded data rounds as libjpeg's may not.
        const std::vector<Colour> ours = PixelsOf(copy), jpegs = PixelsOf(photo);
        ASSERT_EQ(ours.size(), jpegs.size());
        for (size_t n = 0; n < ours.size(); ++n)
            ASSERT_TRUE(Near(ours[n], jpegs[n])) << n;
    }
}

}  // namespace
