#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RecordingOpener.h"
#include "WinUtil.h"

namespace fs = std::filesystem;

namespace {

TEST(GetModuleFolder, NullBufferGivesFalse) {
    EXPECT_FALSE(GetModuleFolder(nullptr));
}

TEST(GetModuleFolder, GivesThisProgramsFolderWithItsSlash) {
    char szFolder[kMaxPath];
    // Filling the buffer first shows that the call writes the terminating zero itself.
    std::memset(szFolder, 'x', sizeof szFolder);
    ASSERT_TRUE(GetModuleFolder(szFolder));
    const std::string folder = szFolder;
    const std::string expected = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(expected, folder);
    EXPECT_TRUE(fs::exists(folder + program_invocation_short_name));
}

// The opener is the recording stand-in; a test that sets PROBE_FD asks it to note whether that
// descriptor reached it.
class OpenWithShellTest : public testing::Test {
protected:
    void TearDown() override { unsetenv("PROBE_FD"); }

    std::vector<std::vector<std::string>> Calls() const { return m_opener.Calls(); }
    bool WaitForCall() const { return m_opener.WaitForCall(); }

    RecordingOpener m_opener;
    // Initialised from m_opener, so it has to stay declared after it.
    const fs::path m_folder{m_opener.Folder()};
};

TEST_F(OpenWithShellTest, TargetArrivesAsOneArgumentAndRunsNothingElse) {
    const std::string marker = (m_folder / "ran").string();
    // Run through a shell, this text would create the marker files or x.jpg; as one argument it
    // does nothing but name a target.
    const std::string target = "it's a \"picture\" ; touch " + marker + "-semicolon $(touch " +
                               marker + "-subst) `touch " + marker + "-backtick` | & > x.jpg";
    // A descriptor the program left inheritable must not reach the opener.
    const int probe = open("/dev/null", O_RDONLY);
    // Below 3 the descriptor would be one of the standard streams, which a child may rightly
    // inherit.
    ASSERT_GE(probe, 3);
    setenv("PROBE_FD", std::to_string(probe).c_str(), 1);
    EXPECT_FALSE(OpenWithShell(nullptr));
    EXPECT_FALSE(OpenWithShell(""));
    EXPECT_TRUE(OpenWithShell(target.c_str()));

    ASSERT_TRUE(WaitForCall());
    // Started and forgotten: the helper child is reaped, the opener belongs to init.
    EXPECT_EQ(-1, waitpid(-1, nullptr, WNOHANG));
    // ECHILD means that there is no child at all, not even one that has ended and was never waited
    // for.
    EXPECT_EQ(ECHILD, errno);
    // Leaves time for a second, unwanted start to show before the calls are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto calls = Calls();
    ASSERT_EQ(1u, calls.size()) << "only the real target may start the opener";
    EXPECT_EQ(std::vector<std::string>{target}, calls[0]);
    for (const char* suffix : {"-semicolon", "-subst", "-backtick"})
        EXPECT_FALSE(fs::exists(marker + suffix)) << suffix;
    EXPECT_FALSE(fs::exists(m_folder / "x.jpg"));
    EXPECT_FALSE(fs::exists(m_folder / "xdg-open.leaked"));
    close(probe);
}

// The caller learns that nothing will open the target, and can say where it is instead.
TEST_F(OpenWithShellTest, WithoutAnOpenerFalseAndNothingStarted) {
    setenv("PATH", (m_folder / "nothing-here").c_str(), 1);
    EXPECT_FALSE(OpenWithShell("/tmp/picture.jpg"));
    EXPECT_EQ(-1, waitpid(-1, nullptr, WNOHANG));
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
