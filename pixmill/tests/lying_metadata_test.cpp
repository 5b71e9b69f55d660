// Seeds whose metadata lies (offsets, counts and lengths past the end or looping back; see
// fuzz/make-lying-seeds.py) loaded through the library as a user's files are: none of them may
// have its EXIF believed, turn the picture, or carry its lie into a copy. Each either loads at
// the size its truthful twin has without the EXIF turn, or is refused as damaged.
#include <gtest/gtest.h>

#include <string>

#include "PhotoTestSupport.h"
#include "TestFiles.h"
#include "TestObjects.h"

namespace {

const std::string kCorpus = PIXMILL_FUZZ_CORPUS;

// What became of a lying file: refused as damaged, or loaded at this size without its EXIF.
struct Lie {
    const char* file;  // under the fuzz corpus
    int32_t width;     // 0: refused
    int32_t height;
};

// The JPEG, PNG and WebP seeds store a 16 x 8 picture that their EXIF turns a quarter; the HEIC
// is turned by its own container, which no EXIF lie changes.
const Lie kExifLies[] = {
    {"jpeg/lie-app1-longer-than-file.jpg", 0, 0},
    {"jpeg/lie-exif-directory-past-end.jpg", 16, 8},
    {"jpeg/lie-exif-huge-entry-count.jpg", 16, 8},
    {"jpeg/lie-exif-next-directory-loops.jpg", 16, 8},
    {"jpeg/lie-exif-value-past-end.jpg", 16, 8},
    {"jpeg/lie-exif-value-runs-past-end.jpg", 16, 8},
    {"png/lie-exif-chunk-longer-than-file.png", 0, 0},
    {"png/lie-exif-directory-past-end.png", 16, 8},
    {"png/lie-exif-huge-entry-count.png", 16, 8},
    {"png/lie-exif-next-directory-loops.png", 16, 8},
    {"png/lie-exif-value-past-end.png", 16, 8},
    {"png/lie-exif-value-runs-past-end.png", 16, 8},
    {"webp/lie-exif-chunk-longer-than-file.webp", 0, 0},
    {"webp/lie-exif-directory-past-end.webp", 16, 8},
    {"webp/lie-exif-huge-entry-count.webp", 16, 8},
    {"webp/lie-exif-next-directory-loops.webp", 16, 8},
    {"webp/lie-exif-value-past-end.webp", 16, 8},
    {"webp/lie-exif-value-runs-past-end.webp", 16, 8},
    {"heif/lie-exif-directory-past-end.heic", 32, 64},
    {"heif/lie-exif-huge-entry-count.heic", 32, 64},
    {"heif/lie-exif-next-directory-loops.heic", 32, 64},
    {"heif/lie-exif-offset-past-item.heic", 32, 64},
    {"heif/lie-exif-value-past-end.heic", 32, 64},
    {"heif/lie-exif-value-runs-past-end.heic", 32, 64},
    {"tiff/lie-exif-directory-is-the-first.tif", 2, 2},
    {"tiff/lie-exif-directory-past-end.tif", 2, 2},
    {"tiff/lie-icc-profile-past-end.tif", 0, 0},
    {"tiff/lie-icc-profile-runs-past-end.tif", 0, 0},
    {"tiff/lie-next-directory-loops.tif", 2, 2},
};

std::string CorpusFile(const char* file) {
    return kCorpus + "/" + file;
}

TEST(LyingMetadata, NoLieIsBelievedOrCarriedIntoACopy) {
    pixmill_test::TempFolder folder;
    for (const Lie& lie : kExifLies) {
        SCOPED_TRACE(lie.file);
        const std::string path = CorpusFile(lie.file);
        ASSERT_FALSE(pixmill_test::ReadFile(path).empty());
        const pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
        if (lie.width == 0) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(NB_ERROR_NOT_PICTURE, NbImg_GetLastError());
            continue;
        }
        ASSERT_TRUE(loaded);
        EXPECT_EQ(lie.width, loaded->picture.Width());
        EXPECT_EQ(lie.height, loaded->picture.Height());
        EXPECT_TRUE(loaded->picture.Metadata().exif.empty());
        const std::string out = folder.Path("copy.jpg");
        ASSERT_EQ(1, NbImg_SaveImageObject(loaded.get(), out.c_str(), 80));
        EXPECT_EQ(0, photo_test::ReadJpegMetadata(pixmill_test::ReadFile(out)).exifSegments);
    }
}

// A profile whose header claims more bytes than it has is kept with the picture but never
// written into a copy, where a colour-managed viewer would read past its end; the truthful
// twins' profiles are (the grey TIFF's into a grey copy).
TEST(LyingMetadata, AProfileLongerThanItsBytesStaysOutOfCopies) {
    pixmill_test::TempFolder folder;
    const std::string out = folder.Path("copy.jpg");
    const struct {
        const char* file;
        int32_t width;  // the WebP's truthful EXIF still turns it
    } cases[] = {
        {"webp/lossy-alpha-exif-icc.webp", 8},
        {"webp/lie-icc-size-past-end.webp", 8},
        {"tiff/grey-icc.tif", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = CorpusFile(c.file);
        const pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(c.width, loaded->picture.Width());
        ASSERT_EQ(1, NbImg_SaveImageObject(loaded.get(), out.c_str(), 80));
        const bool bLies = std::string(c.file).find("lie-") != std::string::npos;
        EXPECT_EQ(bLies, photo_test::ReadJpegMetadata(pixmill_test::ReadFile(out)).icc.empty());
    }
}

}  // namespace
