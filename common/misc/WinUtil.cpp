#include "WinUtil.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern char** environ;

namespace {

constexpr char kOpener[] = "xdg-open";

// The opener's full path, looked up here because the child may only make async-signal-safe
// calls. Empty PATH entries (the current folder) are skipped: a file there is not the desktop's.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (end > start) {
            std::string candidate = dirs.substr(start, end - start) + "/" + kOpener;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Starts the program detached: the grandchild runs it in a session of its own and is adopted
// by init, the child ends at once and is reaped here, so nothing is left waiting to be reaped.
// Between fork and exec only async-signal-safe calls are made. The opener gets no descriptor
// of ours beyond the standard three and no signal mask a thread of ours happened to hold.
void StartDetached(const char* pszProgram, const char* pszArgument) {
    char* argv[] = {const_cast<char*>(kOpener), const_cast<char*>(pszArgument), nullptr};
    sigset_t noSignals;
    sigemptyset(&noSignals);
    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            sigprocmask(SIG_SETMASK, &noSignals, nullptr);
            close_range(3, ~0u, 0);
            execve(pszProgram, argv, environ);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool GetModuleFolder(char* szFolder) {
    if (!szFolder) return false;
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path));
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof(path))) return false;
    const size_t lastSlash = std::string_view(path, static_cast<size_t>(length)).rfind('/');
    if (lastSlash == std::string_view::npos) return false;
    const size_t folderLength = lastSlash + 1;
    if (folderLength >= static_cast<size_t>(kMaxPath)) return false;
    std::memcpy(szFolder, path, folderLength);
    szFolder[folderLength] = '\0';
    return true;
}

bool OpenWithShell(const char* szTarget) {
    if (!szTarget || !*szTarget) return false;
    const std::string opener = FindOpener();
    if (opener.empty()) return false;
    // Whether the desktop can open the target is its own business; the request was handed on.
    StartDetached(opener.c_str(), szTarget);
    return true;
}
