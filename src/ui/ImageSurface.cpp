/*
 * Describes a QImage's pixels to the drawing library; the surface holds a bare pointer, so the
 * image must outlive it and keep its pixel buffer.
 */
#include "ImageSurface.h"

NbDC SurfaceOf(QImage& image) {
    if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
    return {.pBits = image.bits(),
            .nWidth = image.width(),
            .nHeight = image.height(),
            .nStride = static_cast<int32_t>(image.bytesPerLine()),
            .nBitsPixel = 32,
            .nStretchMode = NB_BLACKONWHITE};
}
