// The exported functions for pictures and files: results, null arguments and edge cases.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Codecs.h"
#include "FormatTable.h"
#include "TestFiles.h"
#include "TestObjects.h"

using pixmill_test::Bytes;
using pixmill_test::Object;
using pixmill_test::PatternObject;
using pixmill_test::TempFolder;

namespace {

// A folder holding one small BMP, "pic.bmp", 7 x 5 pixels.
class SavedBmp : public testing::Test {
protected:
    // A failed ASSERT here stops gtest from running the test body, so every test on this fixture
    // may count on pic.bmp being there and on bmp holding its bytes.
    void SetUp() override {
        Object object = PatternObject(7, 5, 24);
        ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), folder.Path("pic.bmp").c_str(), 0));
        bmp = pixmill_test::ReadFile(folder.Path("pic.bmp"));
        ASSERT_FALSE(bmp.empty());
    }

    // Writes the saved bytes under another name and returns the full path. The bytes stay the
    // same, so a different result can only come from the name. A name with a folder in it, such as
    // dot.bmp/picture, is used only after the test has made that folder.
    std::string Copy(const std::string& name) {
        const std::string path = folder.Path(name);
        pixmill_test::WriteFile(path, bmp);
        return path;
    }

    TempFolder folder;
    // Kept in memory so that tests can write copies, or a cut copy, without going back to pic.bmp.
    Bytes bmp;
};

TEST(CreateImageObject, RefusesBadSizesAndDepths) {
    struct Case {
        int32_t width, height, bits;
    };
    // Two cases aim at arithmetic that is too narrow. 65536 + 8 has 8 in its low 16 bits, so a
    // depth cut to 16 bits would pass as a good one. 65536 x 65536 is 2^32 pixels, or 2^34 bytes
    // at 32 bits, and both wrap to 0 in 32-bit arithmetic.
    const Case refused[] = {{0, 10, 8},  {10, -1, 8},  {10, 10, 2},         {10, 10, 0},
                            {-5, 10, 8}, {10, 10, -8}, {10, 10, 65536 + 8}, {65536, 65536, 32}};
    for (const Case& c : refused)
        EXPECT_EQ(nullptr, NbImg_CreateImageObject(c.width, c.height, c.bits))
            << c.width << " x " << c.height << " x " << c.bits;
}

TEST(CreateImageObject, EightBitsIsBlackWithAGreyRamp) {
    Object object(NbImg_CreateImageObject(10, 10, 8));
    ASSERT_NE(nullptr, object);
    const pixmill::Picture& picture = object->picture;
    int32_t size[2] = {};
    ASSERT_EQ(1, NbImg_GetSizeOfImageObject(object.get(), size));
    EXPECT_EQ(10, size[0]);
    EXPECT_EQ(10, size[1]);
    // ASSERT stops at the first wrong byte instead of reporting up to every one of them.
    for (size_t i = 0; i < picture.PixelBytes(); ++i) ASSERT_EQ(0, picture.Bits()[i]);
    ASSERT_EQ(256u, picture.PaletteSize());
    // Entry i must have level i, so that a pixel's index is also its brightness: index 0, which
    // fills the new picture, is black.
    for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(i, picture.Palette()[i].red);
}

TEST(CreateImageObject, SixteenBitsIsRgbFiveFiveFive) {
    Object object(NbImg_CreateImageObject(3, 2, 16));
    ASSERT_NE(nullptr, object);
    const pixmill::PictureShape& shape = object->picture.Shape();
    // In a BMP header this compression means that no masks are stored with the picture, and 16
    // bits then stand for five bits a channel: red in bits 10 to 14, green in 5 to 9, blue in 0 to
    // 4, the top bit unused.
    EXPECT_EQ(pixmill::kBiRgb, shape.compression);
    EXPECT_EQ(0x7C00u, shape.masks.red);
    EXPECT_EQ(0x03E0u, shape.masks.green);
    EXPECT_EQ(0x001Fu, shape.masks.blue);
}

TEST(Exports, NullArgumentsGiveZeroAndTouchNothing) {
    Object object = PatternObject(2, 2, 24);
    Object empty(NbImg_CreateEmptyImageObject());
    // No call below may store a size, so -7, which no picture can have, must still be in both
    // elements at the end. One array serves all the calls, so a write by any of them shows.
    int32_t size[2] = {-7, -7};
    EXPECT_EQ(0, NbImg_IsValidImage(nullptr));
    EXPECT_EQ(0, NbImg_GetImageSize(nullptr, size));
    EXPECT_EQ(0, NbImg_GetImageSize("/etc/hostname.bmp", nullptr));
    EXPECT_EQ(0, NbImg_GetImageFileSize(nullptr, size));
    EXPECT_EQ(0, NbImg_GetImageFileSize("/etc/hostname", nullptr));
    EXPECT_EQ(nullptr, NbImg_CreateImageObjectByFile(nullptr));
    EXPECT_EQ(0, NbImg_GetSizeOfImageObject(nullptr, size));
    EXPECT_EQ(0, NbImg_GetSizeOfImageObject(object.get(), nullptr));
    // An object that exists but holds no picture is answered like a null one: 0, with nothing
    // stored.
    EXPECT_EQ(0, NbImg_GetSizeOfImageObject(empty.get(), size));
    EXPECT_EQ(0, NbImg_ImageObjectLoad(nullptr, "x.bmp"));
    EXPECT_EQ(0, NbImg_ImageObjectLoad(object.get(), nullptr));
    EXPECT_EQ(0, NbImg_DestroyImageObject(nullptr));
    EXPECT_EQ(0, NbImg_StretchImageObject(nullptr, 5, 5));
    EXPECT_EQ(0, NbImg_StretchImageObject(empty.get(), 5, 5));
    EXPECT_EQ(0, NbImg_GetImageObjectSubBlock(nullptr, object.get(), 0, 0, 1, 1));
    EXPECT_EQ(0, NbImg_GetImageObjectSubBlock(object.get(), nullptr, 0, 0, 1, 1));
    EXPECT_EQ(0, NbImg_GetImageObjectSubBlock(empty.get(), object.get(), 0, 0, 1, 1));
    EXPECT_EQ(0, NbImg_SaveImageObject(nullptr, "x.bmp", 0));
    EXPECT_EQ(0, NbImg_SaveImageObject(object.get(), nullptr, 0));
    EXPECT_EQ(-7, size[0]);
    EXPECT_EQ(-7, size[1]);
    // The refused load, stretch and block calls must leave both objects as they were: the 2 x 2
    // picture keeps its size, and the empty object does not gain a picture.
    EXPECT_EQ(2, object->picture.Width());
    EXPECT_TRUE(empty->picture.IsEmpty());
}

TEST(FormatTable, ChoosesByTheTextAfterTheLastDot) {
    struct Case {
        const char* path;
        pixmill::WriteFn writer;
    };
    // In x.tga.bmp only the last dot counts. In dir.bmp/picture the last dot belongs to the
    // folder, so the file has no extension. A trailing space, a missing letter or an extra one
    // gives no match, since the whole text must agree, apart from the case of its letters.
    const Case cases[] = {
        {"a.jpg", pixmill::WriteJpeg},
        {"A.JPG", pixmill::WriteJpeg},
        {"a.JpEg", pixmill::WriteJpeg},
        {"a.png", pixmill::WritePng},
        {"a.gif", pixmill::WriteGif},
        {"dir/a.TIF", pixmill::WriteTiff},
        {"a.tiff", pixmill::WriteTiff},
        {"a.bmp", pixmill::WriteBmp},
        {"a.TGA", pixmill::WriteTga},
        {"x.tga.bmp", pixmill::WriteBmp},
        {"a.webp", pixmill::WriteWebp},
        {"a.WebP", pixmill::WriteWebp},
        {"a.jxl", pixmill::WriteJxl},
        {"b.JXL", pixmill::WriteJxl},
        {"a.heic", nullptr},
        {"a.heif", nullptr},
        {"a.avif", pixmill::WriteAvif},
        {"a.AVIF", pixmill::WriteAvif},
        {"a.psd", nullptr},
        {"a.xyz", nullptr},
        {"noext", nullptr},
        {"dir.bmp/picture", nullptr},
        {"a.", nullptr},
        {"a.jpg ", nullptr},
        {"a.bm", nullptr},
        {"a.bmpx", nullptr},
        {"a.\xC3\x89PG", nullptr},
    };
    for (const Case& c : cases) {
        const pixmill::FileFormat* format = pixmill::FindFileFormat(c.path);
        // A path without a format and a format without a writer both come out as nullptr here, so
        // the table tells whether a file can be saved under a name, not whether its format is
        // known.
        EXPECT_EQ(c.writer, format ? format->write : nullptr) << c.path;
    }
}

TEST_F(SavedBmp, LoadsByExtensionWhateverItsCase) {
    for (const char* name : {"pic.bmp", "UPPER.BMP", "mixed.Bmp", "two.dots.bmp"}) {
        int32_t size[2] = {};
        // The string Copy returns lives until the end of the full expression, so its c_str() stays
        // valid for the whole call.
        EXPECT_EQ(1, NbImg_GetImageSize(Copy(name).c_str(), size)) << name;
        EXPECT_EQ(7, size[0]);
        EXPECT_EQ(5, size[1]);
        EXPECT_EQ(1, NbImg_IsValidImage(folder.Path(name).c_str())) << name;
    }
}

// A picture is read by its content whatever its name; only the writer needs an extension.
TEST_F(SavedBmp, AnyNameLoadsButOnlyKnownExtensionsSave) {
    // A folder with a known extension in its own name: dot.bmp/saved has a dot, but none in its
    // last part, and must not be taken for a BMP name.
    ASSERT_EQ(0, mkdir(folder.Path("dot.bmp").c_str(), 0700));
    Object object = PatternObject(3, 3, 24);
    for (const char* name :
         {"noext", "pic.psd", "pic.xyz", "dot.bmp/picture", "pic.jpg", "pic.jpg ", "pic.jfif"}) {
        const std::string path = Copy(name);
        EXPECT_EQ(1, NbImg_IsValidImage(path.c_str())) << name;
        Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
        EXPECT_NE(nullptr, loaded) << name;
        int32_t size[2] = {};
        // The size read from the headers has to be found by content too, not only the full load
        // above.
        EXPECT_EQ(1, NbImg_GetImageHeaderSize(path.c_str(), size)) << name;
        EXPECT_EQ(7, size[0]) << name;
    }
    for (const char* name : {"saved", "saved.psd", "saved.xyz", "dot.bmp/saved"}) {
        // The refusal must come without leaving a file behind, hence the look at the disk after
        // each call.
        EXPECT_EQ(0, NbImg_SaveImageObject(object.get(), folder.Path(name).c_str(), 0)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder.Path(name))) << name;
    }
    // Nothing new in the folder with the dot, not even a temporary file.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("dot.bmp")))
        left.push_back(entry.path().filename().string());
    // The file named picture was put there by Copy in the first loop, so it is the only entry
    // allowed.
    EXPECT_EQ(std::vector<std::string>{"picture"}, left);
}

TEST_F(SavedBmp, FailedLoadKeepsThePreviousPicture) {
    Object object(NbImg_CreateImageObjectByFile(Copy("first.bmp").c_str()));
    ASSERT_NE(nullptr, object);
    // Twenty bytes hold the 14-byte BMP file header and 6 bytes of the header after it. The
    // signature is intact, so the file is taken for a BMP and the failure comes while reading it.
    pixmill_test::WriteFile(folder.Path("broken.bmp"), Bytes(bmp.begin(), bmp.begin() + 20));
    for (const char* name : {"missing.bmp", "broken.bmp", "pic.psd"}) {
        // The same object goes through all the names, so each failure has to leave it fit for the
        // next round as well as unchanged.
        EXPECT_EQ(0, NbImg_ImageObjectLoad(object.get(), folder.Path(name).c_str())) << name;
        int32_t size[2] = {};
        ASSERT_EQ(1, NbImg_GetSizeOfImageObject(object.get(), size));
        EXPECT_EQ(7, size[0]);
        EXPECT_EQ(5, size[1]);
    }
    EXPECT_EQ(nullptr, NbImg_CreateImageObjectByFile(folder.Path("missing.bmp").c_str()));
}

TEST_F(SavedBmp, SuccessfulLoadReplacesThePicture) {
    // Starts with another width, height and depth than the file has, so anything left over from
    // the old picture would show in the comparison.
    Object object = PatternObject(40, 30, 8);
    ASSERT_EQ(1, NbImg_ImageObjectLoad(object.get(), folder.Path("pic.bmp").c_str()));
    pixmill_test::ExpectSamePicture(pixmill_test::PatternPicture(7, 5, 24), object->picture);
}

TEST_F(SavedBmp, ContentDecidesWhateverTheExtensionSays) {
    EXPECT_EQ(1, NbImg_IsValidImage(Copy("bmp.jpg").c_str()));
    EXPECT_EQ(1, NbImg_IsValidImage(Copy("bmp.tiff").c_str()));
    // The TGA name is the hard case: TGA has no signature and is chosen by name, so the BMP
    // signature has to be looked at first.
    EXPECT_EQ(1, NbImg_IsValidImage(Copy("bmp.tga").c_str()));
}

TEST(JpegByExtension, AnyCaseOfJpgAndJpegLoads) {
    TempFolder folder;
    Object object = PatternObject(16, 8, 24);
    const std::string jpeg = folder.Path("photo.jpg");
    ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), jpeg.c_str(), 80));
    const Bytes bytes = pixmill_test::ReadFile(jpeg);
    // The first three names vary the case and spelling of the extension, the last one belongs to
    // another format. Only the size is compared, because JPEG does not keep pixels exactly.
    for (const char* name : {"PHOTO.JPG", "photo.jpeg", "photo.JPEG", "png-named.png"}) {
        pixmill_test::WriteFile(folder.Path(name), bytes);
        int32_t size[2] = {};
        EXPECT_EQ(1, NbImg_GetImageSize(folder.Path(name).c_str(), size)) << name;
        EXPECT_EQ(16, size[0]);
        EXPECT_EQ(8, size[1]);
    }
    // A JPEG named .bmp is read as what it is.
    pixmill_test::WriteFile(folder.Path("jpeg.bmp"), bytes);
    EXPECT_EQ(1, NbImg_IsValidImage(folder.Path("jpeg.bmp").c_str()));
}

TEST(GetImageFileSize, ReportsLengthsAndRefusesWhatIsNoFile) {
    TempFolder folder;
    pixmill_test::WriteFile(folder.Path("empty"), Bytes{});
    pixmill_test::WriteFile(folder.Path("some"), Bytes(1234, 7));
    int32_t size = -1;
    // Length 0 comes with a return value of 1, so callers must tell failure by the return value
    // and not by the size.
    ASSERT_EQ(1, NbImg_GetImageFileSize(folder.Path("empty").c_str(), &size));
    EXPECT_EQ(0, size);
    ASSERT_EQ(1, NbImg_GetImageFileSize(folder.Path("some").c_str(), &size));
    EXPECT_EQ(1234, size);
    // Set back to -1 so that the check after both refusals shows that neither stored anything.
    // Path() without a name is the folder itself.
    size = -1;
    EXPECT_EQ(0, NbImg_GetImageFileSize(folder.Path("missing").c_str(), &size));
    EXPECT_EQ(0, NbImg_GetImageFileSize(folder.Path().c_str(), &size));
    EXPECT_EQ(-1, size);
    // An empty file is no picture.
    EXPECT_EQ(0, NbImg_IsValidImage(folder.Path("empty").c_str()));
}

TEST(GetImageFileSize, PipesAndFoldersAreNoFilesAndDoNotBlock) {
    TempFolder folder;
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. Code that opened it that way would hang this test rather than fail it.
    ASSERT_EQ(0, mkfifo(folder.Path("pipe.bmp").c_str(), 0600));
    ASSERT_EQ(0, mkdir(folder.Path("folder.bmp").c_str(), 0700));
    for (const char* name : {"pipe.bmp", "folder.bmp"}) {
        const std::string path = folder.Path(name);
        int32_t size = -1;
        EXPECT_EQ(0, NbImg_GetImageFileSize(path.c_str(), &size)) << name;
        EXPECT_EQ(-1, size);
        EXPECT_EQ(0, NbImg_IsValidImage(path.c_str())) << name;
    }
}

TEST(GetImageFileSize, TwoGibibytesAndMoreAreRefusedNotWrapped) {
    TempFolder folder;
    const std::string path = folder.Path("huge.bin");
    pixmill_test::WriteFile(path, Bytes{});
    // 2^31 is 2147483648, one more than int32_t can hold; cut to 32 bits it would come out as
    // -2147483648. The shift is done in off_t because the result does not fit an int either.
    ASSERT_EQ(0, truncate(path.c_str(), off_t{1} << 31));  // sparse: no disk space used
    int32_t size = -1;
    EXPECT_EQ(0, NbImg_GetImageFileSize(path.c_str(), &size));
    EXPECT_EQ(-1, size);
    // Far too large to be a picture: refused before anything is read.
    std::filesystem::rename(path, path + ".bmp");
    EXPECT_EQ(0, NbImg_IsValidImage((path + ".bmp").c_str()));
}

TEST_F(SavedBmp, RepeatedCallsLeaveNoFileOpen) {
    // Taken before the loop and compared after it, as the test process has files of its own open
    // and no fixed number would do.
    const int before = pixmill_test::OpenFdCount();
    const std::string good = folder.Path("pic.bmp");
    const std::string bad = folder.Path("not.tga");
    // These bytes match no signature, so only the name makes this a TGA, and the call has to fail
    // on the content.
    pixmill_test::WriteFile(bad, Bytes{'n', 'o', 't'});
    Object object(NbImg_CreateEmptyImageObject());
    // One object serves all rounds: from the second on, each load replaces a picture and each save
    // writes over an existing out.bmp. A single descriptor lost per round would add 300 to the
    // count.
    for (int i = 0; i < 300; ++i) {
        int32_t size = 0;
        ASSERT_EQ(1, NbImg_GetImageFileSize(good.c_str(), &size));
        ASSERT_EQ(1, NbImg_ImageObjectLoad(object.get(), good.c_str()));
        ASSERT_EQ(0, NbImg_IsValidImage(bad.c_str()));
        ASSERT_EQ(1, NbImg_SaveImageObject(object.get(), folder.Path("out.bmp").c_str(), 0));
    }
    EXPECT_EQ(before, pixmill_test::OpenFdCount());
}

}  // namespace
