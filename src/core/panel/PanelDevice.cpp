/*
 * Turns the panel's layout-pixel geometry into the device-pixel measures of one repaint.
 * DeviceRatio makes the screen's scale a fraction, DeviceView applies it to zoom, client size,
 * offsets, rulers and pen, and the two functions after it hand the resulting view to the shared
 * panel geometry. The ruler's band serves as the picture's origin throughout, so target and rulers
 * stay aligned.
 */
#include "panel/PanelDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int64_t kRatioUnit = 120;
// Beyond any screen; keeps the products of fractions far from overflowing.
constexpr double kMaxRatio = 64.0;

int32_t Narrow(int64_t n) {
    return static_cast<int32_t>(std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

PanelZoom Times(const PanelZoom& a, const PanelZoom& b) {
    return MakeZoom(a.nNum * b.nNum, a.nDen * b.nDen);
}

// At least one device pixel, so that a pen or a run never vanishes.
int32_t AtLeastOne(int32_t n) {
    return std::max(n, 1);
}

}  // namespace

PanelZoom DeviceRatio(double dRatio) {
    // Written as a negation so that NaN, too, gives 1 : 1.
    if (!(dRatio > 0.0)) return kZoomOne;
    // A ratio of 1.25 becomes 150 steps of 1/120. One so small that it rounds to no step falls
    // back to 1 : 1, which keeps the fraction positive.
    const int64_t nSteps = std::llround(std::min(dRatio, kMaxRatio) * kRatioUnit);
    return nSteps > 0 ? MakeZoom(nSteps, kRatioUnit) : kZoomOne;
}

// Adding half the divisor rounds to the nearest: 3 layout pixels at 3/2 give (18 + 2) / 4 = 5.
int32_t DeviceLength(int64_t n, const PanelZoom& ratio) {
    const int64_t nLength = std::max<int64_t>(n, 0);
    return Narrow((2 * nLength * ratio.nNum + ratio.nDen) / (2 * ratio.nDen));
}

PanelDeviceView DeviceView(int32_t cw, int32_t ch, int32_t sx, int32_t sy, const PanelZoom& zoom,
                           const PanelZoom& ratio) {
    PanelDeviceView view;
    view.zoom = Times(zoom, ratio);
    view.nWidth = Narrow(ZoomToView(std::max(cw, 0), ratio));
    view.nHeight = Narrow(ZoomToView(std::max(ch, 0), ratio));
    view.nScrollX = DeviceLength(sx, ratio);
    view.nScrollY = DeviceLength(sy, ratio);
    // Chosen by the panel's own zoom, not by view.zoom, so that the density of the screen does not
    // change which coordinates get ticks.
    view.spacing = RulerSpacingFor(zoom);
    // Whole device pixels: at 1.5 a line stays one device pixel rather than a blurred one and a
    // half.
    view.stroke.nWidth = AtLeastOne(Narrow(ratio.nNum / ratio.nDen));
    // Scales the default run that PanelStroke starts with.
    view.stroke.nDotRun = AtLeastOne(DeviceLength(view.stroke.nDotRun, ratio));
    // The default layout holds the ruler's measures in layout pixels.
    const RulerLayout logical;
    view.ruler.nBand = DeviceLength(logical.nBand, ratio);
    view.ruler.nLine = view.stroke.nWidth;
    view.ruler.nShortTick = AtLeastOne(DeviceLength(logical.nShortTick, ratio));
    view.ruler.nLongTick = AtLeastOne(DeviceLength(logical.nLongTick, ratio));
    view.ruler.nLabelBefore = DeviceLength(logical.nLabelBefore, ratio);
    view.ruler.nLabelTop = DeviceLength(logical.nLabelTop, ratio);
    view.ruler.nLabelLeft = DeviceLength(logical.nLabelLeft, ratio);
    view.nHandleHalf = DeviceLength(kHandleSquareHalf, ratio);
    view.nCheckerSize = AtLeastOne(DeviceLength(kCheckerSize, ratio));
    return view;
}

PanelRect DevicePictureRect(const PanelDeviceView& view, const PanelRect& rc) {
    return PictureToClient(rc, view.nScrollX, view.nScrollY, view.zoom, view.ruler.nBand);
}

PanelDrawRects DeviceDrawRects(const PanelDeviceView& view) {
    return VisibleDrawRects(view.nWidth, view.nHeight, view.nScrollX, view.nScrollY, view.zoom,
                            view.ruler.nBand);
}
