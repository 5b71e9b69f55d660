// What the preview panel does with its frame beyond dragging a handle: which gesture a press
// starts, moving the frame whole, drawing a new one and the arrow keys. All in picture pixels,
// held inside a picture of nWidth x nHeight; nothing here knows a window system.
#pragma once

#include <cstdint>

#include "panel/PanelGeometry.h"

// What a press of the left button starts.
enum class PanelGesture {
    None,      // nothing: away from the picture, or no frame shown
    Handle,    // resizing by a handle (DragHandleStep)
    Move,      // moving the frame whole: the press was inside it
    NewFrame,  // drawing a new frame: the press was on the picture outside it
};
// The gesture of a press at picture point pt, with `handle` the handle under it. Only handles
// react while the frame is hidden.
PanelGesture GestureAt(PanelHandle handle, bool bShown, const PanelRect& rcSel, PanelPoint pt,
                       int32_t nWidth, int32_t nHeight);

// The cursor a hovering pointer shows for the gesture a press would start.
PanelCursor GestureCursor(PanelGesture gesture, PanelHandle handle);

// rcStart moved by (dx, dy), its size kept, held inside the picture.
PanelRect MovedSelection(const PanelRect& rcStart, int32_t dx, int32_t dy, int32_t nWidth,
                         int32_t nHeight);

// A new frame drawn from a press on anchor to the pointer's picture point pt: the rectangle of
// both pixels, inside the picture.
PanelRect SpannedSelection(PanelPoint anchor, PanelPoint pt, int32_t nWidth, int32_t nHeight);

// A new frame starts only once the pointer has moved this far (view pixels, either way) from
// the press, so that a click, which gives the panel the focus, keeps the frame.
inline constexpr int32_t kNewFrameThreshold = 3;
bool LeavesClick(PanelPoint press, PanelPoint now);

enum class PanelKey { Left, Right, Up, Down };
// An arrow key moves the frame by one picture pixel, with Shift by ten, held inside the
// picture; with Ctrl it moves the right or bottom edge instead, the frame staying at least
// kMinSelectionSize wide and high and inside the picture.
PanelRect KeyedSelection(const PanelRect& rc, PanelKey key, bool bShift, bool bCtrl, int32_t nWidth,
                         int32_t nHeight);
