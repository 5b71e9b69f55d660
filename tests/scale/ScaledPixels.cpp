/*
 * Tells device-pixel detail from mere enlargement by reading pictures pixel by pixel. Callers can
 * compare the counts and sums with those of an enlarged picture made here. Rectangles are not
 * clipped, so they must lie within the image.
 */
#include "ScaledPixels.h"

#include <QPainter>
#include <algorithm>

namespace {

int Spread(const QImage& image, int x, int y) {
    const QRgb corners[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                            image.pixel(x + 1, y + 1)};
    int nSpread = 0;
    for (const int nShift : {16, 8, 0}) {  // red, green, blue
        const auto channel = [nShift](QRgb c) { return int(c >> nShift) & 0xFF; };
        const auto [lo, hi] = std::minmax(
            {channel(corners[0]), channel(corners[1]), channel(corners[2]), channel(corners[3])});
        nSpread = std::max(nSpread, hi - lo);
    }
    return nSpread;
}

}  // namespace

int NonUniformBlocks(const QImage& image, const QRect& rc, int nSpread) {
    int n = 0;
    // Even starts match the doubled picture's grid: top 5 begins at row 4, above rc. A block cut
    // by the far edge is skipped.
    for (int y = rc.top() & ~1; y + 1 <= rc.bottom(); y += 2) {
        for (int x = rc.left() & ~1; x + 1 <= rc.right(); x += 2) {
            n += Spread(image, x, y) > nSpread ? 1 : 0;
        }
    }
    return n;
}

double EdgeEnergy(const QImage& image) {
    double dSum = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            const double dx = qGray(image.pixel(x + 1, y)) - g;
            const double dy = qGray(image.pixel(x, y + 1)) - g;
            // Squaring favours steepness: one step of 100 adds 10000, two of 50 only 5000.
            dSum += dx * dx + dy * dy;
        }
    }
    return dSum;
}

int GreysIn(const QImage& image, const QRect& rc) {
    int n = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        for (int x = rc.left(); x <= rc.right(); ++x) {
            // Alpha is forced opaque so only colour counts; pure red is counted too.
            const QRgb c = image.pixel(x, y) | 0xFF000000u;
            n += c != 0xFF000000u && c != 0xFFFFFFFFu ? 1 : 0;
        }
    }
    return n;
}

QImage Enlarged(const QImage& image, QSize size, Qt::TransformationMode mode) {
    QImage flat(image.size(), QImage::Format_RGB32);
    // New QImage pixels are uninitialised, so transparent parts need this white beneath them.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat.scaled(size, Qt::IgnoreAspectRatio, mode);
}
