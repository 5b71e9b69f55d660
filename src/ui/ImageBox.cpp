/*
 * Paints a stored image without changing the widget's size, and turns a left-button release into a
 * click.
 */
#include "ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* pParent) : QWidget(pParent) {}

void TImage::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void TImage::setStretch(bool bStretch) {
    m_bStretch = bStretch;
    update();
}

void TImage::paintEvent(QPaintEvent* /*pEvent*/) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretching fills the widget without keeping the picture's proportions; unstretched, whatever
    // exceeds the widget is cut off.
    if (m_bStretch) {
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(0, 0, m_picture);
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* pEvent) {
    QWidget::mouseReleaseEvent(pEvent);
    // After a press here, the release arrives here even if the mouse has moved away, so the
    // position check lets the user cancel a click by dragging off.
    if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) {
        emit clicked();
    }
}
