// The preview panel's arithmetic, called directly: coordinates, scroll ranges and requests,
// ruler marks, selection clamping, handle zones and drag steps.
#include <gtest/gtest.h>

#include "panel/PanelGeometry.h"
#include "panel/PanelMessages.h"

namespace {

// The 32 that recurs in these tests is the ruler band at the client's left and top. A picture
// coordinate is client - 32 + offset, so 132 at offset 50 gives 150; the way back is 100 - 50 + 32
// = 82.
TEST(PanelCoordinates, ClientAndPictureMapBothWays) {
    EXPECT_EQ(ClientToPicture(32, 32, 0, 0), (PanelPoint{0, 0}));
    EXPECT_EQ(ClientToPicture(132, 132, 50, 20), (PanelPoint{150, 120}));
    // Points over the rulers or outside the client are not limited to the picture: -5 - 32 = -37.
    // The handle zones depend on this, since they reach one pixel outside a selection that starts
    // at 0.
    EXPECT_EQ(ClientToPicture(-5, 10, 0, 0), (PanelPoint{-37, -22}));
    EXPECT_EQ(PictureToClient({100, 100, 200, 150}, 50, 20), (PanelRect{82, 112, 182, 162}));
    // Rectangles exclude their right and bottom edges, so the visible width is 478 - 10 = 468, the
    // client's 500 less the band. The picture's own size is not passed in and so does not limit
    // the result.
    EXPECT_EQ(VisiblePicture(500, 300, 10, 20), (PanelRect{10, 20, 478, 288}));
}

// One axis at a time: nClientEnd is the client's width or height with the ruler band still
// included.
struct FitCase {
    int32_t nClientEnd, nPicture, nOffset;
    int32_t nMax, nNewOffset;
    bool bChanged;
};

// The range is the picture less the view, and at least 0: 1000 - (500 - 32) = 532, while a client
// of 531 leaves 499 for 500 pixels and so needs a range of 1. The offset is then cut to that
// range.
TEST(PanelScroll, FitsRangesAndLimitsOffsets) {
    const FitCase cases[] = {
        {717, 640, 0, 0, 0, false},     // smaller than the view: no bar
        {500, 1000, 0, 532, 0, false},  // 1000 wide in 500: 0 ... 532
        {500, 1000, 532, 532, 532, false},
        {600, 1000, 532, 432, 432, true},  // client grew while at the end
        {1100, 1000, 432, 0, 0, true},     // large enough: bar gone, offset 0
        {532, 500, 0, 0, 0, false},        // exactly fits
        {531, 500, 7, 1, 1, true},
    };
    for (const FitCase& c : cases) {
        const ScrollFit fit = FitScrollBar(c.nClientEnd, c.nPicture, c.nOffset);
        EXPECT_EQ(fit.nMax, c.nMax) << c.nClientEnd << " " << c.nPicture;
        EXPECT_EQ(fit.nOffset, c.nNewOffset) << c.nClientEnd << " " << c.nPicture;
        // The flag tells whether the offset had to move, not whether there is a range to scroll:
        // offset 0 in 0 ... 532 expects false, 7 cut to 1 expects true.
        EXPECT_EQ(fit.bChanged, c.bChanged) << c.nClientEnd << " " << c.nPicture;
    }
    // At the largest offset the last column lies at the view's last column.
    const ScrollFit fit = FitScrollBar(500, 1000, 9999);
    // 9999 is cut to 532, and 999 - 532 + 32 = 499. A range one smaller would keep the last column
    // out of reach; one larger would show an empty column after it.
    EXPECT_EQ(PictureToClient({999, 0, 1000, 1}, fit.nOffset, 0).left, 499);
}

// nThumb matters only to the two thumb requests; the other rows pass 0 for it.
struct RequestCase {
    int32_t nRequest, nPos, nMax, nThumb, nExpected;
};

// A line is 5 pixels and a page 200, whatever the size of the view. The result is limited after
// the step, so a page down from 482 reaches 682 and ends at 532. The end request leaves the
// position as it is.
TEST(PanelScroll, RequestsStepAndStayInRange) {
    const RequestCase cases[] = {
        {kScrollLineUp, 0, 532, 0, 0},         {kScrollLineUp, 3, 532, 0, 0},
        {kScrollLineUp, 100, 532, 0, 95},      {kScrollLineDown, 100, 532, 0, 105},
        {kScrollLineDown, 530, 532, 0, 532},   {kScrollLineDown, 532, 532, 0, 532},
        {kScrollPageUp, 100, 532, 0, 0},       {kScrollPageUp, 300, 532, 0, 100},
        {kScrollPageDown, 482, 532, 0, 532},   {kScrollPageDown, 0, 532, 0, 200},
        {kScrollThumbTrack, 0, 532, 120, 120}, {kScrollThumbPosition, 0, 532, 900, 532},
        {kScrollTop, 300, 532, 0, 0},          {kScrollBottom, 3, 532, 0, 532},
        {kScrollEnd, 77, 532, 0, 77},
    };
    for (const RequestCase& c : cases) {
        EXPECT_EQ(ScrollRequestPosition(c.nRequest, c.nPos, c.nMax, c.nThumb), c.nExpected)
            << "request " << c.nRequest << " at " << c.nPos;
    }
}

TEST(PanelMessages, PackPointsAndScrollRequests) {
    // A negative coordinate has to come back with its sign, as happens when the pointer is dragged
    // out of the client. Read as an unsigned 16-bit value, -12 would turn into 65524.
    const LParam lParam = MakePointLParam(-12, 700);
    EXPECT_EQ(PointX(lParam), -12);
    EXPECT_EQ(PointY(lParam), 700);
    // These are the ends of the signed 16-bit range, one in each coordinate, so a sign spilling
    // from one into the other would show.
    EXPECT_EQ(PointX(MakePointLParam(32767, -32768)), 32767);
    EXPECT_EQ(PointY(MakePointLParam(32767, -32768)), -32768);
    // 70000 does not fit in 16 bits. A thumb position cut to that size would come back as 4464 and
    // make a large picture jump while its bar is dragged.
    const WParam wParam = MakeScrollWParam(kScrollThumbTrack, 70000);
    EXPECT_EQ(ScrollRequestCode(wParam), kScrollThumbTrack);
    EXPECT_EQ(ScrollThumb(wParam), 70000);
}

TEST(PanelRuler, TicksFollowTheScrollOffset) {
    // sx 37: first tick at client 35 (picture 40); 50 and 100 long and labelled.
    const std::vector<RulerMark> marks = HorizontalRulerMarks(37, 200);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().x0, 35);
    EXPECT_EQ(marks.front().nValue, 40);
    EXPECT_FALSE(marks.front().bLabelled);
    EXPECT_EQ(marks.front().y1, 30);
    const RulerMark& m50 = marks[1];
    EXPECT_EQ(m50.nValue, 50);
    EXPECT_TRUE(m50.bLabelled);
    EXPECT_EQ(m50.x0, 45);
    EXPECT_EQ(m50.y0, 32);
    EXPECT_EQ(m50.y1, 28);
    // The label starts 4 pixels before its tick: 45 - 4.
    EXPECT_EQ(m50.nLabelX, 41);
    EXPECT_EQ(m50.nLabelY, 17);
    EXPECT_TRUE(marks[6].bLabelled);
    EXPECT_EQ(marks[6].nValue, 100);
    // Ticks run while the offset into the view is below the client's right: 3, 13, ..., 193.
    EXPECT_EQ(marks.size(), 20u);
    // The last tick has value 230 and lies at 225, beyond the client's 200, because the limit is
    // compared before the band is added. Stopping at the client's edge instead would give 17
    // marks.
    EXPECT_EQ(marks.back().x0, 193 + 32);
}

// The same layout turned on its side: ticks run left from the band's edge at x 32, 4 pixels for a
// labelled one and 2 for the others. Offsets 0, 10, ..., 90 give ten marks; 100 itself is
// excluded.
TEST(PanelRuler, VerticalTicksAtOffsetZero) {
    const std::vector<RulerMark> marks = VerticalRulerMarks(0, 100);
    // An assertion that ends the test, because the lines below index up to marks[5].
    ASSERT_EQ(marks.size(), 10u);
    EXPECT_TRUE(marks[0].bLabelled);
    EXPECT_EQ(marks[0].nValue, 0);
    EXPECT_EQ(marks[0].x0, 32);
    EXPECT_EQ(marks[0].x1, 28);
    EXPECT_EQ(marks[0].y0, 32);
    EXPECT_EQ(marks[0].nLabelX, 8);
    EXPECT_EQ(marks[0].nLabelY, 28);
    EXPECT_FALSE(marks[1].bLabelled);
    EXPECT_EQ(marks[1].x1, 30);
    EXPECT_EQ(marks[5].nValue, 50);
    EXPECT_EQ(marks[5].y0, 82);
    EXPECT_TRUE(marks[5].bLabelled);
    // A client without any height gives an empty list.
    EXPECT_TRUE(VerticalRulerMarks(0, -3).empty());
}

// bStored is the expected return value; rcOut counts only where it is true.
struct ClampCase {
    PanelRect rcIn;
    int32_t nWidth, nHeight;
    bool bStored;
    PanelRect rcOut;
};

// A stored selection is at least 3 pixels each way, so {5, 5, 5, 5} grows to 8 and one starting at
// 700 moves back to 637 ... 640. The all-zero rectangle is the exception and stays empty. A
// picture under 3 pixels in either direction cannot hold a selection, and the call fails.
TEST(PanelSelection, ClampsIntoThePicture) {
    const ClampCase cases[] = {
        {{-10, -10, 5000, 5000}, 640, 480, true, {0, 0, 640, 480}},
        {{700, 100, 710, 101}, 640, 480, true, {637, 100, 640, 103}},
        {{0, 0, 0, 0}, 640, 480, true, {0, 0, 0, 0}},
        {{600, 0, 900, 200}, 640, 480, true, {600, 0, 640, 200}},
        {{5, 5, 5, 5}, 640, 480, true, {5, 5, 8, 8}},
        {{10, 10, 20, 20}, 2, 200, false, {}},
        {{10, 10, 20, 20}, 200, 2, false, {}},
        {{1, 1, 2, 2}, 3, 3, true, {0, 0, 3, 3}},
    };
    for (const ClampCase& c : cases) {
        // No row expects -1 in its result, so a write made on the failing path cannot go
        // unnoticed.
        PanelRect out{-1, -1, -1, -1};
        const PanelRect untouched = out;
        EXPECT_EQ(ClampSelection(c.rcIn, c.nWidth, c.nHeight, &out), c.bStored);
        EXPECT_EQ(out, c.bStored ? c.rcOut : untouched) << c.rcIn.left << "," << c.rcIn.top;
    }
}

struct HandleCase {
    PanelRect rcSel;
    int32_t x, y;  // client point
    int32_t sx, sy;
    PanelHandle expected;
};

// Each zone spans one pixel either side of the selection's first or last row or column. The last
// column is R - 1, so the right zone is R - 2 ... R, here 198 ... 200. Sides match along their
// length, not just at the middle, and corners are tested before them. Nothing beyond R matches,
// which is why the empty selection has no zone at picture (1, 0).
TEST(PanelHandles, ZonesInTheirOrder) {
    const PanelRect sel{100, 100, 200, 150};
    const PanelRect narrow{100, 100, 103, 150};
    const HandleCase cases[] = {
        {sel, 132, 132, 0, 0, PanelHandle::TopLeft},
        {sel, 182, 132, 0, 0, PanelHandle::Top},
        {sel, 230, 180, 0, 0, PanelHandle::BottomRight},
        {sel, 130, 130, 0, 0, PanelHandle::None},  // picture (98, 98): outside the 1 margin
        {sel, 82, 112, 50, 20, PanelHandle::TopLeft},
        {sel, 131, 150, 0, 0, PanelHandle::Left},   // column L - 1
        {sel, 133, 150, 0, 0, PanelHandle::Left},   // column L + 1
        {sel, 134, 150, 0, 0, PanelHandle::None},   // column L + 2: inside, no zone
        {sel, 230, 150, 0, 0, PanelHandle::Right},  // column R - 2
        {sel, 232, 150, 0, 0, PanelHandle::Right},  // column R
        {sel, 233, 150, 0, 0, PanelHandle::None},   // column R + 1: not near
        {sel, 182, 180, 0, 0, PanelHandle::Bottom},
        {sel, 131, 180, 0, 0, PanelHandle::BottomLeft},
        {sel, 231, 131, 0, 0, PanelHandle::TopRight},
        {sel, 150, 150, 0, 0, PanelHandle::None},
        // 3 wide: the top-left and top-right corner zones share column 101; top-left wins.
        {narrow, 133, 132, 0, 0, PanelHandle::TopLeft},
        {narrow, 134, 132, 0, 0, PanelHandle::TopRight},
        // The empty selection still has zones at the picture's origin.
        {{0, 0, 0, 0}, 31, 31, 0, 0, PanelHandle::TopLeft},
        {{0, 0, 0, 0}, 32, 32, 0, 0, PanelHandle::TopLeft},
        {{0, 0, 0, 0}, 33, 32, 0, 0, PanelHandle::None},
        {{0, 0, 0, 0}, 30, 31, 0, 0, PanelHandle::None},
    };
    for (const HandleCase& c : cases) {
        // HandleAt takes picture coordinates, so the offset has to be applied first: client (82,
        // 112) at offset (50, 20) is the corner (100, 100).
        const PanelPoint pt = ClientToPicture(c.x, c.y, c.sx, c.sy);
        EXPECT_EQ(HandleAt(c.rcSel, pt), c.expected) << "client " << c.x << "," << c.y;
    }
}

// Opposite handles share a cursor because they drag along the same line.
TEST(PanelHandles, CursorsByHandle) {
    EXPECT_EQ(HandleCursor(PanelHandle::TopLeft), PanelCursor::SizeNWSE);
    EXPECT_EQ(HandleCursor(PanelHandle::BottomRight), PanelCursor::SizeNWSE);
    EXPECT_EQ(HandleCursor(PanelHandle::TopRight), PanelCursor::SizeNESW);
    EXPECT_EQ(HandleCursor(PanelHandle::BottomLeft), PanelCursor::SizeNESW);
    EXPECT_EQ(HandleCursor(PanelHandle::Top), PanelCursor::SizeNS);
    EXPECT_EQ(HandleCursor(PanelHandle::Bottom), PanelCursor::SizeNS);
    EXPECT_EQ(HandleCursor(PanelHandle::Left), PanelCursor::SizeWE);
    EXPECT_EQ(HandleCursor(PanelHandle::Right), PanelCursor::SizeWE);
    EXPECT_EQ(HandleCursor(PanelHandle::None), PanelCursor::Arrow);
}

// dx and dy are the pointer's movement in one step. bMoved speaks of the selection and bScrolled
// of the offsets; either can be true without the other.
struct DragCase {
    const char* what;
    PanelHandle handle;
    int32_t dx, dy;
    DragState before;
    DragState after;
    bool bMoved, bScrolled;
};

// A dragged edge stops 2 pixels from the opposite one: top 100 + 60 is cut to 148 under bottom
// 150. That limit comes after the one at 0, so the empty selection's corner ends at -2. An edge
// leaving the view pulls the offset along, 500 - 468 = 32, but the plain bottom handle scrolls by
// dy itself, 150 where the bottom corners give 32. Right and bottom have no limit here, as the
// picture's size is not passed.
TEST(PanelDrag, StepsKeepLimitsAndScroll) {
    const PanelRect sel{100, 100, 200, 150};
    // Client 500 x 300: the view shows picture (sx, sy, sx + 468, sy + 268).
    const DragCase cases[] = {
        {"top down 60",
         PanelHandle::Top,
         0,
         60,
         {sel, 0, 0},
         {{100, 148, 200, 150}, 0, 0},
         true,
         false},
        {"right left 300",
         PanelHandle::Right,
         -300,
         0,
         {sel, 0, 0},
         {{100, 100, 102, 150}, 0, 0},
         true,
         false},
        {"left left 150",
         PanelHandle::Left,
         -150,
         0,
         {sel, 0, 0},
         {{0, 100, 200, 150}, 0, 0},
         true,
         false},
        {"top sideways", PanelHandle::Top, 40, 0, {sel, 0, 0}, {sel, 0, 0}, false, false},
        {"left past view scrolls to it",
         PanelHandle::Left,
         -30,
         0,
         {sel, 90, 0},
         {{70, 100, 200, 150}, 70, 0},
         true,
         true},
        {"right past view",
         PanelHandle::Right,
         300,
         0,
         {sel, 0, 0},
         {{100, 100, 500, 150}, 32, 0},
         true,
         true},
        {"top past view",
         PanelHandle::Top,
         0,
         -10,
         {sel, 0, 95},
         {{100, 90, 200, 150}, 0, 90},
         true,
         true},
        {"bottom-right below view",
         PanelHandle::BottomRight,
         0,
         150,
         {sel, 0, 0},
         {{100, 100, 200, 300}, 0, 32},
         true,
         true},
        {"bottom edge scrolls by the pointer",
         PanelHandle::Bottom,
         0,
         150,
         {sel, 0, 0},
         {{100, 100, 200, 300}, 0, 150},
         true,
         true},
        {"bottom-left below view",
         PanelHandle::BottomLeft,
         -10,
         150,
         {sel, 0, 0},
         {{90, 100, 200, 300}, 0, 32},
         true,
         true},
        {"top-left into the corner",
         PanelHandle::TopLeft,
         500,
         500,
         {sel, 0, 0},
         {{198, 148, 200, 150}, 0, 0},
         true,
         false},
        {"empty selection's corner",
         PanelHandle::TopLeft,
         5,
         5,
         {{0, 0, 0, 0}, 0, 0},
         {{-2, -2, 0, 0}, 0, 0},
         true,
         false},
        {"left edge at 0 stays",
         PanelHandle::Left,
         -5,
         0,
         {{0, 10, 50, 60}, 0, 0},
         {{0, 10, 50, 60}, 0, 0},
         false,
         false},
        {"no handle", PanelHandle::None, 5, 5, {sel, 0, 0}, {sel, 0, 0}, false, false},
    };
    for (const DragCase& c : cases) {
        // The step updates the state in place, so each row works on a copy and its starting values
        // stay intact.
        DragState state = c.before;
        const DragOutcome out = DragHandleStep(c.handle, c.dx, c.dy, 500, 300, &state);
        EXPECT_EQ(state.rcSelection, c.after.rcSelection) << c.what;
        EXPECT_EQ(state.nScrollX, c.after.nScrollX) << c.what;
        EXPECT_EQ(state.nScrollY, c.after.nScrollY) << c.what;
        EXPECT_EQ(out.bMoved, c.bMoved) << c.what;
        EXPECT_EQ(out.bScrolled, c.bScrolled) << c.what;
    }
}

TEST(PanelDrag, ScrollWithoutMoveKeepsTheOffset) {
    // The right edge already lies past the view; a purely vertical pointer move scrolls the
    // view to it but leaves the selection.
    DragState state{{100, 100, 600, 150}, 0, 0};
    // With dx 0 the right edge stays at 600. Scrolling depends on where the edge lies after the
    // step, not on whether it moved.
    const DragOutcome out = DragHandleStep(PanelHandle::Right, 0, 7, 500, 300, &state);
    EXPECT_FALSE(out.bMoved);
    EXPECT_TRUE(out.bScrolled);
    EXPECT_EQ(state.nScrollX, 600 - 468);
    EXPECT_EQ(state.rcSelection, (PanelRect{100, 100, 600, 150}));
}

}  // namespace
