// The size of a batch copy in each mode, with and without "Don't enlarge smaller pictures".
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

#include "batch/BatchSize.h"

// How gtest shows a size that differs.
void PrintTo(const BatchSize& s, std::ostream* pOut) {
    *pOut << "keep (" << s.nLeft << ", " << s.nTop << ")-(" << s.nRight << ", " << s.nBottom
          << ") as " << s.nWidth << " x " << s.nHeight;
}

namespace {

using Mode = BatchSizeMode;

// One row of the table below. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores. In the expected rectangle, right and bottom lie one past
// the last kept pixel: {200, 0, 1400, 900, 640, 480} keeps 1400 - 200 = 1200 columns and 900 rows,
// and makes them a copy of 640 x 480.
struct SizeCase {
    const char* pszName;
    int32_t nPicWidth, nPicHeight;
    Mode mode;
    bool bNoEnlarge;
    BatchSize expected;  // the kept rectangle, then the copy's size
};

class BatchSizeTest : public testing::TestWithParam<SizeCase> {};

// Every case asks 640 x 480.
TEST_P(BatchSizeTest, GivesTheKeptPartAndTheCopysSize) {
    const SizeCase& c = GetParam();
    const std::optional<BatchSize> size =
        ComputeBatchSize(c.nPicWidth, c.nPicHeight, 640, 480, c.mode, c.bNoEnlarge);
    // Ends the test here when there is no size, because reading an empty optional on the next line
    // would be undefined.
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, c.expected);
}

constexpr bool kEnlarge = false;
constexpr bool kNoEnlarge = true;

// Fit scales both sides by the smaller ratio: 1600 x 900 becomes 640 wide and 900 x 640 / 1600 =
// 360 high. Fill keeps the largest centred part of the asked proportions: 900 x 640 / 480 = 1200
// columns, starting at (1600 - 1200) / 2 = 200. For 320 x 200 that is 266.67, rounded to 267, and
// 53 / 2 gives 26, so 26 to 293. With kNoEnlarge, Exact and Fill limit each side to the picture's
// own: 800 x 300 gives 640 x 300, and Fill cuts 80 columns from each end.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BatchSizeTest,
    testing::Values(
        // A landscape picture wider than 4:3.
        SizeCase{"LandscapeExact", 1600, 900, Mode::Exact, kEnlarge, {0, 0, 1600, 900, 640, 480}},
        SizeCase{"LandscapeFit", 1600, 900, Mode::Fit, kEnlarge, {0, 0, 1600, 900, 640, 360}},
        SizeCase{"LandscapeFill", 1600, 900, Mode::Fill, kEnlarge, {200, 0, 1400, 900, 640, 480}},
        SizeCase{
            "LandscapeFitNoEnlarge", 1600, 900, Mode::Fit, kNoEnlarge, {0, 0, 1600, 900, 640, 360}},
        SizeCase{"LandscapeFillNoEnlarge",
                 1600,
                 900,
                 Mode::Fill,
                 kNoEnlarge,
                 {200, 0, 1400, 900, 640, 480}},
        // A phone's portrait photo.
        SizeCase{"PortraitExact", 3000, 4000, Mode::Exact, kEnlarge, {0, 0, 3000, 4000, 640, 480}},
        SizeCase{"PortraitFit", 3000, 4000, Mode::Fit, kEnlarge, {0, 0, 3000, 4000, 360, 480}},
        SizeCase{"PortraitFill", 3000, 4000, Mode::Fill, kEnlarge, {0, 875, 3000, 3125, 640, 480}},
        SizeCase{"PortraitFitNoEnlarge",
                 3000,
                 4000,
                 Mode::Fit,
                 kNoEnlarge,
                 {0, 0, 3000, 4000, 360, 480}},
        SizeCase{"PortraitFillNoEnlarge",
                 3000,
                 4000,
                 Mode::Fill,
                 kNoEnlarge,
                 {0, 875, 3000, 3125, 640, 480}},
        // Square.
        SizeCase{"SquareFit", 1000, 1000, Mode::Fit, kEnlarge, {0, 0, 1000, 1000, 480, 480}},
        SizeCase{"SquareFill", 1000, 1000, Mode::Fill, kEnlarge, {0, 125, 1000, 875, 640, 480}},
        // Exactly the asked proportions, or the asked size itself.
        SizeCase{"SameProportionsFit", 1280, 960, Mode::Fit, kEnlarge, {0, 0, 1280, 960, 640, 480}},
        SizeCase{
            "SameProportionsFill", 1280, 960, Mode::Fill, kEnlarge, {0, 0, 1280, 960, 640, 480}},
        SizeCase{
            "AskedSizeFillNoEnlarge", 640, 480, Mode::Fill, kNoEnlarge, {0, 0, 640, 480, 640, 480}},
        // One pixel wide: the fitted width is rounded up to 1; the cut is the middle pixel row.
        SizeCase{"OneWideExact", 1, 1000, Mode::Exact, kEnlarge, {0, 0, 1, 1000, 640, 480}},
        SizeCase{"OneWideFit", 1, 1000, Mode::Fit, kEnlarge, {0, 0, 1, 1000, 1, 480}},
        SizeCase{"OneWideFill", 1, 1000, Mode::Fill, kEnlarge, {0, 499, 1, 500, 640, 480}},
        SizeCase{
            "OneWideExactNoEnlarge", 1, 1000, Mode::Exact, kNoEnlarge, {0, 0, 1, 1000, 1, 480}},
        SizeCase{"OneWideFitNoEnlarge", 1, 1000, Mode::Fit, kNoEnlarge, {0, 0, 1, 1000, 1, 480}},
        SizeCase{"OneWideFillNoEnlarge", 1, 1000, Mode::Fill, kNoEnlarge, {0, 260, 1, 740, 1, 480}},
        // One pixel high.
        SizeCase{"OneHighFit", 1000, 1, Mode::Fit, kEnlarge, {0, 0, 1000, 1, 640, 1}},
        SizeCase{"OneHighFill", 1000, 1, Mode::Fill, kEnlarge, {499, 0, 500, 1, 640, 480}},
        SizeCase{
            "OneHighExactNoEnlarge", 1000, 1, Mode::Exact, kNoEnlarge, {0, 0, 1000, 1, 640, 1}},
        SizeCase{"OneHighFillNoEnlarge", 1000, 1, Mode::Fill, kNoEnlarge, {180, 0, 820, 1, 640, 1}},
        // Smaller than asked: enlarged, or kept at its own size.
        SizeCase{"SmallerExact", 320, 200, Mode::Exact, kEnlarge, {0, 0, 320, 200, 640, 480}},
        SizeCase{"SmallerFit", 320, 200, Mode::Fit, kEnlarge, {0, 0, 320, 200, 640, 400}},
        SizeCase{"SmallerFill", 320, 200, Mode::Fill, kEnlarge, {26, 0, 293, 200, 640, 480}},
        SizeCase{
            "SmallerExactNoEnlarge", 320, 200, Mode::Exact, kNoEnlarge, {0, 0, 320, 200, 320, 200}},
        SizeCase{
            "SmallerFitNoEnlarge", 320, 200, Mode::Fit, kNoEnlarge, {0, 0, 320, 200, 320, 200}},
        SizeCase{
            "SmallerFillNoEnlarge", 320, 200, Mode::Fill, kNoEnlarge, {0, 0, 320, 200, 320, 200}},
        // Wider but lower than asked: no side is scaled up; "Fill and cut" cuts the width only.
        SizeCase{
            "WideLowExactNoEnlarge", 800, 300, Mode::Exact, kNoEnlarge, {0, 0, 800, 300, 640, 300}},
        SizeCase{
            "WideLowFitNoEnlarge", 800, 300, Mode::Fit, kNoEnlarge, {0, 0, 800, 300, 640, 240}},
        SizeCase{
            "WideLowFillNoEnlarge", 800, 300, Mode::Fill, kNoEnlarge, {80, 0, 720, 300, 640, 300}},
        SizeCase{"WideLowFill", 800, 300, Mode::Fill, kEnlarge, {200, 0, 600, 300, 640, 480}},
        // Halves round up (3 x 640 / 1280 is 1.5), and an odd pixel left over goes right.
        SizeCase{"HalfRoundsUpFit", 1280, 3, Mode::Fit, kEnlarge, {0, 0, 1280, 3, 640, 2}},
        SizeCase{"OddOverflowFill", 643, 480, Mode::Fill, kEnlarge, {1, 0, 641, 480, 640, 480}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.pszName; });

// The modes that keep the proportions and read the width alone; the height asked is 7, which
// none of them may use.
struct ProportionalCase {
    const char* pszName;
    int32_t nPicWidth, nPicHeight;
    Mode mode;
    int32_t nWidth;  // the long edge, or the percent
    bool bNoEnlarge;
    int32_t nExpectedWidth, nExpectedHeight;
};

class ProportionalSizeTest : public testing::TestWithParam<ProportionalCase> {};

TEST_P(ProportionalSizeTest, KeepsTheWholePictureAtTheScaledSize) {
    const ProportionalCase& c = GetParam();
    const std::optional<BatchSize> size =
        ComputeBatchSize(c.nPicWidth, c.nPicHeight, c.nWidth, 7, c.mode, c.bNoEnlarge);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size,
              (BatchSize{0, 0, c.nPicWidth, c.nPicHeight, c.nExpectedWidth, c.nExpectedHeight}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ProportionalSizeTest,
    testing::Values(
        // "Same size" ignores the width asked, and "Don't enlarge" changes nothing.
        ProportionalCase{"SameLandscape", 4032, 3024, Mode::Same, 640, kEnlarge, 4032, 3024},
        ProportionalCase{"SamePortrait", 3024, 4032, Mode::Same, 0, kNoEnlarge, 3024, 4032},
        ProportionalCase{"SameTiny", 1, 1, Mode::Same, 2048, kEnlarge, 1, 1},
        // "Long edge": the longer side becomes the width asked, whichever it is.
        ProportionalCase{"LongEdgeLandscape", 4032, 3024, Mode::LongEdge, 2048, kEnlarge, 2048,
                         1536},
        ProportionalCase{"LongEdgePortrait", 3024, 4032, Mode::LongEdge, 2048, kNoEnlarge, 1536,
                         2048},
        ProportionalCase{"LongEdgeSquare", 1000, 1000, Mode::LongEdge, 300, kEnlarge, 300, 300},
        // 1000 x 333 at 500 is 166.5: halves round up; a sliver stays at least one pixel.
        ProportionalCase{"LongEdgeRoundsHalfUp", 1000, 333, Mode::LongEdge, 500, kEnlarge, 500,
                         167},
        ProportionalCase{"LongEdgeSliver", 1000, 1, Mode::LongEdge, 100, kEnlarge, 100, 1},
        ProportionalCase{"LongEdgeEnlarges", 400, 300, Mode::LongEdge, 800, kEnlarge, 800, 600},
        ProportionalCase{"LongEdgeNoEnlarge", 400, 300, Mode::LongEdge, 800, kNoEnlarge, 400, 300},
        ProportionalCase{"LongEdgeNoEnlargeAtTheEdge", 800, 300, Mode::LongEdge, 800, kNoEnlarge,
                         800, 300},
        // Only the long side decides: a short side inside the edge does not keep the size.
        ProportionalCase{"LongEdgeNoEnlargeShortSideInside", 3024, 4032, Mode::LongEdge, 3500,
                         kNoEnlarge, 2625, 3500},
        ProportionalCase{"LongEdgeNoEnlargeShortSideInsideLandscape", 4032, 3024, Mode::LongEdge,
                         3500, kNoEnlarge, 3500, 2625},
        ProportionalCase{"LongEdgeTiny", 2, 1, Mode::LongEdge, 11, kEnlarge, 11, 6},
        // "Percent": both sides scaled, halves up.
        ProportionalCase{"PercentHalf", 4032, 3024, Mode::Percent, 50, kEnlarge, 2016, 1512},
        ProportionalCase{"PercentPortrait", 3024, 4032, Mode::Percent, 25, kNoEnlarge, 756, 1008},
        ProportionalCase{"PercentRoundsHalfUp", 101, 3, Mode::Percent, 50, kEnlarge, 51, 2},
        ProportionalCase{"PercentTiny", 3, 3, Mode::Percent, 1, kEnlarge, 1, 1},
        ProportionalCase{"PercentLargest", 640, 480, Mode::Percent, 1000, kEnlarge, 6400, 4800},
        ProportionalCase{"PercentNoEnlarge", 640, 480, Mode::Percent, 150, kNoEnlarge, 640, 480},
        ProportionalCase{"PercentSquare", 999, 999, Mode::Percent, 10, kNoEnlarge, 100, 100}),
    [](const testing::TestParamInfo<ProportionalCase>& info) { return info.param.pszName; });

TEST(BatchSizeLimits, ProportionalModesRefuseAWidthTheyCannotUse) {
    EXPECT_FALSE(ComputeBatchSize(100, 100, 0, 480, Mode::LongEdge, false));
    EXPECT_FALSE(ComputeBatchSize(0, 100, 640, 480, Mode::Same, false));
    for (const int32_t nPercent : {0, -5, 1001}) {
        SCOPED_TRACE(nPercent);
        EXPECT_FALSE(ComputeBatchSize(100, 100, nPercent, 480, Mode::Percent, false));
    }
    // A side scaled past the largest size stops there; the library then refuses it.
    const std::optional<BatchSize> huge =
        ComputeBatchSize(INT_MAX, 1, 1000, 0, Mode::Percent, false);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->nWidth, INT_MAX);
    EXPECT_EQ(huge->nHeight, 10);
}

// A picture or asked size with a side of zero or less has to give no value, whatever the mode. The
// sizes near INT_MAX then check the arithmetic: a product of two such sides needs about 62 bits,
// so working it out in 32 bits would overflow.
TEST(BatchSizeLimits, NothingWithoutPixelsAndNoOverflowAtTheLargestSizes) {
    for (const Mode mode : {Mode::Exact, Mode::Fit, Mode::Fill}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_FALSE(ComputeBatchSize(0, 100, 640, 480, mode, false));
        EXPECT_FALSE(ComputeBatchSize(100, -1, 640, 480, mode, true));
        EXPECT_FALSE(ComputeBatchSize(100, 100, 0, 480, mode, false));
        EXPECT_FALSE(ComputeBatchSize(100, 100, 640, -480, mode, false));
    }
    const std::optional<BatchSize> fit =
        ComputeBatchSize(INT_MAX, 1, INT_MAX, INT_MAX, Mode::Fit, false);
    ASSERT_TRUE(fit);
    // The width already fits, so the scale is 1 and the single row stays. The parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(*fit, (BatchSize{0, 0, INT_MAX, 1, INT_MAX, 1}));
    // One row at full width needs (INT_MAX - 1) x 1 / INT_MAX rows of the picture, just under one,
    // which rounds to 1. The INT_MAX - 1 rows left over are halved, so the kept row starts at
    // INT_MAX / 2 = 1073741823.
    const std::optional<BatchSize> fill =
        ComputeBatchSize(INT_MAX - 1, INT_MAX, INT_MAX, 1, Mode::Fill, false);
    ASSERT_TRUE(fill);
    EXPECT_EQ(*fill, (BatchSize{0, INT_MAX / 2, INT_MAX - 1, INT_MAX / 2 + 1, INT_MAX, 1}));
}

TEST(BatchSizeMode, KnownValuesNameTheirModeAndOthersAreExact) {
    EXPECT_EQ(ToBatchSizeMode(0), Mode::Exact);
    EXPECT_EQ(ToBatchSizeMode(1), Mode::Fit);
    EXPECT_EQ(ToBatchSizeMode(2), Mode::Fill);
    EXPECT_EQ(ToBatchSizeMode(3), Mode::Same);
    EXPECT_EQ(ToBatchSizeMode(4), Mode::LongEdge);
    EXPECT_EQ(ToBatchSizeMode(5), Mode::Percent);
    for (const int32_t nOther : {6, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(ToBatchSizeMode(nOther), Mode::Exact);
}

}  // namespace
