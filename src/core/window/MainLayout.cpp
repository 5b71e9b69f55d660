/*
 * Computes control positions from a width and height by fixed margins, without touching any
 * control. The results depend on the arguments and constants alone, so they can be worked out anew
 * at each resize.
 */
#include "window/MainLayout.h"

#include <algorithm>

namespace {
constexpr int kTopButtonWidth = 80;
constexpr int kMaxTopGap = 80;
constexpr int kTopButtonsRoom = 320;  // two buttons and the room around them
// The sum is 505, so the name column stays at its minimum of 100 until the list is wider than 605.
constexpr int kOtherColumnsWidth =
    60 + 60 + 80 + kNewSizeColumnWidth + kSavedColumnWidth + kResultColumnWidth;
constexpr int kMinNameColumnWidth = 100;
constexpr int kZoomRowBelowPreview = 6;
}  // namespace

bool CanResizeWindow(int nWidth, int nHeight) {
    return nWidth >= kMinWindowWidth && nHeight >= kMinWindowHeight;
}

TopButtons PlaceTopButtons(int nPanelWidth, int nLogoWidth) {
    TopButtons buttons{};
    // Integer division truncates toward zero, also for a negative gap.
    buttons.nGap = (nPanelWidth - nLogoWidth - kTopButtonsRoom) / 6;
    if (buttons.nGap > kMaxTopGap) buttons.nGap = kMaxTopGap;
    // A panel of 1000 with a logo of 200 has a gap of 480 / 6 = 80, which puts Exit at 1000 - 40 -
    // 80 = 880 and Help at 720.
    buttons.nExitLeft = nPanelWidth - buttons.nGap / 2 - kTopButtonWidth;
    buttons.nHelpLeft = buttons.nExitLeft - buttons.nGap - kTopButtonWidth;
    return buttons;
}

MultiplePageLayout LayMultiplePage(int nWidth, int nHeight) {
    MultiplePageLayout layout{};
    layout.nSelAllTop = nHeight - 40;
    layout.nListWidth = nWidth - 300;
    layout.nListHeight = nHeight - 105;
    layout.nGroupLeft = nWidth - 250;
    layout.nConvertLeft = nWidth - 230;
    // The group box ends at 401, so on pages lower than 487 the button stays at 407.
    layout.nConvertTop = std::max(nHeight - 80, kMoreOptionsBottom + kBelowGroupGap);
    return layout;
}

OnePageLayout LayOnePage(int nWidth, int nHeight) {
    OnePageLayout layout{};
    layout.nPicWidth = nWidth - 300;
    layout.nPicHeight = nHeight - 90;
    layout.nGroupLeft = nWidth - 250;
    layout.nConvertLeft = nWidth - 230;
    layout.nConvertTop = std::max(nHeight - 65, kOneOptionsBottom + kBelowGroupGap);
    layout.nZoomRowTop = 50 + layout.nPicHeight + kZoomRowBelowPreview;
    return layout;
}

int NameColumnWidth(int nListClientWidth) {
    return std::max(nListClientWidth - kOtherColumnsWidth, kMinNameColumnWidth);
}
