// Smooth resizing's quality and the optimised Huffman tables' cost and gain, on photo-like
// 4000 x 3000 (12 MP) baseline JPEGs made at quality 90.
//
//   bench_pixmill_smooth_bench [COUNT]
//
// Quality: each picture reduced to 640 x 480 by the smooth path (DCT-scaled decode, then the
// library's resample), by the library's resample of the full decode, and by nearest neighbour,
// each against a Lanczos-3 reduction of the full decode computed here in double precision; PSNR
// over red, green and blue, before any JPEG coding of the copy.
// Steps: the best time of each step of both paths, so the ratio of the whole conversions can be
// read against what each step costs.
// Coding: a whole conversion (full decode, nearest-neighbour resize, encode at quality 80) with
// the optimised and with the standard tables, best of three, in CPU time; and the sizes of the 640
// x 480 copies and of the 12 MP pictures encoded at quality 80 each way.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <numbers>
#include <string>
#include <vector>

#include "Codecs.h"
#include "PhotoLike.h"
#include "PictureOps.h"
#include "PixelRows.h"
#include "Resample.h"

namespace {

using pixmill::Picture;
using Bytes = std::vector<uint8_t>;

constexpr int kWidth = 4000, kHeight = 3000;
constexpr int kTargetWidth = 640, kTargetHeight = 480;

Picture ToPicture(const Rgb& image) {
    Picture picture;
    picture.Make(image.nWidth, image.nHeight, 24);
    for (int y = 0; y < image.nHeight; ++y) {
        const uint8_t* rgb = image.pixels.data() + static_cast<size_t>(y) * image.nWidth * 3;
        uint8_t* bgr = picture.RowFromTop(y);
        for (int x = 0; x < image.nWidth; ++x, rgb += 3, bgr += 3) {
            bgr[0] = rgb[2];
            bgr[1] = rgb[1];
            bgr[2] = rgb[0];
        }
    }
    return picture;
}

Bytes Encode(const Picture& picture, int quality, pixmill::HuffmanTables tables) {
    Bytes bytes;
    std::FILE* stream = std::tmpfile();
    if (stream && pixmill::WriteJpegWith(picture, stream, quality, tables)) {
        bytes.resize(static_cast<size_t>(std::ftell(stream)));
        std::rewind(stream);
        if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) bytes.clear();
    }
    if (stream) std::fclose(stream);
    return bytes;
}

pixmill::ByteSpan Span(const Bytes& bytes) {
    return {bytes.data(), bytes.size()};
}

// Red, green, blue of a picture as doubles, row after row.
std::vector<double> Channels(const Picture& picture) {
    std::vector<double> values(static_cast<size_t>(picture.Width()) * picture.Height() * 3);
    std::vector<uint8_t> row(static_cast<size_t>(picture.Width()) * 3);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        pixmill::ReadRgbRow(picture, y, row.data());
        std::copy(row.begin(), row.end(), values.begin() + static_cast<ptrdiff_t>(y * row.size()));
    }
    return values;
}

double Lanczos3(double x) {
    x = std::fabs(x);
    if (x < 1e-12) return 1;
    if (x >= 3) return 0;
    const double px = std::numbers::pi * x;
    return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}

// One axis of the reference: `count` lines of `from` samples, `stride` apart within a line and
// `lineStep` apart between lines, reduced to `to` samples each; edges repeat the end sample.
std::vector<double> ReduceAxis(const std::vector<double>& in, int from, int to, int lines,
                               size_t stride, size_t lineStep, size_t outStride, size_t outLineStep,
                               size_t outSize) {
    std::vector<double> out(outSize);
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int first = static_cast<int>(std::ceil(centre - 3 * scale));
        const int last = static_cast<int>(std::floor(centre + 3 * scale));
        std::vector<double> weights;
        double total = 0;
        for (int j = first; j <= last; ++j)
            total += weights.emplace_back(Lanczos3((j - centre) / scale));
        for (int line = 0; line < lines; ++line) {
            double sum = 0;
            for (int j = first; j <= last; ++j) {
                const size_t at = static_cast<size_t>(std::clamp(j, 0, from - 1));
                sum += weights[static_cast<size_t>(j - first)] * in[line * lineStep + at * stride];
            }
            out[line * outLineStep + static_cast<size_t>(i) * outStride] = sum / total;
        }
    }
    return out;
}

// Lanczos-3 reduction of the full decode, in double precision, channel by channel.
std::vector<double> Reference(const Picture& full) {
    const std::vector<double> in = Channels(full);
    std::vector<double> result(static_cast<size_t>(kTargetWidth) * kTargetHeight * 3);
    for (size_t c = 0; c < 3; ++c) {
        std::vector<double> plane(static_cast<size_t>(kWidth) * kHeight);
        for (size_t i = 0; i < plane.size(); ++i) plane[i] = in[i * 3 + c];
        const std::vector<double> rows =
            ReduceAxis(plane, kWidth, kTargetWidth, kHeight, 1, kWidth, 1, kTargetWidth,
                       size_t{kTargetWidth} * kHeight);
        const std::vector<double> both =
            ReduceAxis(rows, kHeight, kTargetHeight, kTargetWidth, kTargetWidth, 1, kTargetWidth, 1,
                       size_t{kTargetWidth} * kTargetHeight);
        for (size_t i = 0; i < both.size(); ++i)
            result[i * 3 + c] = std::clamp(std::round(both[i]), 0.0, 255.0);
    }
    return result;
}

double Psnr(const std::vector<double>& reference, const Picture& copy) {
    const std::vector<double> values = Channels(copy);
    double squares = 0;
    for (size_t i = 0; i < values.size(); ++i) squares += std::pow(values[i] - reference[i], 2);
    const double mse = squares / static_cast<double>(values.size());
    return 10 * std::log10(255.0 * 255.0 / std::max(mse, 1e-12));
}

void Quality(const std::vector<Bytes>& files) {
    std::printf("PSNR against a double-precision Lanczos-3 reduction of the full decode, %dx%d:\n",
                kTargetWidth, kTargetHeight);
    for (size_t i = 0; i < files.size(); ++i) {
        Picture full;
        pixmill::ReadJpeg(Span(files[i]), full);
        const std::vector<double> reference = Reference(full);

        Picture scaled;
        pixmill::LoadScale scale;
        pixmill::ReadJpegForSize(Span(files[i]), {kTargetWidth, kTargetHeight}, scaled, scale);
        const double factor = static_cast<double>(scale.num) / scale.den;
        pixmill::ResamplePicture(scaled, {0, 0, kWidth * factor, kHeight * factor}, kTargetWidth,
                                 kTargetHeight);
        Picture resampled;
        resampled.Make(kWidth, kHeight, 24);
        std::memcpy(resampled.Bits(), full.Bits(), full.PixelBytes());
        pixmill::ResamplePicture(resampled, {0, 0, kWidth, kHeight}, kTargetWidth, kTargetHeight);
        pixmill::StretchPicture(full, kTargetWidth, kTargetHeight);
        std::printf(
            "  picture %zu: smooth path (decoded at %d/%d) %6.2f dB, resample of the full decode "
            "%6.2f dB, nearest neighbour %6.2f dB\n",
            i + 1, scale.num, scale.den, Psnr(reference, scaled), Psnr(reference, resampled),
            Psnr(reference, full));
    }
}

// This thread's CPU time: on a shared machine it shows the work without the waits for a core.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A conversion as the library does it: decode, nearest-neighbour resize, encode.
double ConvertAll(const std::vector<Bytes>& files, pixmill::HuffmanTables tables, size_t& bytes) {
    const double start = CpuSeconds();
    bytes = 0;
    for (const Bytes& file : files) {
        Picture picture;
        pixmill::ReadJpeg(Span(file), picture);
        pixmill::StretchPicture(picture, kTargetWidth, kTargetHeight);
        bytes += Encode(picture, 80, tables).size();
    }
    return CpuSeconds() - start;
}

// The best of three runs of step over every file, in CPU milliseconds per file.
template <class Step>
double BestMs(const std::vector<Bytes>& files, Step step) {
    double best = 1e300;
    for (int pass = 0; pass < 3; ++pass) {
        const double start = CpuSeconds();
        for (const Bytes& file : files) step(file);
        best = std::min(best, CpuSeconds() - start);
    }
    return 1e3 * best / static_cast<double>(files.size());
}

void Steps(const std::vector<Bytes>& files) {
    const double fullDecode = BestMs(files, [](const Bytes& file) {
        Picture picture;
        pixmill::ReadJpeg(Span(file), picture);
    });
    const double nearestPath = BestMs(files, [](const Bytes& file) {
        Picture picture;
        pixmill::ReadJpeg(Span(file), picture);
        pixmill::StretchPicture(picture, kTargetWidth, kTargetHeight);
    });
    pixmill::LoadScale scale;
    const double scaledDecode = BestMs(files, [&scale](const Bytes& file) {
        Picture picture;
        pixmill::ReadJpegForSize(Span(file), {kTargetWidth, kTargetHeight}, picture, scale);
    });
    const double smoothPath = BestMs(files, [](const Bytes& file) {
        Picture picture;
        pixmill::LoadScale made;
        pixmill::ReadJpegForSize(Span(file), {kTargetWidth, kTargetHeight}, picture, made);
        const double factor = static_cast<double>(made.num) / made.den;
        pixmill::ResamplePicture(picture, {0, 0, kWidth * factor, kHeight * factor}, kTargetWidth,
                                 kTargetHeight);
    });
    std::printf("Steps, CPU ms per picture (best of 3):\n");
    std::printf("  full decode %.1f; + nearest-neighbour resize %.1f\n", fullDecode, nearestPath);
    std::printf("  decode at %d/%d %.1f; + smooth resample %.1f; smooth / nearest %.2fx\n",
                scale.num, scale.den, scaledDecode, smoothPath, smoothPath / nearestPath);
}

void Coding(const std::vector<Bytes>& files, const std::vector<Picture>& pictures) {
    using pixmill::HuffmanTables;
    double optimised = 1e300, standard = 1e300;
    size_t optimisedCopies = 0, standardCopies = 0;
    for (int pass = 0; pass < 3; ++pass) {
        optimised =
            std::min(optimised, ConvertAll(files, HuffmanTables::Optimised, optimisedCopies));
        standard = std::min(standard, ConvertAll(files, HuffmanTables::Standard, standardCopies));
    }
    const double count = static_cast<double>(files.size());
    std::printf("Optimised Huffman tables, quality 80:\n");
    std::printf(
        "  12 MP conversion to %dx%d: optimised %.1f ms, standard %.1f ms CPU per picture "
        "(%+.1f %% time)\n",
        kTargetWidth, kTargetHeight, 1e3 * optimised / count, 1e3 * standard / count,
        100 * (optimised / standard - 1));
    std::printf("  %dx%d copies: optimised %zu bytes, standard %zu bytes (%.1f %% smaller)\n",
                kTargetWidth, kTargetHeight, optimisedCopies, standardCopies,
                100 * (1 - static_cast<double>(optimisedCopies) / standardCopies));
    size_t optimisedFull = 0, standardFull = 0;
    double optimisedTime = 0, standardTime = 0;
    for (const Picture& picture : pictures) {
        double start = CpuSeconds();
        optimisedFull += Encode(picture, 80, HuffmanTables::Optimised).size();
        optimisedTime += CpuSeconds() - start;
        start = CpuSeconds();
        standardFull += Encode(picture, 80, HuffmanTables::Standard).size();
        standardTime += CpuSeconds() - start;
    }
    std::printf(
        "  12 MP encodes: optimised %zu bytes in %.1f ms, standard %zu bytes in %.1f ms CPU "
        "per picture (%.1f %% smaller, %+.1f %% time)\n",
        optimisedFull, 1e3 * optimisedTime / count, standardFull, 1e3 * standardTime / count,
        100 * (1 - static_cast<double>(optimisedFull) / standardFull),
        100 * (optimisedTime / standardTime - 1));
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<Bytes> files;
    std::vector<Picture> pictures;
    for (int i = 0; i < count; ++i) {
        pictures.push_back(ToPicture(PhotoLike(kWidth, kHeight, static_cast<uint32_t>(i + 1))));
        files.push_back(Encode(pictures.back(), 90, pixmill::HuffmanTables::Standard));
    }
    std::printf("%d photo-like %dx%d baseline JPEGs (quality 90)\n", count, kWidth, kHeight);
    Quality(files);
    Steps(files);
    Coding(files, pictures);
    return 0;
}
