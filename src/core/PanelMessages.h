// The two parameters that carry an event to the preview panel's operations, packed as the
// window system packs them: a pointer position as signed 16-bit x (low word) and y (high word)
// of the long parameter; a scroll request code in the low word of the word parameter and the
// thumb position above it.
#pragma once

#include <cstdint>

using WParam = uint64_t;
using LParam = int64_t;

// The left button is down (the key state of a mouse event's word parameter).
inline constexpr WParam MK_LBUTTON = 0x0001;

inline constexpr LParam MakePointLParam(int32_t x, int32_t y) {
    return static_cast<LParam>((static_cast<uint32_t>(x) & 0xFFFFu) |
                               ((static_cast<uint32_t>(y) & 0xFFFFu) << 16));
}
inline constexpr int32_t PointX(LParam lParam) {
    return static_cast<int16_t>(lParam & 0xFFFF);
}
inline constexpr int32_t PointY(LParam lParam) {
    return static_cast<int16_t>((lParam >> 16) & 0xFFFF);
}

// The thumb position keeps all 32 bits, so pictures wider than 65535 pixels scroll correctly.
inline constexpr WParam MakeScrollWParam(int32_t nRequest, int32_t nThumb) {
    return (static_cast<WParam>(static_cast<uint32_t>(nThumb)) << 16) |
           (static_cast<WParam>(nRequest) & 0xFFFFu);
}
inline constexpr int32_t ScrollRequestCode(WParam wParam) {
    return static_cast<int32_t>(wParam & 0xFFFF);
}
inline constexpr int32_t ScrollThumb(WParam wParam) {
    return static_cast<int32_t>(static_cast<uint32_t>(wParam >> 16));
}
