// The resize rules of the main window as plain arithmetic.
#include <gtest/gtest.h>

#include <algorithm>

#include "window/MainLayout.h"

namespace {

constexpr int kLogoWidth = 485;

struct TopCase {
    int nPanelWidth;
    int nGap;
    int nHelpLeft;
    int nExitLeft;
};

class TopButtonsTest : public ::testing::TestWithParam<TopCase> {};

TEST_P(TopButtonsTest, PlacesHelpAndExit) {
    const TopCase& c = GetParam();
    const TopButtons buttons = PlaceTopButtons(c.nPanelWidth, kLogoWidth);
    EXPECT_EQ(buttons.nGap, c.nGap);
    EXPECT_EQ(buttons.nHelpLeft, c.nHelpLeft);
    EXPECT_EQ(buttons.nExitLeft, c.nExitLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, TopButtonsTest,
    ::testing::Values(TopCase{1018, 35, 806, 921},    // the design width
                      TopCase{1285, 80, 1005, 1165},  // the gap reaches its cap of 80
                      TopCase{1600, 80, 1320, 1480},  // and stays there
                      TopCase{1284, 79, 1006, 1165},  // one below the cap
                      TopCase{811, 1, 650, 731},      // the last positive gap
                      TopCase{810, 0, 650, 730},      // the buttons touch
                      TopCase{800, 0, 640, 720},      // -5 / 6 truncates toward zero
                      TopCase{798, -1, 639, 718}));   // they overlap by 1 pixel

TEST(TopButtonsTest, NegativeGapTruncatesTowardZero) {
    // 790 - 485 - 320 = -15; -15 / 6 = -2 (not -3); -2 / 2 = -1.
    const TopButtons buttons = PlaceTopButtons(790, kLogoWidth);
    EXPECT_EQ(buttons.nGap, -2);
    EXPECT_EQ(buttons.nExitLeft, 790 + 1 - 80);
    EXPECT_EQ(buttons.nHelpLeft, buttons.nExitLeft + 2 - 80);
}

TEST(WindowSizeTest, AcceptsEightHundredBySixHundredAndMore) {
    EXPECT_TRUE(CanResizeWindow(800, 600));
    EXPECT_TRUE(CanResizeWindow(1920, 1080));
    EXPECT_FALSE(CanResizeWindow(799, 600));
    EXPECT_FALSE(CanResizeWindow(800, 599));
    EXPECT_FALSE(CanResizeWindow(0, 0));
}

TEST(PageLayoutTest, MultiplePageKeepsItsMargins) {
    for (const auto& [nWidth, nHeight] : {std::pair{1012, 574}, {794, 440}, {1912, 1000}}) {
        SCOPED_TRACE(testing::Message() << nWidth << " x " << nHeight);
        const MultiplePageLayout layout = LayMultiplePage(nWidth, nHeight);
        EXPECT_EQ(layout.nSelAllTop, nHeight - 40);
        EXPECT_EQ(nWidth - (20 + layout.nListWidth), 280);   // list starts at 20
        EXPECT_EQ(nHeight - (50 + layout.nListHeight), 55);  // list starts at 50
        EXPECT_EQ(nWidth - layout.nGroupLeft, 250);
        EXPECT_EQ(layout.nConvertLeft, nWidth - 230);
        // Never onto the options group (bottom 401) on low pages.
        EXPECT_EQ(layout.nConvertTop, std::max(nHeight - 80, 407));
    }
}

struct ConvertTopCase {
    const char* pszCase;
    int nHeight;
    int nMoreTop;  // "Convert Multiple Pictures"
    int nOneTop;   // "Convert One Picture"
};

TEST(PageLayoutTest, ConvertButtonsStayBelowTheirGroupsOnLowPages) {
    const ConvertTopCase cases[] = {
        {"design", 574, 494, 509},
        {"window 800 x 600", 440, 407, 410},
        {"window 801 x 601", 441, 407, 410},
        {"where the multiple page's rule takes over", 487, 407, 422},
        {"where the one page's rule takes over", 475, 407, 410},
        {"tall", 900, 820, 835},
    };
    for (const ConvertTopCase& c : cases) {
        SCOPED_TRACE(c.pszCase);
        EXPECT_EQ(LayMultiplePage(794, c.nHeight).nConvertTop, c.nMoreTop);
        const OnePageLayout one = LayOnePage(794, c.nHeight);
        EXPECT_EQ(one.nConvertTop, c.nOneTop);
        EXPECT_GE(one.nConvertTop, 216 + 188);                // below "Conversion Options"
        EXPECT_LE(one.nConvertTop + 27, c.nHeight);           // and still on the page
        EXPECT_EQ(one.nZoomRowTop, 50 + one.nPicHeight + 6);  // the zoom row under the preview
    }
}

TEST(PageLayoutTest, NameColumnTakesTheRestOfTheList) {
    EXPECT_EQ(NameColumnWidth(709), 204);
    EXPECT_EQ(NameColumnWidth(617), 112);
    EXPECT_EQ(NameColumnWidth(250), 100);  // never narrower than 100
}

TEST(PageLayoutTest, DesignSizeGivesTheDesignPlaces) {
    const MultiplePageLayout more = LayMultiplePage(1012, 574);
    EXPECT_EQ(more.nListWidth, 712);
    EXPECT_EQ(more.nListHeight, 469);
    EXPECT_EQ(more.nGroupLeft, 762);
    EXPECT_EQ(more.nSelAllTop, 534);

    const OnePageLayout one = LayOnePage(1012, 574);
    EXPECT_EQ(one.nPicWidth, 712);
    EXPECT_EQ(one.nPicHeight, 484);
    EXPECT_EQ(one.nGroupLeft, 762);
    EXPECT_EQ(one.nConvertLeft, 782);
    EXPECT_EQ(one.nConvertTop, 509);
}

TEST(PageLayoutTest, OnePageFollowsItsSize) {
    const OnePageLayout one = LayOnePage(794, 440);
    EXPECT_EQ(one.nPicWidth, 494);
    EXPECT_EQ(one.nPicHeight, 350);
    EXPECT_EQ(one.nGroupLeft, 544);
    EXPECT_EQ(one.nConvertLeft, 564);
    EXPECT_EQ(one.nConvertTop, 410);  // H - 65 would be 375, on "More Options ..."
}

}  // namespace
