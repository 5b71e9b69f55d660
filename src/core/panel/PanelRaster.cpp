/*
 * Writes solid fills, a checkerboard and straight lines into the pixels of an NbDC as 32-bit
 * colours. The three drawing functions return early when the surface or its bits are null. The two
 * fills clip their rectangle once, before the loops, while a line is tested pixel by pixel in
 * PutPixel. No state is kept between calls.
 */
#include "panel/PanelRaster.h"

#include <algorithm>
#include <cstdlib>

namespace {

void PutPixel(NbDC* pDC, int32_t x, int32_t y, uint32_t nColor) {
    if (x < 0 || y < 0 || x >= pDC->nWidth || y >= pDC->nHeight) return;
    auto* pRow = reinterpret_cast<uint32_t*>(pDC->pBits + int64_t{y} * pDC->nStride);
    pRow[x] = nColor;
}

// With nDotRun 3, steps 0 to 2 are black, 3 to 5 white and 6 black again. The division needs
// nDotRun of at least 1, which DrawPanelLine checks first.
uint32_t PenColour(PanelPen pen, int32_t nStep, const PanelStroke& stroke) {
    if (pen == PanelPen::Solid) return stroke.nInk;
    return (nStep / stroke.nDotRun) % 2 == 0 ? kPanelBlack : kPanelWhite;
}

}  // namespace

// The values are positional, in the order nView, nBand, nInk, so reordering PanelColours' fields
// would swap colours.
PanelColours PanelColoursFor(bool bDark) {
    if (!bDark) return {kPanelWhite, kPanelWhite, kPanelBlack};
    return {0xFF1D1F24u, 0xFF34383Fu, 0xFFDCE0E6u};
}

void FillPanelRect(NbDC* pDC, const PanelRect& rc, uint32_t nColor) {
    if (pDC == nullptr || pDC->pBits == nullptr) return;
    const int32_t left = std::max(rc.left, 0), right = std::min(rc.right, pDC->nWidth);
    const int32_t top = std::max(rc.top, 0), bottom = std::min(rc.bottom, pDC->nHeight);
    for (int32_t y = top; y < bottom; ++y) {
        auto* pRow = reinterpret_cast<uint32_t*>(pDC->pBits + int64_t{y} * pDC->nStride);
        // A rectangle right of the surface gives right below left; the max makes that an empty
        // range.
        std::fill(pRow + left, pRow + std::max(left, right), nColor);
    }
}

void FillCheckerboard(NbDC* pDC, const PanelRect& rc, int32_t nSquare) {
    if (pDC == nullptr || pDC->pBits == nullptr || nSquare < 1) return;
    const int32_t left = std::max(rc.left, 0), right = std::min(rc.right, pDC->nWidth);
    const int32_t top = std::max(rc.top, 0), bottom = std::min(rc.bottom, pDC->nHeight);
    for (int32_t y = top; y < bottom; ++y) {
        auto* pRow = reinterpret_cast<uint32_t*>(pDC->pBits + int64_t{y} * pDC->nStride);
        // Squares count from rc's own corner, not the clipped one, so the pattern does not shift
        // when rc starts off the surface: with rc.left -3 and squares of 8, x 0 to 4 lie in square
        // 0 and x 5 begins square 1.
        const int64_t nRowSquare = (int64_t{y} - rc.top) / nSquare;
        for (int32_t x = left; x < right; ++x) {
            const int64_t nAt = nRowSquare + (int64_t{x} - rc.left) / nSquare;
            pRow[x] = nAt % 2 == 0 ? kPanelWhite : kPanelChecker;
        }
    }
}

void DrawPanelLine(NbDC* pDC, int32_t x0, int32_t y0, int32_t x1, int32_t y1, PanelPen pen,
                   const PanelStroke& stroke) {
    if (pDC == nullptr || pDC->pBits == nullptr) return;
    if (x0 != x1 && y0 != y1) return;
    if (stroke.nWidth < 1 || stroke.nDotRun < 1) return;
    const int32_t stepX = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int32_t stepY = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    // The width runs across the line: down from a horizontal one, right from a vertical one.
    const int32_t acrossX = stepX == 0 ? 1 : 0, acrossY = 1 - acrossX;
    // One term is 0 here. From x 5 to 2 the length is 3 and pixels 5, 4, 3 are drawn; equal ends
    // draw nothing.
    const int32_t nLength = std::abs(x1 - x0) + std::abs(y1 - y0);
    for (int32_t i = 0; i < nLength; ++i) {
        const uint32_t nColor = PenColour(pen, i, stroke);
        for (int32_t w = 0; w < stroke.nWidth; ++w) {
            PutPixel(pDC, x0 + i * stepX + w * acrossX, y0 + i * stepY + w * acrossY, nColor);
        }
    }
}
