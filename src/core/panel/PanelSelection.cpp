/*
 * Decides what a press on the panel starts and computes the frame that moving, drawing or an arrow
 * key produces. The functions are pure: they take the present frame and the picture's size and
 * return a new rectangle, which the caller has to store. Moves by pointer and by key share
 * MovedSelection, and the key that moves an edge goes through MovedFarEdge.
 */
#include "panel/PanelSelection.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kKeyStep = 1;
constexpr int32_t kShiftKeyStep = 10;

// lo moved by d with its length kept, held within [0, nEnd).
int32_t ShiftedStart(int32_t lo, int32_t nLength, int32_t d, int32_t nEnd) {
    // The limit to 0 comes last, so a frame longer than the picture starts at 0. With lo 90,
    // length 20, d 5 and nEnd 100 the start is min(95, 80) = 80.
    return std::max(std::min(lo + d, nEnd - nLength), 0);
}

// The far edge hi moved by d: shrinking stops at the smallest frame, growing at the end of the
// picture.
int32_t MovedFarEdge(int32_t lo, int32_t hi, int32_t d, int32_t nEnd) {
    // The outer min keeps a shrinking step from growing a frame already below the minimum: lo 10,
    // hi 12, d -1 gives max(11, 13) = 13, then min(12, 13) = 12.
    if (d < 0) return std::min(hi, std::max(hi + d, lo + kMinSelectionSize));
    // In the same way an edge already beyond nEnd stays where it is, and d 0 returns hi unchanged.
    return std::max(hi, std::min(hi + d, nEnd));
}

}  // namespace

PanelGesture GestureAt(PanelHandle handle, bool bShown, const PanelRect& rcSel, PanelPoint pt,
                       int32_t nWidth, int32_t nHeight) {
    // The handle goes first because its zone may reach outside the selection, and so off the
    // picture.
    if (handle != PanelHandle::None) return PanelGesture::Handle;
    if (!bShown || !PtInPanelRect({0, 0, nWidth, nHeight}, pt.x, pt.y)) return PanelGesture::None;
    return PtInPanelRect(rcSel, pt.x, pt.y) ? PanelGesture::Move : PanelGesture::NewFrame;
}

PanelCursor GestureCursor(PanelGesture gesture, PanelHandle handle) {
    switch (gesture) {
        case PanelGesture::Handle:
            return HandleCursor(handle);
        case PanelGesture::Move:
            return PanelCursor::Move;
        case PanelGesture::NewFrame:
            return PanelCursor::Cross;
        case PanelGesture::None:
            break;
    }
    return PanelCursor::Arrow;
}

PanelRect MovedSelection(const PanelRect& rcStart, int32_t dx, int32_t dy, int32_t nWidth,
                         int32_t nHeight) {
    const int32_t w = rcStart.right - rcStart.left, h = rcStart.bottom - rcStart.top;
    const int32_t left = ShiftedStart(rcStart.left, w, dx, nWidth);
    const int32_t top = ShiftedStart(rcStart.top, h, dy, nHeight);
    return {left, top, left + w, top + h};
}

PanelRect SpannedSelection(PanelPoint anchor, PanelPoint pt, int32_t nWidth, int32_t nHeight) {
    // The limit is the last pixel, since the 1 added below makes the far edge exclusive: anchor 50
    // and pointer 130 on a width of 100 give 50 to 100. The anchor is not limited, so it must
    // already lie in the picture. The inner max keeps std::clamp's bounds in order for an empty
    // picture.
    const int32_t x = std::clamp(pt.x, 0, std::max(nWidth - 1, 0));
    const int32_t y = std::clamp(pt.y, 0, std::max(nHeight - 1, 0));
    return {std::min(anchor.x, x), std::min(anchor.y, y), std::max(anchor.x, x) + 1,
            std::max(anchor.y, y) + 1};
}

// Each axis is tested alone, so a move of (2, 2) is still a click and (3, 0) is not.
bool LeavesClick(PanelPoint press, PanelPoint now) {
    return std::abs(now.x - press.x) >= kNewFrameThreshold ||
           std::abs(now.y - press.y) >= kNewFrameThreshold;
}

PanelRect KeyedSelection(const PanelRect& rc, PanelKey key, bool bShift, bool bCtrl, int32_t nWidth,
                         int32_t nHeight) {
    const int32_t nStep = bShift ? kShiftKeyStep : kKeyStep;
    const int32_t dx = key == PanelKey::Left ? -nStep : (key == PanelKey::Right ? nStep : 0);
    const int32_t dy = key == PanelKey::Up ? -nStep : (key == PanelKey::Down ? nStep : 0);
    if (!bCtrl) return MovedSelection(rc, dx, dy, nWidth, nHeight);
    // The left and top edges stay fixed, so Ctrl with Left or Up shrinks the frame from its far
    // side.
    return {rc.left, rc.top, MovedFarEdge(rc.left, rc.right, dx, nWidth),
            MovedFarEdge(rc.top, rc.bottom, dy, nHeight)};
}
