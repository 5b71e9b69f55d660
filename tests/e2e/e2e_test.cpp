// The real program under an X server: it starts from a folder of its own, binds the image library
// found there, and ends with exit code 0 and its settings saved when the window system asks its
// window to close, as a user's click on the title bar's close button does. The same for the
// program as `cmake --install` lays it out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WindowSystem.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const char kWindowTitle[] = "Vistrel Converter - Convert Your Pictures Smartly";

// The first line a command prints, or empty.
std::string FirstLineOf(const std::string& szCommand) {
    std::string szLine;
    if (FILE* pPipe = popen(szCommand.c_str(), "r")) {
        char szBuffer[256] = {};
        if (std::fgets(szBuffer, sizeof szBuffer, pPipe)) szLine = szBuffer;
        pclose(pPipe);
    }
    while (!szLine.empty() && (szLine.back() == '\n' || szLine.back() == '\r')) szLine.pop_back();
    return szLine;
}

bool HasEnded(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

// The program's top-level window, found by its title the way a desktop tool finds it; nullopt
// when the program ends first or no window shows within the time allowed.
std::optional<unsigned long> FindWindow(pid_t pid) {
    const std::string szCommand = "xdotool search --onlyvisible --pid " + std::to_string(pid) +
                                  " --name '" + kWindowTitle + "' 2>/dev/null";
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
        const std::string szId = FirstLineOf(szCommand);
        if (!szId.empty()) return std::stoul(szId);
        if (HasEnded(pid)) return std::nullopt;
    }
    return std::nullopt;
}

// The program with its configuration folder (XDG_CONFIG_HOME) and runtime folder
// (XDG_RUNTIME_DIR, where its instance socket lives) under home, given the arguments.
pid_t Start(const fs::path& program, const fs::path& home, std::vector<std::string> args = {}) {
    fs::create_directories(home / "runtime");
    fs::permissions(home / "runtime", fs::perms::owner_all);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
        // The window found by its English title whatever the desktop's language.
        setenv("LANGUAGE", "en", 1);
        args.insert(args.begin(), program.string());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// Whether the process shows a window with the title.
bool HasWindow(pid_t pid, const std::string& szTitle) {
    return !FirstLineOf("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '^" +
                        szTitle + "$' 2>/dev/null")
                .empty();
}

// The exit status once the process has ended, or nullopt after the time allowed (it is then
// killed).
std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds timeout) {
    for (auto deadline = std::chrono::steady_clock::now() + timeout;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
        int nStatus = 0;
        if (waitpid(pid, &nStatus, WNOHANG) == pid) return nStatus;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
}

// True when the process has mapped exactly this file.
bool HasMapped(pid_t pid, const fs::path& file) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    const std::string szWanted = fs::canonical(file).string();
    std::string szLine;
    while (std::getline(maps, szLine)) {
        if (szLine.size() >= szWanted.size() &&
            szLine.compare(szLine.size() - szWanted.size(), szWanted.size(), szWanted) == 0) {
            return true;
        }
    }
    return false;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One virtual X server for all the tests of this program.
class VirtualDisplay : public ::testing::Environment {
public:
    void SetUp() override { m_pid = StartVirtualDisplay(); }
    void TearDown() override {
        if (m_pid > 0) StopVirtualDisplay(m_pid);
    }
    bool IsRunning() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

VirtualDisplay* g_pDisplay =
    static_cast<VirtualDisplay*>(::testing::AddGlobalTestEnvironment(new VirtualDisplay));

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g_pDisplay->IsRunning()) << "Xvfb could not be started";
        char szTemplate[] = "/tmp/vistrel-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(szTemplate), nullptr);
        m_folder = szTemplate;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Starts the program, checks that it bound the library, closes its window as a user would,
    // and returns the exit status.
    void RunAndClose(const fs::path& program, const fs::path& library) {
        const pid_t pid = Start(program, m_folder);
        ASSERT_GT(pid, 0);
        const std::optional<unsigned long> window = FindWindow(pid);
        if (!window) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            FAIL() << "no window titled \"" << kWindowTitle << "\" appeared";
        }
        EXPECT_TRUE(HasMapped(pid, library)) << library;
        ASSERT_TRUE(SendDeleteWindow(*window));
        const std::optional<int> status = WaitForExit(pid, 20s);
        ASSERT_TRUE(status.has_value()) << "the program did not end after its window closed";
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    }

    fs::path ConfigHome() const { return m_folder / "config"; }
    // Starts the program and waits for its window; its pid, or -1 when no window showed.
    pid_t StartWindow(const fs::path& program) {
        const pid_t pid = Start(program, m_folder);
        if (pid > 0 && FindWindow(pid)) return pid;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    fs::path ConfigFile() const { return ConfigHome() / "vistrel/vistrel.ini"; }

    fs::path m_folder;
};

TEST_F(ProgramTest, ClosingTheWindowEndsWithCodeZeroAndSavesTheSettingsInTheConfigFolder) {
    const fs::path program = m_folder / "vistrel";
    const fs::path library = m_folder / "libpixmill.so";
    fs::copy_file(VISTREL_PROGRAM, program);
    fs::copy_file(VISTREL_LIBRARY, library);

    RunAndClose(program, library);

    EXPECT_FALSE(fs::exists(m_folder / "vistrel.ini"));
    const std::string szSettings = ReadAll(ConfigFile());
    EXPECT_NE(szSettings.find("[Options]"), std::string::npos) << szSettings;
    EXPECT_NE(szSettings.find("Width=640"), std::string::npos) << szSettings;
    EXPECT_NE(szSettings.find("AppendText=_small"), std::string::npos) << szSettings;
    EXPECT_NE(szSettings.find("[Recent]"), std::string::npos) << szSettings;
}

TEST_F(ProgramTest, RunsWithoutTheLibraryAndKeepsACarriedSettingsFileBesideItself) {
    const fs::path program = m_folder / "vistrel";
    fs::copy_file(VISTREL_PROGRAM, program);
    std::ofstream(m_folder / "vistrel.ini") << "[Options]\nWidth=321\n";
    const pid_t pid = Start(program, m_folder);
    ASSERT_GT(pid, 0);
    const std::optional<unsigned long> window = FindWindow(pid);
    if (!window) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "no window titled \"" << kWindowTitle << "\" appeared";
    }
    ASSERT_TRUE(SendDeleteWindow(*window));
    const std::optional<int> status = WaitForExit(pid, 20s);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    const std::string szSettings = ReadAll(m_folder / "vistrel.ini");
    EXPECT_NE(szSettings.find("Width=321"), std::string::npos) << szSettings;
    EXPECT_NE(szSettings.find("[Recent]"), std::string::npos) << szSettings;
    EXPECT_FALSE(fs::exists(ConfigHome()));
}

TEST_F(ProgramTest, InstalledProgramFindsItsLibraryAndDesktopEntry) {
    const fs::path prefix = m_folder / "prefix";
    const std::string szInstall = "cmake --install '" + std::string(VISTREL_BUILD_DIR) +
                                  "' --prefix '" + prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(szInstall.c_str()), 0);

    const fs::path launcher = prefix / "bin" / "vistrel";
    ASSERT_TRUE(fs::is_symlink(launcher));
    const fs::path program = fs::canonical(launcher);
    const fs::path library = program.parent_path() / "libpixmill.so";
    ASSERT_TRUE(fs::exists(library));

    const std::string szEntry =
        ReadAll(prefix / "share/applications/org.vistrel.converter.desktop");
    EXPECT_NE(szEntry.find("Exec=vistrel %F\n"), std::string::npos);
    EXPECT_NE(szEntry.find("Icon=org.vistrel.converter\n"), std::string::npos);
    EXPECT_NE(szEntry.find("Name=Vistrel Converter"), std::string::npos);
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/org.vistrel.converter.svg"));

    RunAndClose(launcher, library);
    // Though the installed folder is writable here (as it is to root), nothing is written there.
    EXPECT_FALSE(fs::exists(program.parent_path() / "vistrel.ini"));
    EXPECT_TRUE(fs::exists(ConfigFile()));
}

TEST_F(ProgramTest, ASecondStartHandsItsFilesToTheRunningWindowAndACrashedOnesSocketIsTakenOver) {
    const fs::path program = m_folder / "vistrel";
    fs::copy_file(VISTREL_PROGRAM, program);
    const pid_t first = StartWindow(program);
    ASSERT_GT(first, 0) << "no window titled \"" << kWindowTitle << "\" appeared";

    const pid_t second = Start(program, m_folder, {"--one", "missing.jpg"});
    const std::optional<int> status = WaitForExit(second, 20s);
    ASSERT_TRUE(status.has_value()) << "the second start did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    // The running window took the picture: it says it finds no such file.
    bool bToldMissing = false;
    for (int n = 0; n < 100 && !bToldMissing; ++n, std::this_thread::sleep_for(100ms)) {
        bToldMissing = HasWindow(first, "Error");
    }
    EXPECT_TRUE(bToldMissing) << "the running window did not take the second start's picture";

    // Killed, the window leaves its socket behind; the next start opens a window all the same.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_FALSE(fs::is_empty(m_folder / "runtime"));
    const pid_t third = StartWindow(program);
    ASSERT_GT(third, 0) << "no window after a crashed one";
    kill(third, SIGKILL);
    waitpid(third, nullptr, 0);
}

TEST_F(ProgramTest, AWrongArgumentIsAUsageErrorWithoutAWindow) {
    const fs::path program = m_folder / "vistrel";
    fs::copy_file(VISTREL_PROGRAM, program);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--one", "a.jpg", "b.jpg"}, {"--nonsense"}}) {
        const std::optional<int> status = WaitForExit(Start(program, m_folder, args), 20s);
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2) << args.at(0);
    }
}

}  // namespace
