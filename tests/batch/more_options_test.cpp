// The batch page's option checks and what they store.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/AppSettings.h"
#include "settings/MoreOptions.h"

namespace {

// Passes typed text to the storing functions and checks the message they return against what is
// left in the global AppSettings. SetUp fills in 1 x 2 and "_old", so a field that a call left
// alone can be told from one it stored. The settings outlive a call, which is why the table tests
// run SetUp again before each case. A null message means that everything was accepted.
class MoreOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSettings.Width = 1;
        AppSettings.Height = 2;
        std::strcpy(AppSettings.AppendText, "_old");
    }
};

// Width is checked and stored first, then height, then the text, and the first failure ends the
// call. With "800" and "10" the width becomes 800, while the height stays 2 and the text "_old". A
// side of 10 is refused and 11 passes; leading spaces, a plus sign and trailing letters do not
// spoil a number.
TEST_F(MoreOptionsTest, ChecksInOrderAndKeepsWhatPassedBefore) {
    struct Case {
        const char *pszWidth, *pszHeight, *pszText, *pszMessage;
        int nWidth, nHeight;
        const char* pszStored;
        // An output folder makes empty text acceptable, but null text is still refused.
        bool bOutputFolder = false;
    } const cases[] = {
        {"10", "480", "_s", kWidthTooSmall, 1, 2, "_old"},
        {"", "480", "_s", kWidthTooSmall, 1, 2, "_old"},
        {"-50", "480", "_s", kWidthTooSmall, 1, 2, "_old"},
        {"800", "10", "_s", kHeightTooSmall, 800, 2, "_old"},
        {"11", "11", "", kInvalidAppendText, 11, 11, "_old"},
        {"640", "480", "_small", nullptr, 640, 480, "_small"},
        {"  640px", "+480", "x", nullptr, 640, 480, "x"},
        // Copies in an output folder may keep their sources' names.
        {"640", "480", "", nullptr, 640, 480, "", true},
        {"640", "480", nullptr, kInvalidAppendText, 640, 480, "_old", true},
        {"10", "480", "", kWidthTooSmall, 1, 2, "_old", true},
    };
    for (const Case& c : cases) {
        SetUp();
        const char* pszMessage =
            StoreMoreOptions(c.pszWidth, c.pszHeight, c.pszText, c.bOutputFolder);
        // EXPECT_STREQ treats two null pointers as equal, so accepted cases need no branch of
        // their own.
        EXPECT_STREQ(pszMessage, c.pszMessage) << c.pszWidth << " " << c.pszHeight;
        EXPECT_EQ(AppSettings.Width, c.nWidth) << c.pszWidth;
        EXPECT_EQ(AppSettings.Height, c.nHeight) << c.pszHeight;
        EXPECT_STREQ(AppSettings.AppendText, c.pszStored);
    }
}

// Each mode checks and stores only the sides it reads: the others keep what they held (1 x 2).
TEST_F(MoreOptionsTest, ModesCheckOnlyTheSidesTheyRead) {
    using Mode = BatchSizeMode;
    // Same reads neither side, LongEdge and Percent read the width alone, and Fill reads both.
    // Percent accepts 1 to 1000, so "1" passes here although it is too small as a width in pixels.
    struct Case {
        Mode mode;
        const char *pszWidth, *pszHeight, *pszMessage;
        int nWidth, nHeight;
    } const cases[] = {
        {Mode::Same, "", "", nullptr, 1, 2},
        {Mode::Same, "5000", "-3", nullptr, 1, 2},
        {Mode::LongEdge, "2048", "", nullptr, 2048, 2},
        {Mode::LongEdge, "10", "480", kWidthTooSmall, 1, 2},
        {Mode::Percent, "1", "", nullptr, 1, 2},
        {Mode::Percent, "50", "3", nullptr, 50, 2},
        {Mode::Percent, "1000", "", nullptr, 1000, 2},
        {Mode::Percent, "0", "480", kPercentOutOfRange, 1, 2},
        {Mode::Percent, "1001", "480", kPercentOutOfRange, 1, 2},
        {Mode::Fill, "640", "10", kHeightTooSmall, 640, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(std::string(c.pszWidth) + " x " + c.pszHeight);
        EXPECT_STREQ(StoreMoreOptions(c.pszWidth, c.pszHeight, "_s", false, c.mode), c.pszMessage);
        EXPECT_EQ(AppSettings.Width, c.nWidth);
        EXPECT_EQ(AppSettings.Height, c.nHeight);
        // The text is stored after the sides have passed, so a refused side leaves the old one.
        EXPECT_STREQ(AppSettings.AppendText, c.pszMessage ? "_old" : "_s");
    }
}

TEST_F(MoreOptionsTest, AppendTextIsCutTo31BytesOnWholeCharacters) {
    const std::string forty(40, 'a');
    // Text that is too long is shortened without a message; the call still succeeds.
    ASSERT_EQ(StoreMoreOptions("640", "480", forty.c_str(), false), nullptr);
    EXPECT_EQ(std::string(AppSettings.AppendText), forty.substr(0, 31));

    // Stored directly, empty text is taken as it is; the refusal belongs to StoreMoreOptions.
    StoreAppendText("");
    EXPECT_STREQ(AppSettings.AppendText, "");

    // 30 ASCII bytes and a two-byte character: the character would end at byte 32.
    const std::string text = std::string(30, 'b') + "\xC3\xA9" + "c";
    // The cut ends the text: the "c" is dropped too, although one more byte would fit.
    StoreAppendText(text.c_str());
    EXPECT_EQ(std::string(AppSettings.AppendText), std::string(30, 'b'));
    // 29 + 2 bytes make exactly 31, so the last character stays whole.
    StoreAppendText((std::string(29, 'b') + "\xC3\xA9").c_str());
    EXPECT_EQ(std::string(AppSettings.AppendText), std::string(29, 'b') + "\xC3\xA9");
}

// Modes 0 to 5 are stored unchanged; 6 and -1 fall outside and become 0, while the enlarge flag is
// stored regardless.
TEST_F(MoreOptionsTest, SizeChoiceStoresKnownModesAndAnyOtherAsExact) {
    const struct {
        int32_t nChosen, nStored;
        bool bNoEnlarge;
    } cases[] = {{0, 0, false}, {1, 1, true}, {2, 2, false}, {3, 3, true},
                 {4, 4, false}, {5, 5, true}, {6, 0, true},  {-1, 0, false}};
    for (const auto& c : cases) {
        // 7 is not an expected result, and the flag starts as the opposite of the wanted one, so a
        // store that did nothing would fail.
        AppSettings.SizeMode = 7;
        AppSettings.NoEnlarge = !c.bNoEnlarge;
        StoreSizeChoice(c.nChosen, c.bNoEnlarge);
        EXPECT_EQ(AppSettings.SizeMode, c.nStored) << c.nChosen;
        EXPECT_EQ(AppSettings.NoEnlarge, c.bNoEnlarge) << c.nChosen;
    }
}

}  // namespace
