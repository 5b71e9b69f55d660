#include "panel/PanelZoom.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// Division rounding toward minus infinity and toward plus infinity (den > 0).
int64_t FloorDiv(int64_t a, int64_t den) {
    const int64_t q = a / den;
    return (a % den != 0 && a < 0) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t den) {
    const int64_t q = a / den;
    return (a % den != 0 && a > 0) ? q + 1 : q;
}

constexpr PanelZoom kSteps[] = {{1, 10}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {2, 3}, {1, 1},
                                {3, 2},  {2, 1}, {3, 1}, {4, 1}, {6, 1}, {8, 1}};

constexpr int64_t kMinTickGap = 10;
constexpr int64_t kMinLabelGap = 50;

// 1, 2, 5, 10, 20, 50, ...: the one after n.
int64_t NextRound(int64_t n) {
    int64_t decade = 1;
    while (decade * 10 <= n) decade *= 10;
    const int64_t lead = n / decade;
    return lead == 1 ? 2 * decade : (lead == 2 ? 5 * decade : 10 * decade);
}

// The smallest round spacing, a multiple of nUnit, that is at least nGap view pixels long.
int64_t RoundSpacing(const PanelZoom& zoom, int64_t nGap, int64_t nUnit) {
    int64_t n = 1;
    while (n * zoom.nNum < nGap * zoom.nDen || n % nUnit != 0) n = NextRound(n);
    return n;
}

}  // namespace

PanelZoom MakeZoom(int64_t nNum, int64_t nDen) {
    if (nNum <= 0 || nDen <= 0) return kZoomOne;
    const int64_t g = std::gcd(nNum, nDen);
    return {nNum / g, nDen / g};
}

int64_t ZoomToView(int64_t p, const PanelZoom& zoom) {
    return CeilDiv(p * zoom.nNum, zoom.nDen);
}

int64_t ZoomToPicture(int64_t v, const PanelZoom& zoom) {
    return FloorDiv(v * zoom.nDen, zoom.nNum);
}

int32_t ZoomPercent(const PanelZoom& zoom) {
    return static_cast<int32_t>(
        std::max<int64_t>((zoom.nNum * 200 + zoom.nDen) / (2 * zoom.nDen), 1));
}

bool ZoomBelow(const PanelZoom& a, const PanelZoom& b) {
    return a.nNum * b.nDen < b.nNum * a.nDen;
}

PanelZoom ZoomStep(const PanelZoom& zoom, bool bIn) {
    if (bIn) {
        for (const PanelZoom& step : kSteps) {
            if (ZoomBelow(zoom, step)) return step;
        }
        return zoom;
    }
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it) {
        if (ZoomBelow(*it, zoom)) return *it;
    }
    return zoom;
}

PanelZoom FitZoom(int32_t nViewWidth, int32_t nViewHeight, int32_t nPicWidth, int32_t nPicHeight) {
    if (nViewWidth <= 0 || nViewHeight <= 0 || nPicWidth <= 0 || nPicHeight <= 0) {
        return kZoomOne;
    }
    PanelZoom fit = MakeZoom(nViewWidth, nPicWidth);
    const PanelZoom byHeight = MakeZoom(nViewHeight, nPicHeight);
    if (ZoomBelow(byHeight, fit)) fit = byHeight;
    return ZoomBelow(fit, kZoomOne) ? fit : kZoomOne;
}

int64_t ScrollKeepingPoint(int64_t nScroll, int32_t nAt, const PanelZoom& from,
                           const PanelZoom& to) {
    const int64_t p = ZoomToPicture(nScroll + nAt, from);
    // The last view pixel that shows p: below 1 : 1 a picture pixel may have no view pixel of
    // its own, and the one that holds it is the one before the next pixel's first.
    return ZoomToView(p + 1, to) - 1 - nAt;
}

int64_t ScrollToShow(int64_t nScroll, int32_t nViewLength, int64_t nStart, int64_t nEnd) {
    if (nStart < nScroll || nEnd - nStart > nViewLength) return nStart;
    if (nEnd > nScroll + nViewLength) return nEnd - nViewLength;
    return nScroll;
}

RulerSpacing RulerSpacingFor(const PanelZoom& zoom) {
    RulerSpacing spacing;
    spacing.nTick = RoundSpacing(zoom, kMinTickGap, 1);
    spacing.nLabel = RoundSpacing(zoom, kMinLabelGap, spacing.nTick);
    return spacing;
}
