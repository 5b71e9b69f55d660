// Photo-like test pictures for the benchmarks: red, green, blue rows, top row first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Builds repeatable test pictures in memory: PhotoLike fills an Rgb with three bytes a pixel and
// no row padding, and the same size and seed give the same bytes. Both dimensions must be above
// zero, as they serve as divisors.
struct Rgb {
    std::vector<uint8_t> pixels;
    int nWidth = 0;
    int nHeight = 0;
};

// Smooth shapes, edges and sensor-like noise, so the files compress as photographs do.
inline Rgb PhotoLike(int nWidth, int nHeight, uint32_t nSeed) {
    Rgb image{std::vector<uint8_t>(static_cast<size_t>(nWidth) * nHeight * 3), nWidth, nHeight};
    uint32_t nNoise = nSeed * 2654435761u + 1;
    const int nCentreX = static_cast<int>(nSeed * 7919 % static_cast<uint32_t>(nWidth));
    const int nCentreY = static_cast<int>(nSeed * 104729 % static_cast<uint32_t>(nHeight));
    // The square of a third of the height, so the disc test needs no root: 3000 rows give 1000000,
    // a radius of 1000.
    const int64_t nRadius2 = int64_t{nHeight} * nHeight / 9;
    uint8_t* p = image.pixels.data();
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x, p += 3) {
            nNoise = nNoise * 1664525u + 1013904223u;
            // The top four bits, 0 to 15, become -8 to 7, added alike to all three channels.
            const int nGrain = static_cast<int>(nNoise >> 28) - 8;
            const int64_t dx = x - nCentreX, dy = y - nCentreY;
            const bool bInside = dx * dx + dy * dy < nRadius2;
            // Grows downwards from 0 to at most 254; row 1500 of 3000 gives 127.
            const int nSky = 255 * y / nHeight;
            const int nRed = (bInside ? 200 : 60 + nSky / 2) + nGrain;
            const int nGreen = (bInside ? 120 : 90 + (x * 97 / nWidth)) + nGrain;
            const int nBlue =
                (bInside ? 40 : 220 - nSky / 2) + ((x / 64 + y / 64) % 2) * 12 + nGrain;
            p[0] = static_cast<uint8_t>(std::clamp(nRed, 0, 255));
            p[1] = static_cast<uint8_t>(std::clamp(nGreen, 0, 255));
            p[2] = static_cast<uint8_t>(std::clamp(nBlue, 0, 255));
        }
    }
    return image;
}
