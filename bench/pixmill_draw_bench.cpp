// Drawing on a surface: milliseconds per call for the preview panel's case (a 1280 x 1024 part
// of a 4000 x 3000 picture at its own scale) and the list's thumbnail (the whole picture into
// 160 x 120), for 24- and 8-bit pictures, against a plain row-by-row BGR to BGRx copy of the
// same 1280 x 1024 pixels in the same run.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "pixmill.h"

namespace {

using Clock = std::chrono::steady_clock;

// Best of several runs of `work`, in milliseconds per call.
double BestMilliseconds(const std::function<void()>& work) {
    double best = 1e30;
    for (int run = 0; run < 15; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

struct Surface {
    Surface(int32_t width, int32_t height)
        : pixels(static_cast<size_t>(width) * height * 4), dc{pixels.data(), width, height,
                                                              width * 4,     32,    NB_HALFTONE} {}
    std::vector<uint8_t> pixels;
    NbDC dc;
};

}  // namespace

int main() {
    constexpr int32_t kPictureWidth = 4000, kPictureHeight = 3000;
    constexpr int32_t kViewWidth = 1280, kViewHeight = 1024;

    std::vector<uint8_t> bgr(static_cast<size_t>(kViewWidth) * kViewHeight * 3);
    for (size_t i = 0; i < bgr.size(); ++i) bgr[i] = static_cast<uint8_t>(i * 7);
    Surface plainView(kViewWidth, kViewHeight);
    const double plain = BestMilliseconds([&] {
        for (int32_t y = 0; y < kViewHeight; ++y) {
            const uint8_t* from = &bgr[static_cast<size_t>(y) * kViewWidth * 3];
            uint8_t* to = plainView.pixels.data() + static_cast<size_t>(y) * kViewWidth * 4;
            for (int32_t x = 0; x < kViewWidth; ++x, from += 3, to += 4) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = 255;
            }
        }
    });
    std::printf("plain BGR to BGRx copy, %d x %d: %.2f ms\n", kViewWidth, kViewHeight, plain);

    for (int32_t bits : {24, 8}) {
        ImageObject* picture = NbImg_CreateImageObject(kPictureWidth, kPictureHeight, bits);
        if (!picture) return 1;
        Surface view(kViewWidth, kViewHeight);
        const double panel = BestMilliseconds([&] {
            NbImg_DrawImageObjectRectOnDCRect(picture, &view.dc, 1000, 800, 1000 + kViewWidth,
                                              800 + kViewHeight, 0, 0, kViewWidth, kViewHeight);
        });
        Surface thumbnail(160, 120);
        const double thumb = BestMilliseconds(
            [&] { NbImg_DrawImageObjectOnDCRect(picture, &thumbnail.dc, 0, 0, 160, 120); });
        std::printf(
            "%2d-bit picture: panel %d x %d at own scale %.2f ms (%.2f x the plain copy), "
            "thumbnail 160 x 120 %.3f ms\n",
            bits, kViewWidth, kViewHeight, panel, panel / plain, thumb);
        NbImg_DestroyImageObject(picture);
    }
    return 0;
}
