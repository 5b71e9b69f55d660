#include "batch/BatchSize.h"

#include <algorithm>
#include <cstdint>

namespace {

// n * nNum / nDen rounded to the nearest integer, halves up, and at least 1. Every factor is a
// positive 32-bit value, so 2 * n * nNum + nDen stays below 2^63.
int32_t ScaledSide(int64_t n, int64_t nNum, int64_t nDen) {
    const int64_t nSide = (2 * n * nNum + nDen) / (2 * nDen);
    return static_cast<int32_t>(std::clamp<int64_t>(nSide, 1, INT32_MAX));
}

// The nCutWidth x nCutHeight rectangle in the middle of the picture, resized to nWidth x nHeight.
BatchSize CentredCut(int32_t nPicWidth, int32_t nPicHeight, int32_t nCutWidth, int32_t nCutHeight,
                     int32_t nWidth, int32_t nHeight) {
    const int32_t nLeft = (nPicWidth - nCutWidth) / 2;
    const int32_t nTop = (nPicHeight - nCutHeight) / 2;
    return {nLeft, nTop, nLeft + nCutWidth, nTop + nCutHeight, nWidth, nHeight};
}

BatchSize Whole(int32_t nPicWidth, int32_t nPicHeight, int32_t nWidth, int32_t nHeight) {
    return {0, 0, nPicWidth, nPicHeight, nWidth, nHeight};
}

BatchSize FitInside(int64_t nPicWidth, int64_t nPicHeight, int32_t nWidth, int32_t nHeight) {
    const auto w = static_cast<int32_t>(nPicWidth);
    const auto h = static_cast<int32_t>(nPicHeight);
    // The width limits when the picture is at least as wide, for its height, as the asked size.
    if (nWidth * nPicHeight <= nHeight * nPicWidth)
        return Whole(w, h, nWidth, ScaledSide(nPicHeight, nWidth, nPicWidth));
    return Whole(w, h, ScaledSide(nPicWidth, nHeight, nPicHeight), nHeight);
}

BatchSize FillAndCut(int64_t nPicWidth, int64_t nPicHeight, int32_t nWidth, int32_t nHeight) {
    const auto w = static_cast<int32_t>(nPicWidth);
    const auto h = static_cast<int32_t>(nPicHeight);
    // Scaled to the asked width, the picture is at least as high as asked: its height is cut.
    if (nWidth * nPicHeight >= nHeight * nPicWidth) {
        const int32_t nCutHeight = std::min(ScaledSide(nHeight, nPicWidth, nWidth), h);
        return CentredCut(w, h, w, nCutHeight, nWidth, nHeight);
    }
    const int32_t nCutWidth = std::min(ScaledSide(nWidth, nPicHeight, nHeight), w);
    return CentredCut(w, h, nCutWidth, h, nWidth, nHeight);
}

// The longer side at nLongEdge, the shorter in proportion; a square picture is nLongEdge both ways.
BatchSize LongEdge(int32_t nPicWidth, int32_t nPicHeight, int32_t nLongEdge) {
    if (nPicWidth >= nPicHeight)
        return Whole(nPicWidth, nPicHeight, nLongEdge,
                     ScaledSide(nPicHeight, nLongEdge, nPicWidth));
    return Whole(nPicWidth, nPicHeight, ScaledSide(nPicWidth, nLongEdge, nPicHeight), nLongEdge);
}

BatchSize Percent(int32_t nPicWidth, int32_t nPicHeight, int32_t nPercent) {
    return Whole(nPicWidth, nPicHeight, ScaledSide(nPicWidth, nPercent, 100),
                 ScaledSide(nPicHeight, nPercent, 100));
}

// The modes that keep the proportions and read the width alone.
std::optional<BatchSize> ProportionalSize(int32_t nPicWidth, int32_t nPicHeight, int32_t nWidth,
                                          BatchSizeMode mode, bool bNoEnlarge) {
    if (mode == BatchSizeMode::Same) return Whole(nPicWidth, nPicHeight, nPicWidth, nPicHeight);
    if (mode == BatchSizeMode::LongEdge) {
        if (nWidth <= 0) return std::nullopt;
        if (bNoEnlarge && std::max(nPicWidth, nPicHeight) <= nWidth)
            return Whole(nPicWidth, nPicHeight, nPicWidth, nPicHeight);
        return LongEdge(nPicWidth, nPicHeight, nWidth);
    }
    if (nWidth < kMinPercent || nWidth > kMaxPercent) return std::nullopt;
    if (bNoEnlarge && nWidth >= 100) return Whole(nPicWidth, nPicHeight, nPicWidth, nPicHeight);
    return Percent(nPicWidth, nPicHeight, nWidth);
}

}  // namespace

bool ModeUsesHeight(BatchSizeMode mode) {
    return mode == BatchSizeMode::Exact || mode == BatchSizeMode::Fit ||
           mode == BatchSizeMode::Fill;
}

bool ModeUsesWidth(BatchSizeMode mode) {
    return mode != BatchSizeMode::Same;
}

BatchSizeMode ToBatchSizeMode(int32_t nValue) {
    switch (nValue) {
        case static_cast<int32_t>(BatchSizeMode::Fit):
            return BatchSizeMode::Fit;
        case static_cast<int32_t>(BatchSizeMode::Fill):
            return BatchSizeMode::Fill;
        case static_cast<int32_t>(BatchSizeMode::Same):
            return BatchSizeMode::Same;
        case static_cast<int32_t>(BatchSizeMode::LongEdge):
            return BatchSizeMode::LongEdge;
        case static_cast<int32_t>(BatchSizeMode::Percent):
            return BatchSizeMode::Percent;
        default:
            return BatchSizeMode::Exact;
    }
}

std::optional<BatchSize> ComputeBatchSize(int32_t nPicWidth, int32_t nPicHeight, int32_t nWidth,
                                          int32_t nHeight, BatchSizeMode mode, bool bNoEnlarge) {
    if (nPicWidth <= 0 || nPicHeight <= 0) return std::nullopt;
    if (!ModeUsesHeight(mode))
        return ProportionalSize(nPicWidth, nPicHeight, nWidth, mode, bNoEnlarge);
    if (nWidth <= 0 || nHeight <= 0) return std::nullopt;
    const bool bInside = nPicWidth <= nWidth && nPicHeight <= nHeight;
    if (bNoEnlarge && bInside) return Whole(nPicWidth, nPicHeight, nPicWidth, nPicHeight);
    const int32_t nNoLargerWidth = std::min(nPicWidth, nWidth);
    const int32_t nNoLargerHeight = std::min(nPicHeight, nHeight);
    switch (mode) {
        case BatchSizeMode::Fit:
            return FitInside(nPicWidth, nPicHeight, nWidth, nHeight);
        case BatchSizeMode::Fill:
            // Covering the asked size would scale a narrower or lower picture up: cut it instead.
            if (bNoEnlarge && (nPicWidth < nWidth || nPicHeight < nHeight))
                return CentredCut(nPicWidth, nPicHeight, nNoLargerWidth, nNoLargerHeight,
                                  nNoLargerWidth, nNoLargerHeight);
            return FillAndCut(nPicWidth, nPicHeight, nWidth, nHeight);
        case BatchSizeMode::Exact:
        case BatchSizeMode::Same:
        case BatchSizeMode::LongEdge:
        case BatchSizeMode::Percent:
            break;
    }
    // Exact: each side at its asked length, or with bNoEnlarge at most the picture's own.
    return bNoEnlarge ? Whole(nPicWidth, nPicHeight, nNoLargerWidth, nNoLargerHeight)
                      : Whole(nPicWidth, nPicHeight, nWidth, nHeight);
}
