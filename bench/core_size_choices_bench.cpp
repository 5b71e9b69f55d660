// The file-size limit and the lossless upright copy, each against the conversion without it.
//
//   bench_core_size_choices_bench limit FOLDER
//       writes 30 photo-like 4032x3024 JPEGs (quality 95) into FOLDER, then converts them at a
//       2048-pixel long edge and quality 90, with a 300 KB limit and without, timed in the same
//       run; prints every limited copy's size against the limit, how far below it the copies
//       lie whose quality had to be lowered, and the time with the limit over the time without.
//   bench_core_size_choices_bench lossless FOLDER [JPEG]
//       writes a photo-like 4000x3000 JPEG (12 MP, standard Huffman tables) recording orientation
//       6 into FOLDER, or takes the given JPEG, then makes its "Same size" JPEG copy by the
//       lossless transform and by decoding and encoding, timed in the same run; prints the time
//       ratio, the source's and each copy's size, and each copy's PSNR against the source's decode
//       (which the reader turns upright).
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "PhotoJpeg.h"
#include "PhotoLike.h"
#include "batch/BatchSize.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPasses = 3;

double Ms(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int64_t FileBytes(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

ConvertSettings BaseSettings() {
    ConvertSettings s{};
    s.Quality = 90;
    s.Smooth = true;
    s.KeepExif = true;
    s.OutputFormat = SaveFormat::Jpeg;
    s.Background = 0xFFFFFF;
    std::strcpy(s.AppendText, "_c");
    return s;
}

// The best of kPasses runs of converting every source into out/, in ms per picture.
double ConvertAll(const std::vector<std::string>& sources, const std::string& folder,
                  const ConvertSettings& settings) {
    double dBest = 1e300;
    for (int nPass = 0; nPass < kPasses; ++nPass) {
        const Clock::time_point start = Clock::now();
        for (size_t n = 0; n < sources.size(); ++n) {
            const std::string out = folder + "/copy" + std::to_string(n) + ".jpg";
            if (ConvertToOutput(sources[n].c_str(), out.c_str(), settings) != ConvertFailure::None)
                std::fprintf(stderr, "failed: %s\n", sources[n].c_str());
        }
        dBest = std::min(dBest, Ms(start) / static_cast<double>(sources.size()));
    }
    return dBest;
}

int Limit(const std::string& folder) {
    const ImageLibRef library;
    if (!library.IsBound()) return 1;
    std::vector<std::string> sources;
    for (uint32_t n = 0; n < 30; ++n) {
        sources.push_back(folder + "/photo" + std::to_string(n) + ".jpg");
        if (!EncodeJpeg(PhotoLike(4032, 3024, n + 1), sources.back(), 95, false)) return 1;
    }
    ConvertSettings free = BaseSettings();
    free.SizeMode = static_cast<int32_t>(BatchSizeMode::LongEdge);
    free.Width = 2048;
    ConvertSettings limited = free;
    limited.MaxFileKB = 300;
    const std::string freeFolder = folder + "/free", limitedFolder = folder + "/limited";
    mkdir(freeFolder.c_str(), 0755);
    mkdir(limitedFolder.c_str(), 0755);
    ConvertAll(sources, freeFolder, free);  // warms the page cache
    const double dFree = ConvertAll(sources, freeFolder, free);
    const double dLimited = ConvertAll(sources, limitedFolder, limited);
    const int64_t nLimit = int64_t{300} * 1024;
    int nWithin = 0, nLowered = 0;
    double dLowest = 1.0;
    for (size_t n = 0; n < sources.size(); ++n) {
        const std::string name = "/copy" + std::to_string(n) + ".jpg";
        const int64_t nFree = FileBytes(freeFolder + name);
        const int64_t nLimited = FileBytes(limitedFolder + name);
        nWithin += nLimited <= nLimit;
        if (nFree > nLimit) {  // the chosen quality did not fit: it was lowered
            ++nLowered;
            dLowest = std::min(dLowest, static_cast<double>(nLimited) / nLimit);
        }
        std::printf("photo %2zu: %7lld bytes without the limit, %7lld with it\n", n,
                    static_cast<long long>(nFree), static_cast<long long>(nLimited));
    }
    std::printf("copies within 300 KB: %d of %zu\n", nWithin, sources.size());
    std::printf(
        "copies whose quality was lowered: %d; the smallest is %.1f %% of the limit "
        "(%.1f %% below it)\n",
        nLowered, dLowest * 100, (1 - dLowest) * 100);
    std::printf("ms per picture: %.1f without the limit, %.1f with it; ratio %.2f\n", dFree,
                dLimited, dLimited / dFree);
    return 0;
}

// Big-endian EXIF whose first directory holds only the orientation.
std::vector<uint8_t> OrientationExif(int orientation) {
    const uint8_t bytes[] = {
        'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, 0x2a, 0, 0, 0,
        8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,    1, 0, static_cast<uint8_t>(orientation),
        0,   0,   0,   0,    0,    0};
    return {bytes, bytes + sizeof bytes};
}

// A picture file drawn at its own size as 32-bit pixels; empty when unreadable.
std::vector<uint8_t> Pixels(const std::string& path, int32_t size[2]) {
    if (!NbImg_GetImageSize(path.c_str(), size)) return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(size[0]) * size[1] * 4);
    NbDC dc{pixels.data(), size[0], size[1], size[0] * 4, 32, NB_COLORONCOLOR};
    if (!NbImg_DrawImageOnDC(path.c_str(), &dc, 0, 0)) return {};
    return pixels;
}

// Infinite when every pixel is equal.
double Psnr(const std::string& a, const std::string& b) {
    int32_t sizeA[2] = {0, 0}, sizeB[2] = {0, 0};
    const std::vector<uint8_t> pa = Pixels(a, sizeA), pb = Pixels(b, sizeB);
    if (pa.empty() || sizeA[0] != sizeB[0] || sizeA[1] != sizeB[1]) return -1;
    double dSum = 0;
    size_t nSamples = 0;
    for (size_t n = 0; n < pa.size(); ++n) {
        if (n % 4 == 3) continue;
        const double d = static_cast<double>(pa[n]) - pb[n];
        dSum += d * d;
        ++nSamples;
    }
    if (dSum == 0) return INFINITY;
    return 10 * std::log10(255.0 * 255.0 / (dSum / static_cast<double>(nSamples)));
}

// A well-formed RGB display profile: its header and patterned bytes after it.
std::vector<uint8_t> RgbProfile(size_t nSize) {
    std::vector<uint8_t> profile(nSize, 0);
    for (int i = 0; i < 4; ++i)
        profile[static_cast<size_t>(i)] = static_cast<uint8_t>(nSize >> (24 - 8 * i));
    std::memcpy(profile.data() + 12, "mntrRGB ", 8);
    std::memcpy(profile.data() + 36, "acsp", 4);
    for (size_t i = 132; i < nSize; ++i) profile[i] = static_cast<uint8_t>(i * 7 % 251);
    return profile;
}

int Lossless(const std::string& folder, const std::string& given) {
    const ImageLibRef library;
    if (!library.IsBound()) return 1;
    const std::string source = given.empty() ? folder + "/turned.jpg" : given;
    const CameraMetadata camera{OrientationExif(6), RgbProfile(600)};
    // 12 MP in 4:2:0, whose sides are whole 16-pixel blocks: the transform needs no trimming.
    if (given.empty() && !EncodeJpeg(PhotoLike(4000, 3008, 7), source, 92, false, &camera))
        return 1;
    ConvertSettings same = BaseSettings();
    same.SizeMode = static_cast<int32_t>(BatchSizeMode::Same);
    same.Quality = 92;
    const std::string lossless = folder + "/lossless.jpg", encoded = folder + "/encoded.jpg";
    double dLossless = 1e300, dEncoded = 1e300;
    for (int nPass = 0; nPass <= kPasses; ++nPass) {  // the first pass warms the page cache
        Clock::time_point start = Clock::now();
        if (!CopyLosslessly(source.c_str(), lossless.c_str(), same)) return 1;
        if (nPass > 0) dLossless = std::min(dLossless, Ms(start));
        start = Clock::now();
        if (ConvertToOutput(source.c_str(), encoded.c_str(), same) != ConvertFailure::None)
            return 1;
        if (nPass > 0) dEncoded = std::min(dEncoded, Ms(start));
    }
    std::printf("%s: lossless %.1f ms, decode and encode %.1f ms; ratio %.3f\n",
                given.empty() ? "12 MP JPEG, orientation 6" : given.c_str(), dLossless, dEncoded,
                dLossless / dEncoded);
    std::printf("bytes: source %lld, lossless %lld, decode and encode %lld\n",
                static_cast<long long>(FileBytes(source)),
                static_cast<long long>(FileBytes(lossless)),
                static_cast<long long>(FileBytes(encoded)));
    std::printf(
        "PSNR against the source's decode, turned upright: lossless %.2f dB, decode and "
        "encode %.2f dB\n",
        Psnr(source, lossless), Psnr(source, encoded));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "limit" && argc == 3) return Limit(argv[2]);
    if (mode == "lossless" && (argc == 3 || argc == 4))
        return Lossless(argv[2], argc == 4 ? argv[3] : "");
    std::fprintf(stderr, "usage: %s limit FOLDER | lossless FOLDER [JPEG]\n", argv[0]);
    return 2;
}
