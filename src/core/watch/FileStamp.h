// What tells one version of a file from the next: its size, modification time and identity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct FileStamp {
    int64_t nSize = 0;
    int64_t nModifiedNs = 0;
    uint64_t nDevice = 0;
    uint64_t nInode = 0;

    bool operator==(const FileStamp&) const = default;
};

// The regular file's stamp; none when the path names no regular file.
std::optional<FileStamp> StampOf(const std::string& path);
