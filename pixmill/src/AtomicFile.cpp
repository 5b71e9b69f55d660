#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <random>
#include <set>
#include <utility>

#include "LastError.h"

namespace pixmill {

namespace {

// Writers hand over a few KiB at a time; a whole small picture then reaches the file in one
// write.
constexpr size_t kStreamBuffer = size_t{64} << 10;

// Keeps a hidden name within the usual 255-byte limit for one name.
constexpr size_t kMaxNameStem = 200;

constexpr char kOwnerTag[] = ".pixmill-";
constexpr size_t kSuffixLength = 6;
constexpr size_t kMachineLength = 16;

// A temporary nobody touched for this long has no writer left, wherever that writer ran.
constexpr time_t kForeignTemporaryAge = 24 * 60 * 60;

std::atomic<bool> g_bUseUnnamed{std::getenv("PIXMILL_NAMED_TEMPORARIES") == nullptr};

// The first line of a small file, or "" when it cannot be read.
std::string FirstLine(const char* pszPath) {
    std::string line;
    if (std::FILE* file = std::fopen(pszPath, "re")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, file)) line = buffer;
        std::fclose(file);
    }
    return line;
}

std::string LinkText(const char* pszPath) {
    char buffer[256];
    const ssize_t length = readlink(pszPath, buffer, sizeof buffer);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

// Host name, boot and PID namespace in 16 hex digits: process ids mean the same process only
// among names that carry the same machine.
std::string MachineIdentity() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const std::string seen = std::string(host) + '\n' +
                             FirstLine("/proc/sys/kernel/random/boot_id") + '\n' +
                             LinkText("/proc/self/ns/pid");
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const unsigned char c : seen) hash = (hash ^ c) * 1099511628211u;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(kMachineLength, '0');
    for (size_t i = 0; i < kMachineLength; ++i) text[i] = kHex[(hash >> (4 * i)) & 0xF];
    return text;
}

// ".<name>.pixmill-<machine>-<pid>-<suffix>": hidden, and telling whose it is.
std::string HiddenName(const std::string& name, const std::string& suffix) {
    return "." + name.substr(0, kMaxNameStem) + kOwnerTag + ThisMachine() + "-" +
           std::to_string(getpid()) + "-" + suffix;
}

std::string RandomSuffix() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::minstd_rand random(std::random_device{}());
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(kSuffixLength, 'X');
    for (char& c : suffix) c = kLetters[pick(random)];
    return suffix;
}

bool ProcessIsGone(pid_t pid) {
    return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH;
}

// Only a writer this machine can see is known to be gone when its process is; any other is
// given a day.
bool WriterIsGone(const TemporaryOwner& owner, time_t modified) {
    if (owner.machine == ThisMachine() && ProcessIsGone(owner.pid)) return true;
    return std::time(nullptr) - modified > kForeignTemporaryAge;
}

// Stale hidden temporaries in the folder: they can only be left overs of a save that was
// killed.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') continue;
        const TemporaryOwner owner = ReadTemporaryOwner(entry->d_name);
        if (owner.pid <= 0) continue;
        struct stat info {};
        if (fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && WriterIsGone(owner, info.st_mtime)) {
            unlinkat(dirFd, entry->d_name, 0);
        }
    }
    closedir(dir);
}

std::mutex g_sweptMutex;
std::set<std::pair<dev_t, ino_t>> g_sweptFolders;

// A folder is looked through once per process: in a folder of many files a look at every save
// would cost more than the saves.
void RemoveStaleTemporariesOnce(const std::string& folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return;
    {
        const std::lock_guard<std::mutex> lock(g_sweptMutex);
        if (!g_sweptFolders.emplace(info.st_dev, info.st_ino).second) return;
    }
    RemoveStaleTemporaries(folder);
}

// The mode a file made with open(..., 0666) would get: temporaries are made 0600, and a
// replaced file keeps its own permissions.
mode_t TargetMode(const std::string& target) {
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    mode_t mask = 022;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[128];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "Umask:", 6) == 0) {
                mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
                break;
            }
        }
        std::fclose(status);
    }
    return 0666 & ~mask;
}

// Gives the open unnamed file the name path. Through /proc, which needs no privilege; without
// /proc, AT_EMPTY_PATH, which does.
bool LinkFile(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    // Its errno tells a taken name (EEXIST) from the rest, as the first link's does.
    return linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

bool WriteFailed(int nErrno) {
    return Failed(WriteErrorCode(nErrno));
}

}  // namespace

namespace {

// The process id in text of at most nine digits, or 0.
pid_t ReadPid(const std::string& digits) {
    if (digits.empty() || digits.size() > 9) return 0;
    pid_t pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

bool IsHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

TemporaryOwner ReadTemporaryOwner(const char* pszName) {
    const std::string name(pszName);
    const size_t tag = name.rfind(kOwnerTag);
    if (name.size() < 2 || name[0] != '.' || tag == std::string::npos || tag == 0) return {};
    const size_t start = tag + sizeof kOwnerTag - 1;
    if (name.size() < start + kSuffixLength + 2) return {};
    const size_t suffixDash = name.size() - kSuffixLength - 1;
    if (name[suffixDash] != '-') return {};
    // "<machine>-<pid>" or, in older versions' names, "<pid>"
    const std::string owner = name.substr(start, suffixDash - start);
    const size_t machineDash = owner.find('-');
    if (machineDash == std::string::npos) return {std::string(), ReadPid(owner)};
    const std::string machine = owner.substr(0, machineDash);
    if (machine.size() != kMachineLength || !IsHex(machine)) return {};
    return {machine, ReadPid(owner.substr(machineDash + 1))};
}

const std::string& ThisMachine() {
    static const std::string machine = MachineIdentity();
    return machine;
}

void UseUnnamedFiles(bool bUse) {
    g_bUseUnnamed = bUse;
}

void ForgetSweptFolders() {
    const std::lock_guard<std::mutex> lock(g_sweptMutex);
    g_sweptFolders.clear();
}

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Open(const char* pszTarget) {
    Discard();
    m_target = pszTarget;
    const size_t slash = m_target.rfind('/');
    m_folder = slash == std::string::npos ? "." : slash == 0 ? "/" : m_target.substr(0, slash);
    m_name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    RemoveStaleTemporariesOnce(m_folder);
    if (g_bUseUnnamed) {
        const Unnamed unnamed = OpenUnnamed();
        if (unnamed == Unnamed::kRefused) return false;
        if (unnamed == Unnamed::kOpened) return AttachStream();
    }
    return OpenNamed() && AttachStream();
}

AtomicFile::Unnamed AtomicFile::OpenUnnamed() {
    m_fd = open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (m_fd >= 0) {
        m_bUnnamed = true;
        return Unnamed::kOpened;
    }
    // A file system (or kernel) without unnamed files; any other reason a named file would meet
    // too.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return Unnamed::kUnsupported;
    WriteFailed(errno);
    return Unnamed::kRefused;
}

bool AtomicFile::OpenNamed() {
    std::string path = m_folder + "/" + HiddenName(m_name, std::string(kSuffixLength, 'X'));
    m_fd = mkostemp(path.data(), O_CLOEXEC);
    if (m_fd < 0) return WriteFailed(errno);
    m_temp = path;
    return true;
}

bool AtomicFile::AttachStream() {
    const int streamFd = dup(m_fd);
    if (streamFd >= 0) m_pStream = fdopen(streamFd, "wb");
    if (!m_pStream) {
        const int nErrno = errno;
        if (streamFd >= 0) close(streamFd);
        Discard();
        return WriteFailed(nErrno);
    }
    if (!m_buffer) m_buffer.reset(new (std::nothrow) char[kStreamBuffer]);
    // Without it the stream keeps its own buffer.
    if (m_buffer) std::setvbuf(m_pStream, m_buffer.get(), _IOFBF, kStreamBuffer);
    return true;
}

bool AtomicFile::Commit() {
    if (!m_pStream) return false;
    bool bWritten = std::fflush(m_pStream) == 0 && !std::ferror(m_pStream);
    int nErrno = errno;
    if (std::fclose(m_pStream) != 0 && bWritten) {
        bWritten = false;
        nErrno = errno;
    }
    m_pStream = nullptr;
    if (bWritten && fchmod(m_fd, TargetMode(m_target)) != 0) {
        bWritten = false;
        nErrno = errno;
    }
    const bool bPlaced =
        bWritten &&
        (m_bUnnamed ? LinkIntoPlace() : std::rename(m_temp.c_str(), m_target.c_str()) == 0);
    if (!bPlaced) {
        if (bWritten) nErrno = errno;
        Discard();
        return WriteFailed(nErrno);
    }
    m_temp.clear();
    Discard();  // closes the file; nothing is left to remove
    return true;
}

bool AtomicFile::LinkIntoPlace() {
    if (LinkFile(m_fd, m_target)) return true;  // the name was free
    if (errno != EEXIST) return false;
    for (int nAttempt = 0; nAttempt < 8; ++nAttempt) {
        const std::string hidden = m_folder + "/" + HiddenName(m_name, RandomSuffix());
        if (!LinkFile(m_fd, hidden)) {
            if (errno == EEXIST) continue;
            return false;
        }
        m_temp = hidden;
        return std::rename(hidden.c_str(), m_target.c_str()) == 0;
    }
    return false;
}

void AtomicFile::Discard() {
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
    }
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        unlink(m_temp.c_str());
        m_temp.clear();
    }
    m_bUnnamed = false;
}

}  // namespace pixmill
