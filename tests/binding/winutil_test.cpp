#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "WinUtil.h"

namespace fs = std::filesystem;

namespace {

TEST(GetModuleFolder, NullBufferGivesFalse) {
    EXPECT_FALSE(GetModuleFolder(nullptr));
}

TEST(GetModuleFolder, GivesThisProgramsFolderWithItsSlash) {
    char szFolder[kMaxPath];
    std::memset(szFolder, 'x', sizeof szFolder);
    ASSERT_TRUE(GetModuleFolder(szFolder));
    const std::string folder = szFolder;
    const std::string expected = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(expected, folder);
    EXPECT_TRUE(fs::exists(folder + program_invocation_short_name));
}

// A stand-in xdg-open, first on PATH, that records its arguments (NUL-separated) into a file
// of its own in the folder, after noting whether descriptor $PROBE_FD reached it; a test that
// waits for the record sees whether and how it was started.
class OpenWithShellTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "winutil-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        m_folder = pattern;
        const fs::path opener = m_folder / "xdg-open";
        std::ofstream(opener)
            << "#!/bin/sh\n"
               "[ -n \"$PROBE_FD\" ] && [ -e /proc/$$/fd/\"$PROBE_FD\" ] && touch \"$0.leaked\"\n"
               "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.$$.part\"\n"
               "mv \"$0.$$.part\" \"$0.$$.call\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        m_savedPath = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", (m_folder.string() + ":" + m_savedPath).c_str(), 1);
    }

    void TearDown() override {
        setenv("PATH", m_savedPath.c_str(), 1);
        unsetenv("PROBE_FD");
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // The argument lists recorded so far.
    std::vector<std::vector<std::string>> Calls() const {
        std::vector<std::vector<std::string>> calls;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            if (entry.path().extension() != ".call") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            std::vector<std::string> arguments;
            for (size_t start = 0, end; start < bytes.size(); start = end + 1) {
                end = bytes.find('\0', start);
                if (end == std::string::npos) end = bytes.size();
                arguments.push_back(bytes.substr(start, end - start));
            }
            calls.push_back(arguments);
        }
        return calls;
    }

    // Waits, at most ten seconds, for the first recorded call.
    bool WaitForCall() const {
        for (int i = 0; i < 1000; ++i) {
            if (!Calls().empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    fs::path m_folder;
    std::string m_savedPath;
};

TEST_F(OpenWithShellTest, TargetArrivesAsOneArgumentAndRunsNothingElse) {
    const std::string marker = (m_folder / "ran").string();
    const std::string target = "it's a \"picture\" ; touch " + marker + "-semicolon $(touch " +
                               marker + "-subst) `touch " + marker + "-backtick` | & > x.jpg";
    // A descriptor the program left inheritable must not reach the opener.
    const int probe = open("/dev/null", O_RDONLY);
    ASSERT_GE(probe, 3);
    setenv("PROBE_FD", std::to_string(probe).c_str(), 1);
    EXPECT_FALSE(OpenWithShell(nullptr));
    EXPECT_FALSE(OpenWithShell(""));
    EXPECT_TRUE(OpenWithShell(target.c_str()));

    ASSERT_TRUE(WaitForCall());
    // Started and forgotten: the helper child is reaped, the opener belongs to init.
    EXPECT_EQ(-1, waitpid(-1, nullptr, WNOHANG));
    EXPECT_EQ(ECHILD, errno);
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

TEST_F(OpenWithShellTest, WithoutAnOpenerStillTrue) {
    setenv("PATH", (m_folder / "nothing-here").c_str(), 1);
    EXPECT_TRUE(OpenWithShell("/tmp/picture.jpg"));
    EXPECT_EQ(-1, waitpid(-1, nullptr, WNOHANG));
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
