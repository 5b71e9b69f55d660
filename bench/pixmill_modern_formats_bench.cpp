// AVIF and JPEG XL against JPEG and WebP, on photo-like pictures this program makes (no real
// photographs): each 3200 x 2400 picture is reduced by the library's smooth resampling to
// 1600 x 1200, "the filtered reduction", which every format then encodes.
//
//   bench_pixmill_modern_formats_bench [COUNT] [EFFORT]
//
// Same look: SSIM of the luma (8 x 8 windows, 4 apart) of each decoded copy against the
// reduction. The JPEG copy is made at quality 80; AVIF's and JPEG XL's quality is the lowest
// whose copy reaches the JPEG copy's SSIM (bisection over 1..99), at EFFORT (default 5). Printed:
// the mean sizes, the mean of each picture's size over its JPEG's, and the encode time per
// picture of JPEG, WebP (quality 80), AVIF and JPEG XL at the qualities found.
// Recompression: each 3200 x 2400 picture as a JPEG at quality 90 (its "original"), recompressed
// losslessly into JPEG XL: the mean size over the JPEG's, and whether libjxl's reconstruction
// gives each JPEG back byte for byte.
// Memory: the peak resident size of a child process that makes one 4000 x 3000 (12 MP) picture
// and writes it as AVIF at quality 80, beside its size before the encode. Encode times are those
// of the copy at the quality found, on this machine, the encoders on NB_ENCODER_THREADS threads.
#include <jxl/decode.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Codecs.h"
#include "PhotoLike.h"
#include "PixelRows.h"
#include "Resample.h"
#include "pixmill.h"

namespace {

using pixmill::Picture;
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr int kSourceWidth = 3200, kSourceHeight = 2400;
constexpr int kWidth = 1600, kHeight = 1200;
constexpr int kJpegQuality = 80;

Picture ToPicture(const Rgb& image) {
    Picture picture;
    picture.Make(image.nWidth, image.nHeight, 24);
    for (int y = 0; y < image.nHeight; ++y) {
        const uint8_t* rgb = image.pixels.data() + static_cast<size_t>(y) * image.nWidth * 3;
        pixmill::CopySwappingRedAndBlue(rgb, picture.RowFromTop(y), image.nWidth, 3);
    }
    return picture;
}

Bytes Write(const std::function<bool(std::FILE*)>& write) {
    Bytes bytes;
    std::FILE* stream = std::tmpfile();
    if (stream && write(stream)) {
        bytes.resize(static_cast<size_t>(std::ftell(stream)));
        std::rewind(stream);
        if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) bytes.clear();
    }
    if (stream) std::fclose(stream);
    return bytes;
}

Bytes Encode(pixmill::WriteFn write, const Picture& picture, int32_t nFlag) {
    return Write([&](std::FILE* stream) { return write(picture, stream, nFlag); });
}

std::vector<double> Luma(const Picture& picture) {
    std::vector<double> luma(static_cast<size_t>(picture.Width()) * picture.Height());
    std::vector<uint8_t> row(static_cast<size_t>(picture.Width()) * 3);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        pixmill::ReadRgbRow(picture, y, row.data());
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const uint8_t* p = &row[static_cast<size_t>(x) * 3];
            luma[static_cast<size_t>(y) * picture.Width() + x] =
                0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        }
    }
    return luma;
}

double Ssim(const std::vector<double>& a, const Picture& copy) {
    const std::vector<double> b = Luma(copy);
    if (b.size() != a.size()) return 0;
    constexpr int kWindow = 8, kStep = 4;
    constexpr double c1 = 6.5025, c2 = 58.5225;  // (0.01 * 255)^2, (0.03 * 255)^2
    double total = 0;
    int windows = 0;
    for (int y = 0; y + kWindow <= kHeight; y += kStep) {
        for (int x = 0; x + kWindow <= kWidth; x += kStep) {
            double ma = 0, mb = 0, va = 0, vb = 0, cov = 0;
            for (int j = 0; j < kWindow; ++j)
                for (int i = 0; i < kWindow; ++i) {
                    const size_t at = static_cast<size_t>(y + j) * kWidth + x + i;
                    ma += a[at];
                    mb += b[at];
                }
            const double n = kWindow * kWindow;
            ma /= n;
            mb /= n;
            for (int j = 0; j < kWindow; ++j)
                for (int i = 0; i < kWindow; ++i) {
                    const size_t at = static_cast<size_t>(y + j) * kWidth + x + i;
                    va += (a[at] - ma) * (a[at] - ma);
                    vb += (b[at] - mb) * (b[at] - mb);
                    cov += (a[at] - ma) * (b[at] - mb);
                }
            va /= n - 1;
            vb /= n - 1;
            cov /= n - 1;
            total +=
                (2 * ma * mb + c1) * (2 * cov + c2) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
            ++windows;
        }
    }
    return total / windows;
}

struct Coded {
    Bytes bytes;
    double seconds = 0;
    double ssim = 0;
    int quality = 0;
};

Coded EncodeAndMeasure(pixmill::WriteFn write, pixmill::ReadFn read, const Picture& picture,
                       const std::vector<double>& luma, int32_t nFlag) {
    Coded coded;
    const auto start = Clock::now();
    coded.bytes = Encode(write, picture, nFlag);
    coded.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Picture decoded;
    if (read(pixmill::ByteSpan{coded.bytes.data(), coded.bytes.size()}, decoded))
        coded.ssim = Ssim(luma, decoded);
    coded.quality = nFlag & 0xFF;
    return coded;
}

// The lowest quality whose copy's SSIM reaches `target`.
Coded LowestQualityReaching(pixmill::WriteFn write, pixmill::ReadFn read, const Picture& picture,
                            const std::vector<double>& luma, double target, int effort) {
    int low = 1, high = 99;
    Coded best = EncodeAndMeasure(write, read, picture, luma, NB_EFFORT_FLAG(high, effort));
    while (low < high) {
        const int mid = (low + high) / 2;
        Coded tried = EncodeAndMeasure(write, read, picture, luma, NB_EFFORT_FLAG(mid, effort));
        if (tried.ssim >= target) {
            best = std::move(tried);
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return best;
}

Bytes ReconstructedJpeg(const Bytes& jxl) {
    JxlDecoder* decoder = JxlDecoderCreate(nullptr);
    Bytes jpeg(size_t{16} << 20);
    bool bDone = false;
    JxlDecoderSubscribeEvents(decoder, JXL_DEC_JPEG_RECONSTRUCTION | JXL_DEC_FULL_IMAGE);
    JxlDecoderSetInput(decoder, jxl.data(), jxl.size());
    JxlDecoderCloseInput(decoder);
    for (JxlDecoderStatus status; (status = JxlDecoderProcessInput(decoder)) != JXL_DEC_ERROR;) {
        if (status == JXL_DEC_JPEG_RECONSTRUCTION)
            JxlDecoderSetJPEGBuffer(decoder, jpeg.data(), jpeg.size());
        if (status == JXL_DEC_FULL_IMAGE || status == JXL_DEC_SUCCESS) {
            jpeg.resize(jpeg.size() - JxlDecoderReleaseJPEGBuffer(decoder));
            bDone = true;
            break;
        }
        if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) break;
    }
    JxlDecoderDestroy(decoder);
    return bDone ? jpeg : Bytes{};
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// In a child, so that the peak is this conversion's alone.
void MeasureTwelveMegapixelAvif(int effort) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
        const Picture picture = ToPicture(PhotoLike(4000, 3000, 77));
        long before = PeakKilobytes();
        const Bytes avif = Encode(pixmill::WriteAvif, picture, NB_EFFORT_FLAG(80, effort));
        long figures[3] = {before, PeakKilobytes(), static_cast<long>(avif.size())};
        if (write(pipeEnds[1], figures, sizeof figures) != sizeof figures) _exit(1);
        _exit(0);
    }
    long figures[3] = {};
    const bool bRead = read(pipeEnds[0], figures, sizeof figures) == sizeof figures;
    waitpid(child, nullptr, 0);
    if (!bRead) return;
    std::printf(
        "12 MP to AVIF (quality 80, effort %d): peak resident %.0f MB, %.0f MB before the "
        "encode (the picture made), file %.2f MB\n",
        effort, figures[1] / 1024.0, figures[0] / 1024.0, figures[2] / 1048576.0);
}

struct Totals {
    double bytes = 0, ratio = 0, seconds = 0, ssim = 0, quality = 0;
    void Add(const Coded& coded, double jpegBytes) {
        bytes += static_cast<double>(coded.bytes.size());
        ratio += static_cast<double>(coded.bytes.size()) / jpegBytes;
        seconds += coded.seconds;
        ssim += coded.ssim;
        quality += coded.quality;
    }
    void Print(const char* name, int count) const {
        std::printf(
            "%-8s mean %7.1f KB, %.3f of JPEG's size (mean of ratios), SSIM %.4f, "
            "quality %.1f, encode %.3f s a picture\n",
            name, bytes / count / 1024, ratio / count, ssim / count, quality / count,
            seconds / count);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const int effort = argc > 2 ? std::clamp(std::atoi(argv[2]), 0, 9) : NB_DEFAULT_EFFORT;
    std::printf(
        "%d photo-like pictures made by this program, %d x %d reduced to %d x %d; "
        "AVIF and JPEG XL at effort %d\n",
        count, kSourceWidth, kSourceHeight, kWidth, kHeight, effort);
    // First, while this process is small: a child's peak starts from its parent's size.
    MeasureTwelveMegapixelAvif(effort);
    Totals jpeg, webp, avif, jxl;
    double recompressedRatio = 0;
    int identical = 0;
    for (int n = 0; n < count; ++n) {
        Picture source = ToPicture(PhotoLike(kSourceWidth, kSourceHeight, 1000 + n));
        const Bytes original = Encode(pixmill::WriteJpeg, source, 90);
        const Bytes recompressed = Write([&](std::FILE* stream) {
            return pixmill::WriteJxlFromJpeg(pixmill::ByteSpan{original.data(), original.size()},
                                             stream, effort);
        });
        recompressedRatio +=
            static_cast<double>(recompressed.size()) / static_cast<double>(original.size());
        identical += ReconstructedJpeg(recompressed) == original;

        pixmill::ResamplePicture(source, pixmill::SourceWindow{0, 0, kSourceWidth, kSourceHeight},
                                 kWidth, kHeight);
        const std::vector<double> luma = Luma(source);
        const Coded j =
            EncodeAndMeasure(pixmill::WriteJpeg, pixmill::ReadJpeg, source, luma, kJpegQuality);
        const double jpegBytes = static_cast<double>(j.bytes.size());
        jpeg.Add(j, jpegBytes);
        webp.Add(
            EncodeAndMeasure(pixmill::WriteWebp, pixmill::ReadWebp, source, luma, kJpegQuality),
            jpegBytes);
        avif.Add(LowestQualityReaching(pixmill::WriteAvif, pixmill::ReadHeif, source, luma, j.ssim,
                                       effort),
                 jpegBytes);
        jxl.Add(LowestQualityReaching(pixmill::WriteJxl, pixmill::ReadJxl, source, luma, j.ssim,
                                      effort),
                jpegBytes);
        std::fprintf(stderr, "picture %d of %d done\n", n + 1, count);
    }
    jpeg.Print("JPEG", count);
    webp.Print("WebP", count);
    avif.Print("AVIF", count);
    jxl.Print("JPEG XL", count);
    std::printf(
        "JPEG XL lossless recompression of the quality-90 JPEGs: %.3f of their size "
        "(mean of ratios); %d of %d given back byte for byte\n",
        recompressedRatio / count, identical, count);
    return 0;
}
