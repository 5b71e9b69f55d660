#include "TiffStructure.h"

#include <cstdint>

namespace pixmill {
namespace {

// Bytes per value of each TIFF field type; 0 for types libtiff does not know.
uint64_t TypeSize(uint16_t type) {
    switch (type) {
        case TIFF_BYTE:
        case TIFF_ASCII:
        case TIFF_SBYTE:
        case TIFF_UNDEFINED:
            return 1;
        case TIFF_SHORT:
        case TIFF_SSHORT:
            return 2;
        case TIFF_LONG:
        case TIFF_SLONG:
        case TIFF_FLOAT:
        case TIFF_IFD:
            return 4;
        case TIFF_RATIONAL:
        case TIFF_SRATIONAL:
        case TIFF_DOUBLE:
        case TIFF_LONG8:
        case TIFF_SLONG8:
        case TIFF_IFD8:
            return 8;
        default:
            return 0;
    }
}

// Reads the file's directory fields in its byte order; callers check the range first.
class DirectoryBytes {
public:
    DirectoryBytes(TIFF* tif, ByteSpan file)
        : m_file(file), m_bBigEndian(TIFFIsBigEndian(tif)), m_bBig(TIFFIsBigTIFF(tif)) {}

    uint64_t Number(uint64_t at, uint64_t bytes) const {
        uint64_t value = 0;
        for (uint64_t i = 0; i < bytes; ++i) {
            const uint64_t index = m_bBigEndian ? i : bytes - 1 - i;
            value = value << 8 | m_file.data[at + index];
        }
        return value;
    }

    bool Holds(uint64_t at, uint64_t bytes) const {
        return at <= m_file.size && bytes <= m_file.size - at;
    }

    // Classic TIFF: 2-byte count, 12-byte entries, 4-byte values and link; BigTIFF: 8, 20, 8.
    uint64_t CountBytes() const { return m_bBig ? 8 : 2; }
    uint64_t EntryBytes() const { return m_bBig ? 20 : 12; }
    uint64_t ValueBytes() const { return m_bBig ? 8 : 4; }

private:
    ByteSpan m_file;
    bool m_bBigEndian;
    bool m_bBig;
};

}  // namespace

bool DirectoryInsideFile(TIFF* tif, ByteSpan file) {
    const DirectoryBytes bytes(tif, file);
    const uint64_t start = TIFFCurrentDirOffset(tif);
    if (!bytes.Holds(start, bytes.CountBytes())) return false;
    const uint64_t count = bytes.Number(start, bytes.CountBytes());
    const uint64_t first = start + bytes.CountBytes();
    if (count > file.size / bytes.EntryBytes()) return false;
    if (!bytes.Holds(first, count * bytes.EntryBytes() + bytes.ValueBytes())) return false;

    const uint64_t countField = bytes.ValueBytes();  // the count has the size of a value
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t entry = first + i * bytes.EntryBytes();
        const uint64_t size = TypeSize(static_cast<uint16_t>(bytes.Number(entry + 2, 2)));
        const uint64_t values = bytes.Number(entry + 4, countField);
        if (size == 0) continue;
        if (values > file.size / size) return false;
        if (values * size <= bytes.ValueBytes()) continue;  // held in the entry itself
        const uint64_t offset = bytes.Number(entry + 4 + countField, bytes.ValueBytes());
        if (!bytes.Holds(offset, values * size)) return false;
    }
    return true;
}

}  // namespace pixmill
