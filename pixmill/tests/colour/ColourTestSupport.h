// Colour profiles made with LittleCMS for the colour tests and the colour benchmark: wide-gamut
// RGB spaces (Display P3, Adobe RGB), a grey one and a CMYK one, and LittleCMS's own transform to
// sRGB in floating point as the reference a conversion is measured against.
#pragma once

#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace colour_test {

using Bytes = std::vector<uint8_t>;

inline Bytes Saved(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    Bytes bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// An RGB profile of these primaries, white point and tone curve.
inline Bytes RgbProfile(const cmsCIExyY& white, const cmsCIExyYTRIPLE& primaries,
                        cmsToneCurve* curve) {
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return Saved(profile);
}

inline cmsToneCurve* SrgbCurve() {
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, params);
}

// Display P3: DCI-P3 primaries, D65, sRGB's tone curve.
inline Bytes DisplayP3() {
    return RgbProfile({0.3127, 0.3290, 1.0},
                      {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}}, SrgbCurve());
}

// Adobe RGB (1998): its primaries, D65, gamma 563/256.
inline Bytes AdobeRgb() {
    return RgbProfile({0.3127, 0.3290, 1.0},
                      {{0.640, 0.330, 1.0}, {0.210, 0.710, 1.0}, {0.150, 0.060, 1.0}},
                      cmsBuildGamma(nullptr, 563.0 / 256.0));
}

inline Bytes Srgb() {
    return Saved(cmsCreate_sRGBProfile());
}

// Grey of gamma 1.8, D50: its levels differ from sRGB's.
inline Bytes Grey18() {
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    return Saved(profile);
}

// Linear light of sRGB's primaries to the PCS's Lab, encoded as a profile's table holds it.
inline void LinearSrgbToLab(const double (&rgb)[3], cmsUInt16Number out[]) {
    // sRGB's primaries adapted to D50.
    const cmsCIEXYZ xyz{0.4361 * rgb[0] + 0.3851 * rgb[1] + 0.1431 * rgb[2],
                        0.2225 * rgb[0] + 0.7169 * rgb[1] + 0.0606 * rgb[2],
                        0.0139 * rgb[0] + 0.0971 * rgb[1] + 0.7141 * rgb[2]};
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
    cmsFloat2LabEncoded(out, &lab);
}

// A profile of `space` whose way to the PCS (Lab) is one table of `channels` inputs, sampled
// from `sampler`: what printer and some camera profiles are, in place of a matrix.
inline Bytes TableProfile(cmsProfileClassSignature deviceClass, cmsColorSpaceSignature space,
                          cmsUInt32Number channels, cmsSAMPLER16 sampler) {
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, deviceClass);
    cmsSetColorSpace(profile, space);
    cmsSetPCS(profile, cmsSigLabData);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, channels, 3);
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 9, channels, 3, nullptr);
    cmsStageSampleCLut16bit(table, sampler, nullptr, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_BEGIN, table);
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsPipelineFree(pipeline);
    return Saved(profile);
}

// A CMYK printer profile whose inks are simple: each ink takes its share of one channel away, and
// black darkens all three, a little less than fully (a print's black is not quite black).
inline Bytes SimpleCmyk() {
    return TableProfile(
        cmsSigOutputClass, cmsSigCmykData, 4,
        [](const cmsUInt16Number in[], cmsUInt16Number out[], void*) -> cmsInt32Number {
            const double k = 0.9 * in[3] / 65535.0;
            const double rgb[3] = {(1 - in[0] / 65535.0) * (1 - k), (1 - in[1] / 65535.0) * (1 - k),
                                   (1 - in[2] / 65535.0) * (1 - k)};
            LinearSrgbToLab(rgb, out);
            return 1;
        });
}

// An RGB profile made of a table, not a matrix: sRGB's primaries in linear light (no tone curve).
inline Bytes TableLinearRgb() {
    return TableProfile(
        cmsSigInputClass, cmsSigRgbData, 3,
        [](const cmsUInt16Number in[], cmsUInt16Number out[], void*) -> cmsInt32Number {
            const double rgb[3] = {in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0};
            LinearSrgbToLab(rgb, out);
            return 1;
        });
}

// The reference: LittleCMS's floating-point transform of 8-bit pixels (layout `format`) from
// the profile to sRGB, relative colorimetric with black point compensation, clipped to sRGB: as
// Lab (D50), and as 0..255 doubles.
struct Reference {
    std::vector<cmsCIELab> lab;
    std::vector<double> rgb;  // 3 per pixel: red, green, blue
};

inline Reference ReferenceToSrgb(const Bytes& icc, cmsUInt32Number format, const uint8_t* pixels,
                                 size_t count) {
    cmsHPROFILE from = cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toSrgb =
        cmsCreateTransform(from, format, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                           cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOOPTIMIZE);
    Reference reference;
    reference.rgb.resize(count * 3);
    cmsDoTransform(toSrgb, pixels, reference.rgb.data(), static_cast<cmsUInt32Number>(count));
    // Floating-point transforms are unbounded; colours outside sRGB are clipped, as in 8 bits.
    for (double& channel : reference.rgb) channel = std::clamp(channel, 0.0, 1.0);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL,
                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    reference.lab.resize(count);
    cmsDoTransform(toLab, reference.rgb.data(), reference.lab.data(),
                   static_cast<cmsUInt32Number>(count));
    for (double& channel : reference.rgb) channel *= 255.0;
    cmsDeleteTransform(toLab);
    cmsDeleteTransform(toSrgb);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    cmsCloseProfile(from);
    return reference;
}

// Lab (D50) of 8-bit sRGB pixels laid out as `format`.
inline std::vector<cmsCIELab> SrgbLab(cmsUInt32Number format, const uint8_t* pixels, size_t count) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, format, lab, TYPE_Lab_DBL,
                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    std::vector<cmsCIELab> labs(count);
    cmsDoTransform(toLab, pixels, labs.data(), static_cast<cmsUInt32Number>(count));
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return labs;
}

}  // namespace colour_test
