// The preview panel's geometry as plain integer arithmetic: the mapping between the client area
// and the picture at a zoom, scroll ranges and requests, ruler marks, selection clamping, the
// handles of the selection frame and one step of dragging a handle. Scroll offsets count view
// pixels (picture pixels at 1 : 1). Nothing here knows a window system.
#pragma once

#include <cstdint>
#include <vector>

#include "panel/PanelZoom.h"

// Left, top, right, bottom; right and bottom exclusive.
struct PanelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const PanelRect&) const = default;
};

struct PanelPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PanelPoint&) const = default;
};

// Width of the ruler bands, and the client position of the picture view's top-left corner.
inline constexpr int32_t RULER_SIZE = 32;
inline constexpr int32_t kScrollLineStep = 5;
inline constexpr int32_t kScrollPageStep = 200;
inline constexpr int32_t kTickSpacing = 10;
inline constexpr int32_t kLabelSpacing = 50;
// SetSelection keeps a selection at least this wide and high, and acts only on pictures at
// least this large.
inline constexpr int32_t kMinSelectionSize = 3;
// A drag keeps the selection at least this wide and high.
inline constexpr int32_t kMinDragSize = 2;

bool PtInPanelRect(const PanelRect& rc, int32_t x, int32_t y);

// A client point to the picture point under it, at scroll offsets (sx, sy).
PanelPoint ClientToPicture(int32_t x, int32_t y, int32_t sx, int32_t sy,
                           const PanelZoom& zoom = kZoomOne);
// A picture rectangle to where it is drawn in the client area, with the view's top-left corner
// at (nOrigin, nOrigin).
PanelRect PictureToClient(const PanelRect& rc, int32_t sx, int32_t sy,
                          const PanelZoom& zoom = kZoomOne, int32_t nOrigin = RULER_SIZE);
// A picture rectangle in view pixels, counted from the picture's zoomed origin (no scrolling).
PanelRect PictureToView(const PanelRect& rc, const PanelZoom& zoom);
// The picture rectangle that the view shows in a client area of cw x ch.
PanelRect VisiblePicture(int32_t cw, int32_t ch, int32_t sx, int32_t sy,
                         const PanelZoom& zoom = kZoomOne);

// What the library is asked to draw for a client area cr x cb: the visible part of the picture
// (widened to whole multiples of the zoom's denominator, so that the drawing maps every view
// pixel to the picture pixel ZoomToPicture names) and where it goes; parts beyond the picture
// or the client area are not drawn. The view begins at (nOrigin, nOrigin).
struct PanelDrawRects {
    PanelRect rcSource;
    PanelRect rcTarget;
};
PanelDrawRects VisibleDrawRects(int32_t cr, int32_t cb, int32_t sx, int32_t sy,
                                const PanelZoom& zoom, int32_t nOrigin = RULER_SIZE);

// One scroll bar fitted to the picture: its maximum (0 means no bar) and the offset limited to
// it.
struct ScrollFit {
    int32_t nMax = 0;
    int32_t nOffset = 0;
    bool bChanged = false;  // the offset had to change
};
// nClientEnd is the client area's right (or bottom), nPictureSize the picture's width (height).
ScrollFit FitScrollBar(int32_t nClientEnd, int32_t nPictureSize, int32_t nOffset);

// Scroll request codes, as carried in the low word of a scroll message.
enum ScrollRequest : int32_t {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
};
// The position a request moves a bar at nPos with range 0 ... nMax to, limited to the range.
int32_t ScrollRequestPosition(int32_t nRequest, int32_t nPos, int32_t nMax, int32_t nThumb);

// One ruler tick: the line from (x0, y0) up to, not including, (x1, y1), in client pixels, and
// for every labelled picture coordinate (every fiftieth at 1 : 1) its label, with the text's
// top-left corner.
struct RulerMark {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool bLabelled = false;
    int32_t nValue = 0;  // the picture coordinate of the tick
    int32_t nLabelX = 0, nLabelY = 0;
};
// Marks of the top ruler for scroll offset sx and client right cr, and of the left ruler for sy
// and client bottom cb; they count picture pixels at any zoom (RulerSpacingFor).
std::vector<RulerMark> HorizontalRulerMarks(int32_t sx, int32_t cr,
                                            const PanelZoom& zoom = kZoomOne);
std::vector<RulerMark> VerticalRulerMarks(int32_t sy, int32_t cb, const PanelZoom& zoom = kZoomOne);

// Where a ruler's parts lie in the pixels it is drawn in; the defaults are the client's.
struct RulerLayout {
    int32_t nBand = RULER_SIZE;  // the band's width, where the view begins
    int32_t nLine = 1;           // the pen's width
    int32_t nShortTick = 2;      // the ticks' lengths, the ruler line's own width included
    int32_t nLongTick = 4;
    int32_t nLabelBefore = 4;  // a label begins this far before its tick
    int32_t nLabelTop = 17;    // the top of the top ruler's labels
    int32_t nLabelLeft = 8;    // the left of the left ruler's labels
};
// The same marks with their spacing given, laid out by `layout`: for a drawing at another
// resolution, where zoom maps picture pixels to that drawing's pixels.
std::vector<RulerMark> HorizontalRulerMarks(int32_t sx, int32_t cr, const PanelZoom& zoom,
                                            const RulerSpacing& spacing, const RulerLayout& layout);
std::vector<RulerMark> VerticalRulerMarks(int32_t sy, int32_t cb, const PanelZoom& zoom,
                                          const RulerSpacing& spacing, const RulerLayout& layout);

// The selection that SetSelection stores for *prc on a picture of nWidth x nHeight: inside the
// picture and at least 3 x 3, or unchanged when right and bottom are both 0. False when the
// picture is smaller than 3 in either direction, and nothing is to be stored.
bool ClampSelection(const PanelRect& rc, int32_t nWidth, int32_t nHeight, PanelRect* prcOut);

// The client rectangles of the eight small squares that show the handles of a frame drawn at
// rcClient with a pen nLine wide: corners first, then the middles of the top, bottom, left and
// right sides. Each reaches nHalf beyond the pen on every side.
inline constexpr int32_t kHandleSquareHalf = 2;  // a square of 5 x 5
std::vector<PanelRect> HandleSquares(const PanelRect& rcClient, int32_t nHalf = kHandleSquareHalf,
                                     int32_t nLine = 1);

// The eight handles of the selection frame.
enum class PanelHandle {
    None,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    BottomRight,
    TopRight,
    BottomLeft,
};

enum class PanelCursor { Arrow, SizeNS, SizeWE, SizeNESW, SizeNWSE, Move, Cross };
PanelCursor HandleCursor(PanelHandle handle);

// Whether picture point pt lies within the selection grown by 1 on every side.
bool PtNearSelection(const PanelRect& rcSel, PanelPoint pt);
// The handle zone that contains picture point pt, tried in their fixed order; None outside the
// selection grown by 2.
PanelHandle HitTestZones(const PanelRect& rcSel, PanelPoint pt);
// The handle under a picture point: None unless it is near the selection, else HitTestZones.
PanelHandle HandleAt(const PanelRect& rcSel, PanelPoint pt);

// What one drag step works on and changes. The selection is in picture pixels, the offsets in
// view pixels; pointer movement that does not make a whole picture pixel yet is carried to the
// next step.
struct DragState {
    PanelRect rcSelection;
    int32_t nScrollX = 0;
    int32_t nScrollY = 0;
    PanelZoom zoom = kZoomOne;
    int64_t nRestX = 0;  // in view pixels times zoom.nDen
    int64_t nRestY = 0;
};
struct DragOutcome {
    bool bMoved = false;     // the selection changed (store and redraw)
    bool bScrolled = false;  // an offset changed (refit the scroll bars when moved)
};
// One step of dragging `handle` by the client difference (dx, dy) in a client area of cw x ch.
// The edges move by the picture pixels that the difference makes at the zoom; a view that
// follows an edge is scrolled so that the edge lies at its side.
DragOutcome DragHandleStep(PanelHandle handle, int32_t dx, int32_t dy, int32_t cw, int32_t ch,
                           DragState* pState);
