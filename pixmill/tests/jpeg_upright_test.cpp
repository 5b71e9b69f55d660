// Turning a JPEG upright without decoding it: for each of the eight orientations the copy's
// pixels are the source's turned, exactly; the metadata follows the options; an edge the
// transform would have to trim, and anything but a JPEG, is refused with nothing written.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PhotoTestSupport.h"
#include "PictureFiles.h"
#include "TestPictures.h"
#include "pixmill.h"

using photo_test::Bytes;
using pixmill::Picture;
using pixmill_test::ReadFile;
using pixmill_test::TempFolder;

namespace {

// A JPEG of the stored form of `upright` for the orientation, with camera information and an RGB
// profile.
Bytes CameraJpeg(const Picture& upright, int orientation, const Bytes& icc,
                 const photo_test::JpegCoding& coding = {}) {
    photo_test::CameraInfo info;
    info.orientation = orientation;
    info.pixelWidth = static_cast<uint32_t>(upright.Width());
    info.pixelHeight = static_cast<uint32_t>(upright.Height());
    return photo_test::JpegFile(photo_test::StoredFor(upright, orientation),
                                photo_test::MakeExif(info), icc, coding);
}

Picture Decoded(const std::string& path) {
    Picture picture;
    EXPECT_TRUE(pixmill::LoadPictureFile(path.c_str(), picture)) << path;
    return picture;
}

// The quantised DCT coefficients of a JPEG, block by block: [component][block row][block
// column][vertical frequency * 8 + horizontal frequency].
using Coefficients = std::vector<std::vector<std::vector<std::array<int, 64>>>>;

Coefficients CoefficientsOf(const Bytes& file) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&cinfo);
    Coefficients all(static_cast<size_t>(cinfo.num_components));
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        for (JDIMENSION by = 0; by < comp.height_in_blocks; ++by) {
            JBLOCKARRAY row = cinfo.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&cinfo),
                                                            arrays[c], by, 1, FALSE);
            auto& blocks = all[static_cast<size_t>(c)].emplace_back();
            for (JDIMENSION bx = 0; bx < comp.width_in_blocks; ++bx) {
                std::array<int, 64>& block = blocks.emplace_back();
                for (int k = 0; k < 64; ++k) block[static_cast<size_t>(k)] = row[0][bx][k];
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return all;
}

// Whether the copy's coefficients are the source's turned for the orientation, exactly: blocks
// moved as ShownAt moves pixels, transposed for 5 to 8, and an odd frequency's sign changed along
// an axis that is mirrored. Then no pixel can have changed but by the decoder's own rounding.
bool SameCoefficientsTurned(const Coefficients& source, const Coefficients& copy, int orientation) {
    if (source.size() != copy.size()) return false;
    const bool bTransposed = orientation >= 5;
    // The copy's axes that run against the source's: its columns for 2, 3, 6, 7, its rows for
    // 3, 4, 7, 8.
    const int nTurn = (orientation - 1) % 4;
    const bool bFlipX = nTurn == 1 || nTurn == 2;
    const bool bFlipY = nTurn == 2 || nTurn == 3;
    for (size_t c = 0; c < source.size(); ++c) {
        const int32_t nRows = static_cast<int32_t>(source[c].size());
        const int32_t nColumns = static_cast<int32_t>(source[c][0].size());
        for (int32_t sy = 0; sy < nRows; ++sy) {
            for (int32_t sx = 0; sx < nColumns; ++sx) {
                const auto at = photo_test::ShownAt(orientation, sx, sy, nColumns, nRows);
                const auto& from = source[c][static_cast<size_t>(sy)][static_cast<size_t>(sx)];
                const auto& to =
                    copy[c].at(static_cast<size_t>(at[1])).at(static_cast<size_t>(at[0]));
                for (int v = 0; v < 8; ++v) {
                    for (int u = 0; u < 8; ++u) {
                        // The copy's frequency (v, u) comes from the source's (v, u), or (u, v).
                        const int sv = bTransposed ? u : v;
                        const int su = bTransposed ? v : u;
                        const int sign = ((bFlipX && u % 2) != (bFlipY && v % 2)) ? -1 : 1;
                        if (to[static_cast<size_t>(v * 8 + u)] !=
                            sign * from[static_cast<size_t>(sv * 8 + su)])
                            return false;
                    }
                }
            }
        }
    }
    return true;
}

bool SamePixels(const Picture& a, const Picture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.BitsPerPixel() != b.BitsPerPixel())
        return false;
    const size_t nRow = static_cast<size_t>(a.Width()) * a.BitsPerPixel() / 8;
    for (int32_t y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.RowFromTop(y), b.RowFromTop(y), nRow) != 0) return false;
    return true;
}

// In 4:4:4, 4:2:0 and 4:2:2: a quarter turn of 4:2:2 also turns its sampling into 4:4:0.
TEST(JpegUpright, EveryOrientationGivesTheSourcesPixelsTurnedExactly) {
    TempFolder folder;
    const Picture upright = pixmill_test::PatternPicture(48, 32, 24);
    const Bytes icc = photo_test::MakeProfile("RGB ", 700);
    const photo_test::JpegCoding codings[] = {{1, 1, false}, {2, 2, false}, {2, 1, false}};
    for (const photo_test::JpegCoding& coding : codings) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(std::to_string(coding.lumaH) + "x" + std::to_string(coding.lumaV) +
                         ", orientation " + std::to_string(orientation));
            const std::string source = folder.Path("photo.jpg");
            const std::string copy = folder.Path("copy.jpg");
            pixmill_test::WriteFile(source, CameraJpeg(upright, orientation, icc, coding));
            ASSERT_EQ(1, NbImg_SaveJpegFileUpright(source.c_str(), copy.c_str(), 0));
            // The reader turns the source upright itself; the copy needs no turning.
            const Picture shown = Decoded(source);
            const Picture copied = Decoded(copy);
            EXPECT_EQ(copied.Width(), 48);
            EXPECT_TRUE(SameCoefficientsTurned(CoefficientsOf(ReadFile(source)),
                                               CoefficientsOf(ReadFile(copy)), orientation));
            // Mirrors and the half turn keep the decoder's rounding, so the pixels are equal too;
            // the quarter turns run its two passes the other way round, which can move a pixel by a
            // step or two, and so does the upsampling of subsampled chroma, whose rounding is not
            // symmetric.
            if (orientation <= 4 && coding.lumaH == 1 && coding.lumaV == 1) {
                EXPECT_TRUE(SamePixels(shown, copied));
            }
            const photo_test::JpegMetadata metadata = photo_test::ReadJpegMetadata(ReadFile(copy));
            const photo_test::ReadBack exif = photo_test::ReadExif(metadata.exif);
            EXPECT_EQ(exif.orientation, 1);
            EXPECT_EQ(exif.make, "Vistrel Optics");
            EXPECT_EQ(exif.pixelWidth, 48u);
            EXPECT_EQ(exif.pixelHeight, 32u);
            EXPECT_FALSE(exif.thumbnail);
            EXPECT_EQ(metadata.icc, icc);
        }
    }
}

TEST(JpegUpright, OptionsLeaveOutTheCameraInformationAndMakeProgressiveScans) {
    TempFolder folder;
    const std::string source = folder.Path("photo.jpg");
    const std::string copy = folder.Path("copy.jpg");
    const Bytes icc = photo_test::MakeProfile("RGB ", 500);
    pixmill_test::WriteFile(source, CameraJpeg(pixmill_test::PatternPicture(32, 16, 24), 6, icc));
    ASSERT_EQ(1, NbImg_SaveJpegFileUpright(source.c_str(), copy.c_str(),
                                           NB_SAVE_WITHOUT_EXIF | NB_SAVE_PROGRESSIVE));
    const Bytes bytes = ReadFile(copy);
    const photo_test::JpegMetadata metadata = photo_test::ReadJpegMetadata(bytes);
    EXPECT_EQ(metadata.exifSegments, 0);
    EXPECT_EQ(metadata.icc, icc);
    const std::string frame(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_NE(frame.find("\xFF\xC2"), std::string::npos);  // a progressive frame
    EXPECT_TRUE(SameCoefficientsTurned(CoefficientsOf(ReadFile(source)), CoefficientsOf(bytes), 6));
    EXPECT_EQ(0, NbImg_SaveJpegFileUpright(source.c_str(), copy.c_str(), 8));  // unknown bit
}

// The copy's Huffman tables are made for its own coefficients: here it is no larger than its
// source but by the EXIF block it writes when the source's tables were optimised too, and over
// 5 % smaller than a source in the standard tables. (Turning can still cost a few bytes: each
// block's DC is coded from its left neighbour's, and the neighbours change.)
TEST(JpegUpright, TheCopyIsCodedWithTablesOfItsOwn) {
    TempFolder folder;
    const Picture upright = pixmill_test::PatternPicture(160, 96, 24);
    const struct {
        bool bOptimisedSource;
        bool bSmaller;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bOptimisedSource);
        const std::string source = folder.Path("photo.jpg");
        const std::string copy = folder.Path("copy.jpg");
        pixmill_test::WriteFile(source, CameraJpeg(upright, 6, {}, {1, 1, c.bOptimisedSource}));
        ASSERT_EQ(1, NbImg_SaveJpegFileUpright(source.c_str(), copy.c_str(), 0));
        const Bytes from = ReadFile(source);
        const Bytes to = ReadFile(copy);
        const size_t nFromCoded = from.size() - photo_test::ReadJpegMetadata(from).exif.size();
        const size_t nToCoded = to.size() - photo_test::ReadJpegMetadata(to).exif.size();
        EXPECT_LE(nToCoded, nFromCoded);
        if (c.bSmaller) {
            EXPECT_LT(nToCoded * 100, nFromCoded * 95);
        }
        EXPECT_TRUE(SameCoefficientsTurned(CoefficientsOf(from), CoefficientsOf(to), 6));
    }
}

// A stored width of 50 leaves a partial 8 x 8 block column at the right edge in 4:4:4, and one of
// 40 half an MCU of 16 x 16 in 4:2:0; the transforms that would move it inside the copy have to
// trim it: the mirror left to right, the half turn, the other diagonal and the anticlockwise
// quarter turn.
TEST(JpegUpright, AnEdgeThatWouldBeTrimmedIsRefusedAndNothingWritten) {
    TempFolder folder;
    const struct {
        int orientation;
        bool bTransformed;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, true},
                 {5, true}, {6, true},  {7, false}, {8, false}};
    const struct {
        photo_test::JpegCoding coding;
        int32_t oddSide;
    } codings[] = {{{1, 1, false}, 50}, {{2, 2, false}, 40}};
    for (const auto& sampled : codings) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(sampled.oddSide) + ", orientation " +
                         std::to_string(c.orientation));
            const bool bTurned = c.orientation >= 5;
            const int32_t odd = sampled.oddSide;
            const Picture upright =
                pixmill_test::PatternPicture(bTurned ? 32 : odd, bTurned ? odd : 32, 24);
            const std::string source = folder.Path("odd.jpg");
            const std::string copy = folder.Path("copy.jpg");
            std::filesystem::remove(copy);
            pixmill_test::WriteFile(source, CameraJpeg(upright, c.orientation, {}, sampled.coding));
            EXPECT_EQ(NbImg_SaveJpegFileUpright(source.c_str(), copy.c_str(), 0),
                      c.bTransformed ? 1 : 0);
            EXPECT_EQ(std::filesystem::exists(copy), c.bTransformed);
            if (c.bTransformed) {
                EXPECT_TRUE(SameCoefficientsTurned(CoefficientsOf(ReadFile(source)),
                                                   CoefficientsOf(ReadFile(copy)), c.orientation));
            }
        }
    }
}

TEST(JpegUpright, OnlyAJpegBecomesAJpeg) {
    TempFolder folder;
    const Picture picture = pixmill_test::PatternPicture(16, 16, 24);
    const std::string jpeg = folder.Path("a.jpg");
    const std::string png = folder.Path("a.png");
    pixmill_test::WriteFile(jpeg, photo_test::JpegFile(picture, {}, {}));
    ASSERT_TRUE(pixmill::SavePictureFile(picture, png.c_str(), 0));
    EXPECT_EQ(0, NbImg_SaveJpegFileUpright(png.c_str(), folder.Path("b.jpg").c_str(), 0));
    EXPECT_EQ(0, NbImg_SaveJpegFileUpright(jpeg.c_str(), folder.Path("b.png").c_str(), 0));
    EXPECT_EQ(0, NbImg_SaveJpegFileUpright(folder.Path("missing.jpg").c_str(),
                                           folder.Path("b.jpg").c_str(), 0));
    EXPECT_EQ(NbImg_GetLastError(), NB_ERROR_FILE_MISSING);
    EXPECT_EQ(folder.Names().size(), 2u);
}

}  // namespace
