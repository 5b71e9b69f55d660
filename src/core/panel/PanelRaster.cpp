#include "panel/PanelRaster.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kDotRun = 3;

void PutPixel(NbDC* pDC, int32_t x, int32_t y, uint32_t nColor) {
    if (x < 0 || y < 0 || x >= pDC->nWidth || y >= pDC->nHeight) return;
    auto* pRow = reinterpret_cast<uint32_t*>(pDC->pBits + int64_t{y} * pDC->nStride);
    pRow[x] = nColor;
}

uint32_t PenColour(PanelPen pen, int32_t nStep, uint32_t nInk) {
    if (pen == PanelPen::Solid) return nInk;
    return (nStep / kDotRun) % 2 == 0 ? kPanelBlack : kPanelWhite;
}

}  // namespace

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
        std::fill(pRow + left, pRow + std::max(left, right), nColor);
    }
}

void FillCheckerboard(NbDC* pDC, const PanelRect& rc) {
    if (pDC == nullptr || pDC->pBits == nullptr) return;
    const int32_t left = std::max(rc.left, 0), right = std::min(rc.right, pDC->nWidth);
    const int32_t top = std::max(rc.top, 0), bottom = std::min(rc.bottom, pDC->nHeight);
    for (int32_t y = top; y < bottom; ++y) {
        auto* pRow = reinterpret_cast<uint32_t*>(pDC->pBits + int64_t{y} * pDC->nStride);
        const int64_t nRowSquare = (int64_t{y} - rc.top) / kCheckerSize;
        for (int32_t x = left; x < right; ++x) {
            const int64_t nSquare = nRowSquare + (int64_t{x} - rc.left) / kCheckerSize;
            pRow[x] = nSquare % 2 == 0 ? kPanelWhite : kPanelChecker;
        }
    }
}

void DrawPanelLine(NbDC* pDC, int32_t x0, int32_t y0, int32_t x1, int32_t y1, PanelPen pen,
                   uint32_t nInk) {
    if (pDC == nullptr || pDC->pBits == nullptr) return;
    if (x0 != x1 && y0 != y1) return;
    const int32_t stepX = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int32_t stepY = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    const int32_t nLength = std::abs(x1 - x0) + std::abs(y1 - y0);
    for (int32_t i = 0; i < nLength; ++i) {
        PutPixel(pDC, x0 + i * stepX, y0 + i * stepY, PenColour(pen, i, nInk));
    }
}
