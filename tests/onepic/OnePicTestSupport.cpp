/*
 * Builds a picture in which a pixel's colour tells its position, and writes it as an uncompressed
 * 24-bit BMP. GradientPixel supplies the colours both for the file and for the values tests expect
 * on screen. The writer assembles header and pixels in memory, then writes them at once.
 */
#include "OnePicTestSupport.h"

#include <cstdint>
#include <fstream>
#include <vector>

// Red and green hold the low bytes of x and y, blue the next four bits of each: (300, 200) gives
// 44, 200, 16.
QRgb GradientPixel(int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4 | (y >> 8)) & 0xFF);
}

namespace {

void PutLE(std::vector<uint8_t>& bytes, uint32_t nValue, int nBytes) {
    for (int i = 0; i < nBytes; ++i) bytes.push_back(uint8_t(nValue >> (8 * i)));
}

}  // namespace

bool WriteGradientBmp(const std::string& path, int nWidth, int nHeight) {
    // BMP rows are padded to a multiple of four bytes: width 3 needs 9 and takes 12.
    const uint32_t nRowBytes = (uint32_t(nWidth) * 3 + 3) & ~3u;
    const uint32_t nPixelBytes = nRowBytes * uint32_t(nHeight);
    std::vector<uint8_t> bytes;
    bytes.push_back('B');
    bytes.push_back('M');
    PutLE(bytes, 54 + nPixelBytes, 4);
    PutLE(bytes, 0, 4);
    PutLE(bytes, 54, 4);
    PutLE(bytes, 40, 4);
    PutLE(bytes, uint32_t(nWidth), 4);
    PutLE(bytes, uint32_t(nHeight), 4);  // bottom-up rows
    PutLE(bytes, 1, 2);
    PutLE(bytes, 24, 2);
    PutLE(bytes, 0, 4);
    PutLE(bytes, nPixelBytes, 4);
    PutLE(bytes, 2835, 4);
    PutLE(bytes, 2835, 4);
    PutLE(bytes, 0, 4);
    PutLE(bytes, 0, 4);
    for (int y = nHeight - 1; y >= 0; --y) {
        const size_t nRowStart = bytes.size();
        for (int x = 0; x < nWidth; ++x) {
            const QRgb c = GradientPixel(x, y);
            bytes.push_back(uint8_t(qBlue(c)));
            bytes.push_back(uint8_t(qGreen(c)));
            bytes.push_back(uint8_t(qRed(c)));
        }
        bytes.resize(nRowStart + nRowBytes, 0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}
