// Runs beside a fake libpixmill.so that lacks NbImg_GetImageFileSize.
#include <gtest/gtest.h>

#include "Forwarders.h"

namespace {

using binding_test::AllForwarders;
using binding_test::ForwarderCall;

void ExpectFakeAnswers() {
    for (const ForwarderCall& f : AllForwarders()) {
        const intptr_t expected = f.entry == fake::kMissingEntry ? 0 : fake::Answer(f.entry);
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
