#include "PictureOps.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pixmill {

namespace {

// A zero-filled picture of a new size with the source's depth, compression, masks and (8 bits)
// palette. Made pictures carry no resolution.
bool MakeLike(const Picture& source, int32_t width, int32_t height, Picture& out) {
    PictureShape shape = source.Shape();
    shape.width = width;
    shape.height = height;
    shape.xPelsPerMeter = 0;
    shape.yPelsPerMeter = 0;
    if (!out.Make(shape)) return false;
    if (source.PaletteSize() == out.PaletteSize() && out.PaletteSize() != 0)
        std::memcpy(out.Palette(), source.Palette(), out.PaletteSize() * sizeof(RgbQuad));
    return true;
}

template <size_t N>
void CopyMappedPixels(uint8_t* pOut, const uint8_t* pSource, const std::vector<size_t>& offsets) {
    for (size_t offset : offsets) {
        std::memcpy(pOut, pSource + offset, N);
        pOut += N;
    }
}

void CopyMappedRow(uint8_t* pOut, const uint8_t* pSource, const std::vector<size_t>& offsets,
                   size_t bytesPerPixel) {
    switch (bytesPerPixel) {
        case 1:
            return CopyMappedPixels<1>(pOut, pSource, offsets);
        case 2:
            return CopyMappedPixels<2>(pOut, pSource, offsets);
        case 3:
            return CopyMappedPixels<3>(pOut, pSource, offsets);
        default:
            return CopyMappedPixels<4>(pOut, pSource, offsets);
    }
}

// Source index floor(i * from / to) for every i < to, as byte offsets: the only divisions.
std::vector<size_t> NearestOffsets(int32_t from, int32_t to, size_t bytesPerPixel) {
    std::vector<size_t> offsets(static_cast<size_t>(to));
    for (size_t i = 0; i < offsets.size(); ++i)
        offsets[i] = static_cast<size_t>(i * static_cast<uint64_t>(from) / to) * bytesPerPixel;
    return offsets;
}

}  // namespace

bool StretchPicture(Picture& picture, int32_t newWidth, int32_t newHeight) {
    if (picture.IsEmpty()) return false;
    if (newWidth <= 0 || newHeight <= 0 || picture.BitsPerPixel() < 8) return true;
    if (newWidth == picture.Width() && newHeight == picture.Height()) return true;

    const size_t bytesPerPixel = picture.BitsPerPixel() / 8;
    const std::vector<size_t> columns = NearestOffsets(picture.Width(), newWidth, bytesPerPixel);
    Picture resized;
    if (!MakeLike(picture, newWidth, newHeight, resized)) return false;

    const size_t rowBytes = static_cast<size_t>(newWidth) * bytesPerPixel;
    int64_t previousSourceRow = -1;
    for (int32_t y = 0; y < newHeight; ++y) {
        const auto sourceRow = static_cast<int32_t>(int64_t{y} * picture.Height() / newHeight);
        uint8_t* pOut = resized.RowFromTop(y);
        if (sourceRow == previousSourceRow)
            std::memcpy(pOut, resized.RowFromTop(y - 1), rowBytes);
        else
            CopyMappedRow(pOut, picture.RowFromTop(sourceRow), columns, bytesPerPixel);
        previousSourceRow = sourceRow;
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
