// Pens on an NbDC surface, drawing like the window system's line drawing: from the first point
// up to, not including, the second, clipped to the surface. The panel draws only horizontal and
// vertical lines; others are not drawn. A pen is one pixel wide, or on a dense screen a whole
// number of device pixels, growing right of a vertical line and below a horizontal one.
#pragma once

#include <cstdint>

#include "panel/PanelGeometry.h"
#include "pixmill.h"

inline constexpr uint32_t kPanelBlack = 0xFF000000u;
inline constexpr uint32_t kPanelWhite = 0xFFFFFFFFu;

// What the panel paints around the picture: the view behind it, the rulers' band and their ticks
// and numbers; white, white and black when light.
struct PanelColours {
    uint32_t nView;
    uint32_t nBand;
    uint32_t nInk;
};
PanelColours PanelColoursFor(bool bDark);

enum class PanelPen {
    Solid,  // nInk
    Dot,    // three black pixels, three of the white background, from the first point on
};

// The pen's width and the length of a dot's run and of a gap, in surface pixels.
struct PanelStroke {
    int32_t nWidth = 1;
    int32_t nDotRun = 3;
    uint32_t nInk = kPanelBlack;  // a solid line's colour (the theme's); dots stay black and white
};

void FillPanelRect(NbDC* pDC, const PanelRect& rc, uint32_t nColor);

// The light checkerboard that transparent parts of a picture are drawn over: squares of
// kCheckerSize pixels (nSquare on a dense screen), white and kPanelChecker, white at rc's
// top-left corner; clipped.
inline constexpr uint32_t kPanelChecker = 0xFFCCCCCCu;
inline constexpr int32_t kCheckerSize = 8;
void FillCheckerboard(NbDC* pDC, const PanelRect& rc, int32_t nSquare = kCheckerSize);
void DrawPanelLine(NbDC* pDC, int32_t x0, int32_t y0, int32_t x1, int32_t y1, PanelPen pen,
                   const PanelStroke& stroke = {});
