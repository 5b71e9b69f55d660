/*
 * Converts sRGB channels to linear light, weighs them into one luminance and compares two as a
 * ratio; Blend instead mixes the encoded channel values directly.
 */
#include "theme/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(uint8_t nChannel) {
    const double c = nChannel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t Mix(uint8_t fg, uint8_t nAlpha, uint8_t bg) {
    // Adding 127 rounds to nearest: fg 3 at alpha 128 over 0 gives (384 + 127) / 255 = 2, not 1.
    return static_cast<uint8_t>((fg * nAlpha + bg * (255 - nAlpha) + 127) / 255);
}

}  // namespace

double RelativeLuminance(SrgbColour colour) {
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(SrgbColour first, SrgbColour second) {
    const double a = RelativeLuminance(first), b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

SrgbColour Blend(SrgbColour fg, uint8_t nAlpha, SrgbColour bg) {
    return {Mix(fg.r, nAlpha, bg.r), Mix(fg.g, nAlpha, bg.g), Mix(fg.b, nAlpha, bg.b)};
}
