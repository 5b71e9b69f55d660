// Without libpixmill.so (this test runs from a folder without it): the preview stays white with
// its rulers and the page reports a failed conversion; nothing stops the program.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <cstdio>

#include "Edit.h"
#include "OnePicTestSupport.h"
#include "OnePicturePage.h"
#include "PicPanel.h"
#include "WindowFixture.h"
#include "library/ImageLib.h"

namespace {

QImage RenderPanel(PicPanel& panel) {
    auto* pWindow = static_cast<QAbstractScrollArea*>(panel.GetHwnd());
    return pWindow->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class NoLibraryTest : public WindowTest {};

TEST_F(NoLibraryTest, PanelStaysWhiteWithRulersAndConversionFails) {
    ASSERT_EQ(LoadImageLibrary(), 0) << "the library was found; this test must run without it";
    OpenWindow();
    TfmMain& w = *m_pWindow;
    PicPanel& panel = *w.tOne->m_pPicPanel;
    EXPECT_FALSE(panel.HasImageObject());

    const std::string path = m_folder.filePath("pic.bmp").toStdString();
    ASSERT_TRUE(WriteGradientBmp(path, 300, 200));
    w.tOne->edtPicName->setText(QString::fromStdString(path));
    w.tOne->btnRefresh->click();  // cannot be decoded: the page keeps no picture
    PicFileInfo info{};
    std::snprintf(info.szFileName, sizeof info.szFileName, "%s", path.c_str());
    panel.LoadPicture(&info);
    panel.ShowSelection(true);
    panel.Redraw();
    const QImage image = RenderPanel(panel);
    EXPECT_EQ(image.pixel(100, 100), 0xFFFFFFFFu);  // no picture
    EXPECT_EQ(image.pixel(100, 32), 0xFF000000u);   // the top ruler's line
    EXPECT_EQ(image.pixel(82, 29), 0xFF000000u);    // the tick at 50
    EXPECT_EQ(image.pixel(82, 28), 0xFFFFFFFFu);

    w.tOne->edtNewPic->setText("out.png");
    w.tOne->btnConvert2->click();
    // The page holds no picture to convert.
    ASSERT_FALSE(m_pDialogs->Requests().empty());
    EXPECT_EQ(m_pDialogs->Requests().back().szText,
              "Sorry, picture conversion failed: the file is missing.");
}

}  // namespace
