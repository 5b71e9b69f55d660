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
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, c.expected);
}

constexpr bool kEnlarge = false;
constexpr bool kNoEnlarge = true;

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
    EXPECT_EQ(*fit, (BatchSize{0, 0, INT_MAX, 1, INT_MAX, 1}));
    const std::optional<BatchSize> fill =
        ComputeBatchSize(INT_MAX - 1, INT_MAX, INT_MAX, 1, Mode::Fill, false);
    ASSERT_TRUE(fill);
    EXPECT_EQ(*fill, (BatchSize{0, INT_MAX / 2, INT_MAX - 1, INT_MAX / 2 + 1, INT_MAX, 1}));
}

TEST(BatchSizeMode, KnownValuesNameTheirModeAndOthersAreExact) {
    EXPECT_EQ(ToBatchSizeMode(0), Mode::Exact);
    EXPECT_EQ(ToBatchSizeMode(1), Mode::Fit);
    EXPECT_EQ(ToBatchSizeMode(2), Mode::Fill);
    for (const int32_t nOther : {3, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(ToBatchSizeMode(nOther), Mode::Exact);
}

}  // namespace
