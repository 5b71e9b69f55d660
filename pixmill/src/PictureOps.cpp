#include "PictureOps.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pixmill {

namespace {

// A zero-filled picture of a new size with the source's depth, compression, masks, (8 bits)
// palette and metadata. Made pictures carry no resolution.
bool MakeLike(const Picture& source, int32_t width, int32_t height, Picture& out) {
    PictureShape shape = source.Shape();
    shape.width = width;
    shape.height = height;
    shape.xPelsPerMeter = 0;
    shape.yPelsPerMeter = 0;
    if (!out.Make(shape)) return false;
    if (source.PaletteSize() == out.PaletteSize() && out.PaletteSize() != 0)
        std::memcpy(out.Palette(), source.Palette(), out.PaletteSize() * sizeof(RgbQuad));
    out.Metadata() = source.Metadata();
    return true;
}

// Every fourth sampled pixel of the next source row is prefetched while this row is copied:
// about one per cache line when shrinking a large picture, whose rows are far apart in memory.
constexpr size_t kPrefetchEvery = 4;

template <size_t N>
void CopyMappedPixels(uint8_t* pOut, const uint8_t* pSource, const uint8_t* pNextSource,
                      const std::vector<uint32_t>& offsets) {
    for (size_t i = 0; i < offsets.size(); ++i) {
        if (i % kPrefetchEvery == 0) __builtin_prefetch(pNextSource + offsets[i]);
        std::memcpy(pOut + i * N, pSource + offsets[i], N);
    }
}

void CopyMappedRow(uint8_t* pOut, const uint8_t* pSource, const uint8_t* pNextSource,
                   const std::vector<uint32_t>& offsets, size_t bytesPerPixel) {
    switch (bytesPerPixel) {
        case 1:
            return CopyMappedPixels<1>(pOut, pSource, pNextSource, offsets);
        case 2:
            return CopyMappedPixels<2>(pOut, pSource, pNextSource, offsets);
        case 3:
            return CopyMappedPixels<3>(pOut, pSource, pNextSource, offsets);
        default:
            return CopyMappedPixels<4>(pOut, pSource, pNextSource, offsets);
    }
}

// Source index floor(i * from / to) for every i < to, times unit: the only divisions. Made
// pictures stay under the pixel limit, so byte offsets within a row fit 32 bits.
std::vector<uint32_t> NearestOffsets(int32_t from, int32_t to, size_t unit) {
    std::vector<uint32_t> offsets(static_cast<size_t>(to));
    for (size_t i = 0; i < offsets.size(); ++i)
        offsets[i] = static_cast<uint32_t>(i * static_cast<uint64_t>(from) / to * unit);
    return offsets;
}

}  // namespace

bool StretchPicture(Picture& picture, int32_t newWidth, int32_t newHeight) {
    if (picture.IsEmpty()) return false;
    if (newWidth <= 0 || newHeight <= 0 || picture.BitsPerPixel() < 8) return true;
    if (newWidth == picture.Width() && newHeight == picture.Height()) return true;

    Picture resized;
    if (!MakeLike(picture, newWidth, newHeight, resized)) return false;

    const size_t bytesPerPixel = picture.BitsPerPixel() / 8;
    const size_t rowBytes = static_cast<size_t>(newWidth) * bytesPerPixel;
    const std::vector<uint32_t> columns = NearestOffsets(picture.Width(), newWidth, bytesPerPixel);
    const std::vector<uint32_t> rows = NearestOffsets(picture.Height(), newHeight, 1);
    for (size_t y = 0; y < rows.size(); ++y) {
        const auto outRow = static_cast<int32_t>(y);
        uint8_t* pOut = resized.RowFromTop(outRow);
        if (y > 0 && rows[y] == rows[y - 1]) {
            std::memcpy(pOut, resized.RowFromTop(outRow - 1), rowBytes);
            continue;
        }
        const uint32_t next = y + 1 < rows.size() ? rows[y + 1] : rows[y];
        CopyMappedRow(pOut, picture.RowFromTop(static_cast<int32_t>(rows[y])),
                      picture.RowFromTop(static_cast<int32_t>(next)), columns, bytesPerPixel);
    }
    picture = std::move(resized);
    return true;
}

bool CutPicture(const Picture& source, Picture& target, const PixelRect& rect) {
    if (source.IsEmpty() || &source == &target || source.BitsPerPixel() < 8) return false;
    const int32_t left = std::max(rect.left, 0);
    const int32_t top = std::max(rect.top, 0);
    const int32_t right = std::min(rect.right, source.Width());
    const int32_t bottom = std::min(rect.bottom, source.Height());
    if (right <= left || bottom <= top) return false;

    Picture cut;
    if (!MakeLike(source, right - left, bottom - top, cut)) return false;
    const size_t bytesPerPixel = source.BitsPerPixel() / 8;
    const size_t rowBytes = static_cast<size_t>(cut.Width()) * bytesPerPixel;
    const size_t firstByte = static_cast<size_t>(left) * bytesPerPixel;
    for (int32_t y = 0; y < cut.Height(); ++y)
        std::memcpy(cut.RowFromTop(y), source.RowFromTop(top + y) + firstByte, rowBytes);
    target = std::move(cut);
    return true;
}

}  // namespace pixmill
