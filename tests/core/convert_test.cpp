/*
 * Converts small pictures made in a temporary folder and judges the result from outside: the size
 * of the written file, pixels at chosen points, metadata bytes and the folder listing. Most tests
 * make a source, build a record with Record, change a few fields of the Settings() defaults,
 * convert and read the output back. The second argument of ConvertPicture picks the mode: false
 * takes the target from Width and Height, true from OneNewWidth and OneNewHeight with the OneSel
 * region. Two table-driven suites run each row with Smooth off and on. One test uses the overload
 * without settings, which depends on the shared AppSettings and its lock.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ConvertCases.h"
#include "PhotoSegments.h"
#include "TestFiles.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"

namespace {

class ConvertTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test tries to convert
    // without the image library.
    void SetUp() override { ASSERT_TRUE(m_library.IsBound()); }

    // Bound for the whole life of the fixture. Members are destroyed in reverse order, so the
    // temporary folder goes first and the library reference last.
    ImageLibRef m_library;
    TempFolder m_folder;
};

// One row: the source's depth and size, the mode, the region to cut and the size the copy must
// have. Rows with bFullPic set leave the region at zeros.
struct SizeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* pszName;
    int32_t nBits, nWidth, nHeight;
    // bOnePic is handed to ConvertPicture and also decides which pair of size fields the test
    // fills; bFullPic goes into OneFullPic.
    bool bOnePic, bFullPic;
    int32_t nSelLeft, nSelTop, nSelWidth, nSelHeight;
    int32_t nNewWidth, nNewHeight;
};

// Every case runs with nearest-neighbour and with smooth resizing.
class ConvertSizeTest : public ConvertTest,
                        public testing::WithParamInterface<std::tuple<SizeCase, bool>> {};

// Suffix that keeps the two runs of one table row apart, since GoogleTest refuses duplicate names
// within a suite.
std::string ResizeName(bool bSmooth) {
    return bSmooth ? "Smooth" : "Nearest";
}

TEST_P(ConvertSizeTest, WritesExactlyTheAskedSize) {
    const auto& [c, bSmooth] = GetParam();
    const std::string source = m_folder / "p.bmp";
    ASSERT_TRUE(MakePicture(source, c.nWidth, c.nHeight, c.nBits));
    PicFileInfo info = Record(source);
    // The record has to carry the source's real size: a whole-picture conversion in the true mode
    // fails when these are 0, as the WholePictureNeverMeasured row checks.
    info.nWidth = c.nWidth;
    info.nHeight = c.nHeight;
    // Only the size pair of the mode under test is overwritten below; the other keeps its default.
    // For OnePicRegion, 50 and 40 go to OneNewWidth and OneNewHeight while Width and Height stay
    // as Settings() gave them.
    ConvertSettings s = Settings();
    s.Smooth = bSmooth;
    s.OneFullPic = c.bFullPic;
    s.OneSelLeft = c.nSelLeft;
    s.OneSelTop = c.nSelTop;
    s.OneSelWidth = c.nSelWidth;
    s.OneSelHeight = c.nSelHeight;
    (c.bOnePic ? s.OneNewWidth : s.Width) = c.nNewWidth;
    (c.bOnePic ? s.OneNewHeight : s.Height) = c.nNewHeight;

    ASSERT_TRUE(ConvertPicture(&info, c.bOnePic, s));
    // The size must match exactly, with no attempt to keep the proportions: the Distorted row
    // turns a 400x100 source into 64x48.
    EXPECT_EQ(PictureSize(m_folder / "p_small.jpg"), std::make_pair(c.nNewWidth, c.nNewHeight));
    // Listing the whole folder also catches a temporary file left behind or an output under a
    // second name.
    EXPECT_EQ(FolderNames(m_folder.Path()), (std::vector<std::string>{"p.bmp", "p_small.jpg"}));
}

// Combine runs each row twice, once per resize method. Values follow the field order of SizeCase.
// OddRatioRegion, for example, cuts columns 7 to 219 and rows 9 to 11 from a 300x200 picture, then
// shrinks 213 columns to 1 while stretching 3 rows to 40, so the two directions scale opposite
// ways.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertSizeTest,
    testing::Combine(
        testing::Values(SizeCase{"Enlarged", 24, 32, 24, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"ReducedTenTimes", 24, 640, 480, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"OneByN", 24, 30, 20, false, true, 0, 0, 0, 0, 1, 48},
                        SizeCase{"NByOne", 24, 30, 20, false, true, 0, 0, 0, 0, 64, 1},
                        SizeCase{"Bits16", 16, 30, 20, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"Bits16Region", 16, 30, 20, true, false, 3, 4, 17, 9, 50, 40},
                        SizeCase{"OddRatioRegion", 24, 300, 200, true, false, 7, 9, 213, 3, 1, 40},
                        SizeCase{"Distorted", 24, 400, 100, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"AlreadyThatSize", 24, 64, 48, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"Palette8", 8, 30, 20, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"Bits32", 32, 30, 20, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"OneBit", 1, 30, 20, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"FourBit", 4, 30, 20, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"OneBitSameSize", 1, 64, 48, false, true, 0, 0, 0, 0, 64, 48},
                        SizeCase{"OnePicWhole", 24, 30, 20, true, true, 0, 0, 0, 0, 50, 40},
                        SizeCase{"OnePicRegion", 24, 30, 20, true, false, 5, 5, 10, 10, 50, 40},
                        SizeCase{"OneBitWhole", 1, 30, 20, true, true, 0, 0, 0, 0, 50, 40},
                        SizeCase{"OneBitRegion", 1, 30, 20, true, false, 5, 5, 10, 10, 50, 40},
                        SizeCase{"FourBitRegion", 4, 30, 20, true, false, 5, 5, 20, 10, 50, 40},
                        SizeCase{"FourBitWhole", 4, 30, 20, true, true, 0, 0, 0, 0, 7, 3}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<SizeCase, bool>>& info) {
        // Gives names such as EnlargedNearest and EnlargedSmooth.
        return std::get<0>(info.param).pszName + ResizeName(std::get<1>(info.param));
    });

// The pictures are resized, not cropped: the left half stays red and the right half blue, and a
// cut region holds only what was inside it.
TEST_F(ConvertTest, ResizingAndCuttingKeepWhereThePixelsAre) {
    for (const char* pszSource : {"two.bmp", "two.jpg"}) {
        SCOPED_TRACE(pszSource);
        const std::string source = m_folder / pszSource;
        ASSERT_TRUE(MakeTwoColourPicture(source, 40, 20));
        // Built anew in each round, so the szNewName set further down for one source does not
        // carry over to the next.
        PicFileInfo info = Record(source);
        ASSERT_TRUE(ConvertPicture(&info, false, Settings()));
        const std::string output = m_folder / "two_small.jpg";
        // The colours meet at column 20 of 40, which lands at column 32 of 64. Columns 8 and 56
        // are both 24 away from that edge, and Near leaves room for JPEG's losses.
        EXPECT_TRUE(Near(PixelOf(output, 8, 24), kRed));
        EXPECT_TRUE(Near(PixelOf(output, 56, 24), kBlue));

        ConvertSettings s = Settings();
        // The region covers columns 24 to 39, starting 4 columns past the colour border at 20, so
        // no red may appear in the copy.
        s.OneFullPic = false;
        s.OneSelLeft = 24;
        s.OneSelWidth = 16;  // up to the right edge
        s.OneSelHeight = 20;
        // A name in the record replaces the source's name and suffix: the output is right.jpg, not
        // two_small.jpg.
        std::strcpy(info.szNewName, "right");
        ASSERT_TRUE(ConvertPicture(&info, true, s));
        // The first and last pixels of the 50x40 copy: a region shifted or widened to the left
        // would bring red into the first one.
        EXPECT_TRUE(Near(PixelOf(m_folder / "right.jpg", 0, 0), kBlue));
        EXPECT_TRUE(Near(PixelOf(m_folder / "right.jpg", 49, 39), kBlue));
    }
}

// A region not wholly inside the picture is never clipped (the part inside would be stretched
// to the whole copy): it fails with its reason and writes nothing, whichever way it resizes.
TEST_F(ConvertTest, ARegionPartlyOutsideThePictureFailsWithItsReason) {
    const std::string source = m_folder / "p.bmp";
    ASSERT_TRUE(MakePicture(source, 30, 20, 24));
    PicFileInfo info = Record(source);
    info.nWidth = 30;
    info.nHeight = 20;
    // The rows sit on both sides of each limit. Left 20 with width 10 ends exactly at 30 and is
    // accepted; left 21 ends at 31, one column too far, and is refused. The same holds downwards
    // for top 10 and top 11 against a height of 20.
    const struct {
        int32_t nLeft, nTop, nWidth, nHeight;
        ConvertFailure expected;
    } cases[] = {
        {0, 0, 30, 20, ConvertFailure::None},
        {20, 10, 10, 10, ConvertFailure::None},
        {21, 0, 10, 10, ConvertFailure::OutsidePicture},
        {0, 11, 10, 10, ConvertFailure::OutsidePicture},
        {0, 0, 31, 20, ConvertFailure::OutsidePicture},
        {0, 0, 30, 21, ConvertFailure::OutsidePicture},
        {-1, 0, 10, 10, ConvertFailure::OutsidePicture},
        {0, -1, 10, 10, ConvertFailure::OutsidePicture},
        {30, 20, 5, 5, ConvertFailure::OutsidePicture},
    };
    for (const bool bSmooth : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.nLeft << ", " << c.nTop << ", " << c.nWidth
                                            << " x " << c.nHeight << (bSmooth ? " smooth" : ""));
            ConvertSettings s = Settings();
            s.Smooth = bSmooth;
            s.OneFullPic = false;
            s.OneSelLeft = c.nLeft;
            s.OneSelTop = c.nTop;
            s.OneSelWidth = c.nWidth;
            s.OneSelHeight = c.nHeight;
            // An accepted row leaves its copy behind, which would make the next refused row look
            // as if it had written one. The result is ignored because there may be nothing to
            // remove.
            std::remove((m_folder / "p_small.jpg").c_str());
            // Returns the reason where ConvertPicture gives only a bool; None stands for success,
            // so the file must exist in exactly that case.
            EXPECT_EQ(ConvertPictureFailure(&info, true, s), c.expected);
            EXPECT_EQ(Exists(m_folder / "p_small.jpg"), c.expected == ConvertFailure::None);
        }
    }
    EXPECT_STREQ(FailureText(ConvertFailure::OutsidePicture),
                 "the part to cut lies outside the picture");
}

// Pictures of fewer than 8 bits per pixel are drawn at the target size: the right place of the
// picture must still land in the right place of the output.
TEST_F(ConvertTest, PalettePicturesOfFewerThan8BitsAreResizedAndCutToo) {
    for (int nBits : {1, 4}) {
        SCOPED_TRACE(nBits);
        const std::string source = m_folder / "pal.bmp";
        WriteTwoColourPaletteBmp(source, nBits);
        PicFileInfo info = Record(source);
        ASSERT_TRUE(ConvertPicture(&info, false, Settings()));
        const std::string output = m_folder / "pal_small.jpg";
        // Asserted before any pixel is read, so that the points below are known to lie inside the
        // copy.
        ASSERT_EQ(PictureSize(output), std::make_pair(64, 48));
        EXPECT_TRUE(Near(PixelOf(output, 8, 24), kRed));
        EXPECT_TRUE(Near(PixelOf(output, 56, 24), kBlue));

        ConvertSettings s = Settings();
        // The cut starts at column 8 and both opposite corners of the copy must be blue, which
        // shows that the region's offset is applied as well as its size.
        s.OneFullPic = false;
        s.OneSelLeft = 8;
        s.OneSelWidth = 8;
        s.OneSelHeight = 4;
        std::strcpy(info.szNewName, "right");
        ASSERT_TRUE(ConvertPicture(&info, true, s));
        EXPECT_EQ(PictureSize(m_folder / "right.jpg"), std::make_pair(50, 40));
        EXPECT_TRUE(Near(PixelOf(m_folder / "right.jpg", 0, 0), kBlue));
        EXPECT_TRUE(Near(PixelOf(m_folder / "right.jpg", 49, 39), kBlue));
    }
}

TEST_F(ConvertTest, CameraInformationIsKeptOnlyWhenAskedFor) {
    const std::string plain = m_folder / "plain.jpg";
    ASSERT_TRUE(MakePicture(plain, 30, 20, 24));
    const std::string source = m_folder / "p.jpg";
    WriteText(source, WithSegment(ReadText(plain), kExifMarker, CameraExif("CameraMakerX")));
    // Guards the test itself: if the block were missing from the source, the KeepExif=0 checks
    // would pass without proving anything.
    ASSERT_NE(ReadText(source).find("CameraMakerX"), std::string::npos);
    const PicFileInfo info = Record(source);
    // Where each format keeps it: JPEG's APP1 and WebP's EXIF chunk, PNG's eXIf chunk, and the
    // Make tag (271, ASCII, little-endian as libtiff writes here) of TIFF's own directory.
    const struct {
        SaveFormat format;
        // Bytes to look for in the output. Two of them contain zero bytes and so are built with an
        // explicit length, as a plain literal would end at the first zero. In the TIFF one, 0x0f
        // and 0x01 read little-endian give 15 + 256 = 271.
        std::string container;
    } formats[] = {{SaveFormat::Jpeg, std::string("Exif\0\0", 6)},
                   {SaveFormat::Webp, "EXIF"},
                   {SaveFormat::Png, "eXIf"},
                   {SaveFormat::Tiff, std::string("\x0f\x01\x02\0", 4)}};
    for (const auto& f : formats) {
        // Both runs write to the same name, so the second one also has to replace the copy that
        // still holds the camera's name.
        for (bool bKeep : {true, false}) {
            SCOPED_TRACE(std::string(SaveFormatName(f.format)) +
                         (bKeep ? " KeepExif=1" : " KeepExif=0"));
            ConvertSettings s = Settings();
            s.KeepExif = bKeep;
            s.OutputFormat = f.format;
            ASSERT_TRUE(ConvertPicture(&info, false, s));
            const std::string output =
                m_folder / (std::string("p_small") + SaveFormatExtension(f.format));
            const std::string written = ReadText(output);
            EXPECT_EQ(written.find("CameraMakerX") != std::string::npos, bKeep);
            EXPECT_EQ(written.find(f.container) != std::string::npos, bKeep);
            EXPECT_EQ(PictureSize(output), std::make_pair(64, 48));
        }
    }
    // A turned picture's copy is upright and its block says so: read back, it is not turned
    // a second time.
    WriteText(source, WithSegment(ReadText(plain), kExifMarker, OrientationExif(6)));
    // The record made earlier still serves, because only the contents at the same path have
    // changed. Orientation 6 means a quarter turn: a copy that kept the value would be shown as
    // 48x64 by a reader that honours it.
    for (const auto& f : formats) {
        SCOPED_TRACE(std::string(SaveFormatName(f.format)) + " turned");
        ConvertSettings s = Settings();
        s.OutputFormat = f.format;
        ASSERT_TRUE(ConvertPicture(&info, false, s));
        const std::string output =
            m_folder / (std::string("p_small") + SaveFormatExtension(f.format));
        EXPECT_EQ(PictureSize(output), std::make_pair(64, 48));
    }
}

TEST_F(ConvertTest, AnExistingOutputIsReplaced) {
    ASSERT_TRUE(MakePicture(m_folder / "p.bmp", 30, 20, 24));
    // Not a picture, so a size of 64x48 can only be read back from a newly written file.
    WriteText(m_folder / "p_small.jpg", "old");
    const PicFileInfo info = Record(m_folder / "p.bmp");
    ASSERT_TRUE(ConvertPicture(&info, false, Settings()));
    EXPECT_EQ(PictureSize(m_folder / "p_small.jpg"), std::make_pair(64, 48));
}

TEST_F(ConvertTest, TheOutputFolderIsUsedWhenSet) {
    ASSERT_TRUE(MakePicture(m_folder / "p.bmp", 30, 20, 1));
    // Has to exist beforehand: the MissingOutputFolder rows expect a conversion to fail when the
    // folder is not there.
    mkdir((m_folder / "out").c_str(), 0755);
    ConvertSettings s = Settings();
    std::strcpy(s.OutputPath, (m_folder / "out").c_str());
    const PicFileInfo info = Record(m_folder / "p.bmp");
    ASSERT_TRUE(ConvertPicture(&info, false, s));
    EXPECT_EQ(PictureSize(m_folder / "out/p_small.jpg"), std::make_pair(64, 48));
}

// One way to make a conversion fail. The test prepares a picture, record and settings, and pAdjust
// then spoils what the row is about.
struct FailureCase {
    const char* pszName;
    // The name missing.bmp is special too: no file is made for it.
    const char* pszSource;  // made as a 30x20 picture unless it ends in ".txt.jpg"
    int32_t nBits;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*pAdjust)(PicFileInfo&, ConvertSettings&);
    bool bOnePic;
};

class ConvertFailureTest : public ConvertTest,
                           public testing::WithParamInterface<std::tuple<FailureCase, bool>> {};

// A failed conversion writes nothing and leaves what was under the output name, whichever way
// it resizes.
TEST_P(ConvertFailureTest, WritesNothing) {
    const auto& [c, bSmooth] = GetParam();
    const std::string source = m_folder / c.pszSource;
    if (std::string(c.pszSource).find(".txt") != std::string::npos) {
        // The name ends in .jpg but the contents are text, so the conversion has to fail on what
        // the file holds, not on its extension.
        WriteText(source, "not a picture");
    } else if (std::string(c.pszSource) != "missing.bmp") {
        ASSERT_TRUE(MakePicture(source, 30, 20, c.nBits));
    }
    PicFileInfo info = Record(source);
    info.nWidth = 30;
    info.nHeight = 20;
    ConvertSettings s = Settings();
    s.Smooth = bSmooth;
    s.OneFullPic = false;
    s.OneSelWidth = s.OneSelHeight = 10;
    std::strcpy(s.OutputPath, (m_folder / "out").c_str());
    mkdir((m_folder / "out").c_str(), 0755);
    // Must come after OutputPath is filled, because some rows append to it, and before
    // MakeOutputName, so that the old file is placed where these settings would write.
    c.pAdjust(info, s);
    char szOut[kOutputNameSize] = "";
    if (MakeOutputName(&info, s, szOut)) WriteText(szOut, "old");
    // Some rows have no place for an old file, for instance when the output folder does not exist,
    // so its presence is checked rather than assumed.
    const bool bOldOutput = Exists(szOut);
    // Both listings are taken after the old file is planted, so any later difference comes from
    // the conversion.
    const std::vector<std::string> before = FolderNames(m_folder.Path());
    const std::vector<std::string> outBefore = FolderNames(m_folder / "out");

    EXPECT_FALSE(ConvertPicture(&info, c.bOnePic, s));
    EXPECT_EQ(FolderNames(m_folder.Path()), before);
    EXPECT_EQ(FolderNames(m_folder / "out"), outBefore);
    // Equal listings would not reveal a file that was overwritten in place, hence the check of its
    // contents.
    if (bOldOutput) {
        EXPECT_EQ(ReadText(szOut), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertFailureTest,
    testing::Combine(
        testing::Values(FailureCase{"NotAPicture", "p.txt.jpg", 24,
                                    [](PicFileInfo&, ConvertSettings&) {}, false},
                        FailureCase{"MissingSource", "missing.bmp", 24,
                                    [](PicFileInfo&, ConvertSettings&) {}, false},
                        FailureCase{"MissingOutputFolder", "p.bmp", 24,
                                    [](PicFileInfo&, ConvertSettings& s) {
                                        // Leads to out/none, a folder the test never makes.
                                        std::strcat(s.OutputPath, "/none");
                                    },
                                    false},
                        FailureCase{"MissingOutputFolderOneBit", "p.bmp", 1,
                                    [](PicFileInfo&, ConvertSettings& s) {
                                        std::strcat(s.OutputPath, "/none");
                                    },
                                    false},
                        FailureCase{"MissingOutputFolderOneBitRegion", "p.bmp", 1,
                                    [](PicFileInfo&, ConvertSettings& s) {
                                        std::strcat(s.OutputPath, "/none");
                                    },
                                    true},
                        FailureCase{"ZeroWidth", "p.bmp", 24,
                                    [](PicFileInfo&, ConvertSettings& s) { s.Width = 0; }, false},
                        FailureCase{"ZeroOneHeight", "p.bmp", 24,
                                    [](PicFileInfo&, ConvertSettings& s) { s.OneNewHeight = 0; },
                                    true},
                        FailureCase{"NegativeHeight", "p.bmp", 24,
                                    [](PicFileInfo&, ConvertSettings& s) { s.Height = -48; },
                                    false},
                        FailureCase{"WholePictureNeverMeasured", "p.bmp", 24,
                                    [](PicFileInfo& info, ConvertSettings& s) {
                                        // The source itself is a valid 30x20 picture; only the
                                        // record lacks its size, and that alone must stop the
                                        // conversion.
                                        info.nWidth = info.nHeight = 0;
                                        s.OneFullPic = true;
                                    },
                                    true},
                        FailureCase{"RegionOutside", "p.bmp", 24,
                                    [](PicFileInfo&, ConvertSettings& s) { s.OneSelLeft = 30; },
                                    true},
                        FailureCase{"RegionPartlyOutside", "p.bmp", 24,
                                    [](PicFileInfo&, ConvertSettings& s) {
                                        // Ends at column 50 of 30 and row 40 of 20. The 10x10
                                        // corner that does lie inside must not be converted on its
                                        // own.
                                        s.OneSelLeft = 20;
                                        s.OneSelTop = 10;
                                        s.OneSelWidth = s.OneSelHeight = 30;
                                    },
                                    true},
                        FailureCase{"FourBitRegionPartlyOutside", "p.bmp", 4,
                                    [](PicFileInfo&, ConvertSettings& s) {
                                        // Columns -5 to 14 and rows -5 to 34 pass the left, top
                                        // and bottom edges at once.
                                        s.OneSelLeft = s.OneSelTop = -5;
                                        s.OneSelWidth = 20;
                                        s.OneSelHeight = 40;
                                    },
                                    true},
                        FailureCase{"RegionOutsideOneBit", "p.bmp", 1,
                                    [](PicFileInfo&, ConvertSettings& s) { s.OneSelTop = -10; },
                                    true},
                        FailureCase{
                            "EmptySource", "p.bmp", 24,
                            [](PicFileInfo& info, ConvertSettings&) { info.szFileName[0] = '\0'; },
                            false}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<FailureCase, bool>>& info) {
        return std::get<0>(info.param).pszName + ResizeName(std::get<1>(info.param));
    });

// The options dialog may change the settings on its thread while a batch converts: each
// conversion reads one consistent copy (checked for data races by the ThreadSanitizer build).
TEST_F(ConvertTest, SettingsMayChangeWhileABatchConverts) {
    ASSERT_TRUE(MakePicture(m_folder / "p.bmp", 30, 20, 24));
    mkdir((m_folder / "a").c_str(), 0755);
    mkdir((m_folder / "b").c_str(), 0755);
    {
        // The lock is held to the end of this block and released before the batch thread starts.
        const auto lock = LockAppSettings();
        // AppSettings is shared by the whole process, so it is reset first and does not depend on
        // what ran before.
        AppSettings = AppSettingsRecord{};
        AppSettings.Width = 64;
        AppSettings.Height = 48;
        AppSettings.Quality = 80;
        std::strcpy(AppSettings.AppendText, "_small");
        std::strcpy(AppSettings.OutputPath, (m_folder / "a").c_str());
    }
    const PicFileInfo info = Record(m_folder / "p.bmp");
    int nConverted = 0;
    // nConverted needs no lock of its own: only the batch thread changes it, and it is read after
    // join.
    std::thread batch([&info, &nConverted] {
        // This overload is given no settings, so each call depends on AppSettings while the other
        // thread is changing it.
        for (int i = 0; i < 20; ++i) nConverted += ConvertPicture(&info, false) ? 1 : 0;
    });
    for (int i = 0; i < 200; ++i) {
        // Taken anew in each round so that the batch gets its turns. The path is rewritten byte by
        // byte, and a reader without the lock could see half of it.
        const auto lock = LockAppSettings();
        std::strcpy(AppSettings.OutputPath, (m_folder / (i % 2 ? "a" : "b")).c_str());
        AppSettings.Quality = 50 + i % 50;
    }
    batch.join();
    // Both folders exist throughout, so each of the 20 conversions should succeed whichever path
    // it happened to read.
    EXPECT_EQ(nConverted, 20);
    int nOutputs = 0;
    for (const char* pszOutput : {"a/p_small.jpg", "b/p_small.jpg"}) {
        // Timing decides which folders receive a copy: if the batch finishes before the first
        // change, only a has one. Hence at least one output is required, not two.
        if (!Exists(m_folder / pszOutput)) continue;
        ++nOutputs;
        EXPECT_EQ(PictureSize(m_folder / pszOutput), std::make_pair(64, 48));
    }
    EXPECT_GE(nOutputs, 1);
}

TEST_F(ConvertTest, TheSizesOfTheOtherModeDoNotMatter) {
    ASSERT_TRUE(MakePicture(m_folder / "p.bmp", 30, 20, 24));
    PicFileInfo info = Record(m_folder / "p.bmp");
    info.nWidth = 30;
    info.nHeight = 20;
    ConvertSettings s = Settings();
    // Sizes of 0 make a conversion fail in the false mode, as ZeroWidth checks, but the true mode
    // takes its target from OneNewWidth and OneNewHeight.
    s.Width = s.Height = 0;
    EXPECT_TRUE(ConvertPicture(&info, true, s));
    // A null record must be answered with false.
    EXPECT_FALSE(ConvertPicture(nullptr, false, s));
}

}  // namespace
