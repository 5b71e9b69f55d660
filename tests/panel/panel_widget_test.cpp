// The preview panel as a widget on the offscreen platform: rendering checked pixel by pixel,
// scroll bars, and drags with real mouse events.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ColourPhoto.h"
#include "OnePicTestSupport.h"
#include "PicPanel.h"
#include "TestFiles.h"
#include "WinUtil.h"
#include "library/ImageLib.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

bool IsDark(QRgb c) {
    return qGray(c) < 128;
}

int DarkPixelsIn(const QImage& image, const QRect& rc) {
    int n = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        for (int x = rc.left(); x <= rc.right(); ++x) n += IsDark(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

// A panel inside a host widget of the given size, as the page puts it into its panel control.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadImageLibrary()) << "libpixmill.so not found"; }
    void TearDown() override {
        m_pHost.reset();  // destroys the window, which deletes the panel
        FreeImageLibrary();
    }

    PicPanel* MakePanel(int nWidth, int nHeight) {
        m_pHost = std::make_unique<QWidget>();
        m_pHost->resize(nWidth, nHeight);
        m_pHost->show();
        m_pPanel = new PicPanel;
        const PanelRect rc{0, 0, nWidth, nHeight};
        EXPECT_TRUE(m_pPanel->Create(m_pHost.get(), &rc));
        QApplication::processEvents();
        return m_pPanel;
    }

    void Load(const std::string& name, int nWidth, int nHeight) {
        const std::string path = m_folder / name;
        ASSERT_TRUE(WriteGradientBmp(path, nWidth, nHeight));
        std::snprintf(m_info.szFileName, sizeof m_info.szFileName, "%s", path.c_str());
        m_pPanel->LoadPicture(&m_info);
        QApplication::processEvents();  // the bars show or hide, the client area follows
    }

    QAbstractScrollArea* Window() const {
        return static_cast<QAbstractScrollArea*>(m_pPanel->GetHwnd());
    }
    QWidget* Client() const { return Window()->viewport(); }
    QImage Render() const {
        return Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    TempFolder m_folder;
    std::unique_ptr<QWidget> m_pHost;
    PicPanel* m_pPanel = nullptr;
    PicFileInfo m_info{};
};

// A Display P3 photo is drawn in sRGB from its profile, as a browser shows it; a picture without
// a profile is drawn as its numbers.
TEST_F(PanelTest, DrawsAWideGamutPhotoInSrgb) {
    MakePanel(400, 300);
    const Colour kOrange{60, 110, 220};
    const struct {
        const char* pszName;
        bool bTagged;
    } cases[] = {{"p3.jpg", true}, {"plain.jpg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string path = m_folder / c.pszName;
        ASSERT_TRUE(c.bTagged
                        ? WriteP3Photo(path, 100, 80, kOrange)
                        : MakePictureOf(path, 100, 80, [&](int32_t, int32_t) { return kOrange; }));
        const Colour stored = PixelOf(path, 50, 40);
        const Colour expected = c.bTagged ? P3InSrgb(stored) : stored;
        std::snprintf(m_info.szFileName, sizeof m_info.szFileName, "%s", path.c_str());
        m_pPanel->LoadPicture(&m_info);
        QApplication::processEvents();
        const QRgb shown = Render().pixel(32 + 50, 32 + 40);
        EXPECT_TRUE(Within(Colour{qBlue(shown), qGreen(shown), qRed(shown)}, expected, 2))
            << qRed(shown) << " " << qGreen(shown) << " " << qBlue(shown);
    }
}

TEST_F(PanelTest, RendersPictureFrameAndRulersAtTheirPixels) {
    MakePanel(400, 300);
    Load("small.bmp", 200, 100);
    m_pPanel->ShowSelection(true);
    const PanelRect sel{10, 10, 60, 40};
    m_pPanel->SetSelection(&sel, true);
    const QImage image = Render();
    image.save(QString::fromStdString(m_folder / "panel.png"));
    if (const char* pszKeep = std::getenv("VISTREL_KEEP_RENDER")) image.save(pszKeep);
    ASSERT_EQ(image.size(), QSize(400, 300));

    // The picture one to one at (32, 32); white beyond its end.
    EXPECT_EQ(image.pixel(32 + 100, 32 + 5), GradientPixel(100, 5));
    EXPECT_EQ(image.pixel(32 + 199, 32 + 99), GradientPixel(199, 99));
    EXPECT_EQ(image.pixel(32 + 200, 32 + 50), kWhite);
    EXPECT_EQ(image.pixel(32 + 50, 32 + 100), kWhite);

    // Ruler lines along row 32 and column 32; the bands above and left are white.
    EXPECT_EQ(image.pixel(300, 32), kBlack);
    EXPECT_EQ(image.pixel(32, 250), kBlack);
    EXPECT_EQ(image.pixel(300, 5), kWhite);
    // Top ruler: a 2-pixel tick at picture x 10, a 4-pixel tick at 50 with its label.
    EXPECT_EQ(image.pixel(42, 31), kBlack);
    EXPECT_EQ(image.pixel(42, 30), kWhite);
    EXPECT_EQ(image.pixel(82, 29), kBlack);
    EXPECT_EQ(image.pixel(82, 28), kWhite);
    EXPECT_GT(DarkPixelsIn(image, QRect(78, 17, 12, 11)), 5);  // "50" right of x 78, from y 17
    EXPECT_EQ(DarkPixelsIn(image, QRect(78, 5, 12, 11)), 0);
    EXPECT_EQ(DarkPixelsIn(image, QRect(34, 17, 14, 11)), 0);  // no label at 10
    EXPECT_EQ(DarkPixelsIn(image, QRect(66, 17, 11, 11)), 0);  // nothing left of "50"
    // Left ruler: the same turned, labels from x 8 at y 4 above their tick.
    EXPECT_EQ(image.pixel(31, 42), kBlack);
    EXPECT_EQ(image.pixel(30, 42), kWhite);
    EXPECT_EQ(image.pixel(29, 82), kBlack);
    EXPECT_EQ(image.pixel(28, 82), kWhite);
    EXPECT_GT(DarkPixelsIn(image, QRect(8, 78, 12, 11)), 5);
    EXPECT_EQ(DarkPixelsIn(image, QRect(0, 78, 7, 11)), 0);

    // The dotted frame over (10, 10, 60, 40): client (42, 42) to (92, 72), three on, three
    // off, each line from its first point.
    EXPECT_EQ(image.pixel(42, 42), kBlack);
    EXPECT_EQ(image.pixel(44, 42), kBlack);
    EXPECT_EQ(image.pixel(45, 42), kWhite);
    EXPECT_EQ(image.pixel(48, 42), kBlack);
    EXPECT_EQ(image.pixel(42, 45), kWhite);
    EXPECT_EQ(image.pixel(92, 72), kBlack);
    EXPECT_EQ(image.pixel(90, 72), kBlack);
    EXPECT_EQ(image.pixel(89, 72), kWhite);
    EXPECT_EQ(image.pixel(92, 69), kWhite);
    EXPECT_EQ(image.pixel(60, 60), GradientPixel(28, 28));  // inside the frame: the picture

    // Hidden frame: the picture shows where it was.
    m_pPanel->ShowSelection(false);
    EXPECT_EQ(Render().pixel(44, 42), GradientPixel(12, 10));
}

TEST_F(PanelTest, ScrollBarsOutsideTheClientStepAndHide) {
    MakePanel(400, 300);
    Load("large.bmp", 1000, 800);
    QScrollBar* pH = Window()->horizontalScrollBar();
    QScrollBar* pV = Window()->verticalScrollBar();
    ASSERT_TRUE(pH->isVisible());
    ASSERT_TRUE(pV->isVisible());
    const QSize client = Client()->size();
    EXPECT_LT(client.width(), 400);  // the bars take their room outside the client area
    EXPECT_EQ(pH->maximum(), 1000 - client.width() + 32);
    EXPECT_EQ(pV->maximum(), 800 - client.height() + 32);

    pH->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(m_pPanel->GetScrollX(), 5);
    pH->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(m_pPanel->GetScrollX(), 205);
    EXPECT_EQ(pH->value(), 205);
    pV->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(m_pPanel->GetScrollY(), pV->maximum());
    m_pPanel->OnHScroll(MakeScrollWParam(kScrollThumbTrack, 37), 0);
    EXPECT_EQ(m_pPanel->GetScrollX(), 37);

    // Scrolled by 37: the first tick at client x 35, picture column 37 at client 32.
    const QImage image = Render();
    EXPECT_EQ(image.pixel(35, 31), kBlack);
    EXPECT_EQ(image.pixel(35, 30), kWhite);
    EXPECT_EQ(image.pixel(45, 29), kBlack);  // picture x 50, long
    EXPECT_EQ(image.pixel(32 + 10, 40), GradientPixel(47, pV->maximum() + 8));

    // At the end the last column is the client's last one; a larger client lowers the offset.
    m_pPanel->OnHScroll(MakeScrollWParam(kScrollBottom, 0), 0);
    EXPECT_EQ(Render().pixel(client.width() - 1, 100),
              GradientPixel(999, m_pPanel->GetScrollY() + 68));
    m_pPanel->GetHwnd()->resize(700, 300);
    QApplication::processEvents();
    EXPECT_EQ(m_pPanel->GetScrollX(), 1000 - Client()->width() + 32);
    // Large enough for the whole picture: no bars, offsets 0.
    m_pPanel->GetHwnd()->resize(1100, 900);
    QApplication::processEvents();
    EXPECT_FALSE(pH->isVisible());
    EXPECT_FALSE(pV->isVisible());
    EXPECT_EQ(m_pPanel->GetScrollX(), 0);
    EXPECT_EQ(m_pPanel->GetScrollY(), 0);
    EXPECT_EQ(Client()->size(), QSize(1100, 900));
}

TEST_F(PanelTest, HoverSetsSizingCursorsAndDragsMoveEdges) {
    MakePanel(500, 400);
    Load("pic.bmp", 640, 480);
    const PanelRect sel{100, 100, 200, 150};
    m_pPanel->SetSelection(&sel, true);
    QWidget* pClient = Client();

    QTest::mouseMove(pClient, QPoint(132, 132));
    EXPECT_EQ(m_pPanel->GetHandle(), PanelHandle::TopLeft);
    EXPECT_EQ(pClient->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mouseMove(pClient, QPoint(182, 132));
    EXPECT_EQ(pClient->cursor().shape(), Qt::SizeVerCursor);
    QTest::mouseMove(pClient, QPoint(131, 150));
    EXPECT_EQ(pClient->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(pClient, QPoint(231, 131));
    EXPECT_EQ(pClient->cursor().shape(), Qt::SizeBDiagCursor);
    QTest::mouseMove(pClient, QPoint(130, 130));
    EXPECT_EQ(pClient->cursor().shape(), Qt::ArrowCursor);

    // The top edge dragged down by 60 stops 2 above the bottom.
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(182, 132));
    QTest::mouseMove(pClient, QPoint(182, 192));
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(182, 192));
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{100, 148, 200, 150}));

    // The left edge dragged out of the window, to negative x: it stops at 0.
    m_pPanel->SetSelection(&sel, true);
    QTest::mouseMove(pClient, QPoint(132, 140));
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(132, 140));
    EXPECT_EQ(QWidget::mouseGrabber(), pClient);
    QTest::mouseMove(pClient, QPoint(-40, 140));
    EXPECT_EQ(m_pPanel->GetSelection().left, 0);
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(-40, 140));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // A press away from the handles: moves with the button held change nothing.
    m_pPanel->SetSelection(&sel, true);
    QTest::mouseMove(pClient, QPoint(300, 300));
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(pClient, QPoint(182, 132));
    EXPECT_EQ(pClient->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(pClient, QPoint(182, 200));
    EXPECT_EQ(m_pPanel->GetSelection(), sel);
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(182, 200));
    QTest::mouseMove(pClient, QPoint(182, 132));
    EXPECT_EQ(pClient->cursor().shape(), Qt::SizeVerCursor);
}

// Sends a left button event with its own time stamp, as the window system delivers it.
void SendLeft(QWidget* pTarget, QEvent::Type type, QPoint pt, quint64 nTime) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, pt, pTarget->mapToGlobal(pt), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(nTime);
    QApplication::sendEvent(pTarget, &event);
}

TEST_F(PanelTest, TheSecondClickOfADoubleClickStartsNoDrag) {
    MakePanel(500, 400);
    Load("pic.bmp", 640, 480);
    const PanelRect sel{100, 100, 200, 150};
    m_pPanel->SetSelection(&sel, true);
    QWidget* pClient = Client();
    const QPoint top(182, 132);
    const quint64 t0 = 1000000;
    // Press, release, then the second press and Qt's double click right after it.
    SendLeft(pClient, QEvent::MouseButtonPress, top, t0);
    SendLeft(pClient, QEvent::MouseButtonRelease, top, t0 + 20);
    SendLeft(pClient, QEvent::MouseButtonPress, top, t0 + 60);
    SendLeft(pClient, QEvent::MouseButtonDblClick, top, t0 + 60);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    SendLeft(pClient, QEvent::MouseMove, QPoint(182, 170), t0 + 80);
    EXPECT_EQ(m_pPanel->GetSelection(), sel);
    SendLeft(pClient, QEvent::MouseButtonRelease, QPoint(182, 170), t0 + 90);
    // A third press is a first click again, and drags.
    SendLeft(pClient, QEvent::MouseButtonPress, top, t0 + 120);
    SendLeft(pClient, QEvent::MouseMove, QPoint(182, 142), t0 + 130);
    SendLeft(pClient, QEvent::MouseButtonRelease, QPoint(182, 142), t0 + 140);
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{100, 110, 200, 150}));
}

TEST_F(PanelTest, DraggingBelowTheViewScrollsAlong) {
    MakePanel(500, 400);
    Load("tall.bmp", 400, 2000);
    const int nClientHeight = Client()->height();
    const int nMaxY = Window()->verticalScrollBar()->maximum();
    const PanelRect sel{100, 100, 200, 150};
    QWidget* pClient = Client();

    // Bottom-right corner held below the view: scrolls by how far the bottom lies beyond it.
    m_pPanel->SetSelection(&sel, true);
    QTest::mouseMove(pClient, QPoint(230, 180));
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(230, 180));
    QTest::mouseMove(pClient, QPoint(230, nClientHeight + 20));
    const int nBottom = 150 + nClientHeight + 20 - 180;
    EXPECT_EQ(m_pPanel->GetSelection().bottom, nBottom);
    EXPECT_EQ(m_pPanel->GetScrollY(), nBottom - (nClientHeight - 32));
    EXPECT_EQ(Window()->verticalScrollBar()->value(), m_pPanel->GetScrollY());
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(230, nClientHeight + 20));

    // The bottom edge handle scrolls by the pointer's own movement.
    m_pPanel->OnVScroll(MakeScrollWParam(kScrollTop, 0), 0);
    m_pPanel->SetSelection(&sel, true);
    QTest::mouseMove(pClient, QPoint(182, 180));
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(182, 180));
    QTest::mouseMove(pClient, QPoint(182, nClientHeight + 20));
    EXPECT_EQ(m_pPanel->GetScrollY(), nClientHeight + 20 - 180);
    // Further moves keep scrolling, limited to the range.
    for (int i = 0; i < 40; ++i)
        QTest::mouseMove(pClient, QPoint(182, nClientHeight + 80 + i * 60));
    EXPECT_EQ(m_pPanel->GetScrollY(), nMaxY);
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(182, 10));
}

TEST_F(PanelTest, LoadingKeepsFittingOffsetsAndClampsTheSelection) {
    MakePanel(400, 300);
    Load("first.bmp", 1000, 800);
    m_pPanel->OnHScroll(MakeScrollWParam(kScrollThumbTrack, 120), 0);
    m_pPanel->OnVScroll(MakeScrollWParam(kScrollThumbTrack, 90), 0);
    Load("second.bmp", 900, 700);
    EXPECT_EQ(m_pPanel->GetScrollX(), 120);
    EXPECT_EQ(m_pPanel->GetScrollY(), 90);
    const PanelRect wide{-10, -10, 5000, 5000};
    m_pPanel->SetSelection(&wide, false);
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{0, 0, 900, 700}));
    Load("tiny.bmp", 2, 200);
    const PanelRect other{1, 1, 2, 2};
    m_pPanel->SetSelection(&other, false);
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{0, 0, 900, 700}));  // unchanged
    EXPECT_EQ(m_pPanel->GetScrollX(), 0);
}

TEST_F(PanelTest, ZoomDrawsAndMeasuresInPicturePixels) {
    MakePanel(500, 400);
    Load("big.bmp", 1000, 800);
    // Fit: the whole picture, no bars.
    m_pPanel->ZoomFit();
    QApplication::processEvents();
    const PanelZoom fit = m_pPanel->GetZoom();
    EXPECT_EQ(fit, FitZoom(468, 368, 1000, 800));
    EXPECT_FALSE(Window()->horizontalScrollBar()->isVisible());
    QImage image = Render();
    for (const auto& [p, q] : {std::pair{0, 0}, {137, 90}, {500, 400}, {990, 780}}) {
        const int x = RULER_SIZE + int(ZoomToView(p, fit));
        const int y = RULER_SIZE + int(ZoomToView(q, fit));
        const PanelPoint shown = ClientToPicture(x, y, 0, 0, fit);
        EXPECT_EQ(image.pixel(x, y), GradientPixel(shown.x, shown.y)) << p;
        EXPECT_LE(std::abs(shown.x - p) + std::abs(shown.y - q), 4) << p;  // 2 at most each way
    }
    EXPECT_EQ(image.pixel(RULER_SIZE + 461, 100), kWhite);  // beyond the fitted picture

    // 400 % about client (232, 132): the picture point under the pointer stays under it, and
    // each picture pixel is a block of 4 x 4.
    const PanelPoint before = ClientToPicture(232, 132, 0, 0, fit);
    m_pPanel->ZoomAbout({4, 1}, 232, 132);
    QApplication::processEvents();
    const PanelPoint after =
        ClientToPicture(232, 132, m_pPanel->GetScrollX(), m_pPanel->GetScrollY(), {4, 1});
    EXPECT_EQ(after, before);
    EXPECT_EQ(Window()->horizontalScrollBar()->maximum(), 4000 - Client()->width() + 32);
    image = Render();
    const int x0 = RULER_SIZE + 4 * before.x - m_pPanel->GetScrollX();
    const int y0 = RULER_SIZE + 4 * before.y - m_pPanel->GetScrollY();
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(image.pixel(x0 + d, y0 + 3 - d), GradientPixel(before.x, before.y));
    }
    EXPECT_EQ(image.pixel(x0 + 4, y0), GradientPixel(before.x + 1, before.y));

    // Ctrl with the wheel steps the zoom about the pointer: 400 % down to 300 %.
    QWheelEvent wheel(QPointF(300, 200), Client()->mapToGlobal(QPointF(300, 200)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    const PanelPoint underWheel =
        ClientToPicture(300, 200, m_pPanel->GetScrollX(), m_pPanel->GetScrollY(), {4, 1});
    QApplication::sendEvent(Client(), &wheel);
    EXPECT_EQ(m_pPanel->GetZoom(), (PanelZoom{3, 1}));
    EXPECT_EQ(ClientToPicture(300, 200, m_pPanel->GetScrollX(), m_pPanel->GetScrollY(), {3, 1}),
              underWheel);
}

TEST_F(PanelTest, AtFiftyPercentADragMovesTheFrameTwiceAsFar) {
    MakePanel(500, 400);
    Load("pic.bmp", 640, 480);
    m_pPanel->ZoomAbout({1, 2}, 32, 32);
    m_pPanel->ShowSelection(true);
    const PanelRect sel{100, 100, 200, 150};
    m_pPanel->SetSelection(&sel, true);
    std::vector<PanelRect> reported;
    m_pPanel->SetSelectionListener([&](const PanelRect& rc) { reported.push_back(rc); });
    QWidget* pClient = Client();
    // The right edge at picture 200 is at client 32 + 100.
    QTest::mouseMove(pClient, QPoint(131, 90));
    EXPECT_EQ(pClient->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(131, 90));
    QTest::mouseMove(pClient, QPoint(141, 90));
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{100, 100, 220, 150}));
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), (PanelRect{100, 100, 220, 150}));
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(141, 90));

    // Inside the frame: moved whole, by twice the pointer's movement.
    QTest::mouseMove(pClient, QPoint(100, 90));
    EXPECT_EQ(pClient->cursor().shape(), Qt::SizeAllCursor);
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(100, 90));
    QTest::mouseMove(pClient, QPoint(90, 95));
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(90, 95));
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{80, 110, 200, 160}));
    EXPECT_EQ(reported.back(), m_pPanel->GetSelection());

    // Outside it on the picture: a click keeps the frame, a drag draws a new one.
    QTest::mouseMove(pClient, QPoint(200, 200));
    EXPECT_EQ(pClient->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(pClient, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{80, 110, 200, 160}));
    EXPECT_TRUE(Window()->hasFocus());  // the click gave the panel the focus
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(pClient, QPoint(240, 230));
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(240, 230));
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{336, 336, 417, 397}));

    // Keys: one pixel, ten with Shift, Ctrl resizes from the bottom-right corner.
    QTest::keyClick(Window(), Qt::Key_Left);
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{335, 336, 416, 397}));
    QTest::keyClick(Window(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{335, 346, 416, 407}));
    QTest::keyClick(Window(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{335, 346, 417, 407}));
    EXPECT_EQ(reported.back(), m_pPanel->GetSelection());

    // Hidden, the frame takes no keys and no new frame.
    m_pPanel->ShowSelection(false);
    QTest::keyClick(Window(), Qt::Key_Left);
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(pClient, QPoint(90, 90));
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(90, 90));
    EXPECT_EQ(m_pPanel->GetSelection(), (PanelRect{335, 346, 417, 407}));
}

TEST_F(PanelTest, TheFrameHasSquareHandles) {
    MakePanel(400, 300);
    Load("small.bmp", 200, 100);
    m_pPanel->ShowSelection(true);
    const PanelRect sel{10, 10, 60, 40};  // client (42, 42) to (92, 72)
    m_pPanel->SetSelection(&sel, true);
    const QImage image = Render();
    // A black 5 x 5 square in a white ring on each corner and in the middle of each side.
    for (const QPoint c : {QPoint(42, 42), QPoint(92, 72), QPoint(67, 42), QPoint(42, 57)}) {
        EXPECT_EQ(DarkPixelsIn(image, QRect(c.x() - 2, c.y() - 2, 5, 5)), 25) << c.x();
        EXPECT_EQ(image.pixel(c.x() - 3, c.y() + 1), kWhite) << c.x();
        EXPECT_EQ(image.pixel(c.x() + 1, c.y() + 3), kWhite) << c.x();
    }
}

// Whether libpixmill.so beside the test is loaded in the process, without loading it.
bool LibraryLoaded() {
    char szFolder[kMaxPath];
    if (!GetModuleFolder(szFolder)) return false;
    void* pHandle =
        dlopen((std::string(szFolder) + kImageLibraryName).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (pHandle != nullptr) dlclose(pHandle);
    return pHandle != nullptr;
}

// Records which of its operations the window called, and when it was deleted.
class RecordingPanel : public PicPanel {
public:
    explicit RecordingPanel(std::vector<std::string>* pCalls) : m_pCalls(pCalls) {}
    ~RecordingPanel() override { m_pCalls->push_back("deleted"); }
    int32_t OnLButtonDblClk(WParam, LParam lParam) override {
        m_pCalls->push_back("dblclk " + std::to_string(PointX(lParam)) + "," +
                            std::to_string(PointY(lParam)));
        return 0;
    }
    int32_t OnDestroy(WParam, LParam) override {
        m_pCalls->push_back("destroy");
        return 0;
    }

private:
    std::vector<std::string>* m_pCalls;
};

TEST(PanelWindow, EventsReachTheOperationsAndDestructionDeletesThePanel) {
    ASSERT_FALSE(LibraryLoaded());
    std::vector<std::string> calls;
    auto pHost = std::make_unique<QWidget>();
    pHost->resize(300, 200);
    pHost->show();
    auto* pPanel = new RecordingPanel(&calls);
    EXPECT_TRUE(LibraryLoaded());  // the panel holds a reference
    ASSERT_TRUE(pPanel->Create(pHost.get(), nullptr));
    EXPECT_EQ(pPanel->GetHwnd()->size(), QSize(0, 0));
    pPanel->GetHwnd()->resize(300, 200);
    QWidget* pClient = static_cast<QAbstractScrollArea*>(pPanel->GetHwnd())->viewport();
    QTest::mouseDClick(pClient, Qt::LeftButton, {}, QPoint(40, 50));
    EXPECT_EQ(calls, std::vector<std::string>{"dblclk 40,50"});
    pHost.reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"dblclk 40,50", "destroy", "deleted"}));
    EXPECT_FALSE(LibraryLoaded());  // that was the last reference
}

TEST(PanelDeath, NullSelectionFailsItsAssertion) {
    PicPanel panel;
    EXPECT_DEATH(panel.SetSelection(nullptr, false), "Assertion failed: prcSelection!=NULL");
}

}  // namespace
