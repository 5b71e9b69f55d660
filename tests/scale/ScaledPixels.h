// Measures of pictures rendered on a dense screen: whether a rendering has detail of its own at
// device pixels, or is a layout-pixel picture blown up.
#pragma once

#include <QImage>
#include <QRect>

// The aligned 2 x 2 blocks in rc whose pixels differ by more than nSpread in some channel: none
// in a picture enlarged twice by repeating pixels.
int NonUniformBlocks(const QImage& image, const QRect& rc, int nSpread = 32);
// The sum of the squared steps of grey between neighbouring pixels: a smooth enlargement
// spreads each step over two pixels and about halves it.
double EdgeEnergy(const QImage& image);
// The pixels in rc that are neither black nor white.
int GreysIn(const QImage& image, const QRect& rc);
// The image flattened over white and enlarged to size, as a painter enlarges a picture of layout
// pixels (smoothly, or by repeating pixels).
QImage Enlarged(const QImage& image, QSize size, Qt::TransformationMode mode);
