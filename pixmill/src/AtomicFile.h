// A file written whole or not at all: the content goes to a hidden temporary file in the
// target's folder, which is renamed over the target only once everything was written.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace pixmill {

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFile();

    // Creates the temporary file beside pszTarget. False if the folder refuses it.
    bool Open(const char* pszTarget);

    // The stream to write to; valid between a successful Open and Commit.
    std::FILE* Stream() const { return m_pStream; }

    // Closes the stream and, when every byte reached the file, renames it over the target.
    // On failure the temporary file is removed and the target is left as it was.
    bool Commit();

private:
    void Discard();

    std::string m_target;
    std::string m_temp;
    // The stream's buffer: the stream is always closed before it is freed.
    std::unique_ptr<char[]> m_buffer;
    std::FILE* m_pStream = nullptr;
};

}  // namespace pixmill
