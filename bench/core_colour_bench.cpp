// The conversion to sRGB: how close it comes to LittleCMS's own floating-point transform of the
// same pixels (CIEDE2000, for Display P3 and Adobe RGB photos whose profiles LittleCMS made), and
// what it adds to a conversion (a 12 MP P3 photo to 640 x 480, "Convert to sRGB" against "Keep").
//   bench_core_colour_bench [FOLDER]   (default: a fresh temporary folder)
#include <lcms2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ColourTestSupport.h"
#include "PhotoJpeg.h"
#include "PhotoLike.h"
#include "convert/Convert.h"
#include "library/ImageLib.h"
#include "settings/AppSettings.h"
#include "settings/CopyChoices.h"

namespace {

constexpr int kPasses = 7;

// Every 8-bit colour on a grid of 16 steps per channel, then a photo: 512 x 256 pixels.
Rgb ColourSweep() {
    Rgb image = PhotoLike(512, 256, 7);
    uint8_t* p = image.pixels.data();
    for (int i = 0; i < 16 * 16 * 16; ++i, p += 3) {
        p[0] = static_cast<uint8_t>(i % 16 * 17);
        p[1] = static_cast<uint8_t>(i / 16 % 16 * 17);
        p[2] = static_cast<uint8_t>(i / 256 * 17);
    }
    return image;
}

// The object's pixels as red, green, blue, drawn at its own size.
std::vector<uint8_t> DrawnRgb(ImageObject* pImage, int32_t nWidth, int32_t nHeight) {
    std::vector<uint8_t> bgrx(static_cast<size_t>(nWidth) * nHeight * 4);
    NbDC dc{bgrx.data(), nWidth, nHeight, nWidth * 4, 32, NB_COLORONCOLOR};
    NbImg_DrawImageObjectOnDC(pImage, &dc, 0, 0);
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i < bgrx.size(); i += 4)
        rgb.insert(rgb.end(), {bgrx[i + 2], bgrx[i + 1], bgrx[i]});
    return rgb;
}

struct Accuracy {
    double mean = 0, max = 0;
};

// The photo with the profile, decoded and converted by the library, against LittleCMS's
// floating-point transform of the decoded pixels.
Accuracy MeasureAccuracy(const std::string& folder, const char* pszName,
                         const colour_test::Bytes& icc) {
    const Rgb sweep = ColourSweep();
    CameraMetadata metadata;
    metadata.icc = icc;
    metadata.exif = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0};
    const std::string path = folder + "/" + pszName + ".jpg";
    if (!EncodeJpeg(sweep, path, 95, false, &metadata)) return {};
    ImageObject* pImage = NbImg_CreateImageObjectByFile(path.c_str());
    if (!pImage) return {};
    const std::vector<uint8_t> before = DrawnRgb(pImage, sweep.nWidth, sweep.nHeight);
    NbImg_ConvertImageObjectColours(pImage, NB_COLOURS_SRGB);
    const std::vector<uint8_t> after = DrawnRgb(pImage, sweep.nWidth, sweep.nHeight);
    NbImg_DestroyImageObject(pImage);
    const size_t nCount = before.size() / 3;
    const std::vector<cmsCIELab> reference =
        colour_test::ReferenceToSrgb(icc, TYPE_RGB_8, before.data(), nCount).lab;
    const std::vector<cmsCIELab> converted = colour_test::SrgbLab(TYPE_RGB_8, after.data(), nCount);
    Accuracy accuracy;
    for (size_t i = 0; i < nCount; ++i) {
        const double difference = cmsCIE2000DeltaE(&reference[i], &converted[i], 1, 1, 1);
        accuracy.mean += difference / static_cast<double>(nCount);
        accuracy.max = std::max(accuracy.max, difference);
    }
    return accuracy;
}

double MillisecondsOf(const ConvertSettings& settings, const std::string& source,
                      const std::string& output) {
    const auto start = std::chrono::steady_clock::now();
    const ConvertFailure failure = ConvertToOutput(source.c_str(), output.c_str(), settings);
    const auto end = std::chrono::steady_clock::now();
    if (failure != ConvertFailure::None) std::fprintf(stderr, "conversion failed\n");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The best of kPasses conversions with each choice, taken in turns so that both meet the same
// state of the machine.
void MeasureCost(const std::string& folder, bool bSmooth) {
    const std::string source = folder + "/p3-12mp.jpg";
    CameraMetadata metadata;
    metadata.icc = colour_test::DisplayP3();
    metadata.exif = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0};
    if (access(source.c_str(), R_OK) != 0 &&
        !EncodeJpeg(PhotoLike(4000, 3000, 3), source, 90, false, &metadata)) {
        std::fprintf(stderr, "cannot write %s\n", source.c_str());
        return;
    }
    LoadSettingsFile(nullptr);
    ConvertSettings settings = SnapshotConvertSettings();
    settings.Width = 640;
    settings.Height = 480;
    settings.Smooth = bSmooth;
    ConvertSettings srgb = settings;
    srgb.ColourOutput = static_cast<int32_t>(ColourChoice::Srgb);
    double nKeep = 1e30, nSrgb = 1e30;
    MillisecondsOf(srgb, source, folder + "/warm.jpg");  // the page cache and the transform
    for (int nPass = 0; nPass < kPasses; ++nPass) {
        nKeep = std::min(nKeep, MillisecondsOf(settings, source, folder + "/keep.jpg"));
        nSrgb = std::min(nSrgb, MillisecondsOf(srgb, source, folder + "/srgb.jpg"));
    }
    std::printf("  %s: keep %.1f ms, srgb %.1f ms, srgb / keep: %.3f (best of %d)\n",
                bSmooth ? "smooth " : "nearest", nKeep, nSrgb, nSrgb / nKeep, kPasses);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char szTemplate[] = "/tmp/vistrel-colour-bench-XXXXXX";
        if (!mkdtemp(szTemplate)) return 1;
        folder = szTemplate;
    }
    if (!LoadImageLibrary()) {
        std::fprintf(stderr, "libpixmill.so not found\n");
        return 1;
    }
    std::printf("Accuracy against LittleCMS's floating-point transform (CIEDE2000):\n");
    const struct {
        const char* pszName;
        colour_test::Bytes icc;
    } spaces[] = {{"display-p3", colour_test::DisplayP3()}, {"adobe-rgb", colour_test::AdobeRgb()}};
    for (const auto& space : spaces) {
        const Accuracy accuracy = MeasureAccuracy(folder, space.pszName, space.icc);
        std::printf("  %-10s mean %.3f, max %.3f\n", space.pszName, accuracy.mean, accuracy.max);
    }
    std::printf("Cost: a 12 MP Display P3 photo to 640 x 480:\n");
    MeasureCost(folder, true);
    MeasureCost(folder, false);
    FreeImageLibrary();
    return 0;
}
