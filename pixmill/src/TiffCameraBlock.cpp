/*
 * Copies a TIFF's main directory and the sub-directories it leads to into a fresh buffer,
 * rewriting their offsets to suit the copy. Gather checks the header and starts the walk;
 * Directory and Entry then call each other, one level deeper per pointer tag. Everything is
 * appended to one shared output, so places in it are kept as offsets, which stay right when the
 * buffer grows. A 0 from Directory or false from Entry ends the whole walk.
 */
#include "TiffCameraBlock.h"

#include <algorithm>
#include <cstring>

#include "TiffNumbers.h"

namespace pixmill {
namespace {

// The main directory is depth 0, so a fifth pointer in a row, depth 5, is refused.
constexpr int kMaxDepth = 4;
// Far more than any camera writes; bounds what a hostile file can make us copy.
constexpr size_t kMaxGatheredBytes = size_t{16} << 20;

class Gatherer {
public:
    Gatherer(ByteSpan tiff, const std::vector<uint16_t>& keptTags, std::vector<uint8_t>& out)
        : m_tiff(tiff), m_numbers(tiff), m_keptTags(keptTags), m_out(out) {}

    bool Gather() {
        if (m_tiff.size > UINT32_MAX || !m_numbers.ReadHeader()) return false;
        m_out.assign(m_tiff.data, m_tiff.data + 4);
        m_out.resize(8);
        // The first directory lands at 8 because it is the first thing appended after these 8
        // header bytes.
        Put32(4, 8);
        return Directory(Read32(4), 0) != 0;
    }

private:
    uint32_t Read16(uint64_t at) const { return m_numbers.Read16(at); }
    uint32_t Read32(uint64_t at) const { return m_numbers.Read32(at); }
    void Put16(size_t at, uint32_t value) {
        m_out[at + (m_numbers.IsBigEndian() ? 0 : 1)] = static_cast<uint8_t>(value >> 8);
        m_out[at + (m_numbers.IsBigEndian() ? 1 : 0)] = static_cast<uint8_t>(value);
    }
    // The value 8 becomes 08 00 00 00 in an "II" file and 00 00 00 08 in an "MM" one.
    void Put32(size_t at, uint32_t value) {
        Put16(at + (m_numbers.IsBigEndian() ? 0 : 2), value >> 16);
        Put16(at + (m_numbers.IsBigEndian() ? 2 : 0), value & 0xFFFF);
    }
    // The list of kept tags filters the main directory only; pointer tags pass even when not
    // listed.
    bool Keeps(uint32_t tag, int depth) const {
        return depth > 0 || IsExifSubDirectoryTag(tag) ||
               std::find(m_keptTags.begin(), m_keptTags.end(), tag) != m_keptTags.end();
    }
    // Appends bytes at an even offset; the offset.
    size_t Append(const uint8_t* bytes, size_t size) {
        if (m_out.size() % 2) m_out.push_back(0);
        const size_t at = m_out.size();
        m_out.insert(m_out.end(), bytes, bytes + size);
        return at;
    }

    // Copies the directory at `offset` of the file; its offset in the copy, 0 when damaged.
    size_t Directory(uint32_t offset, int depth) {
        if (depth > kMaxDepth || offset < 8 || uint64_t{offset} + 2 > m_tiff.size) return 0;
        // A second visit fails even without a loop, as when two pointers share one directory.
        if (std::find(m_seen.begin(), m_seen.end(), offset) != m_seen.end()) return 0;
        m_seen.push_back(offset);
        const uint32_t count = Read16(offset);
        if (uint64_t{offset} + 2 + uint64_t{count} * 12 > m_tiff.size) return 0;
        std::vector<uint64_t> entries;
        for (uint64_t entry = offset + 2; entry < offset + 2 + uint64_t{count} * 12; entry += 12) {
            if (Keeps(Read16(entry), depth)) entries.push_back(entry);
        }
        // Room for all entries is taken before any value is appended, which keeps them contiguous.
        // The last 4 bytes stay 0, so the copy links to no next directory.
        const std::vector<uint8_t> room(2 + 12 * entries.size() + 4, 0);
        const size_t copy = Append(room.data(), room.size());
        Put16(copy, static_cast<uint32_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!Entry(entries[i], copy + 2 + 12 * i, depth)) return 0;
        }
        return m_out.size() > kMaxGatheredBytes ? 0 : copy;
    }

    // Copies the entry, its value placed after what is copied so far.
    bool Entry(uint64_t entry, size_t copy, int depth) {
        std::memcpy(m_out.data() + copy, m_tiff.data + entry, 12);
        const uint32_t tag = Read16(entry);
        if (IsExifSubDirectoryTag(tag)) {
            const size_t directory = Directory(Read32(entry + 8), depth + 1);
            if (directory == 0) return false;
            Put32(copy + 8, static_cast<uint32_t>(directory));
            return true;
        }
        // Two 2-byte values fit the entry and came along with the memcpy; one 8-byte rational lies
        // elsewhere and must be moved. An unknown type gives 0 and keeps its entry unchanged.
        const uint64_t bytes = TiffTypeSize(Read16(entry + 2)) * Read32(entry + 4);
        if (bytes <= 4) return true;
        const uint64_t value = Read32(entry + 8);
        if (value + bytes > m_tiff.size || bytes > kMaxGatheredBytes) return false;
        const size_t at = Append(m_tiff.data + value, static_cast<size_t>(bytes));
        Put32(copy + 8, static_cast<uint32_t>(at));
        return true;
    }

    ByteSpan m_tiff;
    TiffNumbers m_numbers;
    const std::vector<uint16_t>& m_keptTags;
    std::vector<uint8_t>& m_out;
    std::vector<uint32_t> m_seen;
};

}  // namespace

bool GatherCameraDirectories(ByteSpan tiff, const std::vector<uint16_t>& keptTags,
                             std::vector<uint8_t>& out) {
    if (tiff.data && Gatherer(tiff, keptTags, out).Gather()) return true;
    out.clear();
    return false;
}

}  // namespace pixmill
