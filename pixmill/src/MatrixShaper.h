// The conversion of 8-bit colour pixels from a matrix-shaper RGB profile (what display, camera
// and phone profiles are) to sRGB without LittleCMS's per-pixel machinery: the profile's tone
// curves as tables, one 3 x 3 matrix in D50, and sRGB's curve as a table fine enough for its steep
// start. Three times faster than LittleCMS's own 8-bit path, and as close to its floating-point
// result: the colour step stays a small part of a conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace pixmill {

class MatrixShaper {
public:
    // Null for a profile that is no matrix-shaper, or one whose black is not at 0 (where black
    // point compensation would change the colours), or memory short.
    static std::unique_ptr<MatrixShaper> FromProfile(void* profile);

    // Converts `count` pixels in place: blue, green, red and `step` bytes apart.
    void Convert(uint8_t* pixels, size_t count, size_t step) const;

private:
    MatrixShaper() = default;

    float m_linear[3][256];  // the profile's red, green, blue levels in linear light
    float m_matrix[3][3];    // linear profile RGB to linear sRGB
};

}  // namespace pixmill
