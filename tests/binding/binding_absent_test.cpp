// Built into a folder that holds no libpixmill.so: the binding stays unbound throughout.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "Forwarders.h"
#include "WinUtil.h"

namespace {

TEST(BindingWithoutLibrary, NothingBindsAndEveryForwarderAnswersZero) {
    char szFolder[kMaxPath];
    ASSERT_TRUE(GetModuleFolder(szFolder));
    ASSERT_NE(0, access((std::string(szFolder) + kImageLibraryName).c_str(), F_OK))
        << "this test must run from a folder without the library";

    binding_test::ExpectAllAnswerZero();
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(0, LoadImageLibrary());
    binding_test::ExpectAllAnswerZero();

    // Frees without a reference change nothing: the next load still tries, and fails, afresh.
    for (int attempt = 0; attempt < 3; ++attempt) FreeImageLibrary();
    EXPECT_EQ(0, LoadImageLibrary());
    binding_test::ExpectAllAnswerZero();
}

}  // namespace
