// A JPEG photo of one colour tagged with a Display P3 profile, and the sRGB colour LittleCMS
// makes of its pixels: what a viewer that reads profiles shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ColourTestSupport.h"
#include "PhotoSegments.h"
#include "TestFiles.h"

// Writes the photo at path, width x height of the colour; false when it could not.
inline bool WriteP3Photo(const std::string& path, int32_t nWidth, int32_t nHeight, Colour colour) {
    const std::string plain = path + ".plain.jpg";
    if (!MakePictureOf(plain, nWidth, nHeight, [&](int32_t, int32_t) { return colour; }))
        return false;
    const colour_test::Bytes p3 = colour_test::DisplayP3();
    WriteText(path, WithSegment(ReadText(plain), kIccMarker,
                                IccPayload(std::string(p3.begin(), p3.end()))));
    return true;
}

// The colour as numbers of Display P3, converted to sRGB.
inline Colour P3InSrgb(Colour colour) {
    const uint8_t rgb[3] = {static_cast<uint8_t>(colour.nRed), static_cast<uint8_t>(colour.nGreen),
                            static_cast<uint8_t>(colour.nBlue)};
    const std::vector<double> srgb =
        colour_test::ReferenceToSrgb(colour_test::DisplayP3(), TYPE_RGB_8, rgb, 1).rgb;
    return {static_cast<int>(srgb[2] + 0.5), static_cast<int>(srgb[1] + 0.5),
            static_cast<int>(srgb[0] + 0.5)};
}

// Whether each channel differs by at most nLevels.
inline bool Within(const Colour& a, const Colour& b, int nLevels) {
    return std::abs(a.nBlue - b.nBlue) <= nLevels && std::abs(a.nGreen - b.nGreen) <= nLevels &&
           std::abs(a.nRed - b.nRed) <= nLevels;
}
