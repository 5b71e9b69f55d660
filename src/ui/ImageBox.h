// An image box: shows its picture at the top-left corner, or stretched to its whole size, and
// reports clicks. The picture can be drawn into directly (picture()), then update() shows it.
// Artwork is drawn by the box itself, at its size and at the device pixels of the screen it is
// shown on, and drawn again when either changes: sharp on a dense screen.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* pParent = nullptr);

    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    void setStretch(bool bStretch);
    // A picture of the given size in layout pixels at dRatio device pixels each, with that
    // device pixel ratio; it replaces a picture set before, and setPicture replaces it.
    using Artwork = std::function<QImage(QSize size, qreal dRatio)>;
    void setArtwork(Artwork draw);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void DrawArtwork();

    QImage m_picture;
    bool m_bStretch = false;
    Artwork m_artwork;
    QSize m_artworkSize;  // what the artwork was last drawn for
    qreal m_dArtworkRatio = 0;
};
