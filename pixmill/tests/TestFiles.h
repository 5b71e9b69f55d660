// Files for the library's tests: a fresh folder per test and whole-file reads and writes.
#pragma once

#include <dirent.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace pixmill_test {

using Bytes = std::vector<uint8_t>;

// Gives a test a scratch folder that is deleted with the object, and helpers that move whole files
// between disk and byte vectors. WriteToBytes runs a stream writer against memory instead of a
// file, and OpenFdCount lets a test compare descriptor counts before and after a call.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X's in place, so it needs a writable string; m_path is set only
        // once the folder exists.
        std::string pattern = (std::filesystem::temp_directory_path() / "pixmill-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return m_path + "/" + name; }
    const std::string& Path() const { return m_path; }

    // Every name in the folder, hidden ones included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::string m_path;
};

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    // An empty vector still leaves an empty file behind, since fopen has already created or
    // truncated it.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

inline Bytes ReadFile(const std::string& path) {
    Bytes bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened gives the same empty result as an empty one.
    if (!file) return bytes;
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return bytes;
}

// What a writer puts into its stream, and whether it reported success.
template <typename Write>
Bytes WriteToBytes(Write&& write, bool& succeeded) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    succeeded = stream && write(stream);
    // The buffer and size are settled only by a flush or close, so the stream is closed before
    // they are copied. The buffer is then the caller's to free.
    if (stream) std::fclose(stream);
    Bytes bytes(buffer, buffer + size);
    free(buffer);
    return bytes;
}

// Open descriptors of this process.
inline int OpenFdCount() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir)) ++count;
        closedir(dir);
    }
    return count;
}

// What the shell command writes to its standard output.
inline std::string RunCapturing(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
    return out;
}

}  // namespace pixmill_test
