// NbImg_GetLastError: the reason of the calling thread's last failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <thread>

#include "TestFiles.h"
#include "TestObjects.h"

using pixmill_test::Object;
using pixmill_test::PatternObject;
using pixmill_test::TempFolder;

namespace {

// Sets up a temp folder with one loadable picture and three things that cannot be loaded, then
// drives the library's C calls into failure and asks for the recorded reason straight after. The
// folder and the picture are built anew for each test, before SetUp runs, and a failed ASSERT in
// SetUp keeps the test body from running.
class LastErrorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, NbImg_SaveImageObject(picture.get(), folder.Path("good.bmp").c_str(), 0));
        // Begins with the JPEG signature FF D8 FF, so the failure comes from the contents and not
        // from an unknown type.
        pixmill_test::WriteFile(folder.Path("bad.jpg"), {0xFF, 0xD8, 0xFF, 0x00, 0x11});
        pixmill_test::WriteFile(folder.Path("text.xyz"), {'t', 'e', 'x', 't'});
        ASSERT_EQ(0, mkdir(folder.Path("folder.png").c_str(), 0700));
    }

    // The object is released on return, before the caller asks for the reason, so a release that
    // changed the reason would show in the tests.
    int32_t Load(const std::string& name) {
        Object object(NbImg_CreateEmptyImageObject());
        return NbImg_ImageObjectLoad(object.get(), folder.Path(name).c_str());
    }
    int32_t Save(const std::string& path, ImageObject* pImage = nullptr) {
        return NbImg_SaveImageObject(pImage ? pImage : picture.get(), path.c_str(), 0);
    }

    TempFolder folder;
    Object picture = PatternObject(6, 4, 24);
};

TEST_F(LastErrorTest, EachFailureTellsItsReason) {
    Object fourBits = PatternObject(6, 4, 4);
    // With ".bmp" this makes a 304-character name, over the 255 that common file systems allow.
    const std::string longName(300, 'n');
    const struct {
        const char* pszCase;
        // Returns 0 on failure in each case; the call that yields a pointer is mapped to 1 or 0 to
        // fit.
        std::function<int32_t()> call;
        int32_t nError;
    } cases[] = {
        {"missing file", [&] { return Load("missing.bmp"); }, NB_ERROR_FILE_MISSING},
        {"damaged file", [&] { return Load("bad.jpg"); }, NB_ERROR_NOT_PICTURE},
        {"folder", [&] { return Load("folder.png"); }, NB_ERROR_NOT_PICTURE},
        {"no signature, unknown extension", [&] { return Load("text.xyz"); }, NB_ERROR_NOT_PICTURE},
        {"size over the pixel limit",
         [&] { return NbImg_StretchImageObject(picture.get(), 20000, 20000); }, NB_ERROR_TOO_LARGE},
        {"object over the pixel limit",
         [] { return NbImg_CreateImageObject(100000, 100000, 24) ? 1 : 0; }, NB_ERROR_TOO_LARGE},
        {"missing folder", [&] { return Save(folder.Path("none/x.bmp")); },
         NB_ERROR_FOLDER_MISSING},
        {"name too long", [&] { return Save(folder.Path(longName + ".bmp")); },
         NB_ERROR_NAME_TOO_LONG},
        {"writer refuses the picture", [&] { return Save(folder.Path("x.tga"), fourBits.get()); },
         NB_ERROR_OTHER},
        {"null argument", [] { return NbImg_ImageObjectLoad(nullptr, "x.bmp"); }, NB_ERROR_OTHER},
    };
    for (const auto& c : cases) {
        // A successful load clears the reason first. Three cases in a row expect
        // NB_ERROR_NOT_PICTURE, and without this the later ones could pass on a leftover.
        ASSERT_EQ(1, Load("good.bmp"));
        EXPECT_EQ(NB_ERROR_NONE, NbImg_GetLastError()) << c.pszCase;
        EXPECT_EQ(0, c.call()) << c.pszCase;
        EXPECT_EQ(c.nError, NbImg_GetLastError()) << c.pszCase;
    }
    // The picture, still whole after the refused stretch, and nothing left by the failed saves.
    int32_t size[2] = {};
    ASSERT_EQ(1, NbImg_GetSizeOfImageObject(picture.get(), size));
    EXPECT_EQ(6, size[0]);
    EXPECT_EQ((std::vector<std::string>{"bad.jpg", "folder.png", "good.bmp", "text.xyz"}), [&] {
        std::vector<std::string> names = folder.Names();
        // Sorted because a folder lists its names in no fixed order; a leftover "x.tga" would
        // break the match.
        std::sort(names.begin(), names.end());
        return names;
    }());
}

TEST_F(LastErrorTest, MeasuringAndReleasingKeepTheReason) {
    EXPECT_EQ(0, Load("missing.bmp"));
    int32_t size[2] = {};
    NbImg_GetSizeOfImageObject(picture.get(), size);
    // The inner load fails and records its reason before the destroy call runs, replacing the
    // missing-file one.
    NbImg_DestroyImageObject(NbImg_CreateImageObjectByFile(folder.Path("bad.jpg").c_str()));
    EXPECT_EQ(NB_ERROR_NOT_PICTURE, NbImg_GetLastError());
    NbImg_DestroyImageObject(nullptr);
    EXPECT_EQ(NB_ERROR_NOT_PICTURE, NbImg_GetLastError());
}

TEST_F(LastErrorTest, EachThreadHasItsOwn) {
    EXPECT_EQ(0, Load("missing.bmp"));
    int32_t nOther = -1;
    std::thread other([&] {
        // Read before this thread has failed at anything, while the main thread already holds a
        // reason.
        nOther = NbImg_GetLastError();
        Load("bad.jpg");
    });
    // Joined before nOther is read, since the thread writes it by reference; by then its own
    // failure is recorded too and must not have replaced the main thread's.
    other.join();
    EXPECT_EQ(NB_ERROR_NONE, nOther);
    EXPECT_EQ(NB_ERROR_FILE_MISSING, NbImg_GetLastError());
}

}  // namespace
