// An image box: shows its picture at the top-left corner, or stretched to its whole size, and
// reports clicks. The picture can be drawn into directly (picture()), then update() shows it.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* pParent = nullptr);

    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    void setStretch(bool bStretch);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    QImage m_picture;
    bool m_bStretch = false;
};
