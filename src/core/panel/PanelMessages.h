// The two parameters that carry an event to the preview panel's operations, packed as the
// window system packs them: a pointer position as signed 16-bit x (low word) and y (high word)
// of the long parameter; a scroll request code in the low word of the word parameter and the
// thumb position above it.
#pragma once

#include <cstdint>

using WParam = uint64_t;
using LParam = int64_t;

// The key state of a mouse event's word parameter: the left button, Shift and Ctrl are down.
inline constexpr WParam MK_LBUTTON = 0x0001;
inline constexpr WParam MK_SHIFT = 0x0004;
inline constexpr WParam MK_CONTROL = 0x0008;

// Keys a key press carries in its word parameter; its long parameter holds the key state
// (MK_SHIFT, MK_CONTROL).
inline constexpr WParam VK_LEFT = 0x25;
inline constexpr WParam VK_UP = 0x26;
inline constexpr WParam VK_RIGHT = 0x27;
inline constexpr WParam VK_DOWN = 0x28;

// A wheel turn: the key state in the low word, the signed distance (120 a notch) above it.
inline constexpr WParam MakeWheelWParam(WParam nKeys, int32_t nDelta) {
    return (static_cast<WParam>(static_cast<uint16_t>(nDelta)) << 16) | (nKeys & 0xFFFFu);
}
inline constexpr int32_t WheelDelta(WParam wParam) {
    return static_cast<int16_t>((wParam >> 16) & 0xFFFF);
}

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
