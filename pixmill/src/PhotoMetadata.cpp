/*
 * Carries a photo's colour profile and EXIF block from a decoded file into a picture, and from a
 * picture into a copy. On the way in, EXIF is brought to one stored form and its orientation may
 * be applied to the pixels. On the way out, a profile that does not fit is left behind. Running
 * out of memory for a block is recorded as the last error.
 */
#include "PhotoMetadata.h"

#include <cstring>
#include <new>

#include "Exif.h"
#include "LastError.h"
#include "Orientation.h"

namespace pixmill {
namespace {

// The smallest profile is its 128-byte header and a tag count.
constexpr size_t kIccHeaderBytes = 132;

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The size test comes first, so a short block is never read past its end.
bool StartsWithExifHeader(ByteSpan exif) {
    return exif.size >= sizeof kExifHeader &&
           std::memcmp(exif.data, kExifHeader, sizeof kExifHeader) == 0;
}

// The block with its "Exif\0\0" start, whichever way the file stored it.
bool AssignExif(std::vector<uint8_t>& block, ByteSpan exif) noexcept {
    if (StartsWithExifHeader(exif)) return AssignBytes(block, exif.data, exif.size);
    try {
        block.resize(sizeof kExifHeader + exif.size);
        std::memcpy(block.data(), kExifHeader, sizeof kExifHeader);
        if (exif.size > 0) std::memcpy(block.data() + sizeof kExifHeader, exif.data, exif.size);
    } catch (const std::bad_alloc&) {
        block.clear();
        return Failed(NB_ERROR_TOO_LARGE);
    }
    return true;
}

}  // namespace

bool AssignBytes(std::vector<uint8_t>& block, const uint8_t* data, size_t size) noexcept {
    try {
        block.assign(data, data + size);
    } catch (const std::bad_alloc&) {
        block.clear();
        return Failed(NB_ERROR_TOO_LARGE);
    }
    return true;
}

// EXIF whose orientation cannot be read is dropped and the picture still succeeds; failures come
// from memory running short.
bool KeepPhotoMetadata(Picture& picture, ByteSpan icc, ByteSpan exif, bool bApplyOrientation) {
    PictureMetadata& metadata = picture.Metadata();
    if (icc.data && icc.size > 0 && !AssignBytes(metadata.icc, icc.data, icc.size)) return false;
    if (!exif.data || exif.size == 0) return true;
    std::vector<uint8_t> block;
    if (!AssignExif(block, exif)) return false;
    int orientation = kOrientationUpright;
    if (!ReadExifOrientation(ByteSpan{block.data(), block.size()}, orientation)) return true;
    // Must be stored before the turn, since OrientPicture moves the metadata over to the upright
    // picture.
    metadata.exif = std::move(block);
    return !bApplyOrientation || OrientPicture(picture, orientation);
}

// The found metadata must not be the picture's own, as a vector cannot be assigned from its own
// elements.
bool KeepPhotoMetadata(Picture& picture, const PictureMetadata& found, bool bApplyOrientation) {
    return KeepPhotoMetadata(picture, ByteSpan{found.icc.data(), found.icc.size()},
                             ByteSpan{found.exif.data(), found.exif.size()}, bApplyOrientation);
}

// Lets width and height be foreseen without a picture. Absent or unreadable EXIF answers false, as
// does a failed allocation.
bool ExifSwapsSides(ByteSpan exif) {
    std::vector<uint8_t> block;
    int orientation = kOrientationUpright;
    return exif.data && exif.size > 0 && AssignExif(block, exif) &&
           ReadExifOrientation(ByteSpan{block.data(), block.size()}, orientation) &&
           SwapsSides(orientation);
}

// The header's first four bytes must state the exact block size. Checking the length first keeps
// the reads at offsets 16 and 36 inside the block.
bool ProfileFits(const std::vector<uint8_t>& icc, bool bGrey) {
    if (icc.size() < kIccHeaderBytes || BigEndian32(icc.data()) != icc.size()) return false;
    if (std::memcmp(icc.data() + 36, "acsp", 4) != 0) return false;
    return std::memcmp(icc.data() + 16, bGrey ? "GRAY" : "RGB ", 4) == 0;
}

bool MetadataForCopy(const Picture& picture, bool bGrey, size_t nMaxExifBytes,
                     PictureMetadata& chosen) {
    const PictureMetadata& metadata = picture.Metadata();
    if (ProfileFits(metadata.icc, bGrey) &&
        !AssignBytes(chosen.icc, metadata.icc.data(), metadata.icc.size())) {
        return false;
    }
    if (!metadata.exif.empty() &&
        ExifForCopy(metadata.exif, picture.Width(), picture.Height(), chosen.exif) &&
        chosen.exif.size() > nMaxExifBytes) {
        // EXIF over the limit is left out rather than failing the copy; a block of exactly
        // nMaxExifBytes stays.
        chosen.exif.clear();
    }
    return true;
}

}  // namespace pixmill
