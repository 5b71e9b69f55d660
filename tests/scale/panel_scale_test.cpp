// The preview panel on a dense screen, through Qt's own paint path (QT_SCALE_FACTOR on the
// offscreen platform), checked pixel by pixel: the picture mapped once, to device pixels; the
// rulers, the frame and its handles on whole device pixels; the labels at device resolution.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>

#include <cstdio>
#include <memory>
#include <string>

#include "OnePicTestSupport.h"
#include "PicPanel.h"
#include "ScaledPixels.h"
#include "TestFiles.h"
#include "library/ImageLib.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kBluePixel = 0xFF0000FF;

// A picture of single pixels, red and blue by turns, red at the top-left corner.
QRgb CheckerPixel(int x, int y) {
    return (x + y) % 2 == 0 ? kRedPixel : kBluePixel;
}

// A panel inside a host widget, on a screen of the suite's device pixel ratio.
class ScaledPanel : public ::testing::Test {
protected:
    explicit ScaledPanel(qreal dRatio) : m_dRatio(dRatio) {}

    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), m_dRatio) << "QT_SCALE_FACTOR is not set for this";
        ASSERT_TRUE(LoadImageLibrary()) << "libpixmill.so not found";
    }
    void TearDown() override {
        m_pHost.reset();
        FreeImageLibrary();
    }

    void MakePanel(int nWidth, int nHeight) {
        m_pHost = std::make_unique<QWidget>();
        m_pHost->resize(nWidth, nHeight);
        m_pHost->show();
        m_pPanel = new PicPanel;
        const PanelRect rc{0, 0, nWidth, nHeight};
        ASSERT_TRUE(m_pPanel->Create(m_pHost.get(), &rc));
        QApplication::processEvents();
    }

    void LoadGradient(int nWidth, int nHeight) {
        const std::string path = m_folder / "gradient.bmp";
        ASSERT_TRUE(WriteGradientBmp(path, nWidth, nHeight));
        Show(path);
    }

    void LoadChecker(int nWidth, int nHeight) {
        const std::string path = m_folder / "checker.bmp";
        ASSERT_TRUE(MakePictureOf(path, nWidth, nHeight, [](int32_t x, int32_t y) {
            return (x + y) % 2 == 0 ? kRed : kBlue;
        }));
        Show(path);
    }

    void Show(const std::string& path) {
        std::snprintf(m_info.szFileName, sizeof m_info.szFileName, "%s", path.c_str());
        m_pPanel->LoadPicture(&m_info);
        QApplication::processEvents();
    }

    QWidget* Client() const {
        return static_cast<QAbstractScrollArea*>(m_pPanel->GetHwnd())->viewport();
    }
    // The client area as the screen gets it: device pixels.
    QImage Render() const {
        QImage image = Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.size(), (QSizeF(Client()->size()) * m_dRatio).toSize());
        return image;
    }

    const qreal m_dRatio;
    TempFolder m_folder;
    std::unique_ptr<QWidget> m_pHost;
    PicPanel* m_pPanel = nullptr;
    PicFileInfo m_info{};
};

class AtTwo : public ScaledPanel {
protected:
    AtTwo() : ScaledPanel(2.0) {}
};

class AtOneAndAHalf : public ScaledPanel {
protected:
    AtOneAndAHalf() : ScaledPanel(1.5) {}
};

// Every picture pixel is a square block of device pixels of one colour, the picture's own: at
// 100 % 2 x 2, at 300 % 6 x 6, and at 50 % each picture pixel has a device pixel of its own,
// detail that a drawing at layout pixels would have dropped.
TEST_F(AtTwo, EachPicturePixelIsASquareBlockOfDevicePixels) {
    MakePanel(400, 300);
    LoadChecker(64, 48);
    const struct {
        PanelZoom zoom;
        int nBlock;
        int nFirst;  // the first picture pixel clear of the ruler line (2 device pixels)
    } cases[] = {{{1, 1}, 2, 1}, {{3, 1}, 6, 1}, {{1, 2}, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nBlock);
        m_pPanel->ZoomAbout(c.zoom, 32, 32);
        const QImage image = Render();
        const int nView = 2 * RULER_SIZE;
        int nWrong = 0;
        for (int q = c.nFirst; q < 48 && nView + (q + 1) * c.nBlock <= image.height(); ++q) {
            for (int p = c.nFirst; p < 64 && nView + (p + 1) * c.nBlock <= image.width(); ++p) {
                for (int i = 0; i < c.nBlock * c.nBlock; ++i) {
                    const int x = nView + p * c.nBlock + i % c.nBlock;
                    const int y = nView + q * c.nBlock + i / c.nBlock;
                    nWrong += image.pixel(x, y) != CheckerPixel(p, q) ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(nWrong, 0);
        if (nView + 64 * c.nBlock < image.width()) {
            EXPECT_EQ(image.pixel(nView + 64 * c.nBlock, nView + 20), kWhite);  // past the end
        }
    }
}

TEST_F(AtTwo, RulersFrameAndHandlesLieOnWholeDevicePixels) {
    MakePanel(400, 300);
    LoadGradient(200, 100);
    m_pPanel->ShowSelection(true);
    const PanelRect sel{10, 10, 60, 40};  // device (84, 84) to (184, 144)
    m_pPanel->SetSelection(&sel, true);
    const QImage image = Render();

    // The ruler line: device rows 64 and 65 (layout row 32), over the picture's first row.
    for (const int x : {94, 250, 700}) {
        EXPECT_EQ(image.pixel(x, 63), kWhite) << x;
        EXPECT_EQ(image.pixel(x, 64), kBlack) << x;
        EXPECT_EQ(image.pixel(x, 65), kBlack) << x;
    }
    EXPECT_EQ(image.pixel(94, 66), GradientPixel(15, 1));
    EXPECT_EQ(image.pixel(63, 94), kWhite);
    EXPECT_EQ(image.pixel(64, 94), kBlack);
    EXPECT_EQ(image.pixel(65, 94), kBlack);
    EXPECT_EQ(image.pixel(66, 94), GradientPixel(1, 15));
    // Ticks two device pixels wide: at picture 10 up 4 device rows, at 50 up 8.
    const struct { int nAt, nLength; } ticks[] = {{84, 4}, {164, 8}};
    for (const auto& t : ticks) {
        for (int d = 1; d <= t.nLength; ++d) {
            EXPECT_EQ(image.pixel(t.nAt, 66 - d), kBlack) << t.nAt << " " << d;
            EXPECT_EQ(image.pixel(t.nAt + 1, 66 - d), kBlack) << t.nAt << " " << d;
            EXPECT_EQ(image.pixel(66 - d, t.nAt + 1), kBlack) << t.nAt << " " << d;
        }
        EXPECT_EQ(image.pixel(t.nAt, 65 - t.nLength), kWhite) << t.nAt;
        EXPECT_EQ(image.pixel(t.nAt - 1, 63), kWhite) << t.nAt;
        EXPECT_EQ(image.pixel(t.nAt + 2, 63), kWhite) << t.nAt;
        EXPECT_EQ(image.pixel(65 - t.nLength, t.nAt), kWhite) << t.nAt;
    }
    // Beside the labels the bands hold only the ticks: black and white, nothing between.
    EXPECT_EQ(GreysIn(image, QRect(64, 56, image.width() - 64, 8)), 0);
    EXPECT_EQ(GreysIn(image, QRect(56, 64, 8, image.height() - 64)), 0);
    // The labels are written at device resolution, not enlarged: "50" from device (156, 34).
    EXPECT_GT(NonUniformBlocks(image, QRect(156, 34, 24, 20)), 4);

    // The frame's top edge, rows 84 and 85, between the corner's and the middle's handles:
    // dots of six device pixels from the left edge; the picture above and below.
    for (int x = 92; x < 128; ++x) {
        const QRgb dot = (x - 84) / 6 % 2 == 0 ? kBlack : kWhite;
        EXPECT_EQ(image.pixel(x, 84), dot) << x;
        EXPECT_EQ(image.pixel(x, 85), dot) << x;
        EXPECT_EQ(image.pixel(x, 83), GradientPixel((x - 64) / 2, 9)) << x;
        EXPECT_EQ(image.pixel(x, 86), GradientPixel((x - 64) / 2, 11)) << x;
    }
    // The left edge likewise, columns 84 and 85.
    for (int y = 92; y < 108; ++y) {
        const QRgb dot = (y - 84) / 6 % 2 == 0 ? kBlack : kWhite;
        EXPECT_EQ(image.pixel(84, y), dot) << y;
        EXPECT_EQ(image.pixel(85, y), dot) << y;
    }
    // The top-left handle: black 10 x 10 in a white ring 2 wide, centred on the edges' corner.
    int nWrong = 0;
    for (int y = 78; y < 92; ++y) {
        for (int x = 78; x < 92; ++x) {
            const bool bInner = x >= 80 && x < 90 && y >= 80 && y < 90;
            nWrong += image.pixel(x, y) != (bInner ? kBlack : kWhite) ? 1 : 0;
        }
    }
    EXPECT_EQ(nWrong, 0);
    EXPECT_EQ(image.pixel(77, 84), GradientPixel(6, 10));
}

// At 1.5 no whole block fits a picture pixel; each device pixel shows the one picture pixel the
// zoom maps it to (nearest, as the library draws), with nothing blended or resampled after: at
// 100 % picture pixel u * 2 / 3, at 50 % u * 4 / 3, detail a drawing at layout pixels drops.
TEST_F(AtOneAndAHalf, EachDevicePixelShowsOnePicturePixel) {
    MakePanel(400, 300);
    LoadGradient(200, 100);
    const int nView = 48;  // layout 32
    const struct {
        PanelZoom zoom;
        int nNum, nDen;  // device pixels per picture pixel
    } cases[] = {{{1, 2}, 3, 4}, {{1, 1}, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDen);
        m_pPanel->ZoomAbout(c.zoom, 32, 32);
        const QImage image = Render();
        int nWrong = 0;
        for (int v = 1; v < 100 * c.nNum / c.nDen; ++v) {
            for (int u = 1; u < 200 * c.nNum / c.nDen; ++u) {
                const QRgb expected = GradientPixel(u * c.nDen / c.nNum, v * c.nDen / c.nNum);
                nWrong += image.pixel(nView + u, nView + v) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(nWrong, 0);
    }
    const QImage image = Render();
    EXPECT_EQ(image.pixel(nView + 300, nView + 50), kWhite);  // past the end
    // The ruler line one device pixel wide, ticks of 3 and 6.
    EXPECT_EQ(image.pixel(200, 47), kWhite);
    EXPECT_EQ(image.pixel(200, 48), kBlack);
    EXPECT_EQ(image.pixel(200, 49), GradientPixel(101, 0));
    EXPECT_EQ(image.pixel(nView + 15, 46), kBlack);  // picture 10
    EXPECT_EQ(image.pixel(nView + 15, 45), kWhite);
    EXPECT_EQ(image.pixel(nView + 16, 46), kWhite);
    EXPECT_EQ(image.pixel(nView + 75, 43), kBlack);  // picture 50
    EXPECT_EQ(image.pixel(nView + 75, 42), kWhite);
    EXPECT_EQ(GreysIn(image, QRect(nView, 40, image.width() - nView, 8)), 0);
    EXPECT_EQ(GreysIn(image, QRect(40, nView, 8, image.height() - nView)), 0);
}

}  // namespace
