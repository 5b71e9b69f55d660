// Where the main window's resizing puts its controls: plain arithmetic on the sizes of the top
// panel and of the two pages, and the window's smallest accepted size.
#pragma once

// The smallest window accepted.
inline constexpr int kMinWindowWidth = 800;
inline constexpr int kMinWindowHeight = 600;

// True when a proposed window size is accepted: 800 x 600 or more.
bool CanResizeWindow(int nWidth, int nHeight);

// Left edges of the top panel's two buttons (80 pixels wide each) for a panel nPanelWidth wide
// holding a logo nLogoWidth wide.
struct TopButtons {
    int nGap;  // between the buttons; at most 80, zero or negative on narrow panels
    int nHelpLeft;
    int nExitLeft;
};
TopButtons PlaceTopButtons(int nPanelWidth, int nLogoWidth);

// The page "Convert Multiple Pictures", W x H. Its "Convert Now!" follows the page's bottom,
// but never rises onto the group box above it (it would on the smallest pages).
struct MultiplePageLayout {
    int nSelAllTop;  // also btnClear's top
    int nListWidth;
    int nListHeight;
    int nGroupLeft;  // grpPreview and grpConvMore
    int nConvertLeft;
    int nConvertTop;
};
MultiplePageLayout LayMultiplePage(int nWidth, int nHeight);

// The picture list's result column, and its name column: the width the list has beyond its five
// number columns and the result column, so that every row's result shows without scrolling.
inline constexpr int kResultColumnWidth = 180;
// The columns a run fills beside the result: the copy's size and what it saved.
inline constexpr int kNewSizeColumnWidth = 70;
inline constexpr int kSavedColumnWidth = 55;
int NameColumnWidth(int nListClientWidth);

// Bottoms of the group boxes that do not move vertically, and the gap kept below them.
inline constexpr int kMoreOptionsBottom = 216 + 185;  // grpConvMore
inline constexpr int kOneOptionsBottom = 216 + 188;   // grpConvOne
inline constexpr int kBelowGroupGap = 6;

// The page "Convert One Picture", W x H: "Convert Now!" as on the other page; the zoom buttons
// in the row below the preview.
struct OnePageLayout {
    int nPicWidth;
    int nPicHeight;
    int nGroupLeft;  // grpConvRgn and grpConvOne
    int nConvertLeft;
    int nConvertTop;
    int nZoomRowTop;
};
OnePageLayout LayOnePage(int nWidth, int nHeight);
