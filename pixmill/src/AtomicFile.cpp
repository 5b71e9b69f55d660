#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <new>

namespace pixmill {

namespace {

// Writers hand over a few KiB at a time; a whole small picture then reaches the file in one
// write.
constexpr size_t kStreamBuffer = size_t{64} << 10;

// Keeps the temporary name within the usual 255-byte limit for one name.
constexpr size_t kMaxNameStem = 200;

std::string TempPattern(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "/." + name.substr(0, kMaxNameStem) + ".XXXXXX";
}

// The mode a file made with open(..., 0666) would get: mkstemp makes 0600 files, and a replaced
// file keeps its own permissions.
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

}  // namespace

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Open(const char* pszTarget) {
    Discard();
    m_target = pszTarget;
    std::string pattern = TempPattern(m_target);
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return false;
    m_temp = pattern;
    m_pStream = fdopen(fd, "wb");
    if (!m_pStream) {
        close(fd);
        Discard();
        return false;
    }
    if (!m_buffer) m_buffer.reset(new (std::nothrow) char[kStreamBuffer]);
    // Without it the stream keeps its own buffer.
    if (m_buffer) std::setvbuf(m_pStream, m_buffer.get(), _IOFBF, kStreamBuffer);
    return true;
}

bool AtomicFile::Commit() {
    if (!m_pStream) return false;
    const bool written = std::fflush(m_pStream) == 0 && !std::ferror(m_pStream) &&
                         fchmod(fileno(m_pStream), TargetMode(m_target)) == 0;
    const bool closed = std::fclose(m_pStream) == 0;
    m_pStream = nullptr;
    if (!written || !closed || std::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        Discard();
        return false;
    }
    m_temp.clear();
    return true;
}

void AtomicFile::Discard() {
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
    }
    if (!m_temp.empty()) {
        unlink(m_temp.c_str());
        m_temp.clear();
    }
}

}  // namespace pixmill
