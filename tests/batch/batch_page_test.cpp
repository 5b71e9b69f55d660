// The "Convert Multiple Pictures" page driven as a user would, on the offscreen platform, with
// pictures made through the library and dialogs answered by the scripted stand-in.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <atomic>
#include <filesystem>
#include <future>

#include <QImage>

#include "BatchPage.h"
#include "BatchPageFixture.h"
#include "ColourPhoto.h"
#include "Edit.h"
#include "ImageBox.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "ScriptedDialogs.h"
#include "SpinEdit.h"
#include "TestFiles.h"
#include "catalogue/PictureTypes.h"
#include "fmMain.h"
#include "library/ImageLibRef.h"
#include "panel/PanelRaster.h"
#include "settings/AppSettings.h"

namespace {

// Drives the batch page through its own buttons, fields and list, then checks the cells, the
// thumbnail, the messages and the files written. Pictures are made in a temporary folder and
// listed through scripted dialog answers, which are queued before the click that opens the dialog.
// Sizes, thumbnails, new names and conversions come from work done in the background, so a test
// waits for that work before it reads a result. Settings are shared with the page, and several
// tests read them back to see what a run or a field stored.
constexpr QRgb kBlack = 0xFF000000;

// The second choice names three files of which a.jpg is already listed, so the list grows from one
// row to three. Waiting for the loader after the first choice keeps its results out of the checks
// on the new rows.
TEST_F(BatchPageTest, AddPicturesAppendsUnlistedFilesCheckedThenMeasured) {
    const std::string a = Picture("a.jpg", 64, 48);
    const std::string b = Picture("b.bmp", 30, 20);
    const std::string c = Picture("c.jpg", 100, 50);
    AddPictures({a});
    ASSERT_TRUE(LoaderDone());
    AddPictures({b, a, c});

    // At once: two new rows, checked, their sizes not known yet (empty, unlike a failed
    // measure's result); the first new row selected and drawn.
    ASSERT_EQ(Rows(), 3);
    // These cells are read before anything waits. A wait would let the loader's results in, and
    // the columns could then be filled already.
    for (int nRow : {1, 2}) {
        EXPECT_TRUE(Checked(nRow));
        for (int nColumn : {1, 2, 3, 4}) EXPECT_EQ(Cell(nRow, nColumn), "") << nColumn;
    }
    EXPECT_EQ(Cell(1, 0).toStdString(), b);
    EXPECT_EQ(Cell(2, 0).toStdString(), c);
    EXPECT_EQ(List().indexOfTopLevelItem(List().selectedItems().value(0)), 1);
    ASSERT_TRUE(ThumbnailDone());
    // The picture is 30 x 20 and the thumbnail 160 x 120, so their proportions differ. The pixel
    // read is the centre, which the drawn picture covers whatever margins it leaves.
    const QImage& thumbnail = m_pMain->tMore->imgPreview->picture();
    ASSERT_EQ(thumbnail.size(), QSize(160, 120));
    EXPECT_EQ(thumbnail.pixel(80, 60), kBlack);
    EXPECT_TRUE(m_pMain->tMore->btnDel->isEnabled());

    // One dialog request is recorded for each of the two additions. The file already listed is
    // dropped after the dialog, not by it.
    const auto requests = m_dialogs.RequestsOf(DialogRequest::Kind::OpenFiles);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].szFilter, kPictureFilter);
    EXPECT_TRUE(requests[0].bMultiSelect);

    // Then the loader's sizes.
    ASSERT_TRUE(LoaderDone());
    EXPECT_EQ(Cell(0, 1), "64");
    EXPECT_EQ(Cell(1, 1), "30");
    EXPECT_EQ(Cell(1, 2), "20");
    EXPECT_EQ(Cell(2, 1), "100");
    EXPECT_EQ(Cell(2, 2), "50");
    // Integer division cuts the size down to whole kilobytes, as the page does.
    EXPECT_EQ(Cell(1, 3), QString("%1 KB").arg(std::filesystem::file_size(b) / 1024));
    // The picture manager must keep the same order as the list: index 2 is c.jpg, 100 pixels wide.
    EXPECT_EQ(m_pMain->tMore->m_pPicMgr->GetAt(2)->nWidth, 100);
}

TEST_F(BatchPageTest, AddingOnlyListedFilesAddsNoRowAndStartsNoLoader) {
    const std::string a = Picture("a.jpg");
    AddPictures({a});
    ASSERT_TRUE(LoaderDone());
    // The loader thread of the first addition is released here. Without this, HasThread at the end
    // could be true because of the old thread and would say nothing about a new one.
    ASSERT_TRUE(m_pMain->tMore->m_hLoadThread->WaitAndRelease(std::chrono::seconds(5)));
    // The answer is queued by hand because the menu action, not the button, opens the dialog this
    // time.
    m_dialogs.QueueFiles({QString::fromStdString(a)});
    m_pMain->mnuFileAddPic->trigger();  // File, "Add &Pictures" does what the button does
    EXPECT_EQ(m_dialogs.RequestsOf(DialogRequest::Kind::OpenFiles).size(), 2u);
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(m_pMain->tMore->m_hLoadThread->HasThread());
}

TEST_F(BatchPageTest, FileSizeIsShownInWholeKilobytes) {
    // A small JPEG padded after its end: the decoder reads the picture, the size counts all.
    const std::string small = Picture("small.jpg", 8, 8);
    // The two sizes sit on either side of the rounding rule: 1023 / 1024 gives 0 and 2048 / 1024
    // gives 2, so a size is cut down and not rounded to the nearest.
    for (const auto& [name, nBytes] :
         {std::pair{"k1023.jpg", 1023}, std::pair{"k2048.jpg", 2048}}) {
        std::filesystem::copy_file(small, m_folder / name);
        // resize_file pads only a file that is shorter than the new size. A longer one would be
        // cut, and the decoder would then get a damaged picture.
        ASSERT_LT(std::filesystem::file_size(m_folder / name), static_cast<uintmax_t>(nBytes));
        std::filesystem::resize_file(m_folder / name, nBytes);
    }
    AddPictures({m_folder / "k1023.jpg", m_folder / "k2048.jpg"});
    ASSERT_TRUE(LoaderDone());
    EXPECT_EQ(Cell(0, 1), "8");
    EXPECT_EQ(Cell(0, 3), "0 KB");
    EXPECT_EQ(Cell(1, 3), "2 KB");
}

// "Selected" here means checked, not highlighted. Rows are added checked, so unchecking 0 and 3
// leaves 1 and 2 to be removed.
TEST_F(BatchPageTest, RemoveSelectedRemovesCheckedRowsOnly) {
    std::vector<std::string> paths;
    for (const char* name : {"0.jpg", "1.jpg", "2.jpg", "3.jpg"}) paths.push_back(Picture(name));
    AddPictures(paths);
    SetChecked(0, false);
    SetChecked(3, false);
    QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 0).toStdString(), paths[0]);
    EXPECT_EQ(Cell(1, 0).toStdString(), paths[3]);
    // The list widget, the picture manager and the row table each hold the rows, so a removal has
    // to shorten all three to 2.
    EXPECT_EQ(m_pMain->tMore->m_pPicMgr->GetCount(), 2u);
    EXPECT_EQ(m_pMain->tMore->m_rows.Count(), 2);
    EXPECT_TRUE(m_pMain->tMore->btnSelAll->isEnabled());

    // Removing the last rows disables the list's buttons.
    QTest::mouseClick(m_pMain->tMore->btnSelAll, Qt::LeftButton);
    // The two rows left were unchecked at the start, so they have to be checked first or this
    // click would remove nothing.
    QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(m_pMain->tMore->btnDel->isEnabled());
    EXPECT_FALSE(m_pMain->tMore->btnSelAll->isEnabled());
    EXPECT_FALSE(m_pMain->tMore->btnClear->isEnabled());
}

// A Display P3 photo's thumbnail shows its colour converted to sRGB, as a browser shows it.
TEST_F(BatchPageTest, TheThumbnailShowsAWideGamutPhotoInSrgb) {
    const std::string path = m_folder / "p3.jpg";
    ASSERT_TRUE(WriteP3Photo(path, 64, 48, Colour{60, 110, 220}));
    // The expected colour is worked out from the pixel as the JPEG stores it, not from the colour
    // asked for, so what the compression changed does not count as a conversion error.
    const Colour expected = P3InSrgb(PixelOf(path, 32, 24));
    // Guards the test itself: if conversion moved the colour by no more than 12, an unconverted
    // thumbnail might pass the comparison below, which allows 4.
    ASSERT_FALSE(Within(expected, PixelOf(path, 32, 24), 12));
    AddPictures({path});
    ASSERT_TRUE(ThumbnailDone());
    // A 64 x 48 picture fills 160 x 120 at a scale of 2.5, so thumbnail pixel (80, 60) shows
    // source pixel (32, 24), the one measured above. Colour takes blue first, hence the order of
    // the channels below.
    const QRgb shown = m_pMain->tMore->imgPreview->picture().pixel(80, 60);
    EXPECT_TRUE(Within(Colour{qBlue(shown), qGreen(shown), qRed(shown)}, expected, 4))
        << qRed(shown) << " " << qGreen(shown) << " " << qBlue(shown);
}

// A picture's transparent parts show a light checkerboard in the thumbnail, never black.
TEST_F(BatchPageTest, TheThumbnailShowsACheckerboardUnderTransparentParts) {
    // The picture has the thumbnail's own size, so the coordinates below are the same in both. Its
    // left half stays transparent and its right half becomes opaque blue.
    QImage picture(160, 120, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 120; ++y)
        for (int x = 80; x < 160; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
    const std::string path = m_folder / "clear.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    AddPictures({path});
    ASSERT_TRUE(ThumbnailDone());
    const QImage& thumbnail = m_pMain->tMore->imgPreview->picture();
    ASSERT_EQ(thumbnail.size(), QSize(160, 120));
    // From (1, 1) to (9, 1) the square changes colour, and from there to (9, 9) it changes back,
    // which shows a checkerboard and not stripes.
    EXPECT_EQ(thumbnail.pixel(1, 1), kPanelWhite);
    EXPECT_EQ(thumbnail.pixel(9, 1), kPanelChecker);
    EXPECT_EQ(thumbnail.pixel(9, 9), kPanelWhite);
    // Opaque parts must hide the checkerboard completely, so the blue arrives unmixed.
    EXPECT_EQ(thumbnail.pixel(120, 60), qRgb(0, 0, 255));
}

TEST_F(BatchPageTest, RemoveSelectedKeepsTheThumbnail) {
    // Each case highlights one row and checks others for removal. The first removes the
    // highlighted row itself; the second removes rows 0 and 1, which moves the highlighted row
    // from index 2 to index 0.
    const struct {
        const char* pszCase;
        int nSelected;
        std::vector<int> removed;
    } cases[] = {{"the selected row is removed", 0, {0}},
                 {"a row before the selected one is removed", 2, {0, 1}}};
    // No test picture looks like this plain red image, so any redrawing of the thumbnail would
    // replace it and be noticed.
    QImage marker(160, 120, QImage::Format_RGB32);
    marker.fill(Qt::red);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Empties the list of the rows left by the case before, so that row numbers start from 0
        // again.
        QTest::mouseClick(m_pMain->tMore->btnSelAll, Qt::LeftButton);
        QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
        AddPictures({Picture("0.jpg"), Picture("1.jpg"), Picture("2.jpg")});
        List().setCurrentItem(List().topLevelItem(c.nSelected));
        // This button unchecks the rows and leaves them in the list. New rows come checked, so
        // without it the next removal would take all three.
        QTest::mouseClick(m_pMain->tMore->btnClear, Qt::LeftButton);
        for (int nRow : c.removed) SetChecked(nRow, true);
        // The drawing started by the new selection has to end first, or it would arrive later and
        // overwrite the marker.
        ASSERT_TRUE(ThumbnailDone());
        m_pMain->tMore->imgPreview->setPicture(marker);  // the picture of the selected row
        QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
        EXPECT_EQ(Rows(), 3 - static_cast<int>(c.removed.size()));
        // Gives a redrawing, had the removal started one, the time to show. Comparing at once
        // would pass even if a new thumbnail were on its way.
        ASSERT_TRUE(ThumbnailDone());
        EXPECT_EQ(m_pMain->tMore->imgPreview->picture(), marker);
    }
}

TEST_F(BatchPageTest, SelectAllOnManyRowsDrawsNoThumbnailButACheckBoxDoes) {
    // Only this file is a real picture. The three-digit names keep it first in the list, so the
    // highlighted row is one that can be drawn, and the other 499 are cheap to make and to reject.
    Picture("000.jpg");
    for (int n = 1; n < 500; ++n)
        WriteText(m_folder / QString::asprintf("%03d.jpg", n).toStdString(), std::string(10, 'x'));
    m_dialogs.QueueFolder(QString::fromStdString(m_folder.Path()));
    m_pMain->mnuFileAddDir->trigger();  // File, "Add &Directory" does what the button does
    ASSERT_EQ(Rows(), 500);
    EXPECT_EQ(m_dialogs.RequestsOf(DialogRequest::Kind::ChooseFolder).at(0).szCaption,
              "Add Picture Directory");
    QTest::mouseClick(m_pMain->tMore->btnClear, Qt::LeftButton);
    for (int n = 0; n < 500; ++n) ASSERT_FALSE(Checked(n));

    QImage marker(160, 120, QImage::Format_RGB32);
    marker.fill(Qt::red);
    // A drawing still under way from the addition would replace the marker once it was set, so it
    // is waited for here.
    ASSERT_TRUE(ThumbnailDone());
    m_pMain->tMore->imgPreview->setPicture(marker);
    QTest::mouseClick(m_pMain->tMore->btnSelAll, Qt::LeftButton);
    for (int n = 0; n < 500; ++n) ASSERT_TRUE(Checked(n));
    ASSERT_TRUE(ThumbnailDone());
    // Five hundred check boxes changed, yet the marker is still there: checking rows in bulk must
    // not ask for a thumbnail per row.
    EXPECT_EQ(m_pMain->tMore->imgPreview->picture(), marker);

    SetChecked(7, false);  // as a click on a check box does: the selected row is drawn
    ASSERT_TRUE(ThumbnailDone());
    // Row 7 holds no picture, but the thumbnail follows the highlighted row 0, whose black picture
    // replaces the marker.
    EXPECT_EQ(m_pMain->tMore->imgPreview->picture().pixel(80, 60), kBlack);
}

TEST_F(BatchPageTest, BatchOfThreeWithOneUnreadableThenAnotherRun) {
    const std::string a = Picture("a.jpg");
    WriteText(m_folder / "bad.jpg", std::string(500, 'x'));
    const std::string c = Picture("c.jpg");
    AddPictures({a, m_folder / "bad.jpg", c});
    SetOptions("32", "24", "_s");

    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Stop");
    EXPECT_TRUE(m_pMain->pbConvert->isVisible());
    EXPECT_EQ(m_pMain->pbConvert->value(), 0);
    m_positions.clear();  // what the worker posts is applied from here on
    // The timer restarts whenever the bar reaches 100, so it measures from the moment the full bar
    // was applied on this thread, not from when the worker finished. The second run restarts it
    // too, which does not matter by then.
    QElapsedTimer sinceFull;
    QObject::connect(m_pMain->pbConvert, &QProgressBar::valueChanged, [&](int n) {
        if (n == 100) sinceFull.start();
    });
    ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }, 60000));
    // The full bar stays up a moment, counted here from the moment it was seen full.
    EXPECT_GE(sinceFull.elapsed(), kFullBarHold.count());
    // Progress counts pictures ended, converted or not, and is cut to whole percents: 1 of 3 is
    // 33, 2 of 3 is 66, and the unreadable one still moves the bar.
    EXPECT_EQ(m_positions, (std::vector<int>{33, 66, 100}));
    ExpectLastMessage("2 pictures converted successfully.\n1 picture could not be converted.",
                      MsgIcon::Warning);
    EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Convert Now!");
    EXPECT_FALSE(m_pMain->pbConvert->isVisible());
    EXPECT_FALSE(m_pMain->tMore->m_bConverting);
    EXPECT_EQ(PictureSize(m_folder / "a_s.jpg"), std::pair(32, 24));
    EXPECT_EQ(PictureSize(m_folder / "c_s.jpg"), std::pair(32, 24));
    EXPECT_FALSE(Exists(m_folder / "bad_s.jpg"));
    // A run stores the size typed on the page in the settings, which is where these values come
    // from.
    EXPECT_EQ(AppSettings.Width, 32);
    EXPECT_EQ(AppSettings.Height, 24);

    // A second run after the first: the same again, at a new size.
    m_positions.clear();
    SetOptions("20", "20", "_t");
    EXPECT_EQ(RunBatch(), "2 pictures converted successfully.\n1 picture could not be converted.");
    EXPECT_EQ(m_positions, (std::vector<int>{0, 33, 66, 100}));  // from 100 back to 0 first
    EXPECT_EQ(PictureSize(m_folder / "c_t.jpg"), std::pair(20, 20));
}

// Both counts in the message use the singular for one, and the converted count uses it for zero as
// well: "0 picture", not "0 pictures".
TEST_F(BatchPageTest, OneOrNoPictureConvertedIsReportedInTheSingular) {
    const struct {
        bool bReadable;
        const char* pszMessage;
    } cases[] = {{true, "1 picture converted successfully."},
                 {false, "0 picture converted successfully.\n1 picture could not be converted."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszMessage);
        QTest::mouseClick(m_pMain->tMore->btnSelAll, Qt::LeftButton);
        QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
        const std::string path = m_folder / (c.bReadable ? "good.jpg" : "text.jpg");
        if (c.bReadable) {
            Picture("good.jpg");
        } else {
            WriteText(path, std::string(100, 'x'));
        }
        AddPictures({path});
        EXPECT_EQ(RunBatch(), c.pszMessage);
    }
}

TEST_F(BatchPageTest, RefusesToRunWithoutPicturesOrValidOptions) {
    // The order of the cases matters. The first needs an empty list, the second adds the picture,
    // and the later ones keep that row and only change its check box and the options.
    const struct {
        int nPictures;
        bool bChecked;
        const char *pszWidth, *pszHeight, *pszText, *pszMessage;
    } cases[] = {
        {0, true, "640", "480", "_s", "There is no picture file listed in the table."},
        {1, false, "640", "480", "_s",
         "There is no picture selected to be converted. Please select at least one picture for "
         "the conversion."},
        {1, true, "10", "480", "_s", "The width of new picture is too small."},
        {1, true, "", "480", "_s", "The width of new picture is too small."},
        {1, true, "640", "480", "", "Invalid appended text for the new picture name."},
        {1, true, "800", "10", "_s", "The height of the new picture is too small."},
    };
    const std::string path = Picture("a.jpg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszMessage);
        if (c.nPictures > 0 && Rows() == 0) AddPictures({path});
        if (Rows() > 0) SetChecked(0, c.bChecked);
        SetOptions(c.pszWidth, c.pszHeight, c.pszText);
        // Drops the message of the case before, so that exactly one message below means this click
        // was refused once.
        m_dialogs.ClearRequests();
        QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].szText, c.pszMessage);
        EXPECT_EQ(Messages()[0].szCaption, "Error");
        EXPECT_EQ(Messages()[0].icon, MsgIcon::Error);
        EXPECT_FALSE(m_pMain->tMore->m_bConverting);
        EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Convert Now!");
    }
    // The last case has a valid width and a height that is too small. The width is stored before
    // the height is checked, so a refused run can still change this setting.
    EXPECT_EQ(AppSettings.Width, 800);  // stored although the height then failed
    EXPECT_FALSE(Exists(m_folder / "a_s.jpg"));
}

// The size mode and its check reach the settings with a run, and its copies; a refused run keeps
// the stored choice.
TEST_F(BatchPageTest, SizeModeChosenOnThePageShapesTheRunsCopies) {
    const std::string portrait = Picture("portrait.jpg", 48, 64);
    const std::string small = Picture("small.jpg", 20, 10);
    AddPictures({portrait, small});
    BatchPage& page = *m_pMain->tMore;
    EXPECT_EQ(page.cmbSizeMode->currentText(), "Exact size");
    EXPECT_FALSE(page.chkNoEnlarge->isChecked());

    // Mode 1 fits the copy inside 64 x 48 with its proportions kept: 48 x 64 is scaled by 48 / 64
    // = 0.75 to 36 x 48. The 20 x 10 picture could grow to 64 x 32 but keeps its size because
    // enlarging is switched off.
    page.cmbSizeMode->setCurrentIndex(1);
    QTest::mouseClick(page.chkNoEnlarge, Qt::LeftButton);
    ASSERT_TRUE(page.chkNoEnlarge->isChecked());
    SetOptions("64", "48", "_s");
    EXPECT_EQ(RunBatch(), "2 pictures converted successfully.");
    EXPECT_EQ(PictureSize(m_folder / "portrait_s.jpg"), std::pair(36, 48));
    EXPECT_EQ(PictureSize(m_folder / "small_s.jpg"), std::pair(20, 10));
    EXPECT_EQ(AppSettings.SizeMode, 1);
    EXPECT_TRUE(AppSettings.NoEnlarge);

    // Both choices are changed before a run that the width of 10 gets refused. The settings must
    // still hold mode 1 and the checked box of the run before.
    page.cmbSizeMode->setCurrentIndex(2);
    QTest::mouseClick(page.chkNoEnlarge, Qt::LeftButton);
    SetOptions("10", "48", "_s");
    m_dialogs.ClearRequests();
    QTest::mouseClick(page.btnConvert, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(AppSettings.SizeMode, 1);
    EXPECT_TRUE(AppSettings.NoEnlarge);
}

// The proportional modes: each takes one choice, the fields it does not read are disabled and
// not checked, and its copies have its size.
TEST_F(BatchPageTest, ProportionalModesEnableTheFieldsTheyReadAndSizeTheCopies) {
    const std::string portrait = Picture("portrait.jpg", 48, 64);
    AddPictures({portrait});
    BatchPage& page = *m_pMain->tMore;
    // The source is 48 x 64. A long edge of 32 halves it to 24 x 32, as 50 percent does, while the
    // exact size takes 20 x 30 as given. "Same size" gets a width of 1, which would be refused if
    // that mode read the field.
    const struct {
        const char* pszMode;
        const char* pszWidth;
        bool bWidthEnabled, bHeightEnabled;
        std::pair<int32_t, int32_t> copy;
    } cases[] = {{"Same size", "1", false, false, {48, 64}},
                 {"Long edge", "32", true, false, {24, 32}},
                 {"Percent", "50", true, false, {24, 32}},
                 {"Exact size", "20", true, true, {20, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszMode);
        // findText gives -1 for a text that is not in the list, which would clear the choice. The
        // check on the next line catches a mode that was renamed.
        page.cmbSizeMode->setCurrentIndex(page.cmbSizeMode->findText(c.pszMode));
        ASSERT_EQ(page.cmbSizeMode->currentText(), c.pszMode);
        EXPECT_EQ(page.edtWidth->isEnabled(), c.bWidthEnabled);
        EXPECT_EQ(page.edtHeight->isEnabled(), c.bHeightEnabled);
        SetOptions(c.pszWidth, "30", "_s");
        EXPECT_EQ(RunBatch(), "1 picture converted successfully.");
        EXPECT_EQ(PictureSize(m_folder / "portrait_s.jpg"), c.copy);
    }
    // The last case chose "Exact size", the first entry, so its index 0 is what the last run
    // stored.
    EXPECT_EQ(AppSettings.SizeMode, 0);
}

TEST_F(BatchPageTest, LeavingTheAppendTextStoresItCut) {
    m_pMain->tMore->edtText->setFocus();
    m_pMain->tMore->edtText->setText(QString(40, 'x'));
    // Moving the focus away is what stores the text; typing alone does not. Of the 40 characters
    // typed, 31 are kept.
    m_pMain->tMore->edtWidth->setFocus();
    EXPECT_EQ(std::string(AppSettings.AppendText), std::string(31, 'x'));
    m_pMain->tMore->edtText->setFocus();
    m_pMain->tMore->edtText->clear();
    // An empty text is stored as well when the field is left, although a run with it is refused.
    m_pMain->tMore->edtWidth->setFocus();
    EXPECT_STREQ(AppSettings.AppendText, "");
}

TEST_F(BatchPageTest, StopDuringTheSecondOfFiveFinishesIt) {
    std::vector<std::string> paths;
    for (const char* name : {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg"})
        paths.push_back(Picture(name));
    AddPictures(paths);
    SetOptions("16", "16", "_s");
    // With a single worker the pictures are converted in list order, so the second conversion, the
    // one held, is the second row.
    UseOneWorker();
    HeldConversion held(2);
    m_pMain->tMore->m_fnConvert = held.Fn();
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    // Cleared after the click so that the bar's reset at the start of the run is left out of the
    // positions compared below.
    m_positions.clear();
    ASSERT_TRUE(WaitUntil([&] { return held.bHolding.load(); }, 20000));
    EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Stop");
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);  // "&Stop"
    // Released only after the stop was asked for. The other way round, the worker could start the
    // third picture before the stop reached it.
    held.release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }, 20000));
    EXPECT_EQ(WithoutSavedLine(Messages().back().szText),
              "2 pictures converted successfully.\n"
              "3 pictures were not converted because the run was stopped.");
    EXPECT_EQ(Messages().back().icon, MsgIcon::Information);  // stopped is not failed
    EXPECT_EQ(held.nCalls, 2);
    // One and two of five pictures give 20 and 40. The stopped run then goes straight to 100
    // without steps for the three pictures left out.
    EXPECT_EQ(m_positions, (std::vector<int>{20, 40, 100}));
    const QStringList results = {"Converted", "Converted", "Stopped", "Stopped", "Stopped"};
    for (int nRow = 0; nRow < Rows(); ++nRow) {
        EXPECT_EQ(Cell(nRow, BatchPage::kColResult), results[nRow]) << nRow;
    }
    EXPECT_TRUE(Exists(m_folder / "1_s.jpg"));
    EXPECT_FALSE(Exists(m_folder / "2_s.jpg"));
    EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Convert Now!");
}

TEST_F(BatchPageTest, RowsRemovedDuringARunAreNotConvertedAndStayAliveUntilItEnds) {
    std::vector<std::string> paths;
    for (const char* name : {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg"})
        paths.push_back(Picture(name));
    AddPictures(paths);
    SetOptions("16", "16", "_s");
    UseOneWorker();
    HeldConversion held(1);
    m_pMain->tMore->m_fnConvert = held.Fn();
    // A weak pointer watches the row's data without keeping it alive, so it shows when the last
    // real owner lets go.
    const std::weak_ptr<PicFileInfo> removed = m_pMain->tMore->m_rows.At(2)->pInfo;
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return held.bHolding.load(); }, 20000));

    // While row 0 is converted: remove rows 0 (the one under way), 2 and 3, check the rest.
    QTest::mouseClick(m_pMain->tMore->btnClear, Qt::LeftButton);
    // Indices refer to the list as it stands before the removal, so all three are checked first
    // and removed by a single click.
    for (int nRow : {0, 2, 3}) SetChecked(nRow, true);
    QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
    // The two rows left, 1.jpg and 4.jpg, were unchecked above and are checked again while the
    // worker is still held on the first picture.
    QTest::mouseClick(m_pMain->tMore->btnSelAll, Qt::LeftButton);
    ASSERT_EQ(Rows(), 2);
    held.release.set_value();

    ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }, 20000));
    // The count is 3, not 2: the picture under way is finished although its row is gone, and 1.jpg
    // and 4.jpg follow.
    EXPECT_EQ(WithoutSavedLine(Messages().back().szText), "3 pictures converted successfully.");
    for (const char* name : {"0_s.jpg", "1_s.jpg", "4_s.jpg"}) EXPECT_TRUE(Exists(m_folder / name));
    for (const char* name : {"2_s.jpg", "3_s.jpg"}) EXPECT_FALSE(Exists(m_folder / name));
    // The conversion and loader threads may hold on to rows they were given. Both have to end
    // before the removed row's data can be expected to be gone.
    ASSERT_TRUE(m_pMain->tMore->m_hConvertThread->WaitAndRelease(std::chrono::seconds(5)));
    ASSERT_TRUE(m_pMain->tMore->m_hLoadThread->WaitAndRelease(std::chrono::seconds(20)));
    QCoreApplication::processEvents();  // results still queued hold their rows
    EXPECT_TRUE(removed.expired());
}

TEST_F(BatchPageTest, RemovingRowsWhileTheLoaderMeasuresIsSafe) {
    std::vector<std::string> paths;
    // Sixty larger pictures give the loader enough work that the removal falls while it is still
    // measuring.
    for (int n = 0; n < 60; ++n) paths.push_back(Picture(std::to_string(n) + ".jpg", 400, 300));
    AddPictures(paths);
    SetChecked(0, false);
    QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);  // the other 59, mostly unmeasured
    ASSERT_EQ(Rows(), 1);
    ASSERT_TRUE(LoaderDone());
    // The row that stays must still get its own size, although the rows around it vanished while
    // the loader was at work.
    EXPECT_EQ(Cell(0, 1), "400");
    EXPECT_EQ(m_pMain->tMore->m_pPicMgr->GetCount(), 1u);
}

TEST_F(BatchPageTest, DroppedFolderAddsItsPicturesAndDroppedFilesThemselves) {
    TempFolder dropped;
    // The names are made out of order and one has an upper-case extension. The folder's pictures
    // must still be found, and listed sorted by name.
    for (const char* name : {"b.jpg", "A.JPG", "c.png"}) {
        ASSERT_TRUE(MakePicture(dropped / name, 20, 10, 24));
    }
    const std::string single = Picture("single.bmp", 12, 8);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped.Path())),
                  QUrl::fromLocalFile(QString::fromStdString(single))});
    // An item view receives drags on its viewport, so the events are sent there and not to the
    // list itself.
    QWidget* pViewport = List().viewport();
    const QPoint at = pViewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Cell(0, 0).toStdString(), dropped / "A.JPG");
    EXPECT_EQ(Cell(1, 0).toStdString(), dropped / "b.jpg");
    EXPECT_EQ(Cell(2, 0).toStdString(), dropped / "c.png");
    EXPECT_EQ(Cell(3, 0).toStdString(), single);
    EXPECT_TRUE(Checked(3));
    ASSERT_TRUE(LoaderDone());
    EXPECT_EQ(Cell(3, 1), "12");

    // A link to a web page's picture is not a local file, so the drag is refused as it enters,
    // before any drop.
    QMimeData web;
    web.setUrls({QUrl("https://example.com/a.jpg")});
    QDragEnterEvent refused(at, Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(BatchPageTest, DoubleClickHandsTheRowToTheOnePicturePage) {
    const std::string a = Picture("a.jpg");
    const std::string b = Picture("b.jpg");
    AddPictures({a, b});
    ASSERT_TRUE(LoaderDone());
    // Adding pictures selects a row, so the selection has to be cleared to reach the case in which
    // none is.
    List().clearSelection();
    m_pMain->tMore->lvPicDblClick();  // no row selected: nothing happens
    EXPECT_NE(m_pMain->pcMain->activePage(), m_pMain->tOne);

    // As the window system delivers a double click: press, release, press, double click, release.
    QWidget* pViewport = List().viewport();
    // Aims at the second row. The first row is the one an addition selects, so finding b.jpg on
    // the other page proves that the clicked row was handed over.
    const QPoint at = List().visualItemRect(List().topLevelItem(1)).center();
    QTest::mouseClick(pViewport, Qt::LeftButton, {}, at);
    QTest::mousePress(pViewport, Qt::LeftButton, {}, at);
    QMouseEvent dblClick(QEvent::MouseButtonDblClick, at, pViewport->mapToGlobal(at),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &dblClick);
    QTest::mouseRelease(pViewport, Qt::LeftButton, {}, at);
    EXPECT_EQ(m_pMain->pcMain->activePage(), m_pMain->tOne);
    // The page takes the row once its picture is decoded.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pMain->tOne->IsLoadingPicture(); }, 20000));
    QApplication::processEvents();
    EXPECT_EQ(std::string(m_pMain->tOne->m_pOnePic->szFileName), b);
    EXPECT_EQ(m_pMain->tOne->m_pOnePic->nWidth, 64);
}

// The thumbnail is drawn on a worker: selecting rows one after another shows the last one
// selected, whatever order the drawings end in, and the list answers at once meanwhile.
TEST_F(BatchPageTest, ANewerSelectionSupersedesTheThumbnailOfAnOlderOne) {
    const std::string red = m_folder / "red.jpg";
    const std::string blue = m_folder / "blue.jpg";
    // The pictures are large so that drawing one takes a while, which leaves time for a second
    // selection to overtake the first.
    ASSERT_TRUE(MakePictureOf(red, 1200, 900, [](int32_t, int32_t) { return kRed; }));
    ASSERT_TRUE(MakePictureOf(blue, 1200, 900, [](int32_t, int32_t) { return kBlue; }));
    AddPictures({red, blue});
    ASSERT_TRUE(ThumbnailDone());
    // The shade is taken from the thumbnail itself because JPEG may shift the colour a little. The
    // check below makes sure that it is plainly red.
    const QRgb kThumbRed = m_pMain->tMore->imgPreview->picture().pixel(80, 60);
    EXPECT_EQ(qRed(kThumbRed) > 200 && qBlue(kThumbRed) < 60, true);
    for (int nRound = 0; nRound < 5; ++nRound) {
        List().setCurrentItem(List().topLevelItem(1));  // blue, superseded at once by red
        List().setCurrentItem(List().topLevelItem(0));
        // Still busy right after both selections: the list did not wait for either drawing.
        EXPECT_TRUE(m_pMain->tMore->m_pThumbnailer->IsBusy());
        ASSERT_TRUE(ThumbnailDone());
        EXPECT_EQ(m_pMain->tMore->imgPreview->picture().pixel(80, 60), kThumbRed) << nRound;
    }
    // Blue selected on its own must appear. Otherwise the rounds above would also pass if the
    // second row were never drawn.
    List().setCurrentItem(List().topLevelItem(1));
    ASSERT_TRUE(ThumbnailDone());
    const QRgb kThumbBlue = m_pMain->tMore->imgPreview->picture().pixel(80, 60);
    EXPECT_EQ(qBlue(kThumbBlue) > 200 && qRed(kThumbBlue) < 60, true);
}

}  // namespace

namespace {

// The "New Name" column follows the list, its check boxes and the settings that name copies,
// planned off the user-interface thread.
TEST_F(BatchPageTest, NewNamesFollowTheListAndTheNamingSettings) {
    BatchPage& page = *m_pMain->tMore;
    EXPECT_EQ(List().headerItem()->text(BatchPage::kColNewName), "New Name");
    AddPictures({Picture("a.jpg"), Picture("a.png"), Picture("b.jpg")});
    ASSERT_TRUE(LoaderDone());
    const auto names = [this] {
        return std::vector<QString>{Cell(0, BatchPage::kColNewName),
                                    Cell(1, BatchPage::kColNewName),
                                    Cell(2, BatchPage::kColNewName)};
    };
    // a.jpg and a.png would both become a_small.jpg, so the later row gets "-2". The names are
    // planned in the background, hence the wait before all three are compared.
    ASSERT_TRUE(WaitUntil([&] { return Cell(2, BatchPage::kColNewName) == "b_small.jpg"; }));
    EXPECT_EQ(names(), (std::vector<QString>{"a_small.jpg", "a_small-2.jpg", "b_small.jpg"}));

    SetChecked(0, false);
    // Waits on the second row because the third row's name does not change here. An unchecked row
    // gets no name and no longer claims one, which frees a_small.jpg.
    ASSERT_TRUE(WaitUntil([&] { return Cell(1, BatchPage::kColNewName) == "a_small.jpg"; }));
    EXPECT_EQ(names(), (std::vector<QString>{"", "a_small.jpg", "b_small.jpg"}));

    page.edtText->setText("_web");  // typed, not yet stored
    ASSERT_TRUE(WaitUntil([&] { return Cell(2, BatchPage::kColNewName) == "b_web.jpg"; }));
    EXPECT_EQ(names(), (std::vector<QString>{"", "a_web.jpg", "b_web.jpg"}));

    {
        // The names are planned on another thread that may be reading the settings, so the
        // template is written under the lock.
        const auto lock = LockAppSettings();
        std::snprintf(AppSettings.NameTemplate, sizeof AppSettings.NameTemplate, "{n:3}-{name}");
    }
    // No field on the page changed, so nothing else would start the planning. The number counts
    // checked rows only and has three digits: a.png is row 1 but gets 001.
    page.UpdateNewNames();  // as the options dialog's end does
    ASSERT_TRUE(WaitUntil([&] { return Cell(2, BatchPage::kColNewName) == "002-b.jpg"; }));
    EXPECT_EQ(names(), (std::vector<QString>{"", "001-a.jpg", "002-b.jpg"}));
    {
        const auto lock = LockAppSettings();
        // An empty template puts naming by appended text back, so the template does not linger in
        // the shared settings.
        AppSettings.NameTemplate[0] = '\0';
    }
}

}  // namespace

namespace {

// The preset row through the real page: choosing sets the page and the options, a change shows
// " (changed)", "Save As..." writes the page's settings, "Delete" removes a saved preset and
// built-in ones cannot be deleted or saved over.
TEST_F(BatchPageTest, PresetsAreChosenSavedAndDeletedFromThePage) {
    BatchPage& page = *m_pMain->tMore;
    // The store is pointed at the test's own folder before the list is filled, so presets saved on
    // this machine neither show up nor get changed.
    page.m_pPresets = std::make_unique<PresetStore>(m_folder / "presets");
    page.FillPresets();
    QComboBox& presets = *page.cmbPreset;
    const int nBuiltIn = 4;
    ASSERT_EQ(presets.count(), nBuiltIn);
    EXPECT_EQ(presets.currentIndex(), -1);
    EXPECT_FALSE(page.btnDeletePreset->isEnabled());
    EXPECT_EQ(page.lblPreset->text(), "Preset:");
    EXPECT_EQ(page.btnSavePreset->text(), "Save As...");
    EXPECT_EQ(page.btnDeletePreset->text(), "Delete");

    presets.setCurrentIndex(0);  // as a choice in the list does, before it tells
    // Qt emits this signal for a user's choice only, not for setCurrentIndex, so it has to be sent
    // by hand for the preset to be applied.
    emit presets.activated(0);
    EXPECT_EQ(page.edtWidth->text(), "2048");
    EXPECT_EQ(page.edtHeight->text(), "2048");
    EXPECT_EQ(page.cmbSizeMode->currentIndex(), 1);
    EXPECT_EQ(AppSettings.Quality, 82);
    EXPECT_EQ(presets.itemText(0), "Web: fit 2048 px, JPEG 82");
    EXPECT_FALSE(page.btnDeletePreset->isEnabled());
    page.edtWidth->setText("1000");
    EXPECT_EQ(presets.itemText(0), "Web: fit 2048 px, JPEG 82 (changed)");
    // Typing the preset's own value again removes the mark: the page compares its values with the
    // preset's and does not just remember that something was edited.
    page.edtWidth->setText("2048");
    EXPECT_EQ(presets.itemText(0), "Web: fit 2048 px, JPEG 82");
    page.edtText->setText("_w");  // a setting the preset does not hold
    EXPECT_EQ(presets.itemText(0), "Web: fit 2048 px, JPEG 82");

    page.edtWidth->setText("700");
    m_dialogs.QueueText("mine");
    // The name was queued before this click because the dialog opens during it. The preset takes
    // the page's present values, the width of 700 and the text "_w" typed earlier.
    page.btnSavePreset->click();
    ASSERT_EQ(presets.count(), nBuiltIn + 1);
    EXPECT_EQ(presets.currentText(), "mine");
    EXPECT_TRUE(page.btnDeletePreset->isEnabled());
    // The line breaks in the search make the whole line match, so a longer key or a longer number
    // cannot pass by accident.
    EXPECT_NE(ReadText(m_folder / "presets/mine.ini").find("\nWidth=700\n"), std::string::npos);
    EXPECT_NE(ReadText(m_folder / "presets/mine.ini").find("\nAppendText=_w\n"), std::string::npos);

    // The name of a built-in preset is typed for a new one. The save is refused with a message,
    // and "mine" stays the current preset, which the deletion below relies on.
    m_dialogs.QueueText("Thumbnails: fill 320 x 320");
    page.btnSavePreset->click();
    EXPECT_EQ(Messages().back().szText,
              "The preset \"Thumbnails: fill 320 x 320\" is built in and cannot be changed or "
              "deleted.");

    // The same click is tried with both answers: "No" must keep the file, and "Yes" must remove
    // the file and the entry, leaving no preset chosen.
    m_dialogs.QueueMessageAnswer(MsgAnswer::No);
    page.btnDeletePreset->click();
    EXPECT_TRUE(Exists(m_folder / "presets/mine.ini"));
    m_dialogs.QueueMessageAnswer(MsgAnswer::Yes);
    page.btnDeletePreset->click();
    EXPECT_EQ(Messages().back().szText, "Delete the preset \"mine\"?");
    EXPECT_FALSE(Exists(m_folder / "presets/mine.ini"));
    EXPECT_EQ(presets.count(), nBuiltIn);
    EXPECT_EQ(presets.currentIndex(), -1);
}

}  // namespace
