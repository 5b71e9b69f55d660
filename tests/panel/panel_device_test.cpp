// The panel's drawing at device pixels, without Qt: the ratio as a fraction, lengths, and the
// view of a client area at 1, 1.5 and 2 device pixels a layout pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "panel/PanelDevice.h"

namespace {

TEST(PanelDevice, RatiosAreExactFractions) {
    const struct {
        double dRatio;
        PanelZoom expected;
    } cases[] = {
        {1.0, {1, 1}},     {2.0, {2, 1}}, {1.5, {3, 2}},  {1.25, {5, 4}}, {3.0, {3, 1}},
        {4.0 / 3, {4, 3}}, {0.0, {1, 1}}, {-2.0, {1, 1}}, {NAN, {1, 1}},  {1e-9, {1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceRatio(c.dRatio), c.expected) << c.dRatio;
}

TEST(PanelDevice, LengthsRoundToTheNearestDevicePixel) {
    EXPECT_EQ(DeviceLength(32, {3, 2}), 48);
    EXPECT_EQ(DeviceLength(3, {3, 2}), 5);  // 4.5: halves go up
    EXPECT_EQ(DeviceLength(5, {4, 3}), 7);  // 6.67
    EXPECT_EQ(DeviceLength(7, {1, 1}), 7);
    EXPECT_EQ(DeviceLength(-4, {2, 1}), 0);
}

// At 1 : 1 the view is the client area itself, drawn as the panel always drew it.
TEST(PanelDevice, AtOneToOneTheViewIsTheClientArea) {
    const PanelDeviceView view = DeviceView(400, 300, 37, 5, {1, 2}, kZoomOne);
    EXPECT_EQ(view.zoom, (PanelZoom{1, 2}));
    EXPECT_EQ(view.nWidth, 400);
    EXPECT_EQ(view.nHeight, 300);
    EXPECT_EQ(view.nScrollX, 37);
    EXPECT_EQ(view.nScrollY, 5);
    EXPECT_EQ(view.stroke.nWidth, 1);
    EXPECT_EQ(view.stroke.nDotRun, 3);
    EXPECT_EQ(view.nHandleHalf, kHandleSquareHalf);
    EXPECT_EQ(view.nCheckerSize, kCheckerSize);
    EXPECT_EQ(DeviceDrawRects(view).rcTarget, VisibleDrawRects(400, 300, 37, 5, {1, 2}).rcTarget);
    EXPECT_EQ(DevicePictureRect(view, {10, 10, 60, 40}),
              PictureToClient({10, 10, 60, 40}, 37, 5, {1, 2}));
    const std::vector<RulerMark> device =
        HorizontalRulerMarks(view.nScrollX, view.nWidth, view.zoom, view.spacing, view.ruler);
    const std::vector<RulerMark> client = HorizontalRulerMarks(37, 400, {1, 2});
    ASSERT_EQ(device.size(), client.size());
    for (size_t i = 0; i < device.size(); ++i) {
        EXPECT_EQ(device[i].x0, client[i].x0);
        EXPECT_EQ(device[i].y1, client[i].y1);
        EXPECT_EQ(device[i].nLabelX, client[i].nLabelX);
        EXPECT_EQ(device[i].nLabelY, client[i].nLabelY);
    }
}

struct ViewCase {
    PanelZoom ratio;
    PanelZoom zoom;
    int32_t nClientWidth;
    int32_t nWidth, nScrollX, nBand, nPen, nShort, nLong, nRun, nHalf;
    PanelZoom deviceZoom;
};

TEST(PanelDevice, DenseScreensScaleEveryPartToWholeDevicePixels) {
    const ViewCase cases[] = {
        // ratio, zoom, client and device width, scroll, band, pen, ticks, dot run, handle half,
        // device zoom
        {{2, 1}, {1, 1}, 400, 800, 74, 64, 2, 4, 8, 6, 4, {2, 1}},
        {{2, 1}, {1, 2}, 400, 800, 74, 64, 2, 4, 8, 6, 4, {1, 1}},
        {{3, 2}, {1, 1}, 267, 401, 56, 48, 1, 3, 6, 5, 3, {3, 2}},  // 400.5 rounded up
        {{3, 1}, {3, 1}, 400, 1200, 111, 96, 3, 6, 12, 9, 6, {9, 1}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.ratio.nNum * 100 / c.ratio.nDen);
        const PanelDeviceView view = DeviceView(c.nClientWidth, 300, 37, 0, c.zoom, c.ratio);
        EXPECT_EQ(view.nWidth, c.nWidth);
        EXPECT_EQ(view.nScrollX, c.nScrollX);
        EXPECT_EQ(view.ruler.nBand, c.nBand);
        EXPECT_EQ(view.stroke.nWidth, c.nPen);
        EXPECT_EQ(view.ruler.nLine, c.nPen);
        EXPECT_EQ(view.ruler.nShortTick, c.nShort);
        EXPECT_EQ(view.ruler.nLongTick, c.nLong);
        EXPECT_EQ(view.stroke.nDotRun, c.nRun);
        EXPECT_EQ(view.nHandleHalf, c.nHalf);
        EXPECT_EQ(view.zoom, c.deviceZoom);
        // The ticks stay as far apart on the screen as at 1 : 1.
        EXPECT_EQ(view.spacing.nTick, RulerSpacingFor(c.zoom).nTick);
    }
}

// At 2 and 100 %, picture pixel p covers device pixels 64 + 2p - 2sx and the next.
TEST(PanelDevice, AtTwoEveryPicturePixelIsTwoDevicePixels) {
    const PanelDeviceView view = DeviceView(400, 300, 5, 3, kZoomOne, {2, 1});
    EXPECT_EQ(DevicePictureRect(view, {10, 20, 11, 21}), (PanelRect{74, 98, 76, 100}));
    const PanelDrawRects r = DeviceDrawRects(view);
    EXPECT_EQ(r.rcTarget.right - r.rcTarget.left, 2 * (r.rcSource.right - r.rcSource.left));
    EXPECT_EQ(r.rcTarget.left, 64 + 2 * r.rcSource.left - 10);
    // A tick at picture x 10: two device pixels wide at 64 + 20 - 10, from the line's far side
    // (row 65) up 4 rows; the long one at 50 up 8.
    const std::vector<RulerMark> marks =
        HorizontalRulerMarks(view.nScrollX, view.nWidth, view.zoom, view.spacing, view.ruler);
    ASSERT_GE(marks.size(), 5u);
    EXPECT_EQ(marks[0].nValue, 10);
    EXPECT_EQ(marks[0].x0, 74);
    EXPECT_EQ(marks[0].y0, 65);
    EXPECT_EQ(marks[0].y1, 61);
    EXPECT_EQ(marks[4].nValue, 50);
    EXPECT_TRUE(marks[4].bLabelled);
    EXPECT_EQ(marks[4].y1, 57);
    EXPECT_EQ(marks[4].nLabelX, 64 + 90 - 8);
    EXPECT_EQ(marks[4].nLabelY, 34);
}

}  // namespace
