// The preview panel's zoom as an exact fraction of view pixels per picture pixel, and the
// arithmetic around it: mapping between picture and view pixels, the steps, the fit, zooming
// about a point, and the ruler's tick spacing. Nothing here knows a window system.
#pragma once

#include <cstdint>

// nNum view pixels for every nDen picture pixels, kept in lowest terms.
struct PanelZoom {
    int64_t nNum = 1;
    int64_t nDen = 1;
    bool operator==(const PanelZoom&) const = default;
};

inline constexpr PanelZoom kZoomOne{1, 1};

// num / den in lowest terms; 1 : 1 when either is not positive.
PanelZoom MakeZoom(int64_t nNum, int64_t nDen);

// The first view pixel of picture pixel p: ceil(p * num / den). Picture pixel p covers the view
// pixels from ZoomToView(p) up to ZoomToView(p + 1).
int64_t ZoomToView(int64_t p, const PanelZoom& zoom);
// The picture pixel that covers view pixel v: floor(v * den / num).
int64_t ZoomToPicture(int64_t v, const PanelZoom& zoom);

// The zoom rounded to whole percent, at least 1.
int32_t ZoomPercent(const PanelZoom& zoom);
// Whether a is the smaller magnification.
bool ZoomBelow(const PanelZoom& a, const PanelZoom& b);

// The next fixed step above (bIn) or below the zoom; the zoom itself when there is none.
PanelZoom ZoomStep(const PanelZoom& zoom, bool bIn);

// The largest zoom, at most 1 : 1, at which a picture of nPicWidth x nPicHeight fits a view of
// nViewWidth x nViewHeight; 1 : 1 when either has no area.
PanelZoom FitZoom(int32_t nViewWidth, int32_t nViewHeight, int32_t nPicWidth, int32_t nPicHeight);

// The scroll offset (view pixels) after a zoom change that keeps the picture pixel under view
// position nAt (pixels from the view's start) under it (below 1 : 1, in the view pixel that
// holds it), before the offset is limited to its range.
int64_t ScrollKeepingPoint(int64_t nScroll, int32_t nAt, const PanelZoom& from,
                           const PanelZoom& to);

// The scroll offset (view pixels) that brings the view pixels [nStart, nEnd) into a view
// nViewLength long with as small a move as it takes; the start wins when they do not fit.
int64_t ScrollToShow(int64_t nScroll, int32_t nViewLength, int64_t nStart, int64_t nEnd);

// Ruler ticks every nTick picture pixels and labels every nLabel (a multiple of nTick): the
// smallest of 1, 2, 5, 10, 20, 50, ... that puts ticks at least 10 and labels at least 50 view
// pixels apart. At 1 : 1, ticks every 10 and labels every 50.
struct RulerSpacing {
    int64_t nTick = 10;
    int64_t nLabel = 50;
};
RulerSpacing RulerSpacingFor(const PanelZoom& zoom);
