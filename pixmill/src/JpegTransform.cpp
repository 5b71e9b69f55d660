#include "JpegTransform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "Exif.h"
#include "Guarded.h"
#include "JpegErrors.h"
#include "LastError.h"
#include "Orientation.h"
#include "PhotoMetadata.h"

namespace pixmill {
namespace {

// A marker segment's payload is at most this long (its length field counts itself).
constexpr size_t kMaxSegmentPayload = 65533;
constexpr char kIccSignature[] = "ICC_PROFILE";               // and its NUL: 12 bytes
constexpr size_t kIccChunkHeader = sizeof kIccSignature + 2;  // then sequence number and count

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

// How the copy's blocks lie in the stored picture for an orientation: the copy's axes swapped
// (5 to 8), and which of the copy's axes run against the stored picture's.
struct Turn {
    bool bTransposed;
    bool bFlipX;
    bool bFlipY;
};

Turn TurnFor(int orientation) {
    if (orientation < 1 || orientation > 8) orientation = kOrientationUpright;
    const int nStep = (orientation - 1) % 4;
    return {orientation >= 5, nStep == 1 || nStep == 2, nStep == 2 || nStep == 3};
}

bool IsUpright(const Turn& turn) {
    return !turn.bTransposed && !turn.bFlipX && !turn.bFlipY;
}

// A mirrored axis of the stored picture must be whole MCUs: its partial edge blocks would else
// come to lie inside the copy, and the transform would have to trim them.
bool NeedsNoTrimming(const jpeg_decompress_struct& source, const Turn& turn) {
    const bool bMirrorsX = turn.bTransposed ? turn.bFlipY : turn.bFlipX;
    const bool bMirrorsY = turn.bTransposed ? turn.bFlipX : turn.bFlipY;
    const JDIMENSION nMcuWidth = static_cast<JDIMENSION>(source.max_h_samp_factor * DCTSIZE);
    const JDIMENSION nMcuHeight = static_cast<JDIMENSION>(source.max_v_samp_factor * DCTSIZE);
    return !(bMirrorsX && source.image_width % nMcuWidth != 0) &&
           !(bMirrorsY && source.image_height % nMcuHeight != 0);
}

JDIMENSION RoundedUp(JDIMENSION n, int nMultiple) {
    const JDIMENSION nStep = static_cast<JDIMENSION>(nMultiple);
    return (n + nStep - 1) / nStep * nStep;
}

// The copy's block arrays, asked for before jpeg_read_coefficients makes the source's: whole
// MCUs, as the encoder reads them.
jvirt_barray_ptr* RequestCopyArrays(jpeg_decompress_struct& source, const Turn& turn) {
    const j_common_ptr common = reinterpret_cast<j_common_ptr>(&source);
    auto* arrays = static_cast<jvirt_barray_ptr*>(source.mem->alloc_small(
        common, JPOOL_IMAGE,
        sizeof(jvirt_barray_ptr) * static_cast<size_t>(source.num_components)));
    for (int c = 0; c < source.num_components; ++c) {
        const jpeg_component_info& comp = source.comp_info[c];
        const bool bSwap = turn.bTransposed;
        const int nH = bSwap ? comp.v_samp_factor : comp.h_samp_factor;
        const int nV = bSwap ? comp.h_samp_factor : comp.v_samp_factor;
        arrays[c] = source.mem->request_virt_barray(
            common, JPOOL_IMAGE, FALSE,
            RoundedUp(bSwap ? comp.height_in_blocks : comp.width_in_blocks, nH),
            RoundedUp(bSwap ? comp.width_in_blocks : comp.height_in_blocks, nV),
            static_cast<JDIMENSION>(nV));
    }
    return arrays;
}

// One block turned: its frequencies swapped for a transposition, and an odd frequency's sign
// changed along a mirrored axis.
void TurnBlock(const JCOEF* from, JCOEF* to, const Turn& turn) {
    for (int v = 0; v < DCTSIZE; ++v) {
        for (int u = 0; u < DCTSIZE; ++u) {
            const JCOEF value = from[turn.bTransposed ? u * DCTSIZE + v : v * DCTSIZE + u];
            const bool bNegated = (turn.bFlipX && u % 2 != 0) != (turn.bFlipY && v % 2 != 0);
            to[v * DCTSIZE + u] = static_cast<JCOEF>(bNegated ? -value : value);
        }
    }
}

// Every block of the copy from its place in the source. The rows below the picture that its
// last MCU row holds are written too: the encoder reads them, though only for their place.
void TurnBlocks(jpeg_decompress_struct& source, jvirt_barray_ptr* from, jvirt_barray_ptr* to,
                const Turn& turn) {
    const j_common_ptr common = reinterpret_cast<j_common_ptr>(&source);
    for (int c = 0; c < source.num_components; ++c) {
        const jpeg_component_info& comp = source.comp_info[c];
        const JDIMENSION nColumns = turn.bTransposed ? comp.height_in_blocks : comp.width_in_blocks;
        const JDIMENSION nRows = turn.bTransposed ? comp.width_in_blocks : comp.height_in_blocks;
        const int nV = turn.bTransposed ? comp.h_samp_factor : comp.v_samp_factor;
        for (JDIMENSION y = 0; y < RoundedUp(nRows, nV); ++y) {
            JBLOCKROW row = source.mem->access_virt_barray(common, to[c], y, 1, TRUE)[0];
            if (y >= nRows) {
                std::memset(row, 0, sizeof(JBLOCK) * nColumns);
                continue;
            }
            const JDIMENSION fy = turn.bFlipY ? nRows - 1 - y : y;
            for (JDIMENSION x = 0; x < nColumns; ++x) {
                const JDIMENSION fx = turn.bFlipX ? nColumns - 1 - x : x;
                const JDIMENSION sx = turn.bTransposed ? fy : fx;
                const JDIMENSION sy = turn.bTransposed ? fx : fy;
                const JBLOCKROW stored =
                    source.mem->access_virt_barray(common, from[c], sy, 1, FALSE)[0];
                TurnBlock(stored[sx], row[x], turn);
            }
        }
    }
}

// The copy's frame: the source's tables and sampling, turned; optimised Huffman tables, as the
// JPEG writer codes.
void DescribeCopy(jpeg_decompress_struct& source, jpeg_compress_struct& copy, const Turn& turn,
                  bool bProgressive) {
    jpeg_copy_critical_parameters(&source, &copy);
    copy.optimize_coding = TRUE;
    if (bProgressive) jpeg_simple_progression(&copy);
    if (!turn.bTransposed) return;
    std::swap(copy.image_width, copy.image_height);
    std::swap(copy.X_density, copy.Y_density);
    for (int c = 0; c < copy.num_components; ++c)
        std::swap(copy.comp_info[c].h_samp_factor, copy.comp_info[c].v_samp_factor);
    for (JQUANT_TBL* table : copy.quant_tbl_ptrs) {
        if (!table) continue;
        for (int v = 0; v < DCTSIZE; ++v) {
            for (int u = v + 1; u < DCTSIZE; ++u)
                std::swap(table->quantval[v * DCTSIZE + u], table->quantval[u * DCTSIZE + v]);
        }
    }
}

// The copy's frame: its size and whether it is grey.
struct CopyFrame {
    int32_t width = 0;
    int32_t height = 0;
    bool bGrey = false;
};

// Everything that can make libjpeg jump out happens in here.
bool TurnGuarded(jpeg_decompress_struct& source, jpeg_compress_struct& copy, JpegErrorManager& err,
                 jpeg_progress_mgr& progress, ByteSpan file, int orientation, bool bProgressive,
                 unsigned char*& pCoded, unsigned long& nCoded, CopyFrame& frame) {
    if (setjmp(err.jump)) return Failed(NB_ERROR_OTHER);
    jpeg_create_decompress(&source);
    source.progress = &progress;
    source.mem->max_memory_to_use = kMaxCodecMemory;
    jpeg_mem_src(&source, file.data, static_cast<unsigned long>(file.size));
    if (jpeg_read_header(&source, TRUE) != JPEG_HEADER_OK) return Failed(NB_ERROR_NOT_PICTURE);
    if (source.jpeg_color_space != JCS_YCbCr && source.jpeg_color_space != JCS_GRAYSCALE)
        return Failed(NB_ERROR_OTHER);
    if (uint64_t{4} * source.image_width * source.image_height > kMaxPixelBytes)
        return Failed(NB_ERROR_TOO_LARGE);
    const Turn turn = TurnFor(orientation);
    if (!NeedsNoTrimming(source, turn)) return Failed(NB_ERROR_OTHER);
    jvirt_barray_ptr* turned = IsUpright(turn) ? nullptr : RequestCopyArrays(source, turn);
    jvirt_barray_ptr* stored = jpeg_read_coefficients(&source);
    if (!stored) return Failed(NB_ERROR_NOT_PICTURE);
    if (turned) TurnBlocks(source, stored, turned, turn);
    jpeg_create_compress(&copy);
    jpeg_mem_dest(&copy, &pCoded, &nCoded);
    DescribeCopy(source, copy, turn, bProgressive);
    jpeg_write_coefficients(&copy, turned ? turned : stored);
    jpeg_finish_compress(&copy);
    frame.width = static_cast<int32_t>(copy.image_width);
    frame.height = static_cast<int32_t>(copy.image_height);
    frame.bGrey = source.jpeg_color_space == JCS_GRAYSCALE;
    return jpeg_finish_decompress(&source) || Failed(NB_ERROR_NOT_PICTURE);
}

// The copy without its metadata, coded from the source's coefficients turned for the
// orientation.
bool TurnCoefficients(ByteSpan file, int orientation, bool bProgressive, std::vector<uint8_t>& out,
                      CopyFrame& frame) {
    JpegErrorManager err;
    InstallErrorManager(err);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    jpeg_decompress_struct source{};
    source.err = &err.pub;
    jpeg_compress_struct copy{};
    copy.err = &err.pub;
    unsigned char* pCoded = nullptr;  // the memory destination's, allocated with malloc
    unsigned long nCoded = 0;
    const bool ok = TurnGuarded(source, copy, err, progress, file, orientation, bProgressive,
                                pCoded, nCoded, frame);
    jpeg_destroy_compress(&copy);
    jpeg_destroy_decompress(&source);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(pCoded, &std::free);
    if (!ok) return false;
    if (!pCoded || nCoded < 4) return Failed(NB_ERROR_OTHER);
    out.assign(pCoded, pCoded + nCoded);
    return true;
}

bool Transform(ByteSpan file, const UprightChoice& choice, std::vector<uint8_t>& out) {
    PictureMetadata metadata;
    if (!ReadJpegMetadata(file, metadata)) return Failed(NB_ERROR_NOT_PICTURE);
    int orientation = kOrientationUpright;
    if (!metadata.exif.empty() &&
        !ReadExifOrientation(ByteSpan{metadata.exif.data(), metadata.exif.size()}, orientation)) {
        metadata.exif.clear();  // damaged: as the reader takes it, no EXIF at all
    }
    std::vector<uint8_t> coded;
    CopyFrame frame;
    if (!TurnCoefficients(file, orientation, choice.bProgressive, coded, frame)) return false;
    std::vector<uint8_t> exif;
    if (!choice.bWithoutExif && !metadata.exif.empty() &&
        !ExifForCopy(metadata.exif, frame.width, frame.height, exif)) {
        exif.clear();  // a block that cannot be rewritten is left out, as the writer does
    }
    if (choice.bWithoutLocation && !exif.empty()) {
        std::vector<uint8_t> unlocated;
        ExifWithoutLocation(exif, unlocated);  // empty when it cannot be: left out whole
        exif = std::move(unlocated);
    }
    metadata.exif = std::move(exif);
    const std::vector<uint8_t> segments = MetadataSegments(metadata, frame.bGrey);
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
