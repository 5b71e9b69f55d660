#include "TiffExif.h"

#include <cstring>
#include <iterator>
#include <string>

#include "Codecs.h"
#include "Exif.h"
#include "TiffHandle.h"

namespace pixmill {
namespace {

// A directory the block's main directory points to, and how libtiff reads and makes one.
struct SubDirectory {
    uint32_t pointerTag;
    int (*read)(TIFF*, toff_t);
    int (*create)(TIFF*);
};

const SubDirectory kSubDirectories[] = {
    {TIFFTAG_EXIFIFD, TIFFReadEXIFDirectory, TIFFCreateEXIFDirectory},
    {TIFFTAG_GPSIFD, TIFFReadGPSDirectory, TIFFCreateGPSDirectory},
};

// Where the block's main directory points with the tag; 0 when it does not.
uint32_t SubDirectoryOffset(ByteSpan tiff, uint32_t pointerTag) {
    if (tiff.size < 8) return 0;
    const bool bBig = std::memcmp(tiff.data, "MM", 2) == 0;
    const auto read = [&](uint64_t at, int bytes) -> uint32_t {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const uint8_t byte = tiff.data[at + static_cast<uint64_t>(bBig ? i : bytes - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    };
    const uint64_t directory = read(4, 4);
    if (directory + 2 > tiff.size) return 0;
    const uint64_t count = read(directory, 2);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t entry = directory + 2 + 12 * i;
        if (entry + 12 > tiff.size) return 0;
        if (read(entry, 2) == pointerTag) return read(entry + 8, 4);
    }
    return 0;
}

// Copies one tag of the directory read from `from` into the one being made in `to`, the
// value passed as libtiff's field description says it is kept. Tags libtiff does not know, and
// pointers to further directories, which would point nowhere in the copy, are left out.
void CopyExifTag(TIFF* from, TIFF* to, uint32_t tag) {
    const TIFFField* field = TIFFFieldWithTag(from, tag);
    if (!field || TIFFFieldIsAnonymous(field)) return;
    const TIFFDataType type = TIFFFieldDataType(field);
    if (type == TIFF_IFD || type == TIFF_IFD8) return;
    void* data = nullptr;
    if (TIFFFieldPassCount(field)) {
        if (TIFFFieldSetGetCountSize(field) == 4) {
            uint32_t count = 0;
            if (TIFFGetField(from, tag, &count, &data)) TIFFSetField(to, tag, count, data);
        } else {
            uint16_t count = 0;
            if (TIFFGetField(from, tag, &count, &data)) TIFFSetField(to, tag, count, data);
        }
        return;
    }
    if (type == TIFF_ASCII || TIFFFieldReadCount(field) > 1) {
        if (TIFFGetField(from, tag, &data)) TIFFSetField(to, tag, data);
        return;
    }
    const bool bReal = type == TIFF_RATIONAL || type == TIFF_SRATIONAL || type == TIFF_FLOAT ||
                       type == TIFF_DOUBLE;
    const int size = TIFFFieldSetGetSize(field);
    if (bReal && size == 4) {
        float value = 0;
        if (TIFFGetField(from, tag, &value)) TIFFSetField(to, tag, static_cast<double>(value));
    } else if (bReal) {
        double value = 0;
        if (TIFFGetField(from, tag, &value)) TIFFSetField(to, tag, value);
    } else if (size == 1) {
        uint8_t value = 0;
        if (TIFFGetField(from, tag, &value)) TIFFSetField(to, tag, int{value});
    } else if (size == 2) {
        uint16_t value = 0;
        if (TIFFGetField(from, tag, &value)) TIFFSetField(to, tag, int{value});
    } else if (size == 4) {
        uint32_t value = 0;
        if (TIFFGetField(from, tag, &value)) TIFFSetField(to, tag, value);
    } else if (size == 8) {
        uint64_t value = 0;
        if (TIFFGetField(from, tag, &value)) TIFFSetField(to, tag, value);
    }
}

// Makes the copy's directory of the block's sub-directory; false, nothing made, when the block
// has none or it cannot be read.
bool MakeSubDirectory(TIFF* tif, ByteSpan tiff, const SubDirectory& kind) {
    const uint32_t directory = SubDirectoryOffset(tiff, kind.pointerTag);
    if (directory == 0) return false;
    TiffMemorySource source{tiff};
    TiffHandle block = OpenTiffHeaderForReading(source);
    // A handle opened on the header only has no directory methods until one is set up.
    if (!block || TIFFCreateDirectory(block.get()) != 0 || !kind.read(block.get(), directory))
        return false;
    if (kind.create(tif) != 0) return false;
    const int count = TIFFGetTagListCount(block.get());
    for (int i = 0; i < count; ++i)
        CopyExifTag(block.get(), tif, TIFFGetTagListEntry(block.get(), i));
    return true;
}

}  // namespace

bool WriteExifDirectories(TIFF* tif, const std::vector<uint8_t>& exif,
                          std::vector<ExifPointer>& pointers) {
    pointers.clear();
    if (exif.size() <= sizeof kExifHeader) return true;
    const ByteSpan tiff{exif.data() + sizeof kExifHeader, exif.size() - sizeof kExifHeader};
    for (const SubDirectory& kind : kSubDirectories) {
        if (!MakeSubDirectory(tif, tiff, kind)) continue;
        uint64_t offset = 0;
        if (TIFFWriteCustomDirectory(tif, &offset)) pointers.push_back({kind.pointerTag, offset});
        // The next directory starts afresh, whether this one was written or not; making one
        // does not free the tags of the one before.
        TIFFFreeDirectory(tif);
        if (TIFFCreateDirectory(tif) != 0) return false;
    }
    return true;
}

bool SetExifTags(TIFF* tif, const std::vector<uint8_t>& exif,
                 const std::vector<ExifPointer>& pointers) {
    static const std::vector<uint16_t> kTags(std::begin(kDescriptiveExifTags),
                                             std::end(kDescriptiveExifTags));
    const std::vector<std::string> texts = ReadExifTexts(exif, kTags);
    for (size_t i = 0; i < kTags.size(); ++i) {
        if (!texts[i].empty()) TIFFSetField(tif, kTags[i], texts[i].c_str());
    }
    for (const ExifPointer& pointer : pointers) {
        if (!TIFFSetField(tif, pointer.tag, pointer.offset)) return false;
    }
    return true;
}

}  // namespace pixmill
