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

// Whether some process holds the file open for writing, as far as this one may ask (the
// file's owner may; others are told false). A read lease is refused while a writer has it.
bool IsOpenForWriting(const std::string& path);
