// Conditions a test sets for the length of a scope: a read-only folder that stays read-only for
// root, and a disk that fills up.
#pragma once

#include <sys/resource.h>

#include <cstdint>

// While it lives, the calling thread (and every thread it starts meanwhile) has no power to
// override file permissions, as root otherwise has: a folder without write permission cannot be
// written. Ordinary users have no such power to begin with.
class WithoutFileOverride {
public:
    WithoutFileOverride();
    ~WithoutFileOverride();
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    uint32_t m_nEffective = 0;  // the first word of the effective capabilities before
    bool m_bChanged = false;
};

// While it lives, no file of the process may grow past nBytes: a write beyond fails with EFBIG
// (SIGXFSZ is ignored meanwhile), as a write to a full disk fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t nBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
