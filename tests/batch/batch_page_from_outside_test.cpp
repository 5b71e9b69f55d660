// What the program is started with, or a later start hands over, reaching the window: pictures
// and folders join the batch list as a drop's do, one picture opens on the one-picture page.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "BatchPage.h"
#include "BatchPageFixture.h"
#include "Edit.h"
#include "OnePicturePage.h"
#include "PageControl.h"
#include "catalogue/PicFileMgr.h"
#include "window/LaunchRequest.h"

namespace {

TEST_F(BatchPageTest, PicturesAndFoldersFromOutsideJoinTheListOnTheBatchPage) {
    const std::string a = Picture("a.jpg");
    std::filesystem::create_directory(m_folder / "sub");
    std::filesystem::create_directory(m_folder / "empty");
    const std::string b = Picture("sub/b.png");
    m_pMain->ConvertOnePicture1Click();

    m_pMain->OpenFromOutside({LaunchPage::Batch, {a, m_folder / "sub", m_folder / "empty"}});

    EXPECT_EQ(m_pMain->pcMain->activePage(), m_pMain->tMore);
    EXPECT_TRUE(m_pMain->mnuViewMultiple->isChecked());
    EXPECT_FALSE(m_pMain->ConvertOnePicture1->isChecked());
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 0).toStdString(), a);
    EXPECT_EQ(Cell(1, 0).toStdString(), b);
    // As for a drop, the folder without pictures is told.
    const std::vector<DialogRequest> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].szText.contains(QString::fromStdString(m_folder / "empty")))
        << messages[0].szText.toStdString();
    ASSERT_TRUE(LoaderDone());
}

TEST_F(BatchPageTest, OnePictureFromOutsideOpensOnTheOnePicturePage) {
    const std::string a = Picture("a.jpg", 70, 50);

    m_pMain->OpenFromOutside({LaunchPage::OnePicture, {a}});

    EXPECT_EQ(m_pMain->pcMain->activePage(), m_pMain->tOne);
    EXPECT_TRUE(m_pMain->ConvertOnePicture1->isChecked());
    EXPECT_EQ(m_pMain->tOne->edtPicName->text().toStdString(), a);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pMain->tOne->IsLoadingPicture(); }, 20000));
    EXPECT_STREQ(m_pMain->tOne->m_pOnePic->szFileName, a.c_str());
    EXPECT_EQ(m_pMain->tOne->m_pOnePic->nWidth, 70);
    EXPECT_EQ(Rows(), 0);  // the batch list is left alone
}

// The desktop's action "Convert One Picture" without a file: the page, as it was.
TEST_F(BatchPageTest, TheOnePicturePageWithoutAFileIsShownAsItWas) {
    const std::string a = Picture("a.jpg", 70, 50);
    m_pMain->OpenFromOutside({LaunchPage::OnePicture, {a}});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pMain->tOne->IsLoadingPicture(); }, 20000));
    m_pMain->mnuViewMultipleClick();

    m_pMain->OpenFromOutside({LaunchPage::OnePicture, {}});

    EXPECT_EQ(m_pMain->pcMain->activePage(), m_pMain->tOne);
    EXPECT_TRUE(m_pMain->ConvertOnePicture1->isChecked());
    EXPECT_EQ(m_pMain->tOne->edtPicName->text().toStdString(), a);
    EXPECT_STREQ(m_pMain->tOne->m_pOnePic->szFileName, a.c_str());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BatchPageTest, AStartWithoutPathsLeavesThePageAndTheListAsTheyAre) {
    AddPictures({Picture("a.jpg")});
    m_pMain->ConvertOnePicture1Click();

    m_pMain->OpenFromOutside({LaunchPage::Batch, {}});

    EXPECT_EQ(m_pMain->pcMain->activePage(), m_pMain->tOne);
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(LoaderDone());
}

}  // namespace
