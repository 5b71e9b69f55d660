// The pixel surface the image library draws on, over the pixels of a QImage.
#pragma once

#include <QImage>

#include "pixmill.h"

// The surface over image's own pixels, which stay the image's: the library's drawing shows in
// the image. A surface's pixels are 32-bit (blue, green, red, unused), so an image of another
// format is first converted to QImage::Format_RGB32, and the surface always reports depth 32.
NbDC SurfaceOf(QImage& image);
