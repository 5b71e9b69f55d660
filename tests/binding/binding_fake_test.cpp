// Runs beside a fake libpixmill.so that lacks NbImg_GetImageFileSize and the smooth resizing
// exports.
#include <gtest/gtest.h>

#include "Forwarders.h"
#include "convert/ConvertFailure.h"

namespace {

using binding_test::AllForwarders;
using binding_test::ForwarderCall;

void ExpectFakeAnswers() {
    for (const ForwarderCall& f : AllForwarders()) {
        const intptr_t expected = fake::IsMissing(f.entry) ? 0 : fake::Answer(f.entry);
        EXPECT_EQ(expected, f.call()) << f.name;
    }
}

TEST(BindingWithFakeLibrary, ForwardsArgumentsAndResultsUnchanged) {
    ASSERT_EQ(1, LoadImageLibrary());
    ExpectFakeAnswers();
    FreeImageLibrary();
    binding_test::ExpectAllAnswerZero();
}

// The fake is an older library: it has no NbImg_SaveImageObjectEx, and writes no metadata, so
// the optional save goes to its plain save, whatever the options.
TEST(BindingWithFakeLibrary, TheOptionalSaveFallsBackToThePlainSave) {
    ASSERT_EQ(1, LoadImageLibrary());
    for (int32_t nOptions : {0, int32_t{NB_SAVE_WITHOUT_EXIF}}) {
        EXPECT_EQ(fake::Answer(19),
                  NbImg_SaveImageObjectEx(fake::kImage, fake::kPath, fake::kFlag, nOptions));
    }
    FreeImageLibrary();
    EXPECT_EQ(0, NbImg_SaveImageObjectEx(fake::kImage, fake::kPath, fake::kFlag, 0));
}

// Conversions ask before they take the smooth path; a library without it says no.
TEST(BindingWithFakeLibrary, ALibraryWithoutTheSmoothExportsCannotResample) {
    EXPECT_FALSE(ImageLibraryCanResample());
    ASSERT_EQ(1, LoadImageLibrary());
    EXPECT_FALSE(ImageLibraryCanResample());
    FreeImageLibrary();
}

TEST(BindingWithFakeLibrary, BindsAgainAfterTheLastReferenceIsDropped) {
    ASSERT_EQ(1, LoadImageLibrary());
    ASSERT_EQ(1, LoadImageLibrary());
    FreeImageLibrary();
    ExpectFakeAnswers();
    FreeImageLibrary();
    binding_test::ExpectAllAnswerZero();
    FreeImageLibrary();
    binding_test::ExpectAllAnswerZero();

    ASSERT_EQ(1, LoadImageLibrary());
    ExpectFakeAnswers();
    FreeImageLibrary();
    binding_test::ExpectAllAnswerZero();
}

}  // namespace

namespace {

TEST(BindingWithFakeLibrary, ALibraryWithoutTheOptionalLastErrorStillServes) {
    ASSERT_EQ(1, LoadImageLibrary());
    EXPECT_EQ(-1, NbImg_ImageObjectLoad(nullptr, "wrong arguments"));  // the fake's failure
    EXPECT_EQ(NB_ERROR_NONE, NbImg_GetLastError());
    EXPECT_EQ(ConvertFailure::Other, LastLibraryFailure());
    EXPECT_EQ(fake::Answer(19), NbImg_SaveImageObject(fake::kImage, fake::kPath, fake::kFlag));
    FreeImageLibrary();
}

}  // namespace
