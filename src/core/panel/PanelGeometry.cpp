/*
 * Maps between picture, view and client coordinates and works out what the panel shows and how the
 * pointer acts on the selection. Picture coordinates are zoomed to view pixels, then shifted by
 * the scroll offset and the ruler band to reach the client area; the pointer takes the opposite
 * path. Drawing rectangles, ruler marks, hit tests and drag steps build on these mappings. Nothing
 * is remembered between calls: a drag's selection, offsets and fractions live in the caller's
 * DragState, which DragHandleStep updates. Mapped coordinates are summed in 64 bits and clamped to
 * 32.
 */
#include "panel/PanelGeometry.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A 64-bit coordinate held within 32 bits.
int32_t Narrow(int64_t n) {
    return static_cast<int32_t>(std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t ToView(int64_t p, const PanelZoom& zoom) {
    return Narrow(ZoomToView(p, zoom));
}

int32_t ToPicture(int64_t v, const PanelZoom& zoom) {
    return Narrow(ZoomToPicture(v, zoom));
}

}  // namespace

// Left and top belong to the rectangle, right and bottom do not, so an empty rectangle contains no
// point.
bool PtInPanelRect(const PanelRect& rc, int32_t x, int32_t y) {
    return rc.left <= x && x < rc.right && rc.top <= y && y < rc.bottom;
}

// The picture starts behind the ruler, hence the subtraction. At offset 0 a point over the ruler
// lies before the picture's origin and is not clamped to it.
PanelPoint ClientToPicture(int32_t x, int32_t y, int32_t sx, int32_t sy, const PanelZoom& zoom) {
    return {ToPicture(int64_t{x} + sx - RULER_SIZE, zoom),
            ToPicture(int64_t{y} + sy - RULER_SIZE, zoom)};
}

PanelRect PictureToView(const PanelRect& rc, const PanelZoom& zoom) {
    return {ToView(rc.left, zoom), ToView(rc.top, zoom), ToView(rc.right, zoom),
            ToView(rc.bottom, zoom)};
}

// Edges are zoomed first and shifted afterwards, so their rounding does not depend on the scroll
// offset and a scrolled picture keeps its shape.
PanelRect PictureToClient(const PanelRect& rc, int32_t sx, int32_t sy, const PanelZoom& zoom,
                          int32_t nOrigin) {
    const PanelRect v = PictureToView(rc, zoom);
    return {Narrow(int64_t{v.left} - sx + nOrigin), Narrow(int64_t{v.top} - sy + nOrigin),
            Narrow(int64_t{v.right} - sx + nOrigin), Narrow(int64_t{v.bottom} - sy + nOrigin)};
}

// Right and bottom are taken at the first view pixel past the client area.
PanelRect VisiblePicture(int32_t cw, int32_t ch, int32_t sx, int32_t sy, const PanelZoom& zoom) {
    return {ToPicture(sx, zoom), ToPicture(sy, zoom),
            ToPicture(int64_t{sx} + cw - RULER_SIZE, zoom),
            ToPicture(int64_t{sy} + ch - RULER_SIZE, zoom)};
}

namespace {

// [lo, hi) of view pixels from nScroll, as picture pixels widened to multiples of nDen.
void SourceSpan(int32_t nScroll, int32_t nLength, const PanelZoom& zoom, int32_t* pLo,
                int32_t* pHi) {
    // nDen picture pixels cover exactly nNum view pixels, so edges at multiples of nDen map
    // without rounding. At zoom 2/3 a span of 7 to 10 widens to 6 to 12, which is 4 to 8 in the
    // view. Integer division cuts toward zero, so each end has a branch per sign: lo must go down
    // (-1 becomes -3) and hi must go up.
    const int64_t d = zoom.nDen;
    const int64_t lo = ZoomToPicture(nScroll, zoom);
    // Maps the last visible pixel and adds one for the exclusive end.
    const int64_t hi = ZoomToPicture(int64_t{nScroll} + nLength - 1, zoom) + 1;
    *pLo = Narrow((lo >= 0 ? lo / d : (lo - d + 1) / d) * d);
    *pHi = Narrow((hi >= 0 ? (hi + d - 1) / d : hi / d) * d);
}

}  // namespace

PanelDrawRects VisibleDrawRects(int32_t cr, int32_t cb, int32_t sx, int32_t sy,
                                const PanelZoom& zoom, int32_t nOrigin) {
    PanelDrawRects rects;
    PanelRect& src = rects.rcSource;
    SourceSpan(sx, cr - nOrigin, zoom, &src.left, &src.right);
    SourceSpan(sy, cb - nOrigin, zoom, &src.top, &src.bottom);
    // Derived from the widened source, so both rectangles keep the exact zoom ratio; the target
    // may therefore reach past the visible area.
    rects.rcTarget = PictureToClient(src, sx, sy, zoom, nOrigin);
    return rects;
}

// The ruler takes RULER_SIZE off the view. With nClientEnd 500 and a picture of 800, nMax is 300 +
// RULER_SIZE, the offset at which the picture's end meets the client's end. Only the upper limit
// is applied to the offset, so callers pass one that is not negative.
ScrollFit FitScrollBar(int32_t nClientEnd, int32_t nPictureSize, int32_t nOffset) {
    ScrollFit fit;
    fit.nOffset = nOffset;
    if (nClientEnd - RULER_SIZE < nPictureSize) {
        fit.nMax = nPictureSize - nClientEnd + RULER_SIZE;
        if (nOffset > fit.nMax) fit.nOffset = fit.nMax;
    } else {
        // The whole picture fits, so any earlier offset is dropped.
        fit.nOffset = 0;
    }
    fit.bChanged = fit.nOffset != nOffset;
    return fit;
}

// Steps are taken without regard to the ends, and the clamp at the end cuts what overshoots. An
// unknown request keeps nPos, though that is clamped as well.
int32_t ScrollRequestPosition(int32_t nRequest, int32_t nPos, int32_t nMax, int32_t nThumb) {
    int32_t n = nPos;
    switch (nRequest) {
        case kScrollLineUp:
            if (nPos > 0) n = nPos - kScrollLineStep;
            break;
        case kScrollLineDown:
            if (nPos < nMax) n = nPos + kScrollLineStep;
            break;
        case kScrollPageUp:
            if (nPos > 0) n = nPos - kScrollPageStep;
            break;
        case kScrollPageDown:
            if (nPos < nMax) n = nPos + kScrollPageStep;
            break;
        case kScrollThumbPosition:
        case kScrollThumbTrack:
            n = nThumb;
            break;
        case kScrollTop:
            n = 0;
            break;
        case kScrollBottom:
            n = nMax;
            break;
        default:
            break;
    }
    // std::clamp needs its lower bound not above the upper one, so a negative nMax counts as 0.
    return std::clamp(n, 0, std::max(nMax, 0));
}

namespace {

// Picture coordinates with a tick, from the first one at or after the view's start while its
// offset into the view is below nClientEnd, with where each falls (offset into the view).
struct Tick {
    int64_t nValue;
    int32_t nOffset;
};

// nSpacing must be positive: it is a divisor, and the loop ends only because v grows.
std::vector<Tick> Ticks(int32_t nScroll, int32_t nClientEnd, const PanelZoom& zoom,
                        int64_t nSpacing) {
    std::vector<Tick> ticks;
    const int64_t p = ZoomToPicture(nScroll, zoom);
    // Rounds up to a multiple of the spacing. With spacing 5, p = 7 gives (7 + 4) / 5 * 5 = 10;
    // for p = -7 plain division already rounds up, to -5.
    int64_t v = (p >= 0 ? (p + nSpacing - 1) / nSpacing : p / nSpacing) * nSpacing;
    for (; ZoomToView(v, zoom) - nScroll < nClientEnd; v += nSpacing) {
        const int64_t nOffset = ZoomToView(v, zoom) - nScroll;
        // A picture pixel can begin before the view does, so the first tick may fall just outside
        // and is left out.
        if (nOffset >= 0) ticks.push_back({v, Narrow(nOffset)});
    }
    return ticks;
}

}  // namespace

// The variant for layout pixels, with the default ruler measures.
std::vector<RulerMark> HorizontalRulerMarks(int32_t sx, int32_t cr, const PanelZoom& zoom) {
    return HorizontalRulerMarks(sx, cr, zoom, RulerSpacingFor(zoom), RulerLayout{});
}

std::vector<RulerMark> VerticalRulerMarks(int32_t sy, int32_t cb, const PanelZoom& zoom) {
    return VerticalRulerMarks(sy, cb, zoom, RulerSpacingFor(zoom), RulerLayout{});
}

namespace {

// A top ruler's mark; the left ruler's is the same with x and y exchanged. A tick runs from the
// ruler line's far side up into the band.
RulerMark TopMark(const Tick& t, const RulerSpacing& spacing, const RulerLayout& layout) {
    RulerMark m;
    m.nValue = Narrow(t.nValue);
    // Labels sit only on ticks, so a multiple of nLabel that is no multiple of nTick gets none.
    m.bLabelled = t.nValue % spacing.nLabel == 0;
    m.x0 = m.x1 = t.nOffset + layout.nBand;
    // With nBand 20 and nLine 2 the line covers rows 20 and 21, so y0 is 21; a long tick of 8 then
    // ends at 13.
    m.y0 = layout.nBand + layout.nLine - 1;
    m.y1 = m.y0 - (m.bLabelled ? layout.nLongTick : layout.nShortTick);
    m.nLabelX = t.nOffset + layout.nBand - layout.nLabelBefore;
    m.nLabelY = layout.nLabelTop;
    return m;
}

}  // namespace

std::vector<RulerMark> HorizontalRulerMarks(int32_t sx, int32_t cr, const PanelZoom& zoom,
                                            const RulerSpacing& spacing,
                                            const RulerLayout& layout) {
    std::vector<RulerMark> marks;
    for (const Tick& t : Ticks(sx, cr, zoom, spacing.nTick)) {
        marks.push_back(TopMark(t, spacing, layout));
    }
    return marks;
}

std::vector<RulerMark> VerticalRulerMarks(int32_t sy, int32_t cb, const PanelZoom& zoom,
                                          const RulerSpacing& spacing, const RulerLayout& layout) {
    RulerLayout turned = layout;
    // TopMark puts nLabelTop into nLabelY, which the swap below turns into the label's x. Passing
    // nLabelLeft in its place gives the left ruler its own margin.
    turned.nLabelTop = layout.nLabelLeft;
    std::vector<RulerMark> marks;
    for (const Tick& t : Ticks(sy, cb, zoom, spacing.nTick)) {
        RulerMark m = TopMark(t, spacing, turned);
        std::swap(m.x0, m.y0);
        std::swap(m.x1, m.y1);
        std::swap(m.nLabelX, m.nLabelY);
        marks.push_back(m);
    }
    return marks;
}

bool ClampSelection(const PanelRect& rc, int32_t nWidth, int32_t nHeight, PanelRect* prcOut) {
    // A picture smaller than the minimum selection cannot hold one; *prcOut then stays untouched.
    if (nWidth < kMinSelectionSize || nHeight < kMinSelectionSize) return false;
    PanelRect s = rc;
    // A rectangle with both right and bottom 0 is passed on as it is, without being grown to the
    // minimum size.
    if (s.right != 0 || s.bottom != 0) {
        // Left and top are settled first and leave room for the minimum. The far edges can then be
        // grown and cut to the picture without falling below it: at width 100, edges 150 and 160
        // become 100 - kMinSelectionSize and 100.
        s.left = std::min(std::max(s.left, 0), nWidth - kMinSelectionSize);
        s.top = std::min(std::max(s.top, 0), nHeight - kMinSelectionSize);
        if (s.right - s.left < kMinSelectionSize) s.right = s.left + kMinSelectionSize;
        if (s.bottom - s.top < kMinSelectionSize) s.bottom = s.top + kMinSelectionSize;
        s.right = std::min(s.right, nWidth);
        s.bottom = std::min(s.bottom, nHeight);
    }
    *prcOut = s;
    return true;
}

// Opposite handles move along the same line and share a cursor.
PanelCursor HandleCursor(PanelHandle handle) {
    switch (handle) {
        case PanelHandle::Top:
        case PanelHandle::Bottom:
            return PanelCursor::SizeNS;
        case PanelHandle::Left:
        case PanelHandle::Right:
            return PanelCursor::SizeWE;
        case PanelHandle::TopLeft:
        case PanelHandle::BottomRight:
            return PanelCursor::SizeNWSE;
        case PanelHandle::TopRight:
        case PanelHandle::BottomLeft:
            return PanelCursor::SizeNESW;
        case PanelHandle::None:
            break;
    }
    return PanelCursor::Arrow;
}

namespace {

PanelRect Grown(const PanelRect& rc, int32_t n) {
    return {rc.left - n, rc.top - n, rc.right + n, rc.bottom + n};
}

}  // namespace

// Each square spans 2 * nHalf + nLine pixels, which centres it on a frame line nLine thick that
// begins at the coordinate: nHalf 2 and nLine 1 give 5 pixels, two on either side of the line.
std::vector<PanelRect> HandleSquares(const PanelRect& rcClient, int32_t nHalf, int32_t nLine) {
    const int32_t L = rcClient.left, T = rcClient.top, R = rcClient.right, B = rcClient.bottom;
    const int32_t cx = L + (R - L) / 2, cy = T + (B - T) / 2;
    const PanelPoint centres[] = {{L, T},  {R, T},  {L, B},  {R, B},
                                  {cx, T}, {cx, B}, {L, cy}, {R, cy}};
    std::vector<PanelRect> squares;
    for (const PanelPoint& c : centres) {
        squares.push_back({c.x - nHalf, c.y - nHalf, c.x + nHalf + nLine, c.y + nHalf + nLine});
    }
    return squares;
}

bool PtNearSelection(const PanelRect& rcSel, PanelPoint pt) {
    return PtInPanelRect(Grown(rcSel, 1), pt.x, pt.y);
}

// Zones reach two pixels to either side of each edge. The interior beyond them is None, and a side
// of four pixels or less leaves its edge zone empty, so only the corners answer there.
PanelHandle HitTestZones(const PanelRect& rcSel, PanelPoint pt) {
    if (!PtInPanelRect(Grown(rcSel, 2), pt.x, pt.y)) return PanelHandle::None;
    const int32_t L = rcSel.left, T = rcSel.top, R = rcSel.right, B = rcSel.bottom;
    struct Zone {
        PanelRect rc;
        PanelHandle handle;
    };
    // Corners before edges, so that where zones overlap the corner wins.
    const Zone zones[] = {
        {{L - 2, T - 2, L + 2, T + 2}, PanelHandle::TopLeft},
        {{L - 2, B - 2, L + 2, B + 2}, PanelHandle::BottomLeft},
        {{R - 2, T - 2, R + 2, T + 2}, PanelHandle::TopRight},
        {{R - 2, B - 2, R + 2, B + 2}, PanelHandle::BottomRight},
        {{L + 2, T - 2, R - 2, T + 2}, PanelHandle::Top},
        {{L + 2, B - 2, R - 2, B + 2}, PanelHandle::Bottom},
        {{L - 2, T + 2, L + 2, B - 2}, PanelHandle::Left},
        {{R - 2, T + 2, R + 2, B - 2}, PanelHandle::Right},
    };
    for (const Zone& z : zones) {
        if (PtInPanelRect(z.rc, pt.x, pt.y)) return z.handle;
    }
    return PanelHandle::None;
}

// Stricter outside the selection than HitTestZones: a point at left - 2 lies in a zone there but
// is refused here, as only one pixel of margin counts.
PanelHandle HandleAt(const PanelRect& rcSel, PanelPoint pt) {
    if (!PtNearSelection(rcSel, pt)) return PanelHandle::None;
    return HitTestZones(rcSel, pt);
}

namespace {

// The edges a handle moves; a corner moves two, and None moves none.
struct HandleEdges {
    bool bLeft = false, bTop = false, bRight = false, bBottom = false;
};

HandleEdges EdgesOf(PanelHandle handle) {
    switch (handle) {
        case PanelHandle::Top:
            return {false, true, false, false};
        case PanelHandle::Bottom:
            return {false, false, false, true};
        case PanelHandle::Left:
            return {true, false, false, false};
        case PanelHandle::Right:
            return {false, false, true, false};
        case PanelHandle::TopLeft:
            return {true, true, false, false};
        case PanelHandle::BottomRight:
            return {false, false, true, true};
        case PanelHandle::TopRight:
            return {false, true, true, false};
        case PanelHandle::BottomLeft:
            return {true, false, false, true};
        case PanelHandle::None:
            break;
    }
    return {};
}

// The pointer's movement d (view pixels) as whole picture pixels, the rest carried in *pRest.
int32_t PictureDelta(int32_t d, const PanelZoom& zoom, int64_t* pRest) {
    // At zoom 2/1 a movement of 3 gives one picture pixel and rest 1; the next movement of 1 makes
    // 2 with that rest and gives another. Without the rest, slow drags would lose ground to the
    // pointer. Division cuts toward zero, so the rest keeps the movement's sign.
    const int64_t nTotal = int64_t{d} * zoom.nDen + *pRest;
    const int64_t q = nTotal / zoom.nNum;
    *pRest = nTotal - q * zoom.nNum;
    return Narrow(q);
}

// One axis of a drag step: the near (left, top) and far (right, bottom) edge, the view's
// extent, and where the view must scroll to follow the edge.
struct DragAxis {
    int32_t lo, hi;            // the selection's edges, picture pixels
    int32_t nViewLo, nViewHi;  // the visible picture, picture pixels
    int32_t nViewLength;       // the view's length, view pixels
    // These point into the caller's DragState and DragOutcome, so an edge step scrolls the view
    // directly, while lo and hi are copies from before the step.
    int32_t* pScroll;
    int64_t* pRest;
    bool* pScrolled;
};

// The near edge moved by *pd: not below 0, not closer than the minimum to the far edge; past
// the view's near side the view follows it.
void DragNearEdge(const DragAxis& a, const PanelZoom& zoom, int32_t* pd) {
    // An edge at 5 moved by -8 would reach -3, so *pd becomes -5 and the edge stops at 0. A
    // movement that is cut also drops its rest, or the leftover fraction would leak into the next
    // step. The view is scrolled only when neither limit applies.
    const int32_t n = a.lo + *pd;
    if (n < 0) {
        *pd = -a.lo;
        *a.pRest = 0;
    } else if (n > a.hi - kMinDragSize) {
        *pd = a.hi - kMinDragSize - a.lo;
        *a.pRest = 0;
    } else if (n < a.nViewLo) {
        *a.pScroll = ToView(n, zoom);
        *a.pScrolled = true;
    }
}

// The far edge moved by *pd: not closer than the minimum to the near edge; past the view's far
// side the view scrolls so that the edge lies at that side, or by the pointer's own movement
// nPointer (view pixels) when bByPointer.
void DragFarEdge(const DragAxis& a, const PanelZoom& zoom, bool bByPointer, int32_t nPointer,
                 int32_t* pd) {
    // The picture's size is not known here, so a caller that needs the far edge held inside the
    // picture has to see to it. Without bByPointer, an edge at view pixel 900 in a view 600 long
    // sets the offset to 300, which puts the edge at the view's end.
    const int32_t n = a.hi + *pd;
    if (n < a.lo + kMinDragSize) {
        *pd = a.lo + kMinDragSize - a.hi;
        *a.pRest = 0;
    } else if (n > a.nViewHi) {
        *a.pScroll = bByPointer ? Narrow(int64_t{*a.pScroll} + nPointer)
                                : Narrow(int64_t{ToView(n, zoom)} - a.nViewLength);
        *a.pScrolled = true;
    }
}

}  // namespace

// Turns the pointer's movement into picture pixels, lets each moving edge correct it and scroll
// the view, then applies what is left to the selection. *pState carries the result into the next
// step, so one DragState has to serve the whole drag.
DragOutcome DragHandleStep(PanelHandle handle, int32_t dx, int32_t dy, int32_t cw, int32_t ch,
                           DragState* pState) {
    DragOutcome out;
    const HandleEdges edges = EdgesOf(handle);
    const PanelZoom& zoom = pState->zoom;
    // Movement across the handle's direction is dropped before it can build up a rest on an axis
    // that does not move.
    if (!edges.bLeft && !edges.bRight) dx = 0;
    if (!edges.bTop && !edges.bBottom) dy = 0;
    int32_t pdx = PictureDelta(dx, zoom, &pState->nRestX);
    int32_t pdy = PictureDelta(dy, zoom, &pState->nRestY);
    PanelRect rc = pState->rcSelection;
    // Taken before either axis scrolls, so both are judged against the view as it was at the start
    // of the step.
    const PanelRect view = VisiblePicture(cw, ch, pState->nScrollX, pState->nScrollY, zoom);
    const DragAxis x{rc.left,         rc.right,          view.left,       view.right,
                     cw - RULER_SIZE, &pState->nScrollX, &pState->nRestX, &out.bScrolled};
    const DragAxis y{rc.top,          rc.bottom,         view.top,        view.bottom,
                     ch - RULER_SIZE, &pState->nScrollY, &pState->nRestY, &out.bScrolled};
    if (edges.bLeft) DragNearEdge(x, zoom, &pdx);
    if (edges.bRight) DragFarEdge(x, zoom, false, dx, &pdx);
    if (edges.bTop) DragNearEdge(y, zoom, &pdy);
    // Only the bottom handle scrolls by the pointer's own movement; the corners and the right
    // handle scroll to where the edge lies.
    if (edges.bBottom) DragFarEdge(y, zoom, handle == PanelHandle::Bottom, dy, &pdy);
    // A movement of less than a picture pixel ends here, but its rest stays in *pState. bScrolled
    // may be set even so, because an edge that already lies outside the view scrolls it without
    // moving.
    if (pdx == 0 && pdy == 0) return out;
    if (edges.bLeft) rc.left += pdx;
    if (edges.bRight) rc.right += pdx;
    if (edges.bTop) rc.top += pdy;
    if (edges.bBottom) rc.bottom += pdy;
    pState->rcSelection = rc;
    out.bMoved = true;
    return out;
}
