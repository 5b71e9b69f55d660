#include "Blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Flatten.h"
#include "PixelReaders.h"
#include "PixelRows.h"

namespace pixmill {

namespace {

// Source offset for target offset d (0 <= d < target extent): floor(d * source / target).
// Both extents are below 2^32, so the product fits in 64 unsigned bits.
int64_t MapOffset(int64_t d, int64_t sourceExtent, int64_t targetExtent) {
    // With a source extent of 2 and a target extent of 5, offsets 0 to 4 give 0, 0, 0, 1, 1.
    return static_cast<int64_t>(static_cast<uint64_t>(d) * static_cast<uint64_t>(sourceExtent) /
                                static_cast<uint64_t>(targetExtent));
}

// Which picture pixels land on which surface pixels, worked out once per drawing. The mapping
// is monotonic, so the surface columns fed from inside the picture form one run.
struct StretchPlan {
    int64_t firstColumn = 0;       // surface column of columns[0]
    std::vector<int32_t> columns;  // picture column for each surface column of the run
    int64_t firstRow = 0;          // visible surface rows [firstRow, endRow)
    int64_t endRow = 0;
};

bool PlanStretch(const Picture& picture, const Rect64& source, const NbDC& dc, const Rect64& target,
                 StretchPlan& plan) {
    if (source.Width() <= 0 || source.Height() <= 0) return false;
    if (target.Width() <= 0 || target.Height() <= 0) return false;

    // Only the visited range is clipped; offsets are still counted from target.left, so a partly
    // hidden drawing keeps its scale. A source of 0 to 10 drawn on -10 to 10 starts at surface
    // column 0 with picture column 10 * 10 / 20 = 5.
    const int64_t left = std::max<int64_t>(target.left, 0);
    const int64_t right = std::min<int64_t>(target.right, dc.nWidth);
    plan.firstRow = std::max<int64_t>(target.top, 0);
    plan.endRow = std::min<int64_t>(target.bottom, dc.nHeight);
    if (left >= right || plan.firstRow >= plan.endRow) return false;

    for (int64_t x = left; x < right; ++x) {
        const int64_t column =
            source.left + MapOffset(x - target.left, source.Width(), target.Width());
        // Columns never decrease along the row, so nothing after this one can be inside the
        // picture, while columns below 0 may still be followed by usable ones.
        if (column >= picture.Width()) break;
        if (column < 0) continue;
        if (plan.columns.empty()) plan.firstColumn = x;
        plan.columns.push_back(static_cast<int32_t>(column));
    }
    return !plan.columns.empty();
}

// Writes a pixel as it is.
void PutPixel(uint8_t* to, const SurfacePixel& pixel) {
    std::memcpy(to, pixel.data(), pixel.size());
}

// 32 bits with alpha: the pixel laid over what the surface holds, so that a backdrop drawn first
// (a checkerboard) shows through transparent parts.
struct AlphaReader {
    SurfacePixel operator()(const uint8_t* row, int32_t x) const {
        const uint8_t* p = row + static_cast<int64_t>(x) * 4;
        return SurfacePixel{p[0], p[1], p[2], p[3]};
    }
};

void BlendPixel(uint8_t* to, const SurfacePixel& pixel) {
    for (size_t c = 0; c < 3; ++c) to[c] = Composite(pixel[c], pixel[3], to[c]);
    to[3] = kSurfaceOpaque;
}

template <class Reader, class Put = decltype(&PutPixel)>
void DrawPlan(const Picture& picture, const Rect64& source, NbDC& dc, const Rect64& target,
              const StretchPlan& plan, const Reader& read, Put put = &PutPixel) {
    const size_t count = plan.columns.size();
    for (int64_t y = plan.firstRow; y < plan.endRow; ++y) {
        const int64_t row =
            source.top + MapOffset(y - target.top, source.Height(), target.Height());
        if (row < 0 || row >= picture.Height()) continue;
        const uint8_t* from = picture.RowFromTop(static_cast<int32_t>(row));
        uint8_t* to = dc.pBits + y * dc.nStride + plan.firstColumn * 4;
        for (size_t i = 0; i < count; ++i, to += 4) {
            put(to, read(from, plan.columns[i]));
        }
    }
}

}  // namespace

bool IsUsableSurface(const NbDC& dc) {
    // The product is taken in 64 bits because nWidth * 4 overflows 32 bits from a width of
    // 536870912. A negative stride fails the comparison too.
    return dc.pBits && dc.nWidth > 0 && dc.nHeight > 0 &&
           dc.nStride >= static_cast<int64_t>(dc.nWidth) * 4;
}

void StretchToSurface(const Picture& picture, const Rect64& source, NbDC& dc,
                      const Rect64& target) {
    if (picture.IsEmpty() || !IsUsableSurface(dc)) return;
    StretchPlan plan;
    if (!PlanStretch(picture, source, dc, target, plan)) return;

    switch (picture.BitsPerPixel()) {
        case 1:
            return DrawPlan(picture, source, dc, target, plan, IndexedReader<1>(picture));
        case 4:
            return DrawPlan(picture, source, dc, target, plan, IndexedReader<4>(picture));
        case 8:
            return DrawPlan(picture, source, dc, target, plan, IndexedReader<8>(picture));
        case 16:
            return DrawPlan(picture, source, dc, target, plan, MaskedReader(picture));
        case 24:
            return DrawPlan(picture, source, dc, target, plan, DirectReader<3>());
        case 32:
            if (CarriesAlpha(picture))
                return DrawPlan(picture, source, dc, target, plan, AlphaReader(), &BlendPixel);
            return DrawPlan(picture, source, dc, target, plan, DirectReader<4>());
        default:
            return;
    }
}

bool CaptureSurface(const NbDC& dc, const Rect64& rect, Picture& out) {
    if (!IsUsableSurface(dc)) return false;
    if (rect.Width() <= 0 || rect.Height() <= 0) return false;
    // Two 32-bit coordinates can lie almost 2^32 apart, so the extents are checked before they are
    // narrowed for Make.
    if (rect.Width() > INT32_MAX || rect.Height() > INT32_MAX) return false;
    Picture captured;
    if (!captured.Make(static_cast<int32_t>(rect.Width()), static_cast<int32_t>(rect.Height()), 24))
        return false;

    // The picture comes zero-filled, so what lies outside the surface stays black.
    const int64_t left = std::max<int64_t>(rect.left, 0);
    const int64_t right = std::min<int64_t>(rect.right, dc.nWidth);
    const int64_t top = std::max<int64_t>(rect.top, 0);
    const int64_t bottom = std::min<int64_t>(rect.bottom, dc.nHeight);
    for (int64_t y = top; y < bottom; ++y) {
        const uint8_t* from = dc.pBits + y * dc.nStride + left * 4;
        // A rect.left of -2 gives left = 0, so copying starts at picture column 2, byte 6 of the
        // row.
        uint8_t* to =
            captured.RowFromTop(static_cast<int32_t>(y - rect.top)) + (left - rect.left) * 3;
        // Copies blue, green and red and drops the unused fourth byte.
        for (int64_t x = left; x < right; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
    }
    out = std::move(captured);
    return true;
}

}  // namespace pixmill
