// Runs beside the real libpixmill.so (build/bin).
#include <gtest/gtest.h>
#include <link.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "convert/ConvertFailure.h"
#include "library/ImageLib.h"

namespace {

// How many times a libpixmill.so is mapped into this process.
int LibraryMappings() {
    int count = 0;
    // The walk goes on for as long as the callback returns 0, so a second mapping of the library
    // would be counted too.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            // The leading slash makes the whole file name count: a path ending in "/my" plus the
            // library's name does not match.
            const std::string suffix = std::string("/") + kImageLibraryName;
            // The length is checked first because the subtraction is unsigned: for a shorter name
            // it would wrap round, and compare throws on a position past the end.
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
}

// One round trip through the library: make, measure, destroy.
bool LibraryWorks() {
    ImageObject* image = NbImg_CreateImageObject(6, 5, 24);
    if (!image) return false;
    int32_t size[2] = {};
    const bool measured =
        NbImg_GetSizeOfImageObject(image, size) == 1 && size[0] == 6 && size[1] == 5;
    // Destroying comes first in the condition, so the object is released even when the measuring
    // failed.
    return NbImg_DestroyImageObject(image) == 1 && measured;
}

TEST(BindingWithRealLibrary, TwoReferencesLoadOnceAndTheLastFreeUnloads) {
    // The counts below are absolute, so no earlier test in this process may leave a reference
    // held; each test here frees as often as it loads.
    ASSERT_EQ(0, LibraryMappings());
    EXPECT_EQ(nullptr, NbImg_CreateEmptyImageObject());

    ASSERT_EQ(1, LoadImageLibrary());
    EXPECT_EQ(1, LibraryMappings());
    ASSERT_EQ(1, LoadImageLibrary());
    EXPECT_EQ(1, LibraryMappings());
    EXPECT_TRUE(LibraryWorks());

    FreeImageLibrary();
    EXPECT_EQ(1, LibraryMappings());
    EXPECT_TRUE(LibraryWorks());

    FreeImageLibrary();
    EXPECT_EQ(0, LibraryMappings());
    EXPECT_EQ(nullptr, NbImg_CreateImageObject(6, 5, 24));
    EXPECT_EQ(nullptr, NbImg_CreateEmptyImageObject());

    // A free too many changes nothing: one new reference binds, and one free unbinds again.
    FreeImageLibrary();
    EXPECT_FALSE(LibraryWorks());
    ASSERT_EQ(1, LoadImageLibrary());
    EXPECT_TRUE(LibraryWorks());
    FreeImageLibrary();
    EXPECT_EQ(0, LibraryMappings());
    EXPECT_FALSE(LibraryWorks());
}

// The later additions are bound and unbound with the nineteen.
TEST(BindingWithRealLibrary, TheSmoothExportsComeAndGoWithTheLibrary) {
    EXPECT_FALSE(ImageLibraryCanResample());
    ASSERT_EQ(1, LoadImageLibrary());
    EXPECT_TRUE(ImageLibraryCanResample());
    ImageObject* image = NbImg_CreateImageObject(16, 12, 24);
    int32_t size[2] = {};
    // The object itself is resized: the same pointer measures 5 by 3 afterwards.
    EXPECT_EQ(1, NbImg_ResampleImageObject(image, 0, 0, 16, 12, 1, 1, 5, 3));
    EXPECT_EQ(1, NbImg_GetSizeOfImageObject(image, size));
    EXPECT_EQ(5, size[0]);
    EXPECT_EQ(3, size[1]);
    NbImg_DestroyImageObject(image);
    FreeImageLibrary();
    EXPECT_FALSE(ImageLibraryCanResample());
}

// Workers call forwarders while the main thread holds the references, as the program's
// measuring and conversion workers do.
TEST(BindingWithRealLibrary, WorkersCallForwardersWhileReferencesAreHeld) {
    ASSERT_EQ(1, LoadImageLibrary());
    ASSERT_EQ(1, LoadImageLibrary());
    constexpr int kWorkers = 4;
    constexpr int kRounds = 50;
    std::atomic<int> succeeded{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&succeeded, w] {
            // Each worker draws into its own buffer of 256 bytes, so the library is the only thing
            // the threads share besides the counter.
            std::vector<uint8_t> pixels(8 * 8 * 4, 0);
            NbDC dc{pixels.data(), 8, 8, 32, 32, NB_HALFTONE};
            for (int round = 0; round < kRounds; ++round) {
                ImageObject* image = NbImg_CreateImageObject(16 + w, 12, 24);
                int32_t size[2] = {};
                // The sizes depend on the worker, so results mixed up between threads would show:
                // worker 3 makes 19 by 12 and stretches it to 8 by 7. A null image ends the chain
                // before any call uses it.
                const bool ok = image && NbImg_StretchImageObject(image, 8, 4 + w) == 1 &&
                                NbImg_GetSizeOfImageObject(image, size) == 1 && size[0] == 8 &&
                                size[1] == 4 + w &&
                                NbImg_DrawImageObjectOnDCRect(image, &dc, 0, 0, 8, 8) == 1 &&
                                dc.nStretchMode == NB_HALFTONE;
                if (NbImg_DestroyImageObject(image) == 1 && ok) ++succeeded;
            }
        });
    }
    // All workers must have ended before the references are dropped, or a forwarder could run
    // while the library is being unloaded.
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(kWorkers * kRounds, succeeded.load());
    FreeImageLibrary();
    FreeImageLibrary();
    EXPECT_EQ(0, LibraryMappings());
}

}  // namespace

namespace {

TEST(BindingWithRealLibrary, TheOptionalLastErrorIsBoundAndTellsTheReason) {
    EXPECT_EQ(0, NbImg_GetLastError());  // unbound: the forwarder answers 0
    ASSERT_EQ(1, LoadImageLibrary());
    ImageObject* image = NbImg_CreateEmptyImageObject();
    EXPECT_EQ(0, NbImg_ImageObjectLoad(image, "/nonexistent/picture.jpg"));
    // The reason is read only after the object is gone, so it must outlive the object the load
    // failed on. It must also be read before the library is freed, since an unbound forwarder
    // answers 0.
    NbImg_DestroyImageObject(image);
    EXPECT_EQ(NB_ERROR_FILE_MISSING, NbImg_GetLastError());
    EXPECT_EQ(ConvertFailure::FileMissing, LastLibraryFailure());
    FreeImageLibrary();
}

}  // namespace
