/*
 * Paints the single image in m_picture, which setPicture supplies directly or an artwork function
 * renders when first needed. The cached size and pixel ratio decide when the artwork runs again.
 */
#include "ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* pParent) : QWidget(pParent) {}

void TImage::setPicture(const QImage& picture) {
    m_artwork = nullptr;
    m_picture = picture;
    update();
}

void TImage::setArtwork(Artwork draw) {
    m_artwork = std::move(draw);
    // QSize() is -1 by -1, which no widget measures, so the new function runs even when the box
    // has not changed size.
    m_artworkSize = QSize();
    DrawArtwork();
    update();
}

void TImage::DrawArtwork() {
    if (!m_artwork) return;
    const qreal dRatio = devicePixelRatioF();
    if (size() == m_artworkSize && dRatio == m_dArtworkRatio) return;
    m_artworkSize = size();
    m_dArtworkRatio = dRatio;
    m_picture = m_artwork(m_artworkSize, dRatio);
}

void TImage::setStretch(bool bStretch) {
    m_bStretch = bStretch;
    update();
}

void TImage::paintEvent(QPaintEvent* /*pEvent*/) {
    DrawArtwork();  // the box may have moved to a screen of another density
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_bStretch) {
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(0, 0, m_picture);
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* pEvent) {
    QWidget::mouseReleaseEvent(pEvent);
    // Letting go outside the box cancels the click, as with a button.
    if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) {
        emit clicked();
    }
}
