#include "watch/FileStamp.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{int64_t{info.st_size},
                     int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec,
                     uint64_t{info.st_dev}, uint64_t{info.st_ino}};
}

bool IsOpenForWriting(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // A writer opening the file while the lease is held breaks it with a signal, SIGIO unless
    // set: SIGURG is ignored unless a program asks for it, SIGIO would end the process.
    fcntl(fd, F_SETSIG, SIGURG);
    const bool bWriter = fcntl(fd, F_SETLEASE, F_RDLCK) != 0 && errno == EAGAIN;
    fcntl(fd, F_SETLEASE, F_UNLCK);
    close(fd);
    return bWriter;
}
