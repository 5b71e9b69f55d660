// Relative luminance and contrast ratio of sRGB colours, as the web's accessibility guidelines
// define them: text wants a ratio of at least 4.5 against its background.
#pragma once

#include <cstdint>

struct SrgbColour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

inline constexpr double kMinTextContrast = 4.5;

// 0 for black to 1 for white.
double RelativeLuminance(SrgbColour colour);
// 1 (no contrast) to 21 (black on white); the same whichever colour is given first.
double ContrastRatio(SrgbColour first, SrgbColour second);
// The colour seen where fg, at alpha nAlpha of 255, covers bg.
SrgbColour Blend(SrgbColour fg, uint8_t nAlpha, SrgbColour bg);
