#include "watch/FileStamp.h"

#include <sys/stat.h>

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{int64_t{info.st_size},
                     int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec,
                     uint64_t{info.st_dev}, uint64_t{info.st_ino}};
}
