/*
 * Does the coordinate arithmetic for a panel that shows a scrolled picture behind a top and a left
 * ruler: scroll limits, ruler ticks, and the hit testing and dragging of a selection. A picture
 * coordinate becomes a view coordinate by subtracting the scroll offset and adding RULER_SIZE, and
 * rectangles are half-open, so right and bottom lie just outside. HandleAt finds the handle at a
 * point, and DragHandleStep applies a pointer movement for such a handle to the caller's
 * DragState. The functions keep no state between calls.
 */
#include "PanelGeometry.h"

#include <algorithm>

bool PtInPanelRect(const PanelRect& rc, int32_t x, int32_t y) {
    return rc.left <= x && x < rc.right && rc.top <= y && y < rc.bottom;
}

// The result is not clamped: a point over a ruler comes out before the scroll offset, so view x 0
// at scroll 0 gives -RULER_SIZE.
PanelPoint ClientToPicture(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    return {x + sx - RULER_SIZE, y + sy - RULER_SIZE};
}

PanelRect PictureToClient(const PanelRect& rc, int32_t sx, int32_t sy) {
    return {rc.left - sx + RULER_SIZE, rc.top - sy + RULER_SIZE, rc.right - sx + RULER_SIZE,
            rc.bottom - sy + RULER_SIZE};
}

PanelRect VisiblePicture(int32_t cw, int32_t ch, int32_t sx, int32_t sy) {
    return {sx, sy, sx + cw - RULER_SIZE, sy + ch - RULER_SIZE};
}

// For a client end of RULER_SIZE + 300 and a picture of 1000, nMax is 700; an offset of 750 is
// then pulled back to 700 and bChanged is set. A picture that fits goes back to offset 0.
ScrollFit FitScrollBar(int32_t nClientEnd, int32_t nPictureSize, int32_t nOffset) {
    ScrollFit fit;
    fit.nOffset = nOffset;
    if (nClientEnd - RULER_SIZE < nPictureSize) {
        fit.nMax = nPictureSize - nClientEnd + RULER_SIZE;
        if (nOffset > fit.nMax) fit.nOffset = fit.nMax;
    } else {
        fit.nOffset = 0;
    }
    fit.bChanged = fit.nOffset != nOffset;
    return fit;
}

// The steps may overshoot either end, as the clamp at the end brings them back. An unknown request
// keeps nPos, but that is clamped too, so a position left beyond a reduced nMax is corrected.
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
    // The inner max keeps the bounds in order for a negative nMax; std::clamp is undefined when
    // the upper bound is below the lower.
    return std::clamp(n, 0, std::max(nMax, 0));
}

namespace {

// Offsets into the view, from scroll offset nScroll, at which ticks fall: every tenth picture
// pixel, while the offset is below nClientEnd.
std::vector<int32_t> TickOffsets(int32_t nScroll, int32_t nClientEnd) {
    std::vector<int32_t> offsets;
    // With a spacing of 10 and a scroll of 23, r is 3 and the first tick falls at offset 7, which
    // is picture pixel 30. At scroll 20 it falls at offset 0.
    const int32_t r = nScroll % kTickSpacing;
    for (int32_t d = r > 0 ? kTickSpacing - r : 0; d < nClientEnd; d += kTickSpacing) {
        offsets.push_back(d);
    }
    return offsets;
}

}  // namespace

// The ticks start at the ruler's inner edge and run outward, 4 pixels when labelled and 2
// otherwise. cr bounds the offset before the ruler is added, so x0 can reach cr + RULER_SIZE - 1.
std::vector<RulerMark> HorizontalRulerMarks(int32_t sx, int32_t cr) {
    std::vector<RulerMark> marks;
    for (int32_t x : TickOffsets(sx, cr)) {
        RulerMark m;
        m.nValue = sx + x;
        m.bLabelled = m.nValue % kLabelSpacing == 0;
        m.x0 = m.x1 = x + RULER_SIZE;
        m.y0 = RULER_SIZE;
        m.y1 = m.bLabelled ? RULER_SIZE - 4 : RULER_SIZE - 2;
        m.nLabelX = x + RULER_SIZE - 4;
        m.nLabelY = 17;
        marks.push_back(m);
    }
    return marks;
}

std::vector<RulerMark> VerticalRulerMarks(int32_t sy, int32_t cb) {
    std::vector<RulerMark> marks;
    for (int32_t y : TickOffsets(sy, cb)) {
        RulerMark m;
        m.nValue = sy + y;
        m.bLabelled = m.nValue % kLabelSpacing == 0;
        m.y0 = m.y1 = y + RULER_SIZE;
        m.x0 = RULER_SIZE;
        m.x1 = m.bLabelled ? RULER_SIZE - 4 : RULER_SIZE - 2;
        m.nLabelX = 8;
        m.nLabelY = y + RULER_SIZE - 4;
        marks.push_back(m);
    }
    return marks;
}

// Returns false and leaves *prcOut untouched when the picture cannot hold a selection of the
// minimum size.
bool ClampSelection(const PanelRect& rc, int32_t nWidth, int32_t nHeight, PanelRect* prcOut) {
    if (nWidth < kMinSelectionSize || nHeight < kMinSelectionSize) return false;
    PanelRect s = rc;
    // A rectangle whose right and bottom are both 0 is passed through unchanged instead of being
    // grown to the minimum.
    if (s.right != 0 || s.bottom != 0) {
        // The order matters: left is first held far enough from the end to leave room for the
        // minimum, then right is widened, then cut to the picture, which can no longer make it too
        // narrow. If the minimum were 10 and the width 100, left 98 and right 130 would become 90
        // and 100.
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

bool PtNearSelection(const PanelRect& rcSel, PanelPoint pt) {
    return PtInPanelRect(Grown(rcSel, 1), pt.x, pt.y);
}

// Each zone reaches 2 pixels to either side of its edge. For a selection from 10 to 50 both ways,
// (11, 30) misses the corners and gives Left, while (30, 30) is inside and gives None. In a
// selection under 4 pixels wide or high, the edge zones along that side are empty and the corners
// take over.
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

// The 1-pixel margin here is tighter than the zones' 2 pixels: a point at left - 2 gives None
// although HitTestZones alone would name a handle.
PanelHandle HandleAt(const PanelRect& rcSel, PanelPoint pt) {
    if (!PtNearSelection(rcSel, pt)) return PanelHandle::None;
    return HitTestZones(rcSel, pt);
}

namespace {

struct HandleEdges {
    bool bLeft = false, bTop = false, bRight = false, bBottom = false;
};

// A corner moves two edges and a side one. None moves no edge, so DragHandleStep then changes
// nothing.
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

// The left (top) edge lo moved by *pd: not below 0, not closer than the minimum to the
// opposite edge hi; past the view's near side the view follows it.
void DragNearEdge(int32_t lo, int32_t hi, int32_t nViewLo, int32_t* pd, int32_t* pScroll,
                  bool* pScrolled) {
    // The limits are tested before the view, so a move stopped by 0 or by the minimum size does
    // not scroll. With lo 5 and *pd -8, *pd becomes -5; with lo 40, hi far off, nViewLo 30 and *pd
    // -15, the scroll offset becomes 25.
    const int32_t n = lo + *pd;
    if (n < 0) {
        *pd = -lo;
    } else if (n > hi - kMinDragSize) {
        *pd = hi - kMinDragSize - lo;
    } else if (n < nViewLo) {
        *pScroll = n;
        *pScrolled = true;
    }
}

// The right (bottom) edge hi moved by *pd: not closer than the minimum to the opposite edge lo;
// past the view's far side the view scrolls by how far it lies beyond, or by the pointer's own
// movement when bByPointer.
void DragFarEdge(int32_t lo, int32_t hi, int32_t nViewHi, bool bByPointer, int32_t* pd,
                 int32_t* pScroll, bool* pScrolled) {
    // With hi 200, nViewHi 205 and *pd 10, the edge lands at 210 and the view scrolls by 5, or by
    // 10 when bByPointer.
    const int32_t n = hi + *pd;
    if (n < lo + kMinDragSize) {
        *pd = lo + kMinDragSize - hi;
    } else if (n > nViewHi) {
        *pScroll += bByPointer ? *pd : n - nViewHi;
        *pScrolled = true;
    }
}

}  // namespace

// The helpers first shorten dx and dy to what the limits allow and adjust the scroll offsets; only
// then are the edges moved, so the selection takes the limited movement.
DragOutcome DragHandleStep(PanelHandle handle, int32_t dx, int32_t dy, int32_t cw, int32_t ch,
                           DragState* pState) {
    DragOutcome out;
    const HandleEdges edges = EdgesOf(handle);
    // A side handle ignores movement along its own edge, which would otherwise count as a move
    // below.
    if (!edges.bLeft && !edges.bRight) dx = 0;
    if (!edges.bTop && !edges.bBottom) dy = 0;
    PanelRect rc = pState->rcSelection;
    const PanelRect view = VisiblePicture(cw, ch, pState->nScrollX, pState->nScrollY);
    if (edges.bLeft) {
        DragNearEdge(rc.left, rc.right, view.left, &dx, &pState->nScrollX, &out.bScrolled);
    }
    if (edges.bRight) {
        DragFarEdge(rc.left, rc.right, view.right, false, &dx, &pState->nScrollX, &out.bScrolled);
    }
    if (edges.bTop) {
        DragNearEdge(rc.top, rc.bottom, view.top, &dy, &pState->nScrollY, &out.bScrolled);
    }
    if (edges.bBottom) {
        // Only the Bottom handle scrolls by the pointer's movement; the bottom corners scroll by
        // the overshoot.
        DragFarEdge(rc.top, rc.bottom, view.bottom, handle == PanelHandle::Bottom, &dy,
                    &pState->nScrollY, &out.bScrolled);
    }
    // bScrolled can be set here even without a move, because an edge already outside the view
    // scrolls it at a zero delta.
    if (dx == 0 && dy == 0) return out;
    if (edges.bLeft) rc.left += dx;
    if (edges.bRight) rc.right += dx;
    if (edges.bTop) rc.top += dy;
    if (edges.bBottom) rc.bottom += dy;
    pState->rcSelection = rc;
    out.bMoved = true;
    return out;
}
