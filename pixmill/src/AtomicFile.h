// A file written whole or not at all, and never a temporary file left behind.
//
// The content goes to an unnamed file in the target's folder (O_TMPFILE), which gets a name
// only once everything was written: the target's own when it is free, else a hidden name that
// is then renamed over the target. On a file system without unnamed files the content goes to a
// hidden named temporary instead. Hidden names carry the machine and the process id: a process
// killed between naming and renaming (or while writing a named temporary) leaves one behind, and
// the first save of a process into that folder removes it once that process is known to be gone.
// A folder may be shared with other machines, boots or PID namespaces, whose processes cannot be
// seen from here: their temporaries are removed only when untouched for a day.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

namespace pixmill {

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Throws away whatever was written unless Commit succeeded.
    ~AtomicFile();

    // Removes stale temporaries of the target's folder, then creates the file to write. False,
    // with the thread's last error set, if the folder refuses it.
    bool Open(const char* pszTarget);

    // The stream to write to; valid between a successful Open and Commit.
    std::FILE* Stream() const { return m_pStream; }

    // Closes the stream and, when every byte reached the file, puts it in the target's place.
    // On failure nothing is left but the target as it was, and the last error says why.
    bool Commit();

private:
    enum class Unnamed { kOpened, kUnsupported, kRefused };
    Unnamed OpenUnnamed();
    bool OpenNamed();
    bool AttachStream();
    bool LinkIntoPlace();
    void Discard();

    std::string m_target;
    std::string m_folder;  // the target's folder, "." for a bare name
    std::string m_name;    // the target's last path component
    std::string m_temp;    // a hidden named file to remove unless committed
    int m_fd = -1;         // the file being written; the stream writes through a duplicate
    bool m_bUnnamed = false;
    // The stream's buffer: the stream is always closed before it is freed.
    std::unique_ptr<char[]> m_buffer;
    std::FILE* m_pStream = nullptr;
};

// Who wrote a hidden temporary: the machine (host, boot and PID namespace) and its process.
struct TemporaryOwner {
    std::string machine;  // empty in the names of older versions, which did not carry it
    pid_t pid = 0;        // 0 when the name is not a temporary's
};

// The owner a hidden temporary's name carries; pid 0 when pszName is not such a name.
TemporaryOwner ReadTemporaryOwner(const char* pszName);

// This process's machine as temporaries' names carry it.
const std::string& ThisMachine();

// For tests: false makes saves use hidden named temporaries, as on a file system without
// unnamed files. The environment variable PIXMILL_NAMED_TEMPORARIES does the same for a whole
// process, so that tests can run programs as on such a file system.
void UseUnnamedFiles(bool bUse);

// For tests: the next save into any folder looks for stale temporaries again.
void ForgetSweptFolders();

}  // namespace pixmill
