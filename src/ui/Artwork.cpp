#include "Artwork.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Skins.h"
#include "Theme.h"

namespace {

// The logo's design size; other sizes scale it.
constexpr int kLogoWidth = 485;
constexpr int kLogoHeight = 51;

// The mark in a square of side nSide at the painter's origin: a blue tile holding a large
// picture frame and a small copy of it, joined by an arrow.
void DrawMark(QPainter& painter, qreal nSide) {
    // One design unit in painter coordinates: a side of 48 gives 1, a side of 144 gives 3. Every
    // place and pen width below is a multiple of it, so a literal without u would not scale with
    // the mark.
    const qreal u = nSide / 48.0;
    QLinearGradient tile(0, 0, 0, nSide);
    tile.setColorAt(0.0, QColor(92, 156, 236));
    tile.setColorAt(0.5, QColor(38, 102, 200));
    tile.setColorAt(1.0, QColor(20, 62, 150));
    painter.setPen(QPen(QColor(14, 44, 110), u));
    painter.setBrush(tile);
    // The outline is one unit wide and centred on the rectangle's edge, so the inset of half a
    // unit keeps it within 0 to 48 instead of being cut off at the image border.
    painter.drawRoundedRect(QRectF(0.5 * u, 0.5 * u, 47 * u, 47 * u), 9 * u, 9 * u);

    // Glass shine over the upper half.
    QPainterPath shine;
    shine.addRoundedRect(QRectF(2 * u, 2 * u, 44 * u, 21 * u), 8 * u, 8 * u);
    // No outline from here until the arrow sets its own pen; the tile's dark pen would otherwise
    // edge the shine and the large picture.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawPath(shine);

    // The large picture: a frame with hills and a sun.
    const QRectF big(6 * u, 9 * u, 25 * u, 20 * u);
    painter.setBrush(Qt::white);
    painter.drawRect(big);
    painter.setBrush(QColor(170, 214, 255));
    painter.drawRect(big.adjusted(2 * u, 2 * u, -2 * u, -2 * u));
    painter.setBrush(QColor(255, 196, 40));
    painter.drawEllipse(QPointF(24 * u, 15 * u), 2.6 * u, 2.6 * u);
    // The hills stand on the bottom corners of the blue area: the frame spans 6 to 31 across and 9
    // to 29 down, and its border of 2 leaves 8 to 29 and 11 to 27.
    QPainterPath hills;
    hills.moveTo(8 * u, 27 * u);
    hills.lineTo(14 * u, 18 * u);
    hills.lineTo(19 * u, 23 * u);
    hills.lineTo(22 * u, 20 * u);
    hills.lineTo(29 * u, 27 * u);
    hills.closeSubpath();
    painter.setBrush(QColor(46, 150, 70));
    painter.drawPath(hills);

    // The arrow to the small copy.
    painter.setPen(QPen(Qt::white, 2.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(25 * u, 34 * u), QPointF(31 * u, 38 * u));
    painter.drawPolyline(QPolygonF(
        {QPointF(27.5 * u, 38.6 * u), QPointF(31 * u, 38 * u), QPointF(31 * u, 34.6 * u)}));

    // The small copy.
    const QRectF small(33 * u, 31 * u, 11 * u, 9 * u);
    // Drops the arrow's thick white pen, which would make the small frame larger than its
    // rectangle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(small);
    painter.setBrush(QColor(170, 214, 255));
    painter.drawRect(small.adjusted(1.2 * u, 1.2 * u, -1.2 * u, -1.2 * u));
    painter.setBrush(QColor(46, 150, 70));
    painter.drawRect(QRectF(34.2 * u, 36 * u, 8.6 * u, 2.8 * u));
}

// The name's two words and the tag line, in inks for a light or a dark background.
struct LogoInks {
    QColor product;
    QColor kind;
    QColor tag;
};
constexpr LogoInks kLightInks{{22, 72, 168}, {70, 78, 92}, {110, 118, 130}};
constexpr LogoInks kDarkInks{{125, 172, 255}, {214, 220, 230}, {168, 176, 188}};

void DrawName(QPainter& painter, const LogoInks& inks) {
    QFont nameFont(kFontFamily);
    nameFont.setPixelSize(27);
    nameFont.setBold(true);
    painter.setFont(nameFont);
    const QFontMetrics metrics(nameFont);
    const int nBaseline = 29;
    painter.setPen(inks.product);
    painter.drawText(60, nBaseline, "Vistrel");
    painter.setPen(inks.kind);
    painter.drawText(60 + metrics.horizontalAdvance("Vistrel "), nBaseline, "Converter");

    QFont tagFont(kFontFamily);
    tagFont.setPixelSize(12);
    tagFont.setItalic(true);
    painter.setFont(tagFont);
    painter.setPen(inks.tag);
    painter.drawText(62, 46,
                     QCoreApplication::translate("Artwork", "Convert your pictures smartly"));
}

}  // namespace

QImage DrawLogo(QSize size, qreal dRatio, bool bDark) {
    QImage logo((QSizeF(size) * dRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // The painter then draws in layout pixels at the image's own resolution.
    logo.setDevicePixelRatio(dRatio);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = qMin(qreal(size.width()) / kLogoWidth, qreal(size.height()) / kLogoHeight);
    painter.scale(scale, scale);
    painter.translate(2, 1.5);
    DrawMark(painter, 48);
    DrawName(painter, bDark ? kDarkInks : kLightInks);
    return logo;
}

QImage DrawThemedLogo(QSize size, qreal dRatio) {
    return DrawLogo(size, dRatio, IsDarkTheme());
}

QIcon AppIcon() {
    QIcon icon;
    // The desktop's sizes, also twice and three times over for dense screens, each drawn at its
    // own pixels rather than enlarged or shrunk from another.
    for (const int nSide : {16, 24, 32, 48, 64, 72, 96, 128, 144, 256}) {
        QImage image(nSide, nSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawMark(painter, nSide);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
