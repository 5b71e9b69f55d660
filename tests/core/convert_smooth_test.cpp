// Smooth resizing in conversions: the region a reduced JPEG decode cuts, the smoothing reaching
// the copies, and the default path's copies unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ConvertCases.h"
#include "PhotoSegments.h"
#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"

namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

// Both pages at 64 x 48.
ConvertSettings Settings(bool bSmooth) {
    ConvertSettings s = ::Settings();
    s.OneNewWidth = 64;
    s.OneNewHeight = 48;
    s.Smooth = bSmooth;
    return s;
}

class SmoothConvertTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_library.IsBound());
        ASSERT_TRUE(ImageLibraryCanResample());
    }

    ImageLibRef m_library;
    TempFolder m_folder;
};

// The cut is made where the selection lies in the file's picture, whether the JPEG is decoded
// at a reduced scale (from the measured size), whole (size never measured) or decoded again
// whole because the measured size is out of date.
TEST_F(SmoothConvertTest, ACutOfAReducedDecodeKeepsItsRegion) {
    const std::string source = m_folder / "two.jpg";
    ASSERT_TRUE(MakeTwoColourPicture(source, 800, 600));  // red up to x = 400, blue after
    struct Measured {
        const char* pszName;
        int32_t nWidth, nHeight;
    } records[] = {{"Measured", 800, 600},
                   {"NeverMeasured", 0, 0},
                   {"MeasuredSmaller", 400, 300},
                   {"MeasuredLarger", 1600, 1200}};
    struct Region {
        const char* pszName;
        int32_t nLeft, nTop, nWidth, nHeight, nNewWidth, nNewHeight;
        Colour left, right;
    } regions[] = {{"Straddling", 360, 100, 80, 400, 10, 40, kRed, kBlue},
                   {"RightPart", 600, 0, 200, 300, 25, 30, kBlue, kBlue},
                   {"LeftPart", 100, 150, 200, 300, 7, 9, kRed, kRed}};
    for (const auto& r : records) {
        for (const Region& g : regions) {
            SCOPED_TRACE(testing::Message() << r.pszName << ", " << g.pszName);
            PicFileInfo info = Record(source, r.nWidth, r.nHeight);
            std::strcpy(info.szNewName, "cut");
            ConvertSettings s = Settings(true);
            s.OneFullPic = false;
            s.OneSelLeft = g.nLeft;
            s.OneSelTop = g.nTop;
            s.OneSelWidth = g.nWidth;
            s.OneSelHeight = g.nHeight;
            s.OneNewWidth = g.nNewWidth;
            s.OneNewHeight = g.nNewHeight;
            ASSERT_TRUE(ConvertPicture(&info, true, s));
            const std::string output = m_folder / "cut.jpg";
            ASSERT_EQ(PictureSize(output), std::make_pair(g.nNewWidth, g.nNewHeight));
            for (int32_t y : {0, g.nNewHeight / 2, g.nNewHeight - 1}) {
                EXPECT_TRUE(Near(PixelOf(output, 1, y), g.left)) << y;
                EXPECT_TRUE(Near(PixelOf(output, g.nNewWidth - 2, y), g.right)) << y;
            }
        }
    }
}

// A photo stored a quarter turned, with the orientation that shows it upright: the smooth path
// decodes it reduced, turns it, and cuts and resizes it where the selection lies upright, in a
// batch and on the one-picture page alike.
TEST_F(SmoothConvertTest, AQuarterTurnedPhotoIsCutAndResizedUpright) {
    // Stored 600 x 800, red on its left half and blue on its right: upright it is 800 x 600,
    // red at the top (orientation 6, shown turned clockwise) or at the bottom (8).
    const std::string stored = m_folder / "stored.jpg";
    ASSERT_TRUE(MakeTwoColourPicture(stored, 600, 800));
    struct Turn {
        int nOrientation;
        Colour top, bottom;
    } turns[] = {{6, kRed, kBlue}, {8, kBlue, kRed}};
    struct Region {
        const char* pszName;
        bool bOnePic, bWhole;
        int32_t nLeft, nTop, nWidth, nHeight;
        bool bBothHalves;  // the region holds both colours' halves
    } regions[] = {{"Batch", false, true, 0, 0, 0, 0, true},
                   {"Whole", true, true, 0, 0, 0, 0, true},
                   // Lies past the stored picture's width: only upright does it exist.
                   {"RightStrip", true, false, 600, 0, 200, 600, true},
                   {"TopBand", true, false, 100, 0, 600, 250, false}};
    const std::string source = m_folder / "photo.jpg";
    for (const Turn& t : turns) {
        WriteText(source,
                  WithSegment(ReadText(stored), kExifMarker, OrientationExif(t.nOrientation)));
        ASSERT_EQ(PictureSize(source), std::make_pair(800, 600));
        for (const Region& g : regions) {
            SCOPED_TRACE(testing::Message()
                         << "orientation " << t.nOrientation << ", " << g.pszName);
            PicFileInfo info = Record(source, 800, 600);
            ConvertSettings s = Settings(true);
            s.OneFullPic = g.bWhole;
            s.OneSelLeft = g.nLeft;
            s.OneSelTop = g.nTop;
            s.OneSelWidth = g.nWidth;
            s.OneSelHeight = g.nHeight;
            ASSERT_TRUE(ConvertPicture(&info, g.bOnePic, s));
            const std::string output = m_folder / "photo_small.jpg";
            ASSERT_EQ(PictureSize(output), std::make_pair(64, 48));
            const Colour bottom = g.bBothHalves ? t.bottom : t.top;
            for (int32_t x : {1, 32, 62}) {
                EXPECT_TRUE(Near(PixelOf(output, x, 1), t.top)) << x;
                EXPECT_TRUE(Near(PixelOf(output, x, 46), bottom)) << x;
            }
        }
    }
}

// The smooth copy keeps the source's colour profile byte for byte, and its camera information
// only as KeepExif asks, as the nearest path's copy does.
TEST_F(SmoothConvertTest, SmoothCopiesKeepTheProfileAndTheCameraInformationAsAsked) {
    const std::string plain = m_folder / "plain.jpg";
    ASSERT_TRUE(MakeTwoColourPicture(plain, 300, 200));
    const std::string profile = IccPayload(RgbProfile(600));
    const std::string source = m_folder / "p.jpg";
    WriteText(source, WithSegment(WithSegment(ReadText(plain), kIccMarker, profile), kExifMarker,
                                  CameraExif("CameraMakerX")));
    const PicFileInfo info = Record(source, 300, 200);
    for (const bool bOnePic : {false, true}) {
        for (const bool bKeep : {true, false}) {
            SCOPED_TRACE(testing::Message() << (bOnePic ? "one picture" : "batch")
                                            << (bKeep ? ", KeepExif=1" : ", KeepExif=0"));
            ConvertSettings s = Settings(true);
            s.KeepExif = bKeep;
            ASSERT_TRUE(ConvertPicture(&info, bOnePic, s));
            const std::string written = ReadText(m_folder / "p_small.jpg");
            EXPECT_NE(written.find(profile), std::string::npos);
            EXPECT_EQ(written.find("CameraMakerX") != std::string::npos, bKeep);
            EXPECT_EQ(PictureSize(m_folder / "p_small.jpg"), std::make_pair(64, 48));
        }
    }
}

// One-pixel stripes shrunk three times: the nearest pixels keep alternating black and white,
// the smooth copy is an even grey, in a batch and on the one-picture page alike.
TEST_F(SmoothConvertTest, SmoothCopiesOfFineStripesAreGrey) {
    const std::string source = m_folder / "stripes.bmp";
    ASSERT_TRUE(MakePictureOf(source, 192, 144,
                              [](int32_t x, int32_t) { return x % 2 ? kWhite : kBlack; }));
    for (const bool bSmooth : {false, true}) {
        for (const bool bOnePic : {false, true}) {
            SCOPED_TRACE(testing::Message() << (bSmooth ? "smooth" : "nearest")
                                            << (bOnePic ? ", one picture" : ", batch"));
            const PicFileInfo info = Record(source, 192, 144);
            ASSERT_TRUE(ConvertPicture(&info, bOnePic, Settings(bSmooth)));
            int nLowest = 255, nHighest = 0;
            for (int32_t x = 4; x < 60; ++x) {
                const int nGreen = PixelOf(m_folder / "stripes_small.jpg", x, 24).nGreen;
                nLowest = std::min(nLowest, nGreen);
                nHighest = std::max(nHighest, nGreen);
            }
            if (bSmooth) {
                EXPECT_GT(nLowest, 100);
                EXPECT_LT(nHighest, 156);
            } else {
                EXPECT_GT(nHighest - nLowest, 150);
            }
        }
    }
}

// The library's own load, cut, nearest-neighbour resize and save, as conversions made them
// before smooth resizing: the bytes written.
std::string NearestByHand(const std::string& source, const int32_t* pnCut, int32_t nWidth,
                          int32_t nHeight, const std::string& output) {
    ImageObject* pImage = NbImg_CreateEmptyImageObject();
    NbImg_ImageObjectLoad(pImage, source.c_str());
    if (pnCut) {
        ImageObject* pCut = NbImg_CreateEmptyImageObject();
        NbImg_GetImageObjectSubBlock(pImage, pCut, pnCut[0], pnCut[1], pnCut[2], pnCut[3]);
        NbImg_DestroyImageObject(pImage);
        pImage = pCut;
    }
    NbImg_StretchImageObject(pImage, nWidth, nHeight);
    NbImg_SaveImageObject(pImage, output.c_str(), 90);
    NbImg_DestroyImageObject(pImage);
    return ReadText(output);
}

// A JPEG whose frame header claims 65500 x 65500 over a small picture's data: too large to decode
// whole, and damaged once decoded reduced; both paths refuse it for the same reason.
TEST_F(SmoothConvertTest, BothPathsRefuseALyingHeaderAlike) {
    const std::string small = m_folder / "small.jpg";
    ASSERT_TRUE(MakePictureOf(small, 40, 30, [](int32_t x, int32_t y) {
        return Colour{x * 6, y * 8, 100};
    }));
    std::string bytes = ReadText(small);
    const size_t frame = bytes.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    bytes.replace(frame + 5, 4, "\xFF\xDC\xFF\xDC");  // 65500 rows of 65500
    const std::string liar = m_folder / "liar.jpg";
    WriteText(liar, bytes);
    const std::string output = m_folder / "liar_small.jpg";
    for (const bool bSmooth : {true, false}) {
        SCOPED_TRACE(bSmooth ? "smooth" : "nearest");
        EXPECT_EQ(ConvertToOutput(liar.c_str(), output.c_str(), Settings(bSmooth)),
                  ConvertFailure::NotAPicture);
    }
}

// Without the setting, conversions write byte for byte what the nearest-neighbour path writes.
TEST_F(SmoothConvertTest, TheDefaultPathIsUnchanged) {
    const std::string source = m_folder / "photo.jpg";
    ASSERT_TRUE(MakePictureOf(source, 300, 200, [](int32_t x, int32_t y) {
        return Colour{(x * 7 + y) % 256, (x * y) % 256, (y * 5) % 256};
    }));
    const PicFileInfo info = Record(source, 300, 200);
    ASSERT_TRUE(ConvertPicture(&info, false, Settings(false)));
    EXPECT_EQ(ReadText(m_folder / "photo_small.jpg"),
              NearestByHand(source, nullptr, 64, 48, m_folder / "batch.jpg"));

    ConvertSettings s = Settings(false);
    s.OneFullPic = false;
    s.OneSelLeft = 31;
    s.OneSelTop = 17;
    s.OneSelWidth = 150;
    s.OneSelHeight = 101;
    ASSERT_TRUE(ConvertPicture(&info, true, s));
    const int32_t cut[] = {31, 17, 181, 118};
    EXPECT_EQ(ReadText(m_folder / "photo_small.jpg"),
              NearestByHand(source, cut, 64, 48, m_folder / "onepic.jpg"));
}

}  // namespace
