// The panel's zoom and frame arithmetic, called directly: mapping, steps, fit, zooming about a
// point, ruler spacing, drawing rectangles, drags at a zoom, moving, new frames and keys.
#include <gtest/gtest.h>

#include "panel/PanelGeometry.h"
#include "panel/PanelSelection.h"
#include "panel/PanelZoom.h"

namespace {

// Checks the panel's integer arithmetic without a window: plain numbers go in, and rectangles,
// offsets and marks are compared exactly. A zoom is a fraction of view pixels to picture pixels,
// and the later tests build on the two mappings checked first. Scroll offsets count view pixels,
// while selections, ruler values and spacings count picture pixels. Client coordinates add
// RULER_SIZE, 32, so a client of 500 x 400 leaves a view of 468 x 368. Rectangles exclude their
// right and bottom.
constexpr PanelZoom kQuarter{1, 4};
constexpr PanelZoom kHalf{1, 2};
constexpr PanelZoom kTwoThirds{2, 3};
constexpr PanelZoom kFourTimes{4, 1};

// ZoomToView rounds up and ZoomToPicture rounds down. The pair must stay matched: with any other
// rounding some view pixels would map back to a neighbour of the picture pixel drawn there.
TEST(PanelZoom, PictureAndViewPixelsMapBothWaysAtEveryZoom) {
    for (const PanelZoom zoom : {kQuarter, kHalf, kTwoThirds, kZoomOne, PanelZoom{3, 2}, kFourTimes,
                                 MakeZoom(685, 6000)}) {
        SCOPED_TRACE(testing::Message() << zoom.nNum << "/" << zoom.nDen);
        // Every view pixel lies over the picture pixel whose span holds it.
        for (int64_t p = -20; p < 200; ++p) {
            // Below 1 : 1 many spans are empty and the loop does nothing: at 1 : 4 picture pixel 1
            // runs from view 1 to 1, while pixel 4 holds view pixel 1.
            for (int64_t v = ZoomToView(p, zoom); v < ZoomToView(p + 1, zoom); ++v) {
                ASSERT_EQ(ZoomToPicture(v, zoom), p) << "view " << v;
            }
        }
    }
    EXPECT_EQ(ZoomToView(7, kQuarter), 2);  // ceil(1.75)
    EXPECT_EQ(ZoomToPicture(7, kQuarter), 28);
    // floor(-0.25) is -1. Plain integer division would give 0 and count the view pixels left of
    // the picture as part of its first column.
    EXPECT_EQ(ZoomToPicture(-1, kFourTimes), -1);
    EXPECT_EQ(MakeZoom(50, 100), kHalf);
    // A zero numerator falls back to 1 : 1, since mapping a view pixel back to the picture divides
    // by the numerator.
    EXPECT_EQ(MakeZoom(0, 3), kZoomOne);
}

TEST(PanelZoom, StepsPercentAndTheirEnds) {
    EXPECT_EQ(ZoomStep(kZoomOne, true), (PanelZoom{3, 2}));
    EXPECT_EQ(ZoomStep(kZoomOne, false), kTwoThirds);
    EXPECT_EQ(ZoomStep(kHalf, false), (PanelZoom{1, 3}));
    // 685 / 6000 is about 0.114, which is no step itself; stepping goes to the nearest step on the
    // asked side, 1/5 above or 1/10 below.
    EXPECT_EQ(ZoomStep(MakeZoom(685, 6000), true), (PanelZoom{1, 5}));  // from a fit between
    EXPECT_EQ(ZoomStep(MakeZoom(685, 6000), false), (PanelZoom{1, 10}));
    EXPECT_EQ(ZoomStep(PanelZoom{8, 1}, true), (PanelZoom{8, 1}));     // the largest stays
    // Stepping down must not enlarge: 1/20 is already under the smallest step, so it stays and is
    // not raised to it.
    EXPECT_EQ(ZoomStep(PanelZoom{1, 20}, false), (PanelZoom{1, 20}));  // below the smallest
    EXPECT_EQ(ZoomPercent(kTwoThirds), 67);
    EXPECT_EQ(ZoomPercent(kQuarter), 25);
    // 0.1 % would round to 0; the percentage shown does not drop below 1.
    EXPECT_EQ(ZoomPercent(PanelZoom{1, 1000}), 1);
}

struct FitCase {
    const char* pszCase;
    int32_t nViewW, nViewH, nPicW, nPicH;
    PanelZoom expected;
};

// The smaller of the two ratios wins. For 3000 x 2000 in 685 x 471 the width gives 0.228 and the
// height 0.236, so 685 : 3000 is taken and the height becomes 457, within 471.
TEST(PanelZoom, FitShowsTheWholePictureAndNeverEnlarges) {
    const FitCase cases[] = {
        {"3000 x 2000 photo, width decides", 685, 471, 3000, 2000, MakeZoom(685, 3000)},
        {"24 MP, height decides", 1000, 471, 6000, 4000, MakeZoom(471, 4000)},
        {"small picture stays at 100 %", 685, 471, 400, 300, kZoomOne},
        {"exactly the view", 685, 471, 685, 471, kZoomOne},
        {"no picture", 685, 471, 0, 0, kZoomOne},
        {"no view", 0, 0, 640, 480, kZoomOne},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const PanelZoom fit = FitZoom(c.nViewW, c.nViewH, c.nPicW, c.nPicH);
        EXPECT_EQ(fit, c.expected);
        // Holds for every row, also without a view, where 1 : 1 leaves the picture wider than the
        // view. The stricter checks below apply when there is a view and the picture exceeds it.
        EXPECT_LE(ZoomToView(c.nPicW, fit), std::max(c.nViewW, c.nPicW));
        if (c.nViewW > 0 && (c.nPicW > c.nViewW || c.nPicH > c.nViewH)) {
            EXPECT_LE(ZoomToView(c.nPicW, fit), c.nViewW);
            EXPECT_LE(ZoomToView(c.nPicH, fit), c.nViewH);
        }
    }
}

TEST(PanelZoom, ThePicturePointUnderThePointerStaysUnderIt) {
    const PanelZoom zooms[] = {kQuarter, kHalf, kTwoThirds, kZoomOne, kFourTimes, {8, 1}};
    for (const PanelZoom& from : zooms) {
        for (const PanelZoom& to : zooms) {
            for (const auto& [nScroll, nAt] : {std::pair{0, 0}, {0, 333}, {517, 41}, {90, 250}}) {
                // Scroll offset plus distance from the view's start is a view coordinate; the
                // ruler's 32 pixels are not part of nAt.
                const int64_t p = ZoomToPicture(nScroll + nAt, from);
                // The new offset is not limited to the scroll range here. From 1 : 1 to 1 : 4 with
                // scroll 0 and the pointer at 333, v is 83 and the offset -250.
                const int64_t v = ScrollKeepingPoint(nScroll, nAt, from, to) + nAt;
                SCOPED_TRACE(testing::Message()
                             << from.nNum << "/" << from.nDen << " to " << to.nNum << "/" << to.nDen
                             << " at " << nAt << " scrolled " << nScroll);
                // The view pixel under the pointer holds p (at 1 : 1 and above, is p).
                EXPECT_LE(ZoomToPicture(v, to), p);
                EXPECT_GT(ZoomToPicture(v + 1, to), p);
                // Below 1 : 1 a view pixel stands for several picture pixels and maps to the
                // first: at 1 : 4 view pixel 83 gives 332 for p 333. Equality can therefore be
                // asked only from 1 : 1 upwards.
                if (!ZoomBelow(to, kZoomOne)) {
                    EXPECT_EQ(ZoomToPicture(v, to), p);
                }
            }
        }
    }
}

// The arguments are the current offset, the view's length and the span to show; offset 100 with
// length 400 shows 100 up to 500.
TEST(PanelZoom, ScrollToShowMovesAsLittleAsItTakes) {
    EXPECT_EQ(ScrollToShow(100, 400, 150, 300), 100);   // in view already
    EXPECT_EQ(ScrollToShow(100, 400, 40, 90), 40);      // before: its start at the view's start
    EXPECT_EQ(ScrollToShow(100, 400, 450, 600), 200);   // after: its end at the view's end
    // Aligning the end would give 600 and hide the start of the span, so a span longer than the
    // view is aligned by its start.
    EXPECT_EQ(ScrollToShow(100, 400, 450, 1000), 450);  // larger than the view: its start
}

struct SpacingCase {
    PanelZoom zoom;
    int64_t nTick, nLabel;
};

// Each expected spacing is the smallest 1, 2 or 5 times a power of ten that reaches the minimum
// distance. At 1 : 4 ticks need 40 picture pixels, hence 50, and labels need 200.
TEST(PanelRuler, SpacingAdaptsToTheZoom) {
    const SpacingCase cases[] = {
        {kQuarter, 50, 200}, {kHalf, 20, 100},    {kTwoThirds, 20, 100}, {kZoomOne, 10, 50},
        {{2, 1}, 5, 50},     {kFourTimes, 5, 20}, {{8, 1}, 2, 10},       {{1, 10}, 100, 500},
    };
    for (const SpacingCase& c : cases) {
        const RulerSpacing spacing = RulerSpacingFor(c.zoom);
        EXPECT_EQ(spacing.nTick, c.nTick) << c.zoom.nNum << "/" << c.zoom.nDen;
        EXPECT_EQ(spacing.nLabel, c.nLabel) << c.zoom.nNum << "/" << c.zoom.nDen;
        // Both sides are multiplied by the denominator, so the distance is compared without
        // rounding.
        EXPECT_GE(c.nTick * c.zoom.nNum, 10 * c.zoom.nDen);  // ticks 10 view pixels apart
        EXPECT_GE(c.nLabel * c.zoom.nNum, 50 * c.zoom.nDen);
    }
}

struct RulerCase {
    const char* pszCase;
    PanelZoom zoom;
    int32_t nScroll;
    int32_t nFirstValue, nFirstX;  // the first tick: picture coordinate, client x
    int32_t nFirstLabel, nFirstLabelX;
};

// The first mark is the first multiple of the spacing at or after the view's start. At 25 %
// scrolled by 101 the view starts at picture 404, so the tick is 450: view ceil(112.5) = 113,
// client 113 - 101 + 32 = 44.
TEST(PanelRuler, MarksCountPicturePixelsAtTwentyFiveHundredAndFourHundredPercent) {
    const RulerCase cases[] = {
        // 25 %: view pixel 100 is picture 400; ticks every 50, labels every 200.
        {"25 %", kQuarter, 100, 400, 32, 400, 32},
        {"25 % between ticks", kQuarter, 101, 450, 32 + 12, 600, 32 + 49},
        {"100 %", kZoomOne, 37, 40, 35, 50, 45},
        // 400 %: view pixel 1000 is picture 250; ticks every 5, labels every 20.
        {"400 %", kFourTimes, 1000, 250, 32, 260, 72},
        {"400 % between pixels", kFourTimes, 1002, 255, 50, 260, 70},
    };
    for (const RulerCase& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const std::vector<RulerMark> marks = HorizontalRulerMarks(c.nScroll, 600, c.zoom);
        ASSERT_GE(marks.size(), 2u);
        EXPECT_EQ(marks[0].nValue, c.nFirstValue);
        EXPECT_EQ(marks[0].x0, c.nFirstX);
        const RulerMark* pLabel = nullptr;
        for (const RulerMark& m : marks) {
            if (m.bLabelled && pLabel == nullptr) pLabel = &m;
            // Each tick stands where its picture coordinate is drawn.
            EXPECT_EQ(m.x0, ZoomToView(m.nValue, c.zoom) - c.nScroll + RULER_SIZE);
        }
        // Stops the test here if no mark has a label; the next lines dereference the pointer.
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->nValue, c.nFirstLabel);
        EXPECT_EQ(pLabel->x0, c.nFirstLabelX);
        const std::vector<RulerMark> vertical = VerticalRulerMarks(c.nScroll, 600, c.zoom);
        EXPECT_EQ(vertical[0].nValue, c.nFirstValue);
        EXPECT_EQ(vertical[0].y0, c.nFirstX);
    }
}

// The library draws target offset t from source offset floor(t * source / target).
int64_t LibrarySource(int64_t t, int32_t nSrcLo, int32_t nSrcHi, int32_t nDstLo, int32_t nDstHi) {
    // Integer division equals floor only while t is not below nDstLo. The caller ensures this by
    // checking that the target starts at or before RULER_SIZE, its first x.
    return nSrcLo + (t - nDstLo) * (nSrcHi - nSrcLo) / (nDstHi - nDstLo);
}

TEST(PanelDrawing, EveryClientPixelShowsThePicturePixelUnderIt) {
    for (const PanelZoom zoom :
         {kQuarter, kTwoThirds, kZoomOne, PanelZoom{3, 2}, kFourTimes, MakeZoom(685, 3000)}) {
        for (const auto& [sx, sy] : {std::pair{0, 0}, {7, 13}, {333, 101}}) {
            SCOPED_TRACE(testing::Message() << zoom.nNum << "/" << zoom.nDen << " at " << sx);
            const PanelDrawRects r = VisibleDrawRects(500, 300, sx, sy, zoom);
            // The target may start under the ruler, because a partly visible picture pixel is
            // drawn whole. At 4 : 1 scrolled by 7, the view starts inside picture pixel 1, whose
            // block begins at view 4, client 29.
            EXPECT_LE(r.rcTarget.left, RULER_SIZE);
            EXPECT_GE(r.rcTarget.right, 500);
            for (int32_t x = RULER_SIZE; x < 500; ++x) {
                ASSERT_EQ(LibrarySource(x, r.rcSource.left, r.rcSource.right, r.rcTarget.left,
                                        r.rcTarget.right),
                          ClientToPicture(x, 0, sx, sy, zoom).x)
                    << "client x " << x;
            }
        }
    }
    // At 1 : 1 exactly the visible picture, one to one.
    const PanelDrawRects one = VisibleDrawRects(500, 300, 37, 5, kZoomOne);
    EXPECT_EQ(one.rcSource, (PanelRect{37, 5, 37 + 468, 5 + 268}));
    EXPECT_EQ(one.rcTarget, (PanelRect{32, 32, 500, 300}));
}

TEST(PanelFrame, HandleSquaresSitOnCornersAndSideMiddles) {
    // The order of the squares is part of what is checked. The middle of the top is (42 + 92) / 2
    // = 67, so its square runs from 65 to 70.
    const std::vector<PanelRect> squares = HandleSquares({42, 42, 92, 72});
    ASSERT_EQ(squares.size(), 8u);
    EXPECT_EQ(squares[0], (PanelRect{40, 40, 45, 45}));  // top-left, 5 x 5 about its corner
    EXPECT_EQ(squares[3], (PanelRect{90, 70, 95, 75}));  // bottom-right
    EXPECT_EQ(squares[4], (PanelRect{65, 40, 70, 45}));  // middle of the top
    EXPECT_EQ(squares[7], (PanelRect{90, 55, 95, 60}));  // middle of the right side
}

TEST(PanelDrag, AtFiftyPercentTheFrameMovesTwiceThePointersMovement) {
    DragState state{{100, 100, 200, 150}, 0, 0, kHalf};
    DragHandleStep(PanelHandle::Right, 10, 0, 500, 400, &state);
    EXPECT_EQ(state.rcSelection, (PanelRect{100, 100, 220, 150}));
    // Continues from the state the first step left, so right stays at 220; -7 and 3 view pixels
    // become -14 and 6 picture pixels.
    DragHandleStep(PanelHandle::TopLeft, -7, 3, 500, 400, &state);
    EXPECT_EQ(state.rcSelection, (PanelRect{86, 106, 220, 150}));
}

TEST(PanelDrag, AtFourHundredPercentQuarterStepsAddUpToPixels) {
    // The offsets of 400 put picture (100, 100) at the view's start, so the bottom edge at 150 is
    // in view and the steps cause no scrolling.
    DragState state{{100, 100, 200, 150}, 400, 400, kFourTimes};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(DragHandleStep(PanelHandle::Bottom, 0, 1, 500, 400, &state).bMoved);
    }
    EXPECT_TRUE(DragHandleStep(PanelHandle::Bottom, 0, 1, 500, 400, &state).bMoved);
    EXPECT_EQ(state.rcSelection.bottom, 151);
    // nRestY keeps view pixels too few for a picture pixel. Nine make two picture pixels and leave
    // 1; without the rest, slow drags at high zoom would never move the edge.
    DragHandleStep(PanelHandle::Bottom, 0, 9, 500, 400, &state);  // 2 pixels and a quarter
    EXPECT_EQ(state.rcSelection.bottom, 153);
    EXPECT_EQ(state.nRestY, 1);
}

TEST(PanelDrag, AViewThatFollowsAnEdgeAtAZoomPutsItAtTheViewsSide) {
    // 50 %: view 468 x 368 view pixels shows picture x 0 ... 936.
    DragState state{{100, 100, 900, 150}, 0, 0, kHalf};
    const DragOutcome out = DragHandleStep(PanelHandle::BottomRight, 30, 0, 500, 400, &state);
    EXPECT_TRUE(out.bScrolled);
    EXPECT_EQ(state.rcSelection.right, 960);
    EXPECT_EQ(state.nScrollX, 480 - 468);  // picture 960 at the view's right side
    // The left edge dragged before the view scrolls to it.
    DragState left{{100, 100, 300, 150}, 100, 0, kHalf};  // view starts at picture 200
    DragHandleStep(PanelHandle::Left, 20, 0, 500, 400, &left);
    // 20 view pixels are 40 picture pixels, so left becomes 140, which is view 70. That lies
    // before the offset of 100, so the view moves back to 70.
    EXPECT_EQ(left.rcSelection.left, 140);
    EXPECT_EQ(left.nScrollX, 70);
}

struct GestureCase {
    const char* pszCase;
    PanelHandle handle;
    bool bShown;
    PanelPoint pt;
    PanelGesture expected;
};

TEST(PanelFrame, APressStartsTheGestureOfWhereItIs) {
    const PanelRect sel{100, 100, 200, 150};
    // The handle is decided first, whether the frame is shown or not; after that a hidden frame
    // gives no gesture. The picture is 640 wide, so x 640 is the first column beyond it.
    const GestureCase cases[] = {
        {"on a handle", PanelHandle::Top, true, {150, 100}, PanelGesture::Handle},
        {"on a hidden frame's handle", PanelHandle::Top, false, {150, 100}, PanelGesture::Handle},
        {"inside the frame", PanelHandle::None, true, {150, 120}, PanelGesture::Move},
        {"on the picture outside it", PanelHandle::None, true, {10, 10}, PanelGesture::NewFrame},
        {"beyond the picture", PanelHandle::None, true, {640, 10}, PanelGesture::None},
        {"left of the picture", PanelHandle::None, true, {-1, 10}, PanelGesture::None},
        {"frame hidden", PanelHandle::None, false, {150, 120}, PanelGesture::None},
    };
    for (const GestureCase& c : cases) {
        EXPECT_EQ(GestureAt(c.handle, c.bShown, sel, c.pt, 640, 480), c.expected) << c.pszCase;
    }
    EXPECT_EQ(GestureCursor(PanelGesture::Move, PanelHandle::None), PanelCursor::Move);
    EXPECT_EQ(GestureCursor(PanelGesture::NewFrame, PanelHandle::None), PanelCursor::Cross);
    EXPECT_EQ(GestureCursor(PanelGesture::Handle, PanelHandle::Left), PanelCursor::SizeWE);
}

struct MoveCase {
    const char* pszCase;
    int32_t dx, dy;
    PanelRect expected;
};

TEST(PanelFrame, MovingKeepsTheSizeInsideThePicture) {
    // The movement is cut, not the frame: 1000 to the right becomes 640 - 200 = 440, so the frame
    // ends at 640 and is still 100 wide.
    const MoveCase cases[] = {
        {"inside", 30, -20, {130, 80, 230, 130}},
        {"past the left and top", -500, -500, {0, 0, 100, 50}},
        {"past the right and bottom", 1000, 1000, {540, 430, 640, 480}},
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(MovedSelection({100, 100, 200, 150}, c.dx, c.dy, 640, 480), c.expected)
            << c.pszCase;
    }
}

TEST(PanelFrame, ANewFrameSpansPressAndPointerInsideThePicture) {
    // Both the pressed pixel and the one under the pointer belong to the frame, so pointer 50
    // gives right 51, and dragging backwards gives the same frame.
    EXPECT_EQ(SpannedSelection({10, 20}, {50, 60}, 640, 480), (PanelRect{10, 20, 51, 61}));
    EXPECT_EQ(SpannedSelection({50, 60}, {10, 20}, 640, 480), (PanelRect{10, 20, 51, 61}));
    // The pointer is limited to the picture first: 900 becomes 639, hence right 640, and -5
    // becomes 0. The pressed row 400 is included, hence bottom 401.
    EXPECT_EQ(SpannedSelection({600, 400}, {900, -5}, 640, 480), (PanelRect{600, 0, 640, 401}));
    // Two pixels each way still count as a click; three in one direction are enough for a drag.
    EXPECT_FALSE(LeavesClick({100, 100}, {102, 98}));
    EXPECT_TRUE(LeavesClick({100, 100}, {100, 103}));
}

struct KeyCase {
    const char* pszCase;
    PanelKey key;
    bool bShift, bCtrl;
    PanelRect rc;
    PanelRect expected;
};

TEST(PanelFrame, ArrowKeysMoveAndCtrlResizesFromTheBottomRight) {
    const PanelRect sel{100, 100, 200, 150};
    // Shift makes the step 10 instead of 1, and limits shorten a step without refusing it. Moving
    // right from 635 goes only 5, to 640, and keeps the width; shrinking from right 105 would
    // reach 95 but stops at 103, three from the left edge.
    const KeyCase cases[] = {
        {"left", PanelKey::Left, false, false, sel, {99, 100, 199, 150}},
        {"shift down", PanelKey::Down, true, false, sel, {100, 110, 200, 160}},
        {"up at the top", PanelKey::Up, false, false, {5, 0, 50, 40}, {5, 0, 50, 40}},
        {"shift right at the end",
         PanelKey::Right,
         true,
         false,
         {535, 0, 635, 50},
         {540, 0, 640, 50}},
        {"ctrl right grows", PanelKey::Right, false, true, sel, {100, 100, 201, 150}},
        {"ctrl shift up shrinks", PanelKey::Up, true, true, sel, {100, 100, 200, 140}},
        {"ctrl left stops at three",
         PanelKey::Left,
         true,
         true,
         {100, 100, 105, 150},
         {100, 100, 103, 150}},
        {"ctrl down stops at the end",
         PanelKey::Down,
         true,
         true,
         {0, 0, 10, 475},
         {0, 0, 10, 480}},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(KeyedSelection(c.rc, c.key, c.bShift, c.bCtrl, 640, 480), c.expected)
            << c.pszCase;
    }
}

}  // namespace
