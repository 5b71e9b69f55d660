// The numbers of a TIFF structure (a TIFF file or an EXIF block's data), read in its byte order,
// and what its directories' entries need to be walked.
#pragma once

#include <cstdint>
#include <cstring>

#include "Codecs.h"

namespace pixmill {

class TiffNumbers {
public:
    explicit TiffNumbers(ByteSpan tiff) : m_tiff(tiff) {}

    // Whether the structure starts with a classic TIFF header, "II" or "MM" and 42; it sets the
    // byte order the reads use.
    bool ReadHeader() {
        if (m_tiff.size < 8) return false;
        const bool bIntel = std::memcmp(m_tiff.data, "II", 2) == 0;
        if (!bIntel && std::memcmp(m_tiff.data, "MM", 2) != 0) return false;
        m_bBigEndian = !bIntel;
        return Read16(2) == 42;
    }

    // Callers check that the bytes lie inside the structure.
    uint32_t Read16(uint64_t at) const {
        const uint8_t* p = m_tiff.data + at;
        return m_bBigEndian ? uint32_t{p[0]} << 8 | p[1] : uint32_t{p[1]} << 8 | p[0];
    }
    uint32_t Read32(uint64_t at) const {
        const uint32_t a = Read16(at), b = Read16(at + 2);
        return m_bBigEndian ? a << 16 | b : b << 16 | a;
    }
    bool IsBigEndian() const { return m_bBigEndian; }
    uint64_t Size() const { return m_tiff.size; }

private:
    ByteSpan m_tiff;
    bool m_bBigEndian = false;
};

// The bytes one value of an entry's type takes; 0 for an unknown type.
inline uint64_t TiffTypeSize(uint32_t type) {
    static constexpr uint8_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < sizeof kSizes ? kSizes[type] : 0;
}

// Whether the tag points to one of an EXIF block's further directories: EXIF, GPS or
// interoperability.
inline bool IsExifSubDirectoryTag(uint32_t tag) {
    return tag == 0x8769 || tag == 0x8825 || tag == 0xA005;
}

}  // namespace pixmill
