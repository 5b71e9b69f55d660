// The preview panel at the screen's own pixels. On a dense screen (a scale of 2, or 1.5) a
// layout pixel covers more than one device pixel; a repaint then draws the client area at device
// pixels, so that the picture is mapped once, by the library, straight to the screen's pixels,
// and the rulers, the frame and its handles fall on whole device pixels. The panel's geometry,
// its offsets, zoom and the pointer stay in layout pixels. Nothing here knows a window system.
#pragma once

#include <cstdint>

#include "panel/PanelGeometry.h"
#include "panel/PanelRaster.h"
#include "panel/PanelZoom.h"

// Device pixels per layout pixel as a fraction in steps of 1/120, the unit of Wayland's
// fractional scales; 1 : 1 for a ratio that is not positive.
PanelZoom DeviceRatio(double dRatio);
// A length or offset of n layout pixels (not below 0) in device pixels, to the nearest.
int32_t DeviceLength(int64_t n, const PanelZoom& ratio);

// Everything one repaint needs, in device pixels.
struct PanelDeviceView {
    PanelZoom zoom;      // device pixels per picture pixel: the panel's zoom times the ratio
    int32_t nWidth = 0;  // the client area, rounded up
    int32_t nHeight = 0;
    int32_t nScrollX = 0;
    int32_t nScrollY = 0;
    RulerSpacing spacing;  // the panel's own: ticks stay as far apart on the screen
    RulerLayout ruler;     // its band is the view's origin
    PanelStroke stroke;    // the rulers' and the frame's pen
    int32_t nHandleHalf = kHandleSquareHalf;
    int32_t nCheckerSize = kCheckerSize;
};
// The view of a client area of cw x ch layout pixels at offsets (sx, sy) and zoom, at ratio. At
// 1 : 1 it is the client area itself.
PanelDeviceView DeviceView(int32_t cw, int32_t ch, int32_t sx, int32_t sy, const PanelZoom& zoom,
                           const PanelZoom& ratio);

// A picture rectangle to where it is drawn on the view's surface.
PanelRect DevicePictureRect(const PanelDeviceView& view, const PanelRect& rc);
// What the library is asked to draw on the view's surface (VisibleDrawRects).
PanelDrawRects DeviceDrawRects(const PanelDeviceView& view);
