/*
 * Reads and rewrites EXIF blocks through libexif. Each public function sends its block through
 * Parse, which walks the directories itself before libexif may load them, so a damaged block is
 * refused whole instead of being read in part. The readers then copy values out, while the
 * functions that make a new block edit the parsed data where needed and end in Serialise. Camera
 * information from a TIFF is first gathered into a block of the same form and takes the same way.
 * Nothing is kept between calls.
 */
#include "Exif.h"

#include <libexif/exif-data.h>
#include <libexif/exif-mem.h>
#include <libexif/exif-utils.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ExifAsGiven.h"
#include "TiffCameraBlock.h"
#include "TiffNumbers.h"

namespace pixmill {
namespace {

struct ExifDataUnref {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};
using ExifDataHandle = std::unique_ptr<ExifData, ExifDataUnref>;

// libexif is lenient: it skips what it cannot read and says so only in debug messages. A block
// is taken as damaged when its structure is: directories outside the block or visited twice
// (loops), entry counts or values reaching past its end. The makers' notes inside it are opaque
// and left to whoever reads them.
class ExifStructure {
public:
    explicit ExifStructure(ByteSpan tiff) : m_numbers(tiff) {}

    // The main directory's offset stands at byte 4 of the TIFF header. Both walks share m_seen, so
    // a thumbnail pointer that leads back to a directory already read fails. The thumbnail
    // directory's own next pointer is not followed.
    bool IsWellFormed() {
        if (m_numbers.Size() > UINT32_MAX || !m_numbers.ReadHeader()) return false;
        uint32_t next = 0;
        if (!Directory(m_numbers.Read32(4), 0, &next)) return false;
        // The thumbnail's directory, when there is one.
        return next == 0 || Directory(next, 1, nullptr);
    }

private:
    static constexpr int kMaxDepth = 4;

    bool Directory(uint32_t offset, int depth, uint32_t* next) {
        const uint64_t size = m_numbers.Size();
        if (depth > kMaxDepth || offset < 8 || uint64_t{offset} + 2 > size) return false;
        for (uint32_t seen : m_seen)
            if (seen == offset) return false;
        m_seen.push_back(offset);
        const uint32_t count = m_numbers.Read16(offset);
        // Two bytes of count, twelve for each entry, then four for the next directory's offset:
        // three entries at offset 8 end at 46, so the block needs at least 50 bytes.
        const uint64_t end = uint64_t{offset} + 2 + uint64_t{count} * 12;
        if (end + 4 > size) return false;
        for (uint64_t entry = offset + 2; entry < end; entry += 12) {
            const uint32_t tag = m_numbers.Read16(entry);
            const uint64_t bytes =
                TiffTypeSize(m_numbers.Read16(entry + 2)) * m_numbers.Read32(entry + 4);
            // A value of up to four bytes sits in the entry itself; a longer one lies at the
            // offset held there. Three SHORTs (6 bytes) at offset 100 need a block of at least 106
            // bytes.
            if (bytes > 4 && m_numbers.Read32(entry + 8) + bytes > size) return false;
            if (IsExifSubDirectoryTag(tag) &&
                !Directory(m_numbers.Read32(entry + 8), depth + 1, nullptr)) {
                return false;
            }
        }
        if (next) *next = m_numbers.Read32(end);
        return true;
    }

    TiffNumbers m_numbers;
    std::vector<uint32_t> m_seen;
};

// The block parsed, unknown tags left out, nothing added, the makers' notes kept as bytes.
// Null for a damaged block, memory short, or no main directory.
ExifDataHandle Parse(ByteSpan exif) {
    if (!exif.data || exif.size <= sizeof kExifHeader || exif.size > UINT32_MAX) return nullptr;
    if (std::memcmp(exif.data, kExifHeader, sizeof kExifHeader) != 0) return nullptr;
    // TIFF offsets count from the byte after the Exif header, so the walk gets the block without
    // it, while libexif takes it whole.
    ExifStructure structure(
        ByteSpan{exif.data + sizeof kExifHeader, exif.size - sizeof kExifHeader});
    if (!structure.IsWellFormed()) return nullptr;
    ExifDataHandle data(NewExifDataAsGiven());
    if (!data) return nullptr;
    exif_data_set_option(data.get(), EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
    // The load returns no result, so an empty main directory is the sign that it gave nothing.
    exif_data_load_data(data.get(), exif.data, static_cast<unsigned int>(exif.size));
    if (!data->ifd[EXIF_IFD_0] || data->ifd[EXIF_IFD_0]->count == 0) return nullptr;
    return data;
}

ExifEntry* Entry(ExifData* data, ExifIfd ifd, ExifTag tag) {
    return data->ifd[ifd] ? exif_content_get_entry(data->ifd[ifd], tag) : nullptr;
}

bool HoldsOneShort(const ExifEntry* entry) {
    return entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->data &&
           entry->size >= 2;
}

// Each removal lowers the count and lets another entry take the first place, so index 0 is right
// every time. A missing directory counts as empty.
void RemoveEntries(ExifContent* content) {
    while (content && content->count > 0) exif_content_remove_entry(content, content->entries[0]);
}

// Replaces the tag in the directory by one 32-bit value.
bool SetLong(ExifData* data, ExifIfd ifd, ExifTag tag, uint32_t value) {
    ExifContent* content = data->ifd[ifd];
    if (!content) return false;
    // The old entry may have another format or size, and a directory holds one entry per tag, so
    // it goes first. If memory then runs out the tag is lost, and the caller must give up the
    // block.
    if (ExifEntry* old = exif_content_get_entry(content, tag)) {
        exif_content_remove_entry(content, old);
    }
    ExifMem* mem = exif_mem_new_default();
    // An entry frees its data through its own ExifMem, so the four bytes must come from the same
    // one.
    ExifEntry* entry = mem ? exif_entry_new_mem(mem) : nullptr;
    void* bytes = entry ? exif_mem_alloc(mem, 4) : nullptr;
    if (bytes) {
        entry->data = static_cast<unsigned char*>(bytes);
        entry->size = 4;
        entry->tag = tag;
        entry->components = 1;
        entry->format = EXIF_FORMAT_LONG;
        exif_set_long(entry->data, exif_data_get_byte_order(data), value);
        exif_content_add_entry(content, entry);
    }
    // The directory holds its own reference to an added entry; these calls drop the local ones,
    // and after a failure they free what was made.
    if (entry) exif_entry_unref(entry);
    if (mem) exif_mem_unref(mem);
    return bytes != nullptr;
}

void DropThumbnail(ExifData* data) {
    RemoveEntries(data->ifd[EXIF_IFD_1]);
    // libexif's default allocator is malloc's.
    std::free(data->data);
    // Cleared so that neither a save nor exif_data_unref touches the freed bytes.
    data->data = nullptr;
    data->size = 0;
}

bool IsDescriptive(ExifTag tag) {
    for (const uint16_t descriptive : kDescriptiveExifTags)
        if (tag == descriptive) return true;
    return false;
}

bool HasEntries(const ExifData* data, ExifIfd ifd) {
    return data->ifd[ifd] && data->ifd[ifd]->count > 0;
}

// Whether the directory holds camera information; an Orientation alone is a picture's layout.
bool HasDescriptiveTag(const ExifContent* content) {
    for (unsigned int i = 0; i < content->count; ++i)
        if (IsDescriptive(content->entries[i]->tag)) return true;
    return false;
}

// The buffer is owned as soon as libexif hands it over, so it is freed also when the copy into the
// vector throws. A result no longer than the header counts as failure.
bool Serialise(ExifData* data, std::vector<uint8_t>& out) {
    unsigned char* bytes = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &bytes, &size);
    std::unique_ptr<unsigned char, FreeDeleter> owned(bytes);
    if (!bytes || size <= sizeof kExifHeader) return false;
    try {
        out.assign(bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

// On false, orientation is left untouched. A readable block gives 1 when the tag is missing, is
// not a SHORT or lies outside 1 to 8: a stored 9 reads as 1.
bool ReadExifOrientation(ByteSpan exif, int& orientation) {
    ExifDataHandle data = Parse(exif);
    if (!data) return false;
    orientation = 1;
    const ExifEntry* entry = Entry(data.get(), EXIF_IFD_0, EXIF_TAG_ORIENTATION);
    if (!HoldsOneShort(entry)) return true;
    const ExifShort value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    if (value >= 1 && value <= 8) orientation = value;
    return true;
}

bool ExifForCopy(const std::vector<uint8_t>& exif, int32_t width, int32_t height,
                 std::vector<uint8_t>& out) {
    // exif and out must be different vectors, since out is emptied before exif is parsed.
    out.clear();
    if (width <= 0 || height <= 0) return false;
    ExifDataHandle data = Parse(ByteSpan{exif.data(), exif.size()});
    if (!data) return false;
    if (ExifEntry* entry = Entry(data.get(), EXIF_IFD_0, EXIF_TAG_ORIENTATION)) {
        if (!HoldsOneShort(entry)) return false;
        // 1 means upright: the readers have already turned the pixels, and the old value would
        // make a viewer turn them again.
        exif_set_short(entry->data, exif_data_get_byte_order(data.get()), 1);
    }
    // The new size goes only into an Exif directory that already has entries; none is made just to
    // hold it.
    if (data->ifd[EXIF_IFD_EXIF] && data->ifd[EXIF_IFD_EXIF]->count > 0) {
        if (!SetLong(data.get(), EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION,
                     static_cast<uint32_t>(width)) ||
            !SetLong(data.get(), EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION,
                     static_cast<uint32_t>(height))) {
            return false;
        }
    }
    DropThumbnail(data.get());
    return Serialise(data.get(), out);
}

// Gives one text per tag, in the order asked, and looks in the main directory alone. A tag that is
// missing or not ASCII leaves its text empty, as a damaged block does for all of them.
std::vector<std::string> ReadExifTexts(const std::vector<uint8_t>& exif,
                                       const std::vector<uint16_t>& tags) {
    std::vector<std::string> texts(tags.size());
    ExifDataHandle data = Parse(ByteSpan{exif.data(), exif.size()});
    if (!data) return texts;
    for (size_t i = 0; i < tags.size(); ++i) {
        const ExifEntry* entry = Entry(data.get(), EXIF_IFD_0, static_cast<ExifTag>(tags[i]));
        if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data) continue;
        const auto* text = reinterpret_cast<const char*>(entry->data);
        // The text ends at its first NUL or at the entry's size, as a file need not terminate it.
        texts[i].assign(text, strnlen(text, entry->size));
    }
    return texts;
}

bool ExifWithoutLocation(const std::vector<uint8_t>& exif, std::vector<uint8_t>& out) {
    out.clear();
    ExifDataHandle data = Parse(ByteSpan{exif.data(), exif.size()});
    if (!data) return false;
    // libexif writes the GPS directory's pointer only for a directory with entries.
    RemoveEntries(data->ifd[EXIF_IFD_GPS]);
    return Serialise(data.get(), out);
}

std::vector<uint8_t> ExifFromTiff(ByteSpan tiff) {
    std::vector<uint16_t> kept(std::begin(kDescriptiveExifTags), std::end(kDescriptiveExifTags));
    kept.push_back(EXIF_TAG_ORIENTATION);
    std::vector<uint8_t> block(std::begin(kExifHeader), std::end(kExifHeader));
    std::vector<uint8_t> gathered;
    if (!GatherCameraDirectories(tiff, kept, gathered)) return {};
    // The Exif header goes in front because Parse refuses a block without it.
    block.insert(block.end(), gathered.begin(), gathered.end());
    ExifDataHandle data = Parse(ByteSpan{block.data(), block.size()});
    if (!data) return {};
    if (!HasDescriptiveTag(data->ifd[EXIF_IFD_0]) && !HasEntries(data.get(), EXIF_IFD_EXIF) &&
        !HasEntries(data.get(), EXIF_IFD_GPS)) {
        return {};
    }
    std::vector<uint8_t> out;
    if (!Serialise(data.get(), out)) return {};
    return out;
}

bool ReadExifDateTaken(ByteSpan exif, int32_t (&dateTime)[6]) {
    ExifDataHandle data = Parse(exif);
    if (!data) return false;
    const ExifEntry* entry = Entry(data.get(), EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    // "2024:05:17 09:30:00" is 19 characters; the terminating NUL is not required.
    if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data || entry->size < 19)
        return false;
    const std::string text(reinterpret_cast<const char*>(entry->data), 19);
    int32_t fields[6] = {};
    if (std::sscanf(text.c_str(), "%4d:%2d:%2d %2d:%2d:%2d", &fields[0], &fields[1], &fields[2],
                    &fields[3], &fields[4], &fields[5]) != 6) {
        return false;
    }
    // An unset date of zeros fails on its year; second 60 admits a leap second.
    static constexpr int32_t kLowest[6] = {1900, 1, 1, 0, 0, 0};
    static constexpr int32_t kHighest[6] = {9999, 12, 31, 23, 59, 60};
    for (int i = 0; i < 6; ++i) {
        if (fields[i] < kLowest[i] || fields[i] > kHighest[i]) return false;
        dateTime[i] = fields[i];
    }
    return true;
}

}  // namespace pixmill
