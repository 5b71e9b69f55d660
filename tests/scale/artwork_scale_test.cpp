// The window's pictures on a screen of twice the density (QT_SCALE_FACTOR=2 on the offscreen
// platform): the logos and the thumbnail are drawn at device pixels, with detail that the
// layout-pixel picture, enlarged as a painter enlarges it, does not have.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTreeWidget>

#include "Artwork.h"
#include "BatchPage.h"
#include "BatchPageFixture.h"
#include "ImageBox.h"
#include "OnePicTestSupport.h"
#include "ScaledPixels.h"
#include "about.h"

namespace {

class ArtworkAtTwo : public BatchPageTest {
protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR is not set for this";
        BatchPageTest::SetUp();
    }
};

// The box as the screen gets it: device pixels.
QImage Shown(TImage* pBox) {
    return pBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(ArtworkAtTwo, LogosAreDrawnAtDevicePixels) {
    TfmAbout about(m_pMain.get());
    about.show();
    QApplication::processEvents();
    for (TImage* pLogo : {m_pMain->imgLogo, about.imgLogo}) {
        SCOPED_TRACE(pLogo->window()->objectName().toStdString());
        const QImage shown = Shown(pLogo);
        const QSize device = pLogo->size() * 2;
        ASSERT_EQ(shown.size(), device);
        EXPECT_EQ(pLogo->picture().devicePixelRatio(), 2.0);
        // Not the layout-pixel logo enlarged: by repeating pixels, every aligned 2 x 2 block
        // would be of one colour; smoothly, its edges would be about half as steep.
        const QImage layoutLogo = DrawThemedLogo(pLogo->size(), 1.0);
        EXPECT_EQ(
            NonUniformBlocks(Enlarged(layoutLogo, device, Qt::FastTransformation), shown.rect()),
            0);
        EXPECT_GT(NonUniformBlocks(shown, shown.rect()), 500);
        const double dSmooth = EdgeEnergy(Enlarged(layoutLogo, device, Qt::SmoothTransformation));
        EXPECT_GT(EdgeEnergy(shown), 1.4 * dSmooth);
    }
}

// The window's icon holds the mark drawn at each size a desktop asks for, at 1, 2 and 3 device
// pixels a pixel: none of them is another size enlarged or shrunk.
TEST_F(ArtworkAtTwo, TheIconIsDrawnForEachSizeAtEachDensity) {
    const QIcon icon = AppIcon();
    const QList<QSize> drawn = icon.availableSizes();
    for (const int nSide : {16, 24, 32, 48}) {
        for (const int nRatio : {1, 2, 3}) {
            const QSize device(nSide * nRatio, nSide * nRatio);
            EXPECT_TRUE(drawn.contains(device)) << nSide << " at " << nRatio;
        }
    }
}

// A picture of twice the box's size fills the thumbnail at its own pixels: every device pixel
// is a picture pixel, where a thumbnail of layout pixels would show every second one.
TEST_F(ArtworkAtTwo, TheThumbnailIsDrawnAtDevicePixels) {
    const std::string path = m_folder / "gradient.bmp";
    ASSERT_TRUE(WriteGradientBmp(path, 320, 240));
    AddPictures({path});
    ASSERT_TRUE(ThumbnailDone());
    TImage* pPreview = m_pMain->tMore->imgPreview;
    ASSERT_EQ(pPreview->size(), QSize(160, 120));
    EXPECT_EQ(pPreview->picture().size(), QSize(320, 240));
    const QImage shown = Shown(pPreview);
    ASSERT_EQ(shown.size(), QSize(320, 240));
    int nWrong = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) nWrong += shown.pixel(x, y) != GradientPixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(nWrong, 0);
}

}  // namespace
