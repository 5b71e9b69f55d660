// Watching a folder from the window: "File > Watch Folder..." lists and converts the pictures
// that arrive, the status line says which folder is watched, "Stop Watching" and closing the
// window end the watch, and watching without an output folder is refused.
#include <QAction>
#include <QStatusBar>
#include <filesystem>

#include "BatchPage.h"
#include "BatchPageFixture.h"
#include "settings/AppSettings.h"

namespace {

constexpr char kNoOutputFolder[] =
    "Please set an output folder in the options before watching a folder, so that the converted "
    "copies are not taken as new pictures.";

class BatchWatchPageTest : public BatchPageTest {
protected:
    void SetUp() override {
        BatchPageTest::SetUp();
        m_pMain->tMore->m_watchSettle = std::chrono::milliseconds(30);
        std::filesystem::create_directories(m_in);
        std::filesystem::create_directories(m_out);
    }
    void SetOutputFolder(const std::string& folder) {
        auto lock = LockAppSettings();
        std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s", folder.c_str());
    }
    // Chooses m_in through "File > Watch Folder...".
    void Watch() {
        m_dialogs.QueueFolder(QString::fromStdString(m_in));
        m_pMain->mnuFileWatch->trigger();
    }
    QString Status() { return m_pMain->suiStatusBar1->currentMessage(); }
    // The rows whose result is filled, by name.
    QStringList ConvertedNames() {
        QStringList names;
        for (int n = 0; n < Rows(); ++n) {
            if (Cell(n, BatchPage::kColResult).startsWith("Converted")) {
                names << Cell(n, BatchPage::kColName);
            }
        }
        return names;
    }
    static size_t FileCount(const std::string& folder) {
        size_t nCount = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
            ++nCount;
        }
        return nCount;
    }

    const std::string m_in = m_folder / "in";
    const std::string m_out = m_folder / "out";
};

TEST_F(BatchWatchPageTest, PicturesInTheFolderAreListedAndConvertedUntilStopWatching) {
    SetOutputFolder(m_out);
    std::filesystem::copy_file(Picture("there.jpg"), m_in + "/there.jpg");
    Watch();
    const auto choosers = m_dialogs.RequestsOf(DialogRequest::Kind::ChooseFolder);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers.at(0).szCaption, "Watch Folder");
    EXPECT_EQ(Status(), QString::fromStdString("Watching " + m_in));
    EXPECT_TRUE(m_pMain->mnuFileStopWatch->isEnabled());
    EXPECT_FALSE(m_pMain->mnuFileWatch->isEnabled());

    const QString there = QString::fromStdString(m_in + "/there.jpg");
    const QString arrived = QString::fromStdString(m_in + "/arrived.png");
    ASSERT_TRUE(WaitUntil([&] { return ConvertedNames() == QStringList({there}); }, 20000));
    std::filesystem::copy_file(Picture("arrived.png", 40, 30), arrived.toStdString());
    ASSERT_TRUE(WaitUntil([&] { return ConvertedNames().size() == 2; }, 20000));
    EXPECT_EQ(ConvertedNames(), QStringList({there, arrived}));
    EXPECT_EQ(FileCount(m_out), 2u);  // the copies, not taken as new pictures
    EXPECT_TRUE(Messages().empty());  // no run's closing message for each arrival

    m_pMain->mnuFileStopWatch->trigger();
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(m_pMain->mnuFileWatch->isEnabled());
    EXPECT_FALSE(m_pMain->mnuFileStopWatch->isEnabled());
    EXPECT_TRUE(WaitUntil([&] { return !m_pMain->tMore->WatchRunning(); }, 5000));
    std::filesystem::copy_file(Picture("late.jpg"), m_in + "/late.jpg");
    EXPECT_FALSE(WaitUntil([&] { return Rows() > 2; }, 300));
}

TEST_F(BatchWatchPageTest, WithoutAnOutputFolderTheWatchIsRefused) {
    SetOutputFolder("");
    Watch();
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.at(0).szText, kNoOutputFolder);
    EXPECT_EQ(messages.at(0).szCaption, "Error");
    EXPECT_TRUE(m_dialogs.RequestsOf(DialogRequest::Kind::ChooseFolder).empty());
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(m_pMain->tMore->Watching());
    EXPECT_FALSE(m_pMain->tMore->WatchRunning());
}

TEST_F(BatchWatchPageTest, ClosingTheWindowEndsTheWatch) {
    SetOutputFolder(m_out);
    Watch();
    ASSERT_TRUE(m_pMain->tMore->WatchRunning());
    m_pMain->close();
    EXPECT_TRUE(WaitUntil([&] { return !m_pMain->tMore->WatchRunning(); }, 5000));
}

}  // namespace
