/*
 * Reads up to three texts from a TIFF file by walking its directories with positioned reads.
 * ReadTiffCameraTexts checks the header, looks up Model and DateTime in the first directory, then
 * follows that directory's EXIF pointer to DateTimeOriginal. ReadHeader has to run first, because
 * it sets the byte order by which the later numbers are decoded. Each offset comes from the file
 * itself, and a read that cannot be met in full makes that lookup fail.
 */
#include "naming/TiffCameraTexts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr uint16_t kModelTag = 0x0110;
constexpr uint16_t kDateTimeTag = 0x0132;
constexpr uint16_t kExifDirectoryTag = 0x8769;
constexpr uint16_t kDateTimeOriginalTag = 0x9003;
constexpr uint16_t kAsciiType = 2;
constexpr uint16_t kLongType = 4;
constexpr uint16_t kIfdType = 13;
// Longer texts are no model or date.
constexpr uint32_t kMaxTextBytes = 256;

// Type and count are already decoded; value keeps the file's byte order until Text or Pointer
// interprets it.
struct TiffEntry {
    uint16_t type = 0;
    uint32_t count = 0;
    uint8_t value[4] = {};  // the value itself when it fits, else its offset
};

// Owns the descriptor, hence no copying: a second owner would close it twice. After a failed open
// m_fd is negative and each read fails.
class TiffReader {
public:
    explicit TiffReader(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~TiffReader() {
        if (m_fd >= 0) close(m_fd);
    }
    TiffReader(const TiffReader&) = delete;
    TiffReader& operator=(const TiffReader&) = delete;

    // The first directory's offset from the header; false for no classic TIFF header.
    bool ReadHeader(uint32_t& firstDirectory) {
        uint8_t header[8] = {};
        if (!ReadAt(0, header, sizeof header)) return false;
        const bool bIntel = header[0] == 'I' && header[1] == 'I';
        if (!bIntel && !(header[0] == 'M' && header[1] == 'M')) return false;
        m_bBigEndian = !bIntel;
        // Decoded with the byte order set just above. BigTIFF carries 43 here and lays out its
        // entries differently, so it is turned away.
        if (Get16(header + 2) != 42) return false;
        firstDirectory = Get32(header + 4);
        return true;
    }

    // The directory's entry for the tag; false when it has none or cannot be read.
    bool Find(uint32_t directory, uint16_t tag, TiffEntry& entry) {
        uint8_t countBytes[2] = {};
        // Offset 0 stands for no directory; it is also what Pointer returns for an unsuitable
        // entry.
        if (directory == 0 || !ReadAt(directory, countBytes, 2)) return false;
        // An entry takes 12 bytes: tag 2, type 2, count 4, value 4. The 16-bit count limits the
        // buffer to 65535 * 12 = 786420 bytes.
        std::vector<uint8_t> entries(size_t{Get16(countBytes)} * 12);
        if (!ReadAt(uint64_t{directory} + 2, entries.data(), entries.size())) return false;
        for (size_t at = 0; at < entries.size(); at += 12) {
            const uint8_t* raw = entries.data() + at;
            if (Get16(raw) != tag) continue;
            entry.type = static_cast<uint16_t>(Get16(raw + 2));
            entry.count = Get32(raw + 4);
            std::copy(raw + 8, raw + 12, entry.value);
            return true;
        }
        return false;
    }

    // An ASCII entry's text up to its first NUL; empty for any other entry.
    std::string Text(const TiffEntry& entry) {
        if (entry.type != kAsciiType || entry.count == 0 || entry.count > kMaxTextBytes) return {};
        std::string text(entry.count, '\0');
        // Up to four characters lie in the entry itself; for longer texts the same four bytes are
        // an offset.
        if (entry.count <= 4) {
            std::copy(entry.value, entry.value + entry.count, text.begin());
        } else if (!ReadAt(Get32(entry.value), text.data(), text.size())) {
            return {};
        }
        // Without a NUL, find gives npos and the whole text is kept.
        return text.substr(0, text.find('\0'));
    }

    // The offset a directory pointer holds; 0 for an entry that is none.
    uint32_t Pointer(const TiffEntry& entry) const {
        const bool bPointer = entry.type == kLongType || entry.type == kIfdType;
        return bPointer && entry.count == 1 ? Get32(entry.value) : 0;
    }

private:
    // All or nothing: a short read near the file's end counts as a failure.
    bool ReadAt(uint64_t offset, void* bytes, size_t size) const {
        return m_fd >= 0 &&
               pread(m_fd, bytes, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }
    uint32_t Get16(const uint8_t* p) const {
        return m_bBigEndian ? uint32_t{p[0]} << 8 | p[1] : uint32_t{p[1]} << 8 | p[0];
    }
    // The halves are taken in file order; the byte order decides which is the high one.
    uint32_t Get32(const uint8_t* p) const {
        const uint32_t first = Get16(p), second = Get16(p + 2);
        return m_bBigEndian ? first << 16 | second : second << 16 | first;
    }

    int m_fd;
    bool m_bBigEndian = false;
};

}  // namespace

// A tag that is not found leaves its text as the caller passed it; the result speaks only for the
// header.
bool ReadTiffCameraTexts(const std::string& path, CameraTexts& texts) {
    TiffReader tiff(path);
    uint32_t first = 0;
    if (!tiff.ReadHeader(first)) return false;
    TiffEntry entry;
    if (tiff.Find(first, kModelTag, entry)) texts.model = tiff.Text(entry);
    if (tiff.Find(first, kDateTimeTag, entry)) texts.dateTime = tiff.Text(entry);
    // Pointer's result is passed by value, so the inner Find may overwrite entry.
    if (tiff.Find(first, kExifDirectoryTag, entry) &&
        tiff.Find(tiff.Pointer(entry), kDateTimeOriginalTag, entry)) {
        texts.dateTimeOriginal = tiff.Text(entry);
    }
    return true;
}
