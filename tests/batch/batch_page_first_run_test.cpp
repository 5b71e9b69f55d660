// What a new user meets on the "Convert Multiple Pictures" page in the first minutes: a phone's
// folder added whole, rows that tell whether their picture can be read, a thumbnail that keeps
// proportions, an empty append text with an output folder, and an output folder to be made.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <filesystem>

#include "BatchPage.h"
#include "BatchPageFixture.h"
#include "ImageBox.h"
#include "catalogue/PicRows.h"
#include "option.h"
#include "settings/AppSettings.h"

namespace {

// The colour expected where the thumbnail shows the picture: black, with full alpha.
constexpr QRgb kBlack = 0xFF000000;

// Adds the steps these cases share to the batch page's fixture. The buttons are clicked as a user
// would, but the output folder is written straight into the settings, without the options dialog.
class FirstRunTest : public BatchPageTest {
protected:
    // The names of the rows, relative to the test's folder.
    QStringList RowNames() {
        QStringList names;
        const QString prefix = QString::fromStdString(m_folder.Path() + "/");
        // The prefix is cut by its length and not compared, so the rows must lie in the test's
        // folder; there "full/a.png" is what remains of the full path.
        for (int nRow = 0; nRow < Rows(); ++nRow) names << Cell(nRow, 0).mid(prefix.size());
        return names;
    }
    void AddDirectory(const std::string& folder) {
        // The folder is queued first because the click asks for it at once.
        m_dialogs.QueueFolder(QString::fromStdString(folder));
        QTest::mouseClick(m_pMain->tMore->btnAddDir, Qt::LeftButton);
    }
    void RemoveAll() {
        QTest::mouseClick(m_pMain->tMore->btnSelAll, Qt::LeftButton);
        QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
    }
    void Select(int nRow) { List().setCurrentItem(List().topLevelItem(nRow)); }
    void SetOutputFolder(const std::string& folder) {
        // The lock is held until the function returns and so covers the write. A path too long for
        // the field would be cut, still ending in a zero.
        auto lock = LockAppSettings();
        std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s", folder.c_str());
    }
    const QImage& Thumbnail() { return m_pMain->tMore->imgPreview->picture(); }
};

TEST_F(FirstRunTest, AddDirectoryTakesEveryPictureOfAPhonesFolderAndSubfoldersWhenAsked) {
    std::filesystem::create_directories(m_folder / "phone/Burst");
    for (const char* pszName : {"IMG_7.JPG", "IMG_1.HEIC", "IMG_2.jpeg", "IMG_3.JPEG", "IMG_4.png",
                                "IMG_5.webp", "IMG_6.avif", "notes.txt", "Burst/IMG_8.jpg"}) {
        WriteText(m_folder / ("phone/" + std::string(pszName)), "x");
    }
    AddDirectory(m_folder / "phone");
    const QStringList top = {"phone/IMG_1.HEIC", "phone/IMG_2.jpeg", "phone/IMG_3.JPEG",
                             "phone/IMG_4.png",  "phone/IMG_5.webp", "phone/IMG_6.avif",
                             "phone/IMG_7.JPG"};
    EXPECT_EQ(RowNames(), top);
    EXPECT_STREQ(AppSettings.LastFolder, (m_folder / "phone").c_str());

    // "Include subfolders when adding a folder", checked in the options dialog.
    m_dialogs.QueueModal([](QDialog& dialog) {
        // The cast holds only when the options dialog is the next modal dialog to open, so the
        // click on btnMoreOption has to follow the queuing directly.
        auto& options = static_cast<TfmOption&>(dialog);
        EXPECT_FALSE(options.chkAddSubfolders->isChecked());
        options.chkAddSubfolders->setChecked(true);
        options.btnOK->click();
        return dialog.result();
    });
    QTest::mouseClick(m_pMain->tMore->btnMoreOption, Qt::LeftButton);
    EXPECT_TRUE(AppSettings.AddSubfolders);
    // With the list emptied, the second adding shows the full order: the subfolder's picture comes
    // after the folder's own seven.
    RemoveAll();
    AddDirectory(m_folder / "phone");
    EXPECT_EQ(RowNames(), top + QStringList{"phone/Burst/IMG_8.jpg"});

    // Each file and folder dialog opens where the last one was left.
    AddPictures({});
    const auto choosers = m_dialogs.RequestsOf(DialogRequest::Kind::ChooseFolder);
    ASSERT_EQ(choosers.size(), 2u);
    EXPECT_EQ(choosers[0].szStartFolder, "");  // a first start: the home folder
    EXPECT_EQ(choosers[1].szStartFolder, QString::fromStdString(m_folder / "phone"));
    const auto opens = m_dialogs.RequestsOf(DialogRequest::Kind::OpenFiles);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].szStartFolder, QString::fromStdString(m_folder / "phone"));
    EXPECT_TRUE(opens[0].szFilter.startsWith("All pictures|*.jpg;*.jpeg;*.png;"));
    // Choosing a file moves LastFolder to the folder that holds it, here one level below the
    // folder added before.
    AddPictures({m_folder / "phone/Burst/IMG_8.jpg"});
    EXPECT_STREQ(AppSettings.LastFolder, (m_folder / "phone/Burst").c_str());
}

// Tries both ways a folder comes in, the button and a drop. The drop brings a full and an empty
// folder together: the picture of the one is added and the message names only the other, which
// makes two messages in the whole test.
TEST_F(FirstRunTest, AFolderWithoutPicturesIsNamedInAMessage) {
    std::filesystem::create_directories(m_folder / "empty");
    std::filesystem::create_directories(m_folder / "full");
    WriteText(m_folder / "empty/notes.txt", "x");
    WriteText(m_folder / "full/a.png", "x");
    AddDirectory(m_folder / "empty");
    EXPECT_EQ(Rows(), 0);
    ExpectLastMessage(QString("No pictures found in \"%1\".").arg((m_folder / "empty").c_str()),
                      MsgIcon::Information);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(m_folder / "full")),
                  QUrl::fromLocalFile(QString::fromStdString(m_folder / "empty"))});
    const QPoint at = List().viewport()->rect().center();
    // The events go to the viewport, which is where a scroll area receives its drags, and the
    // enter comes before the drop as in a real one. Both only point to data, which has to outlive
    // them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(List().viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(List().viewport(), &drop);
    EXPECT_EQ(RowNames(), QStringList{"full/a.png"});
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(WithoutSavedLine(Messages().back().szText),
              QString("No pictures found in \"%1\".").arg((m_folder / "empty").c_str()));
}

// Follows the result cell of a damaged file through its states: "Cannot read" once it is measured,
// "Failed" after a run that included it, and "Cannot read" again after a run that left it out.
TEST_F(FirstRunTest, AnUnreadableRowSaysSoBeforeARunAndTheRunCountsItFailed) {
    const std::string good = Picture("good.jpg", 40, 30);
    WriteText(m_folder / "damaged.jpg", std::string(300, 'x'));
    AddPictures({good, m_folder / "damaged.jpg"});
    // The sizes and the unreadable mark come from the loader, so the cells are read only after it
    // has ended.
    ASSERT_TRUE(LoaderDone());
    EXPECT_EQ(Cell(0, 1), "40");
    EXPECT_EQ(Cell(0, BatchPage::kColResult), "");
    for (int nColumn : {1, 2, 3}) EXPECT_EQ(Cell(1, nColumn), "") << nColumn;
    EXPECT_EQ(Cell(1, BatchPage::kColResult),
              "Cannot read: not a picture this program reads, or damaged");
    EXPECT_EQ(List().topLevelItem(1)->toolTip(BatchPage::kColResult), kUnreadableRowText);

    SetOptions("32", "24", "_s");
    // The returned text is not needed, as the next check compares it together with the icon, the
    // caption and the owner.
    RunBatch();
    ExpectLastMessage("1 picture converted successfully.\n1 picture could not be converted.",
                      MsgIcon::Warning);
    EXPECT_EQ(Cell(1, BatchPage::kColResult),
              "Failed: not a picture this program reads, or damaged");
    // A later measure (new rows added) leaves the run's result in place.
    AddPictures({Picture("later.jpg")});
    ASSERT_TRUE(LoaderDone());
    EXPECT_EQ(Cell(1, BatchPage::kColResult),
              "Failed: not a picture this program reads, or damaged");
    // Unchecked, it gets no result from the next run, and says again what it is.
    List().topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // The two are good.jpg, converted again, and later.jpg. The unchecked row is not counted as
    // failed either, or the message would have a second line.
    EXPECT_EQ(RunBatch(), "2 pictures converted successfully.");
    EXPECT_EQ(Cell(1, BatchPage::kColResult), kUnreadableRowText);
    EXPECT_EQ(List().topLevelItem(1)->toolTip(BatchPage::kColResult), kUnreadableRowText);
    EXPECT_EQ(Cell(0, BatchPage::kColResult), "Converted");
}

TEST_F(FirstRunTest, TheThumbnailKeepsProportionsAndIsClearedWhenNothingCanBeShown) {
    const std::string portrait = Picture("portrait.jpg", 60, 120);
    WriteText(m_folder / "damaged.jpg", std::string(300, 'x'));
    AddPictures({portrait, m_folder / "damaged.jpg"});
    // No row was selected by the test: adding pictures to the empty list is enough for the first
    // one's thumbnail to be drawn.
    ASSERT_TRUE(ThumbnailDone());
    const QRgb page = m_pMain->tMore->palette().color(QPalette::Window).rgb();
    ASSERT_EQ(Thumbnail().size(), QSize(160, 120));
    // 60 x 120 in a 160 x 120 box: 60 pixels wide from x = 50, over the page's colour.
    for (int x : {51, 80, 108}) EXPECT_EQ(Thumbnail().pixel(x, 60), kBlack) << x;
    // The margins are (160 - 60) / 2 = 50 pixels, so the picture covers x = 50 to 109. The points
    // 47 and 112 keep two columns away from its edges, where scaling could blend the colours.
    for (int x : {0, 47, 112, 159}) EXPECT_EQ(Thumbnail().pixel(x, 60), page) << x;

    // The damaged picture has to clear the preview, so the black pixel found after going back to
    // row 0 comes from a new drawing and not from the old one.
    Select(1);
    ASSERT_TRUE(ThumbnailDone());
    EXPECT_TRUE(Thumbnail().isNull());
    Select(0);
    ASSERT_TRUE(ThumbnailDone());
    EXPECT_EQ(Thumbnail().pixel(80, 60), kBlack);
    RemoveAll();
    ASSERT_TRUE(ThumbnailDone());
    EXPECT_TRUE(Thumbnail().isNull());
}

TEST_F(FirstRunTest, AnEmptyAppendTextKeepsTheNamesInAnOutputFolderOnly) {
    const std::string source = Picture("a.jpg", 64, 48);
    const std::string original = ReadText(source);
    AddPictures({source});
    SetOptions("32", "24", "");
    // Clicked directly instead of through RunBatch(): the error appears within the click, so there
    // is nothing to wait for.
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].szText, "Invalid appended text for the new picture name.");
    EXPECT_EQ(Messages()[0].icon, MsgIcon::Error);
    EXPECT_FALSE(m_pMain->tMore->m_bConverting);

    TempFolder out;
    SetOutputFolder(out.Path());
    EXPECT_EQ(RunBatch(), "1 picture converted successfully.");
    EXPECT_EQ(PictureSize(out / "a.jpg"), std::pair(32, 24));

    // The source's own folder as the output folder: the copy never replaces its source.
    SetOutputFolder(m_folder.Path());
    // The name a.jpg is taken by the source here, so the copy gets a number before its extension,
    // a-2.jpg, and the source must still hold the bytes read at the start.
    RunBatch();
    EXPECT_EQ(ReadText(source), original);
    EXPECT_EQ(Cell(0, BatchPage::kColResult), "Converted as a-2.jpg");
}

// Starts the same batch twice, refusing the folder and then accepting it. A refusal must leave no
// folder behind and no run under way, so that the second click meets the same question.
TEST_F(FirstRunTest, AMissingOutputFolderIsMadeOnTheUsersWord) {
    AddPictures({Picture("a.jpg", 64, 48)});
    SetOptions("32", "24", "_s");
    // Two levels are missing, "new" and "deeper" inside it, and a Yes has to make both.
    const std::string folder = m_folder / "new/deeper";
    SetOutputFolder(folder);
    const QString question =
        QString("The output folder \"%1\" does not exist. Create it?").arg(folder.c_str());

    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);  // answered No
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].szText, question);
    EXPECT_EQ(Messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(Exists(folder));
    EXPECT_FALSE(m_pMain->tMore->m_bConverting);

    m_dialogs.QueueMessageAnswer(MsgAnswer::Yes);
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    // The three are the question refused, the question accepted and the closing message.
    // RunBatch() would not do here, since it returns at the first new message, which is the
    // question.
    ASSERT_TRUE(WaitUntil([&] { return Messages().size() == 3; }));
    EXPECT_EQ(Messages()[1].szText, question);
    EXPECT_EQ(WithoutSavedLine(Messages()[2].szText), "1 picture converted successfully.");
    EXPECT_EQ(PictureSize(folder + "/a_s.jpg"), std::pair(32, 24));
}

}  // namespace
