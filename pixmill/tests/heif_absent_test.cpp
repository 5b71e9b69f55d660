// Where libheif cannot be loaded (not installed, not a library, or too old to have the functions
// the library calls), HEIF files are not pictures, said as such, every other format still
// loads, and AVIF files cannot be written. CTest runs this with a library path whose libheif.so.1
// is an empty file, and again with one whose libheif.so.1 lacks the reading functions.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "TestObjects.h"
#include "pixmill.h"

namespace {

const std::string kCorpus = PIXMILL_FUZZ_CORPUS;

// Whether libheif.so.1, as this process finds it, could serve the reader.
bool UsableLibheifFound() {
    void* handle = dlopen("libheif.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    const bool bReads = dlsym(handle, "heif_context_alloc") != nullptr;
    dlclose(handle);
    return bReads;
}

TEST(HeifAbsent, HeifFilesAreNotPicturesAndOtherFormatsStillLoad) {
    ASSERT_FALSE(UsableLibheifFound()) << "run with the library path CTest gives this test";
    for (const char* heif : {"heif/hevc-alpha.heic", "heif/av1-exif.avif"}) {
        SCOPED_TRACE(heif);
        const std::string path = kCorpus + "/" + heif;
        const pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(path.c_str()));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(NB_ERROR_NOT_PICTURE, NbImg_GetLastError());
    }
    const std::string png = kCorpus + "/png/rgba.png";
    const pixmill_test::Object loaded(NbImg_CreateImageObjectByFile(png.c_str()));
    EXPECT_TRUE(loaded);

    EXPECT_EQ(0, NbImg_CanSaveFormat("avif"));
    EXPECT_EQ(1, NbImg_CanSaveFormat("png"));
    pixmill_test::TempFolder folder;
    const std::string avif = folder.Path("copy.avif");
    EXPECT_EQ(0, NbImg_SaveImageObject(loaded.get(), avif.c_str(), 80));
    EXPECT_FALSE(std::filesystem::exists(avif));
}

}  // namespace
