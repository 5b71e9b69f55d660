// The page "Convert One Picture" of the real main window, driven through its controls with the
// dialogs answered by script.
#include <fcntl.h>
#include <unistd.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "Edit.h"
#include "OnePicTestSupport.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "PicPanel.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "catalogue/PictureTypes.h"
#include "library/ImageLib.h"
#include "panel/PanelRaster.h"
#include "settings/AppSettings.h"
#include "window/OnePicPage.h"

namespace {

using Kind = DialogRequest::Kind;

class OnePicPageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(LoadImageLibrary());
        // A settings file without "Keep proportions" and the resizing keys, as the cases assume;
        // a first start's defaults are the window's tests' concern.
        WriteSettings("[Options]\n");
        OpenWindow();
    }
    void TearDown() override {
        WindowTest::TearDown();
        FreeImageLibrary();
    }

    TfmMain& W() { return *m_pWindow; }
    std::string Path(const std::string& name) const {
        return m_folder.filePath(QString::fromStdString(name)).toStdString();
    }
    // Creates a 24-bit picture in the test's own folder. A failure is recorded but does not stop
    // the test, and the path is returned either way.
    std::string Picture(const std::string& name, int nWidth, int nHeight) {
        const std::string path = Path(name);
        EXPECT_TRUE(MakePicture(path, nWidth, nHeight, 24)) << path;
        return path;
    }
    // Goes the way a user does: type the name, click, then wait. The wait matters because the
    // click returns before the picture is decoded, and checks made right after it would still see
    // the previous record.
    void Refresh(const std::string& path) {
        W().tOne->edtPicName->setText(QString::fromStdString(path));
        W().tOne->btnRefresh->click();
        WaitForPicture();
    }
    // Serves the window until the picture asked for is shown (decoded on a worker).
    void WaitForPicture() {
        // The wait runs the event loop so that the worker's result can be delivered. After 20
        // seconds it gives up with a recorded failure. The extra processEvents handles what the
        // arrival itself has queued, such as repaints.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !W().tOne->IsLoadingPicture(); }, 20000));
        QApplication::processEvents();
    }
    // Grabs the viewport, so coordinates are those of the panel's client area: the rulers take the
    // first 32 pixels on both axes, and at 1 : 1 without scrolling picture pixel (x, y) is at (32
    // + x, 32 + y). The RGB32 format makes each pixel opaque, hence the 0xFF in front of the
    // expected colours.
    QImage RenderPanel() {
        auto* pWindow = static_cast<QAbstractScrollArea*>(W().tOne->m_pPicPanel->GetHwnd());
        return pWindow->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // With no message so far this returns an empty request, so a missing message shows up as a
    // failed comparison instead of a read from an empty list.
    DialogRequest LastMessage() const {
        const std::vector<DialogRequest> messages = m_pDialogs->RequestsOf(Kind::Message);
        return messages.empty() ? DialogRequest{} : messages.back();
    }
    size_t MessageCount() const { return m_pDialogs->RequestsOf(Kind::Message).size(); }
};

TEST_F(OnePicPageTest, StartsWithFullPictureAndTheSavedNewSize) {
    EXPECT_TRUE(W().tOne->rbtnFull->isChecked());
    EXPECT_FALSE(W().tOne->edtConvLeft->isEnabled());
    EXPECT_EQ(W().tOne->edtConvWidth->text(), "300");
    EXPECT_EQ(W().tOne->edtNewWidth2->text(), "640");
    EXPECT_EQ(W().tOne->edtNewHeight2->text(), "480");
    EXPECT_TRUE(W().tOne->edtNewPic->text().isEmpty());
    EXPECT_FALSE(W().tOne->m_pPicPanel->IsSelectionShown());
    // An empty preview: white view and the rulers.
    const QImage image = RenderPanel();
    // The first point lies in the view, the second on the line that closes the top ruler.
    EXPECT_EQ(image.pixel(200, 200), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(200, 32), 0xFF000000u);
}

TEST_F(OnePicPageTest, BrowseProposesNameConvertsAndOffersTheFile) {
    const std::string beach = Picture("beach.png", 640, 480);
    m_pDialogs->QueueFiles({QString::fromStdString(beach)});
    W().tOne->btnBrowse->click();
    WaitForPicture();
    const std::vector<DialogRequest> opens = m_pDialogs->RequestsOf(Kind::OpenFiles);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].szFilter, kPictureFilter);
    EXPECT_TRUE(opens[0].bMultiSelect);
    // Opened where the dialogs were left (nowhere yet: home), and left in the picture's folder.
    EXPECT_EQ(opens[0].szStartFolder, "");
    EXPECT_EQ(AppSettings.LastFolder, std::filesystem::path(beach).parent_path().string());
    EXPECT_EQ(W().tOne->edtPicName->text().toStdString(), beach);
    EXPECT_EQ(W().tOne->edtNewPic->text(), "beach_small.png");
    EXPECT_EQ(W().tOne->m_pOnePic->nWidth, 640);
    EXPECT_EQ(W().tOne->edtConvLeft->maxValue(), 639);
    EXPECT_EQ(RenderPanel().pixel(40, 40), 0xFF000000u);  // the (black) picture is shown

    W().tOne->edtNewWidth2->setText("320");
    W().tOne->edtNewHeight2->setText("200");
    m_pDialogs->QueueMessageAnswer(MsgAnswer::Yes);
    W().tOne->btnConvert2->click();
    const std::string written = Path("beach_small.jpg");
    EXPECT_EQ(PictureSize(written), std::make_pair(320, 200));
    const DialogRequest offer = LastMessage();
    EXPECT_EQ(offer.szText,
              "Congratulations, picture conversion completed successfully. Do you want to view "
              "the converted picture?");
    EXPECT_EQ(offer.szCaption, "Information");
    EXPECT_EQ(offer.icon, MsgIcon::Information);
    EXPECT_EQ(offer.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m_opened, std::vector<std::string>{written});
    EXPECT_EQ(AppSettings.OneNewWidth, 320);
    EXPECT_STREQ(W().tOne->m_pOnePic->szNewName, "beach_small.png");

    // No: nothing is opened. A second picture gets its own proposal, as the first name was not
    // typed.
    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);
    W().tOne->btnConvert2->click();
    EXPECT_EQ(m_opened.size(), 1u);
    const std::string second = Picture("second.png", 50, 40);
    m_pDialogs->QueueFiles({QString::fromStdString(second)});
    W().tOne->btnBrowse->click();
    WaitForPicture();
    EXPECT_EQ(W().tOne->edtPicName->text().toStdString(), second);
    EXPECT_EQ(W().tOne->edtNewPic->text(), "second_small.png");
    EXPECT_EQ(W().tOne->m_pOnePic->nWidth, 50);
    // A cancelled dialog changes nothing.
    W().tOne->btnBrowse->click();
    WaitForPicture();
    EXPECT_EQ(W().tOne->edtPicName->text().toStdString(), second);
}

TEST_F(OnePicPageTest, RefreshFitsTheRegionIntoThePicture) {
    const std::string wide = Picture("wide.jpg", 640, 480);
    W().tOne->rbtnPart->click();
    ASSERT_TRUE(W().tOne->rbtnPart->isChecked());
    EXPECT_TRUE(W().tOne->edtConvLeft->isEnabled());
    EXPECT_TRUE(W().tOne->m_pPicPanel->IsSelectionShown());
    W().tOne->edtConvLeft->setText("600");
    // 600 + 300 passes the right edge: the region keeps its size and moves left.
    Refresh(wide);
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{340, 0, 640, 200}));
    EXPECT_EQ(W().tOne->edtConvLeft->maxValue(), 639);
    EXPECT_EQ(W().tOne->edtConvLeft->value(), 340);
    EXPECT_EQ(W().tOne->edtConvWidth->value(), 300);
    EXPECT_EQ(W().tOne->edtConvWidth->maxValue(), 640);
    EXPECT_EQ(W().tOne->edtConvHeight->maxValue(), 480);
    EXPECT_EQ(W().tOne->edtNewPic->text(), "wide_small.jpg");

    // A 200 x 100 picture lowers the size to its own, and the frame follows the fields.
    Refresh(Picture("small.jpg", 200, 100));
    EXPECT_EQ(W().tOne->edtConvLeft->text(), "0");
    EXPECT_EQ(W().tOne->edtConvTop->text(), "0");
    EXPECT_EQ(W().tOne->edtConvWidth->text(), "200");
    EXPECT_EQ(W().tOne->edtConvHeight->text(), "100");
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{0, 0, 200, 100}));
}

// A region set on a large picture, then a picture of each orientation: the region is fitted
// into it (its size kept where it fits, lowered where not, then moved inside), the frame and the
// fields show it, and Convert Now! cuts exactly that part.
TEST_F(OnePicPageTest, ARegionFromALargerPictureIsFittedIntoSmallerOnes) {
    const struct {
        const char* pszName;
        int nWidth, nHeight;
        PanelRect fitted;
    } cases[] = {
        {"landscape.bmp", 120, 80, {0, 0, 120, 80}},   // both sides lowered
        {"portrait.bmp", 80, 120, {0, 0, 80, 120}},    // the width lowered, the height too
        {"tall.bmp", 100, 300, {0, 80, 100, 230}},     // the width lowered, the height kept
        {"moved.bmp", 240, 200, {40, 50, 240, 200}},   // kept, moved left and up
        {"larger.bmp", 400, 500, {50, 80, 250, 230}},  // fits as it is
    };
    AppSettings.OutputFormat = SaveFormat::Png;  // a lossless copy to compare pixels with
    const std::string big = Path("big.bmp");
    ASSERT_TRUE(WriteGradientBmp(big, 302, 403));
    W().tOne->rbtnPart->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Refresh(big);
        W().tOne->edtConvLeft->setText("50");
        W().tOne->edtConvTop->setText("80");
        W().tOne->edtConvWidth->setText("200");
        W().tOne->edtConvHeight->setText("150");
        ASSERT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{50, 80, 250, 230}));
        const std::string path = Path(c.pszName);
        ASSERT_TRUE(WriteGradientBmp(path, c.nWidth, c.nHeight));
        Refresh(path);
        const PanelRect rc = W().tOne->m_pPicPanel->GetSelection();
        EXPECT_EQ(rc, c.fitted);
        EXPECT_EQ(W().tOne->edtConvLeft->value(), rc.left);
        EXPECT_EQ(W().tOne->edtConvTop->value(), rc.top);
        EXPECT_EQ(W().tOne->edtConvWidth->value(), rc.right - rc.left);
        EXPECT_EQ(W().tOne->edtConvHeight->value(), rc.bottom - rc.top);
        W().tOne->edtNewPic->setText("cut");
        W().tOne->edtNewWidth2->setText(QString::number(rc.right - rc.left));
        W().tOne->edtNewHeight2->setText(QString::number(rc.bottom - rc.top));
        // The previous picture's cut is there: replace it, then do not open the copy.
        if (std::filesystem::exists(Path("cut.png")))
            m_pDialogs->QueueMessageAnswer(MsgAnswer::Yes);
        m_pDialogs->QueueMessageAnswer(MsgAnswer::No);
        W().tOne->btnConvert2->click();
        // A one-to-one cut: the copy holds the gradient's pixels of the region, nothing black.
        const QImage copy(QString::fromStdString(Path("cut.png")));
        ASSERT_EQ(copy.size(), QSize(rc.right - rc.left, rc.bottom - rc.top));
        EXPECT_EQ(copy.pixel(0, 0), GradientPixel(rc.left, rc.top));
        EXPECT_EQ(copy.pixel(copy.width() - 1, copy.height() - 1),
                  GradientPixel(rc.right - 1, rc.bottom - 1));
    }
}

// Fields typed after loading can still leave the picture: the conversion then reads nothing
// outside it and says why.
TEST_F(OnePicPageTest, ARegionThatCannotFitFailsWithItsReason) {
    Refresh(Picture("p.png", 100, 60));
    W().tOne->rbtnPart->click();
    W().tOne->edtConvLeft->setText("99");
    W().tOne->edtConvWidth->setText("100");
    W().tOne->edtConvHeight->setText("10");
    W().tOne->edtNewPic->setText("out.png");
    W().tOne->btnConvert2->click();
    EXPECT_EQ(LastMessage().szText,
              "Sorry, picture conversion failed: the part to cut lies outside the picture.");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Information);
    EXPECT_FALSE(std::filesystem::exists(Path("out.png")));
}

// Transparent parts of the preview show a light checkerboard, never black; a half-opaque part
// is mixed with it.
TEST_F(OnePicPageTest, TransparentPartsOfThePreviewShowACheckerboard) {
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 16; y < 48; ++y)
        for (int x = 32; x < 64; ++x) picture.setPixel(x, y, qRgba(255, 0, 0, 128));
    const std::string path = Path("clear.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    Refresh(path);
    W().tOne->m_pPicPanel->ZoomAbout(kZoomOne, 0, 0);
    const QImage image = RenderPanel();
    EXPECT_EQ(image.pixel(32 + 1, 32 + 1), kPanelWhite);  // row 32 and column 32: rulers
    EXPECT_EQ(image.pixel(32 + 9, 32 + 1), kPanelChecker);
    EXPECT_EQ(image.pixel(32 + 8, 32 + 8), kPanelWhite);
    // Half red over the white and the grey squares.
    EXPECT_EQ(image.pixel(32 + 32, 32 + 16), qRgb(255, 127, 127));
    EXPECT_EQ(image.pixel(32 + 40, 32 + 16), qRgb(230, 102, 102));
}

// The new name follows the picture unless the user typed one.
TEST_F(OnePicPageTest, TheNewNameFollowsThePictureUnlessTyped) {
    const struct {
        const char* pszTyped;  // null: the proposal is left as it is
        const char* pszSecondName;
    } cases[] = {{nullptr, "IMG_0002_small.jpg"}, {"holiday.png", "holiday.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped ? c.pszTyped : "untouched");
        W().tOne->edtNewPic->clear();
        Refresh(Picture("IMG_0100.jpg", 64, 48));
        EXPECT_EQ(W().tOne->edtNewPic->text(), "IMG_0100_small.jpg");
        if (c.pszTyped) W().tOne->edtNewPic->setText(c.pszTyped);
        Refresh(Picture("IMG_0002.jpg", 48, 64));
        EXPECT_EQ(W().tOne->edtNewPic->text(), c.pszSecondName);
    }
    // So the second picture's copy no longer lands on the first one's.
    W().tOne->edtNewPic->clear();
    Refresh(Path("IMG_0100.jpg"));
    W().tOne->edtNewWidth2->setText("32");
    W().tOne->edtNewHeight2->setText("24");
    W().tOne->btnConvert2->click();
    Refresh(Path("IMG_0002.jpg"));
    W().tOne->edtNewWidth2->setText("24");
    W().tOne->edtNewHeight2->setText("32");
    const size_t nBefore = MessageCount();
    W().tOne->btnConvert2->click();
    EXPECT_EQ(MessageCount(), nBefore + 1);  // only the offer to open it
    EXPECT_EQ(PictureSize(Path("IMG_0100_small.jpg")), std::make_pair(32, 24));
    EXPECT_EQ(PictureSize(Path("IMG_0002_small.jpg")), std::make_pair(24, 32));
}

// Another file at the new name is replaced only after Yes; the copy this page just wrote of the
// same picture is replaced without asking again.
TEST_F(OnePicPageTest, AnExistingFileAtTheNewNameIsReplacedOnlyAfterYes) {
    const std::string first = Picture("first.png", 40, 30);
    const std::string existing = Path("first_small.jpg");
    WriteText(existing, "keep me");
    Refresh(first);
    W().tOne->edtNewWidth2->setText("20");
    W().tOne->edtNewHeight2->setText("15");
    const std::string question = "A file named \"" + existing + "\" already exists. Replace it?";

    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);
    W().tOne->btnConvert2->click();
    EXPECT_EQ(LastMessage().szText.toStdString(), question);
    EXPECT_EQ(LastMessage().szCaption, "Confirmation");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Question);
    EXPECT_EQ(LastMessage().buttons, MsgButtons::YesNo);
    EXPECT_EQ(ReadText(existing), "keep me");

    m_pDialogs->QueueMessageAnswer(MsgAnswer::Yes);
    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);  // do not open it
    W().tOne->btnConvert2->click();
    EXPECT_EQ(PictureSize(existing), std::make_pair(20, 15));

    // Again, at another size: the page's own copy, replaced without a question.
    W().tOne->edtNewWidth2->setText("10");
    W().tOne->edtNewHeight2->setText("8");
    size_t nBefore = MessageCount();
    W().tOne->btnConvert2->click();
    EXPECT_EQ(MessageCount(), nBefore + 1);  // the offer only
    EXPECT_EQ(PictureSize(existing), std::make_pair(10, 8));

    // Another picture typed to the same name asks again.
    Refresh(Picture("second.png", 50, 50));
    W().tOne->edtNewPic->setText("first_small");
    nBefore = MessageCount();
    W().tOne->btnConvert2->click();
    EXPECT_EQ(MessageCount(), nBefore + 1);
    EXPECT_EQ(LastMessage().szText.toStdString(), question);
    EXPECT_EQ(PictureSize(existing), std::make_pair(10, 8));
}

// The options dialog keeps an output folder that is not there yet; Convert Now! offers to make
// it, with its parents, as the batch page's does.
TEST_F(OnePicPageTest, AMissingOutputFolderIsMadeOnTheUsersWord) {
    Refresh(Picture("a.png", 40, 30));
    W().tOne->edtNewWidth2->setText("20");
    W().tOne->edtNewHeight2->setText("15");
    const std::string folder = Path("new/deeper");
    {
        auto lock = LockAppSettings();
        std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s", folder.c_str());
    }
    const std::string question = "The output folder \"" + folder + "\" does not exist. Create it?";

    const size_t nBefore = MessageCount();
    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);
    W().tOne->btnConvert2->click();
    EXPECT_EQ(MessageCount(), nBefore + 1);  // the question only: no failure follows
    EXPECT_EQ(LastMessage().szText.toStdString(), question);
    EXPECT_EQ(LastMessage().buttons, MsgButtons::YesNo);
    EXPECT_FALSE(std::filesystem::exists(folder));

    m_pDialogs->QueueMessageAnswer(MsgAnswer::Yes);
    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);  // do not open the copy
    W().tOne->btnConvert2->click();
    EXPECT_EQ(PictureSize(folder + "/a_small.jpg"), std::make_pair(20, 15));
    EXPECT_EQ(MessageCount(), nBefore + 3);  // the question again, then the offer to view

    // A name typed with a folder of its own: that folder is the one asked about.
    W().tOne->edtNewPic->setText(QString::fromStdString(Path("typed/b")));
    m_pDialogs->QueueMessageAnswer(MsgAnswer::Yes);
    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);
    W().tOne->btnConvert2->click();
    EXPECT_EQ(m_pDialogs->RequestsOf(Kind::Message)[nBefore + 3].szText.toStdString(),
              "The output folder \"" + Path("typed") + "\" does not exist. Create it?");
    EXPECT_EQ(PictureSize(Path("typed/b.jpg")), std::make_pair(20, 15));
}

// The selection exists even while it is hidden. Typing moves it only while it is shown, and
// choosing "Part of Picture" brings it up to date with the fields. The gradient makes it possible
// to tell a frame pixel from the picture below it.
TEST_F(OnePicPageTest, RegionFieldsMoveTheFrameWhileItIsShown) {
    const std::string path = Path("gradient.bmp");
    ASSERT_TRUE(WriteGradientBmp(path, 400, 300));
    Refresh(path);
    // Refresh set the (hidden) selection from the fields; typing does not move it.
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{0, 0, 300, 200}));
    W().tOne->edtConvLeft->setText("10");
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{0, 0, 300, 200}));
    W().tOne->rbtnPart->click();
    // Left 10, typed while the frame was hidden, takes effect now: 10 + 300 gives 310.
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{10, 0, 310, 200}));
    const QImage framed = RenderPanel();  // the frame's left side, dots of three from its top
    // Rows 0 to 2 of the side are black, 3 to 5 white and 6 to 8 black again. The picture has (10,
    // 6, 0) and (10, 3, 0) at these two points, so neither colour can come from it.
    EXPECT_EQ(framed.pixel(32 + 10, 32 + 6), 0xFF000000u);
    EXPECT_EQ(framed.pixel(32 + 10, 32 + 3), 0xFFFFFFFFu);

    // A width of 0 makes no region, so the last valid frame stays, as it would while a user clears
    // the field to type a new number.
    W().tOne->edtConvWidth->setText("0");
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{10, 0, 310, 200}));
    W().tOne->edtConvWidth->setText("50");
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{10, 0, 60, 200}));
    W().tOne->edtConvTop->setText("20x");  // the leading number counts
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{10, 20, 60, 220}));

    // Full Picture: the frame goes at once, the fields are disabled and keep their values.
    W().tOne->rbtnFull->click();
    EXPECT_FALSE(W().tOne->m_pPicPanel->IsSelectionShown());
    EXPECT_FALSE(W().tOne->edtConvWidth->isEnabled());
    EXPECT_EQ(W().tOne->edtConvWidth->text(), "50");
    // The picture's own colour at (10, 20) is back where the frame's corner was, so the panel has
    // been repainted without it.
    EXPECT_EQ(RenderPanel().pixel(32 + 10, 32 + 20), GradientPixel(10, 20));
    W().tOne->edtConvLeft->setText("30");  // no frame to move
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{10, 20, 60, 220}));
    // Choosing Part reads the fields' values, for which "20x" is no number: the minimum, 0.
    W().tOne->rbtnPart->click();
    // Left 30 was typed while the frame was hidden; width 50 gives 80. Top falls from 20 to 0
    // because the field's value is read here, not the leading digits of its text.
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{30, 0, 80, 200}));
    EXPECT_EQ(RenderPanel().pixel(32 + 30, 32 + 6), 0xFF000000u);
}

// A conversion also saves the page's choices, in two steps: the region before the checks, the new
// size after them. The second half uses a refused conversion to tell the two steps apart.
TEST_F(OnePicPageTest, ConvertStoresTheRegionChoiceInTheSettings) {
    const std::string path = Picture("region.png", 300, 200);
    Refresh(path);
    W().tOne->edtNewWidth2->setText("30");
    W().tOne->edtNewHeight2->setText("20");
    W().tOne->rbtnPart->click();
    W().tOne->edtConvLeft->setText("100");
    W().tOne->edtConvTop->setText("50");
    W().tOne->edtConvWidth->setText("80");
    W().tOne->edtConvHeight->setText("60");
    W().tOne->btnConvert2->click();
    EXPECT_FALSE(AppSettings.OneFullPic);
    EXPECT_EQ(AppSettings.OneSelLeft, 100);
    EXPECT_EQ(AppSettings.OneSelTop, 50);
    EXPECT_EQ(AppSettings.OneSelWidth, 80);
    EXPECT_EQ(AppSettings.OneSelHeight, 60);
    // The file has the new size of 30 x 20, not the region's 80 x 60: the region says what is cut
    // out, the new size how large it becomes.
    EXPECT_EQ(PictureSize(Path("region_small.jpg")), std::make_pair(30, 20));

    W().tOne->rbtnFull->click();
    W().tOne->edtNewWidth2->setText("0");  // refused, but the region is stored first
    W().tOne->btnConvert2->click();
    EXPECT_TRUE(AppSettings.OneFullPic);
    // With "Full Picture" the region is stored as zeros, although the disabled fields still hold
    // 100 and 80.
    EXPECT_EQ(AppSettings.OneSelLeft, 0);
    EXPECT_EQ(AppSettings.OneSelWidth, 0);
    EXPECT_EQ(AppSettings.OneNewWidth, 30);  // the new size is stored only when valid
    // The settings file is read only after the window has been closed and destroyed. W() must not
    // be used from here on.
    CloseAndDestroy();
    EXPECT_EQ(ReadSettings()["Options/OneFullPic"], "1");
    EXPECT_EQ(ReadSettings()["Options/OneNewWidth"], "30");
}

// One set of field values and the single message expected for it. bFocusOnWidth tells whether the
// width field should have the focus afterwards; false says only that it is not there, not which
// control has it.
struct ProblemCase {
    const char* pszWidth;
    const char* pszHeight;
    const char* pszName;
    const char* pszMessage;
    bool bFocusOnWidth;
};

TEST_F(OnePicPageTest, EachValidationMessageStopsTheConversion) {
    // A widget reports hasFocus only in the active window, so the focus checks below would fail
    // without waiting for activation.
    m_pWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    Refresh(Picture("check.png", 60, 40));
    const ProblemCase cases[] = {
        {"0", "100", "out.png", "Invalid new image width!", true},
        {"x", "100", "out.png", "Invalid new image width!", true},
        {"-5", "0", "", "Invalid new image width!", true},
        {"100", "0", "out.png", "Invalid new image height!", false},
        {"100", "100", "", "Please specify a file name for the new picture!", false},
    };
    for (const ProblemCase& c : cases) {
        // Takes the focus away from the fields first, so that the focus left by the previous case
        // cannot pass for the result of this one.
        W().tOne->btnBrowse->setFocus();
        W().tOne->edtNewWidth2->setText(c.pszWidth);
        W().tOne->edtNewHeight2->setText(c.pszHeight);
        W().tOne->edtNewPic->setText(c.pszName);
        const size_t nBefore = MessageCount();
        W().tOne->btnConvert2->click();
        // Exactly one message per click: the third case has a wrong width, a wrong height and no
        // name, yet only the width is reported. The test stops here otherwise, since LastMessage
        // would return an older message.
        ASSERT_EQ(MessageCount(), nBefore + 1) << c.pszMessage;
        const DialogRequest message = LastMessage();
        EXPECT_EQ(message.szText, c.pszMessage);
        EXPECT_EQ(message.szCaption, "Error");
        EXPECT_EQ(message.icon, MsgIcon::Error);
        EXPECT_EQ(message.buttons, MsgButtons::Ok);
        EXPECT_EQ(message.pOwner, m_pWindow.get());
        EXPECT_EQ(W().tOne->edtNewWidth2->hasFocus(), c.bFocusOnWidth) << c.pszMessage;
    }
    // None of the refused conversions has left a file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("out.jpg")));
}

TEST_F(OnePicPageTest, OverwritingTheSourceNeedsYes) {
    const std::string path = Picture("own.jpg", 64, 48);
    Refresh(path);
    // 16 x 12 differs from the source's 64 x 48, so the file's size alone tells whether it was
    // overwritten.
    W().tOne->edtNewWidth2->setText("16");
    W().tOne->edtNewHeight2->setText("12");
    const std::string message = "Are you sure to overwrite the existed picture: " + path + " ?";
    // The full path, and a bare name whose copy lands on the source: both ask.
    for (const std::string& name : {path, std::string("own")}) {
        // No and Cancel have the same effect: the source stays as it was, and no further message
        // follows the question.
        for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
            W().tOne->edtNewPic->setText(QString::fromStdString(name));
            m_pDialogs->QueueMessageAnswer(answer);
            const size_t nBefore = MessageCount();
            W().tOne->btnConvert2->click();
            ASSERT_EQ(MessageCount(), nBefore + 1) << name;
            EXPECT_EQ(LastMessage().szText.toStdString(), message);
            EXPECT_EQ(LastMessage().szCaption, "Confirmation");
            EXPECT_EQ(LastMessage().icon, MsgIcon::Question);
            EXPECT_EQ(LastMessage().buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(PictureSize(path), std::make_pair(64, 48)) << name;
        }
    }
    // Answers are used in the order queued: Yes to overwriting, then No to viewing the result. The
    // name field still holds "own" from the last round of the loop.
    m_pDialogs->QueueMessageAnswer(MsgAnswer::Yes);
    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);
    W().tOne->btnConvert2->click();
    EXPECT_EQ(PictureSize(path), std::make_pair(16, 12));
    EXPECT_EQ(LastMessage().buttons, MsgButtons::YesNo);  // the offer to open it
}

TEST_F(OnePicPageTest, RefreshAndConvertFailures) {
    W().tOne->btnRefresh->click();  // empty name: nothing
    EXPECT_EQ(MessageCount(), 0u);

    // Convert Now! before any picture: the conversion fails.
    W().tOne->edtNewPic->setText("x.png");
    W().tOne->btnConvert2->click();
    EXPECT_EQ(LastMessage().szText, "Sorry, picture conversion failed: the file is missing.");
    EXPECT_EQ(LastMessage().szCaption, "Information");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Information);
    EXPECT_EQ(LastMessage().buttons, MsgButtons::Ok);

    // A new name too long for the record is refused rather than cut into another name.
    Refresh(Picture("long.png", 20, 20));
    // Cut to 4095 bytes it would read cut.yyy...y and write cut.jpg.
    W().tOne->edtNewPic->setText(QString::fromStdString(Path("cut.") + std::string(4100, 'y')));
    W().tOne->btnConvert2->click();
    EXPECT_EQ(LastMessage().szText,
              "Sorry, picture conversion failed: the output name is too long.");
    EXPECT_FALSE(std::filesystem::exists(Path("cut.jpg")));

    const std::string missing = Path("none.jpg");
    Refresh(missing);
    EXPECT_EQ(LastMessage().szText.toStdString(), "Picture file \"" + missing + "\" not found!");
    EXPECT_EQ(LastMessage().szCaption, "Error");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Error);
    EXPECT_EQ(W().tOne->m_pOnePic->szFileName, Path("long.png"));  // nothing else changes
    // An existing file whose path does not fit the record is not taken, cut, for another.
    std::string deep = std::string(200, 'd');
    while (Path(deep).size() + 201 < 4050) deep += "/" + std::string(200, 'd');
    std::filesystem::create_directories(Path(deep));
    // 4100 bytes with its folder.
    const std::string name = std::string(4100 - Path(deep).size() - 1 - 4, 'n') + ".jpg";
    const int folderFd = open(Path(deep).c_str(), O_RDONLY | O_DIRECTORY);
    close(openat(folderFd, name.c_str(), O_WRONLY | O_CREAT, 0644));
    close(folderFd);
    const std::string tooLong = Path(deep + "/" + name);
    Refresh(tooLong);
    EXPECT_EQ(LastMessage().szText.toStdString(), "Picture file \"" + tooLong + "\" not found!");

    // A file that is no picture is reported; the page keeps the previous picture, which
    // Convert Now! then converts.
    const std::string good = Picture("good.png", 80, 60);
    Refresh(good);
    const std::string junk = Path("junk.jpg");
    WriteText(junk, std::string(100, 'x'));
    const size_t nBefore = MessageCount();
    Refresh(junk);
    ASSERT_EQ(MessageCount(), nBefore + 1);
    EXPECT_EQ(LastMessage().szText.toStdString(),
              "Cannot open \"" + junk + "\": not a picture this program reads, or damaged");
    EXPECT_EQ(LastMessage().szCaption, "Error");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Error);
    EXPECT_EQ(W().tOne->m_pOnePic->szFileName, good);
    EXPECT_EQ(W().tOne->edtPicName->text().toStdString(), good);
    EXPECT_EQ(W().tOne->m_pOnePic->nWidth, 80);
    EXPECT_EQ(W().tOne->edtConvWidth->maxValue(), 80);
    EXPECT_EQ(RenderPanel().pixel(32 + 70, 32 + 50), 0xFF000000u);
    W().tOne->edtNewPic->setText("fromgood.png");
    m_pDialogs->QueueMessageAnswer(MsgAnswer::No);
    W().tOne->btnConvert2->click();
    EXPECT_EQ(PictureSize(Path("fromgood.jpg")).first, W().tOne->edtNewWidth2->value());

    // The picture damaged after it was shown: the conversion fails and says why.
    WriteText(good, std::string(100, 'x'));
    W().tOne->btnConvert2->click();
    EXPECT_EQ(LastMessage().szText,
              "Sorry, picture conversion failed: not a picture this program reads, or damaged.");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Information);
}

// Typing a picture name loads nothing until "&Refresh" is clicked. The conversion works from the
// record of the last load, and so does the output name, which was proposed when first.png was
// loaded.
TEST_F(OnePicPageTest, ConvertsTheLastLoadedPictureNotATypedName) {
    const std::string first = Picture("first.png", 40, 30);
    Refresh(first);
    W().tOne->edtNewWidth2->setText("20");
    W().tOne->edtNewHeight2->setText("10");
    W().tOne->edtPicName->setText(QString::fromStdString(Picture("other.png", 90, 90)));
    W().tOne->btnConvert2->click();
    EXPECT_EQ(PictureSize(Path("first_small.jpg")), std::make_pair(20, 10));
    EXPECT_FALSE(std::filesystem::exists(Path("other_small.jpg")));
}

// The picture is decoded on a worker: until it is shown the page keeps the previous picture and
// record, and a newer request supersedes an older one, whose result is dropped.
TEST_F(OnePicPageTest, ANewerLoadSupersedesAnOlderOneAndThePreviousPictureStaysUntilThen) {
    const std::string first = Picture("first.png", 30, 20);
    const std::string large = Picture("large.png", 2000, 1500);
    const std::string last = Picture("last.png", 60, 40);
    Refresh(first);
    W().tOne->edtPicName->setText(QString::fromStdString(large));
    W().tOne->btnRefresh->click();
    // Read straight after the click, before the event loop has run, so the result for large.png
    // cannot have been delivered yet.
    EXPECT_EQ(std::string(W().tOne->m_pOnePic->szFileName), first);
    EXPECT_EQ(W().tOne->m_pOnePic->nWidth, 30);
    W().tOne->edtPicName->setText(QString::fromStdString(last));
    // This second request is made while the first is still open. The large picture takes longer to
    // decode, so its result may well come after the newer one and must not replace it.
    W().tOne->btnRefresh->click();
    WaitForPicture();
    EXPECT_EQ(std::string(W().tOne->m_pOnePic->szFileName), last);
    EXPECT_EQ(W().tOne->m_pOnePic->nWidth, 60);
    EXPECT_EQ(W().tOne->edtConvWidth->maxValue(), 60);

    // A list double click after a "&Refresh" wins over it, and the other way round.
    PicFileInfo row{};
    // A row as the list would pass it, with a name but no measured size.
    std::snprintf(row.szFileName, sizeof row.szFileName, "%s", first.c_str());
    W().tOne->edtPicName->setText(QString::fromStdString(large));
    W().tOne->btnRefresh->click();
    W().ShowOnePic(&row);
    WaitForPicture();
    EXPECT_EQ(std::string(W().tOne->m_pOnePic->szFileName), first);
    EXPECT_EQ(W().tOne->m_pOnePic->nWidth, 30);
    // The opposite order: the request from the list is made first and is still open when
    // "&Refresh" asks for last.png, which has to win.
    W().ShowOnePic(&row);
    Refresh(last);
    EXPECT_EQ(std::string(W().tOne->m_pOnePic->szFileName), last);
    EXPECT_EQ(W().tOne->m_pOnePic->nHeight, 40);
}

TEST_F(OnePicPageTest, ListDoubleClickCopiesTheRecordAndShowsThePage) {
    W().mnuViewMultipleClick();
    PicFileInfo row{};
    const std::string path = Picture("listed.jpg", 120, 90);
    std::snprintf(row.szFileName, sizeof row.szFileName, "%s", path.c_str());
    W().ShowOnePic(&row);  // not measured yet: sizes 0
    WaitForPicture();
    EXPECT_EQ(W().pcMain->activePage(), W().tOne);
    // The region (0, 0, 300 x 200) is fitted into the picture as decoded, not into size 0.
    EXPECT_EQ(W().tOne->edtConvLeft->text(), "0");
    EXPECT_EQ(W().tOne->edtConvWidth->text(), "120");
    EXPECT_EQ(W().tOne->edtConvHeight->text(), "90");
    EXPECT_EQ(W().tOne->edtPicName->text().toStdString(), path);
    EXPECT_EQ(W().tOne->edtNewPic->text(), "listed_small.jpg");
    EXPECT_EQ(W().tOne->m_pOnePic->nWidth, 120);  // the panel measured the page's copy
    EXPECT_EQ(row.nWidth, 0);                     // and left the list's record alone
    W().ShowOnePic(nullptr);
    WaitForPicture();
    EXPECT_EQ(W().tOne->edtPicName->text().toStdString(), path);

    // A listed file that is no picture is reported; the page keeps its picture and record.
    PicFileInfo damaged{};
    const std::string junk = Path("damaged.jpg");
    WriteText(junk, std::string(64, 'x'));
    std::snprintf(damaged.szFileName, sizeof damaged.szFileName, "%s", junk.c_str());
    W().ShowOnePic(&damaged);
    WaitForPicture();
    EXPECT_EQ(LastMessage().szText.toStdString(),
              "Cannot open \"" + junk + "\": not a picture this program reads, or damaged");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Error);
    EXPECT_EQ(W().tOne->m_pOnePic->szFileName, path);
    EXPECT_EQ(W().tOne->edtPicName->text().toStdString(), path);
    EXPECT_EQ(W().tOne->edtNewPic->text(), "listed_small.jpg");
}

TEST_F(OnePicPageTest, PanelFillsItsHost) {
    QWidget* pPanelWindow = W().tOne->m_pPicPanel->GetHwnd();
    ASSERT_NE(pPanelWindow, nullptr);
    EXPECT_EQ(pPanelWindow->parentWidget(), W().tOne->pPic);
    EXPECT_EQ(pPanelWindow->geometry(), QRect(QPoint(0, 0), W().tOne->pPic->size()));
    // Growing the window has to grow the panel along with its host. The events are processed first
    // so that the new layout is in place before the sizes are compared.
    m_pWindow->resize(m_pWindow->width() + 120, m_pWindow->height() + 60);
    QApplication::processEvents();
    EXPECT_EQ(pPanelWindow->geometry(), QRect(QPoint(0, 0), W().tOne->pPic->size()));
}

// Frame and fields are tied both ways. Here the frame leads, by mouse and by key, and the
// conversion then has to use the numbers the fields took from it.
TEST_F(OnePicPageTest, TheRegionFieldsFollowTheFrameAndTheConversionCutsIt) {
    const std::string path = Path("gradient.bmp");
    ASSERT_TRUE(WriteGradientBmp(path, 400, 300));
    Refresh(path);
    W().tOne->rbtnPart->click();
    auto* pWindow = static_cast<QAbstractScrollArea*>(W().tOne->m_pPicPanel->GetHwnd());
    QWidget* pClient = pWindow->viewport();
    // The right edge of (0, 0, 300, 200) at client x 332, dragged 40 to the right: the
    // fields follow while the button is still down.
    QTest::mouseMove(pClient, QPoint(331, 100));
    // The frame's last column, 299, is at client x 32 + 299 = 331. Taking hold there and moving to
    // 371 widens the frame by 40, from 300 to 340.
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(331, 100));
    QTest::mouseMove(pClient, QPoint(371, 100));
    EXPECT_EQ(W().tOne->edtConvWidth->text(), "340");
    // Past the picture's end the fields stop at it, and so does the frame on release.
    QTest::mouseMove(pClient, QPoint(500, 100));
    // The pointer is 169 to the right of where it started, which would give a width of 469; the
    // picture ends at 400.
    EXPECT_EQ(W().tOne->edtConvWidth->text(), "400");
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(500, 100));
    EXPECT_EQ(W().tOne->m_pPicPanel->GetSelection(), (PanelRect{0, 0, 400, 200}));
    // Moved whole, then a key: the fields hold what the screen shows.
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(pClient, QPoint(100, 150));
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(100, 150));
    // Shift with the Up key takes the frame 10 back, from top 50 to 40. The key goes to the scroll
    // area itself, the mouse events to its viewport.
    QTest::keyClick(pWindow, Qt::Key_Up, Qt::ShiftModifier);
    const PanelRect shown = W().tOne->m_pPicPanel->GetSelection();
    EXPECT_EQ(shown, (PanelRect{0, 40, 400, 240}));
    // Rebuilds the rectangle from the four fields, so a field that missed the move or the key
    // would show here.
    EXPECT_EQ(RegionRect(W().tOne->edtConvLeft->value(), W().tOne->edtConvTop->value(),
                         W().tOne->edtConvWidth->value(), W().tOne->edtConvHeight->value()),
              shown);

    W().tOne->edtNewWidth2->setText("40");
    W().tOne->edtNewHeight2->setText("20");
    W().tOne->btnConvert2->click();
    EXPECT_EQ(AppSettings.OneSelTop, 40);
    EXPECT_EQ(AppSettings.OneSelHeight, 200);
    EXPECT_EQ(PictureSize(Path("gradient_small.jpg")), std::make_pair(40, 20));

    // A drawn frame on "Full Picture" is no region: the disabled fields keep their values.
    W().tOne->rbtnFull->click();
    // Dragging on the picture draws a frame in this mode too, but it must not write into the
    // fields.
    QTest::mousePress(pClient, Qt::LeftButton, {}, QPoint(340, 200));
    QTest::mouseMove(pClient, QPoint(360, 230));
    QTest::mouseRelease(pClient, Qt::LeftButton, {}, QPoint(360, 230));
    EXPECT_EQ(W().tOne->edtConvTop->text(), "40");
}

// Loading a picture sets the zoom to Fit, which shrinks a large picture to the view and leaves a
// small one at 1 : 1. The zoom buttons leave Fit, and the next load brings it back.
TEST_F(OnePicPageTest, FitOnALargePictureAndOneToOneOnASmallOne) {
    Refresh(Picture("large.png", 1600, 1200));
    PicPanel* pPanel = W().tOne->m_pPicPanel;
    auto* pWindow = static_cast<QAbstractScrollArea*>(pPanel->GetHwnd());
    EXPECT_TRUE(pPanel->IsFit());
    EXPECT_TRUE(ZoomBelow(pPanel->GetZoom(), kZoomOne));
    // The rulers take 32 pixels of the viewport in each direction; the picture has to fit into the
    // rest, which is why no scroll bar is needed.
    EXPECT_LE(ZoomToView(1600, pPanel->GetZoom()), pWindow->viewport()->width() - 32);
    EXPECT_LE(ZoomToView(1200, pPanel->GetZoom()), pWindow->viewport()->height() - 32);
    EXPECT_FALSE(pWindow->horizontalScrollBar()->isVisible());
    EXPECT_EQ(W().tOne->lblZoom->text(), QString("Fit: %1 %").arg(ZoomPercent(pPanel->GetZoom())));

    // "100 %", "+" and "-": steps from there; a region typed far away scrolls into view.
    W().tOne->btnZoom100->click();
    EXPECT_EQ(pPanel->GetZoom(), kZoomOne);
    EXPECT_EQ(W().tOne->lblZoom->text(), "100 %");
    W().tOne->btnZoomIn->click();
    EXPECT_EQ(pPanel->GetZoom(), (PanelZoom{3, 2}));
    // Two steps down from 3 : 2 lead back over 1 : 1 to 2 : 3.
    W().tOne->btnZoomOut->click();
    W().tOne->btnZoomOut->click();
    EXPECT_EQ(pPanel->GetZoom(), (PanelZoom{2, 3}));
    W().tOne->btnZoom100->click();
    W().tOne->rbtnPart->click();
    W().tOne->edtConvLeft->setText("1200");
    W().tOne->edtConvTop->setText("900");
    const QSize client = pWindow->viewport()->size();
    // The region ends at 1200 + 300 = 1500. The view scrolls just far enough to put that edge at
    // its own right end, and in the same way 900 + 200 = 1100 at its bottom.
    EXPECT_EQ(pPanel->GetScrollX(), 1200 + 300 - (client.width() - 32));
    EXPECT_EQ(pPanel->GetScrollY(), 900 + 200 - (client.height() - 32));
    W().tOne->edtConvLeft->setText("10");
    // Going back, the region lies to the left of the view, so now its left edge decides and the
    // view starts at 10.
    EXPECT_EQ(pPanel->GetScrollX(), 10);

    // A small picture: 1 : 1 (Fit never enlarges), and Fit again after any zoom.
    W().tOne->btnZoomIn->click();
    Refresh(Picture("small.png", 200, 100));
    EXPECT_TRUE(pPanel->IsFit());
    EXPECT_EQ(pPanel->GetZoom(), kZoomOne);
    EXPECT_EQ(W().tOne->lblZoom->text(), "Fit: 100 %");
}

// The field being typed in leads and the other one follows. The ratio comes from the whole picture
// or from the region, whichever is chosen, and a change of that choice or of the region
// recalculates the height from the width.
TEST_F(OnePicPageTest, KeepProportionsFollowsTheRegionOrThePictureAndIsRemembered) {
    EXPECT_FALSE(W().tOne->chkKeepRatio->isChecked());
    Refresh(Picture("photo.png", 400, 300));
    W().tOne->edtNewWidth2->setText("800");
    EXPECT_EQ(W().tOne->edtNewHeight2->text(), "480");  // off: nothing follows
    W().tOne->chkKeepRatio->click();
    // Ticking the box applies the ratio at once: 800 * 300 / 400 = 600.
    EXPECT_EQ(W().tOne->edtNewHeight2->text(), "600");  // the picture's 4 : 3
    W().tOne->edtNewHeight2->setText("150");
    // A typed height works the other way: 150 * 400 / 300 = 200.
    EXPECT_EQ(W().tOne->edtNewWidth2->text(), "200");
    // "Part of Picture": the region's 300 x 200.
    W().tOne->rbtnPart->click();
    // The width of 200 stays and the height is recalculated: 200 * 200 / 300 = 133.3, rounded to
    // 133.
    EXPECT_EQ(W().tOne->edtNewHeight2->text(), "133");
    W().tOne->edtNewWidth2->setText("600");
    EXPECT_EQ(W().tOne->edtNewHeight2->text(), "400");
    W().tOne->edtConvHeight->setText("100");
    // The region is now 300 x 100, so a width of 600 gives 600 * 100 / 300 = 200.
    EXPECT_EQ(W().tOne->edtNewHeight2->text(), "200");
    CloseAndDestroy();
    EXPECT_EQ(ReadSettings()["Options/OneKeepRatio"], "1");
}

}  // namespace
