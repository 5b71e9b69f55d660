#include "JpegTransform.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>

#include "Exif.h"
#include "Guarded.h"
#include "LastError.h"
#include "Orientation.h"
#include "PhotoMetadata.h"

namespace pixmill {
namespace {

// A marker segment's payload is at most this long (its length field counts itself).
constexpr size_t kMaxSegmentPayload = 65533;
constexpr char kIccSignature[] = "ICC_PROFILE";               // and its NUL: 12 bytes
constexpr size_t kIccChunkHeader = sizeof kIccSignature + 2;  // then sequence number and count

struct TransformDelete {
    void operator()(void* handle) const { tjDestroy(handle); }
};
struct TjBufferDelete {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// The transform that shows the stored picture as a viewer does for the orientation.
int TransformFor(int orientation) {
    switch (orientation) {
        case 2:
            return TJXOP_HFLIP;
        case 3:
            return TJXOP_ROT180;
        case 4:
            return TJXOP_VFLIP;
        case 5:
            return TJXOP_TRANSPOSE;
        case 6:
            return TJXOP_ROT90;
        case 7:
            return TJXOP_TRANSVERSE;
        case 8:
            return TJXOP_ROT270;
        default:
            return TJXOP_NONE;
    }
}

void AppendSegment(std::vector<uint8_t>& out, uint8_t marker, const uint8_t* header, size_t nHeader,
                   const uint8_t* data, size_t nData) {
    const size_t nLength = nHeader + nData + 2;
    const uint8_t start[] = {0xFF, marker, static_cast<uint8_t>(nLength >> 8),
                             static_cast<uint8_t>(nLength)};
    out.insert(out.end(), start, start + sizeof start);
    out.insert(out.end(), header, header + nHeader);
    out.insert(out.end(), data, data + nData);
}

// The APP1 and APP2 segments of the copy's metadata, as the JPEG writer writes them.
std::vector<uint8_t> MetadataSegments(const PictureMetadata& metadata, bool bGrey) {
    std::vector<uint8_t> segments;
    if (!metadata.exif.empty() && metadata.exif.size() <= kMaxSegmentPayload)
        AppendSegment(segments, 0xE1, nullptr, 0, metadata.exif.data(), metadata.exif.size());
    if (metadata.icc.empty() || !ProfileFits(metadata.icc, bGrey)) return segments;
    constexpr size_t kChunk = kMaxSegmentPayload - kIccChunkHeader;
    const size_t nChunks = (metadata.icc.size() + kChunk - 1) / kChunk;
    if (nChunks > 255) return segments;  // more than the chunk count can say: left out
    for (size_t n = 0; n < nChunks; ++n) {
        uint8_t header[kIccChunkHeader];
        std::memcpy(header, kIccSignature, sizeof kIccSignature);
        header[sizeof kIccSignature] = static_cast<uint8_t>(n + 1);
        header[sizeof kIccSignature + 1] = static_cast<uint8_t>(nChunks);
        const size_t nFrom = n * kChunk;
        AppendSegment(segments, 0xE2, header, sizeof header, metadata.icc.data() + nFrom,
                      std::min(kChunk, metadata.icc.size() - nFrom));
    }
    return segments;
}

// Where the metadata goes: after SOI and a JFIF APP0 segment right behind it, as libjpeg writes.
size_t MetadataPlace(const unsigned char* jpeg, size_t nSize) {
    if (nSize < 6 || jpeg[2] != 0xFF || jpeg[3] != 0xE0) return 2;
    const size_t nApp0 = 2 + (static_cast<size_t>(jpeg[4]) << 8 | jpeg[5]);
    return 2 + nApp0 <= nSize ? 2 + nApp0 : 2;
}

bool Transform(ByteSpan file, const UprightChoice& choice, std::vector<uint8_t>& out) {
    const std::unique_ptr<void, TransformDelete> handle(tjInitTransform());
    if (!handle) return Failed(NB_ERROR_TOO_LARGE);
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), file.data, file.size, &width, &height, &subsampling,
                            &colourspace) != 0) {
        return Failed(NB_ERROR_NOT_PICTURE);
    }
    if (colourspace != TJCS_YCbCr && colourspace != TJCS_GRAY) return Failed(NB_ERROR_OTHER);
    if (uint64_t{4} * static_cast<uint64_t>(width) * static_cast<uint64_t>(height) >
        kMaxPixelBytes) {
        return Failed(NB_ERROR_TOO_LARGE);
    }
    PictureMetadata metadata;
    if (!ReadJpegMetadata(file, metadata)) return Failed(NB_ERROR_NOT_PICTURE);
    int orientation = kOrientationUpright;
    if (!metadata.exif.empty() &&
        !ReadExifOrientation(ByteSpan{metadata.exif.data(), metadata.exif.size()}, orientation)) {
        metadata.exif.clear();  // damaged: as the reader takes it, no EXIF at all
    }
    const bool bSwapped = SwapsSides(orientation);
    std::vector<uint8_t> exif;
    if (!choice.bWithoutExif && !metadata.exif.empty() &&
        !ExifForCopy(metadata.exif, bSwapped ? height : width, bSwapped ? width : height, exif)) {
        exif.clear();  // a block that cannot be rewritten is left out, as the writer does
    }
    metadata.exif = std::move(exif);

    tjtransform transform{};
    transform.op = TransformFor(orientation);
    transform.options = TJXOPT_PERFECT | TJXOPT_COPYNONE;
    unsigned char* pOut = nullptr;
    unsigned long nOut = 0;
    const int nResult = tjTransform(handle.get(), file.data, file.size, 1, &pOut, &nOut, &transform,
                                    TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS);
    const std::unique_ptr<unsigned char, TjBufferDelete> owned(pOut);
    if (nResult != 0 || !pOut || nOut < 4) return Failed(NB_ERROR_OTHER);
    // The transform codes with the standard tables, which makes a copy larger than a source
    // whose tables were optimised: coded again with tables of its own, as the writer codes.
    std::vector<uint8_t> coded;
    if (!RecodeJpegOptimised(ByteSpan{pOut, nOut}, choice.bProgressive, coded) || coded.size() < 4)
        return Failed(NB_ERROR_OTHER);
    const std::vector<uint8_t> segments = MetadataSegments(metadata, colourspace == TJCS_GRAY);
    const size_t nPlace = MetadataPlace(coded.data(), coded.size());
    out.assign(coded.begin(), coded.begin() + static_cast<std::ptrdiff_t>(nPlace));
    out.insert(out.end(), segments.begin(), segments.end());
    out.insert(out.end(), coded.begin() + static_cast<std::ptrdiff_t>(nPlace), coded.end());
    return true;
}

}  // namespace

bool TransformJpegUpright(ByteSpan file, const UprightChoice& choice, std::vector<uint8_t>& out) {
    if (!file.data || !IsJpegData(file)) return Failed(NB_ERROR_NOT_PICTURE);
    return Guarded<bool>([&] { return Transform(file, choice, out); });
}

}  // namespace pixmill
