/*
 * Turns BGR pixels of one profile into sRGB through tables and a single matrix. The LittleCMS
 * reads all happen while a shaper is built; conversion afterwards is lookups and nine
 * multiplications a pixel. A pixel goes from its level to linear light, through the matrix, then
 * through an encoding table that all shapers share.
 */
#include "MatrixShaper.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace pixmill {
namespace {

// Linear light in steps of 1/65535 to sRGB's 8-bit levels: near black one level spans only
// about 1/3300 of the linear range.
constexpr int kEncodeSteps = 65536;

// Built on the first call and only read afterwards; initialisation of a local static is
// thread-safe.
const std::vector<uint8_t>& SrgbEncoding() {
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> levels(kEncodeSteps);
        for (int i = 0; i < kEncodeSteps; ++i) {
            const double linear = i / double{kEncodeSteps - 1};
            const double encoded =
                linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
            // Rounds to the nearest level: step 9 encodes to about 0.45 and gives 0, step 10 to
            // about 0.503 and gives 1.
            levels[i] = static_cast<uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
        }
        return levels;
    }();
    return table;
}

// The colorants as the columns of a matrix from linear RGB to XYZ (D50).
bool Colorants(void* profile, double (&matrix)[3][3]) {
    static constexpr cmsTagSignature kTags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                                 cmsSigBlueColorantTag};
    for (int c = 0; c < 3; ++c) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, kTags[c]));
        if (!xyz) return false;
        matrix[0][c] = xyz->X;
        matrix[1][c] = xyz->Y;
        matrix[2][c] = xyz->Z;
    }
    return true;
}

// Divides the transposed cofactors by the determinant. A determinant near 0 means the colorants do
// not span the colour space, so no inverse exists.
bool Invert(const double (&m)[3][3], double (&inverse)[3][3]) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-9) return false;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Taking the indices cyclically builds each cofactor's sign in, and deriving rows from
            // c transposes. For r = 0, c = 1 this gives (m[2][1] * m[0][2] - m[2][2] * m[0][1]) /
            // det.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inverse[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return true;
}

struct ProfileClose {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};

}  // namespace

std::unique_ptr<MatrixShaper> MatrixShaper::FromProfile(void* profile) {
    if (!profile || !cmsIsMatrixShaper(profile) || cmsGetColorSpace(profile) != cmsSigRgbData)
        return nullptr;
    // A table-based way in the profile takes precedence over its matrix in LittleCMS too.
    if (cmsIsTag(profile, cmsSigAToB0Tag) || cmsIsTag(profile, cmsSigAToB1Tag)) return nullptr;
    // Owned here, so each early return below closes it; the caller's profile stays open.
    const std::unique_ptr<void, ProfileClose> srgb(cmsCreate_sRGBProfile());
    double from[3][3], to[3][3], toInverse[3][3];
    if (!srgb || !Colorants(profile, from) || !Colorants(srgb.get(), to) || !Invert(to, toInverse))
        return nullptr;
    std::unique_ptr<MatrixShaper> shaper(new (std::nothrow) MatrixShaper);
    if (!shaper) return nullptr;
    static constexpr cmsTagSignature kCurves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag,
                                                   cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, kCurves[c]));
        if (!curve || cmsEvalToneCurveFloat(curve, 0) > 1e-6) return nullptr;
        for (int level = 0; level < 256; ++level)
            shaper->m_linear[c][level] = cmsEvalToneCurveFloat(curve, level / 255.0f);
        // Profile RGB to XYZ, then XYZ to sRGB, folded into one matrix. Both sides are relative to
        // D50, so no white point adaptation comes between.
        for (int k = 0; k < 3; ++k) {
            double sum = 0;
            for (int j = 0; j < 3; ++j) sum += toInverse[c][j] * from[j][k];
            shaper->m_matrix[c][k] = static_cast<float>(sum);
        }
    }
    return shaper;
}

void MatrixShaper::Convert(uint8_t* pixels, size_t count, size_t step) const {
    const uint8_t* encode = SrgbEncoding().data();
    const auto level = [encode](float linear) {
        // Colours outside sRGB come out below 0 or above 1 and would index past the table. With
        // the clamp, 1.0 becomes 65535.5 and truncates to 65535, the last entry.
        const float clipped = std::clamp(linear, 0.0f, 1.0f);
        return encode[static_cast<int>(clipped * (kEncodeSteps - 1) + 0.5f)];
    };
    for (size_t i = 0; i < count; ++i, pixels += step) {
        // All three channels are read before one is written, because each output depends on all of
        // them and the pixel is overwritten in place.
        const float rgb[3] = {m_linear[0][pixels[2]], m_linear[1][pixels[1]],
                              m_linear[2][pixels[0]]};
        for (int c = 0; c < 3; ++c) {
            const float value =
                m_matrix[c][0] * rgb[0] + m_matrix[c][1] * rgb[1] + m_matrix[c][2] * rgb[2];
            pixels[2 - c] = level(value);
        }
    }
}

}  // namespace pixmill
