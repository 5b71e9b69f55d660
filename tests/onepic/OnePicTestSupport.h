// Shared by the panel's and the one-picture page's widget tests: a picture whose every pixel
// tells where it came from.
#pragma once

#include <QRgb>
#include <string>

// The colour of picture pixel (x, y) of a gradient picture.
QRgb GradientPixel(int x, int y);

// Writes a 24-bit BMP of nWidth x nHeight gradient pixels; false when it cannot be written.
bool WriteGradientBmp(const std::string& path, int nWidth, int nHeight);
