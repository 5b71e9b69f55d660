// Watching a folder from the window: "File > Watch Folder..." lists and converts the pictures
// that arrive (a newer version of a listed one again), the status line says which folder is
// watched and what became of it, "Stop Watching" and closing the window end the watch, watching
// without a usable output folder or a folder that cannot be watched is refused, and the user's
// runs share the batch worker with the watch.
#include <QAction>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "BatchPage.h"
#include "BatchPageFixture.h"
#include "PageControl.h"
#include "settings/AppSettings.h"
#include "settings/NamingOptions.h"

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
    QString Watching() { return QString::fromStdString("Watching " + m_in); }
    bool MenusSayWatching(bool bWatching) {
        return m_pMain->mnuFileStopWatch->isEnabled() == bWatching &&
               m_pMain->mnuFileWatch->isEnabled() == !bWatching;
    }
    // The row of the file; -1 when it is not listed.
    int RowOf(const std::string& path) {
        for (int n = 0; n < Rows(); ++n) {
            if (Cell(n, BatchPage::kColName) == QString::fromStdString(path)) return n;
        }
        return -1;
    }
    QString ResultOf(const std::string& path) {
        const int nRow = RowOf(path);
        return nRow < 0 ? QString() : Cell(nRow, BatchPage::kColResult);
    }
    QStringList Results() {
        QStringList results;
        for (int n = 0; n < Rows(); ++n) results << Cell(n, BatchPage::kColResult);
        return results;
    }
    // The real conversion, counting its calls.
    void CountConversions() {
        m_pMain->tMore->m_fnConvert = [this](const char* pszSource, const char* pszOutput,
                                             const ConvertSettings& settings) {
            ++m_nConversions;
            return ConvertToOutput(pszSource, pszOutput, settings);
        };
    }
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
    // One worker; user.png listed by the user, a.png and b.png in the watched folder; the
    // watch's conversion of a.png held by held; then "&Convert Now!" pressed.
    void ConvertNowWhileTheWatchHoldsItsFirstPicture(HeldConversion& held) {
        SetOutputFolder(m_out);
        UseOneWorker();
        m_pMain->tMore->m_fnConvert = held.Fn();
        AddPictures({Picture("user.png")});
        ASSERT_TRUE(LoaderDone());
        std::filesystem::copy_file(Picture("a.png"), m_in + "/a.png");
        std::filesystem::copy_file(Picture("b.png"), m_in + "/b.png");
        Watch();
        ASSERT_TRUE(WaitUntil([&] { return held.bHolding.load(); }, 20000));
        QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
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
    std::atomic<int> m_nConversions{0};
};

TEST_F(BatchWatchPageTest, PicturesInTheFolderAreListedAndConvertedUntilStopWatching) {
    SetOutputFolder(m_out);
    std::filesystem::copy_file(Picture("there.jpg"), m_in + "/there.jpg");
    m_pMain->ConvertOnePicture1->trigger();
    Watch();
    EXPECT_EQ(m_pMain->pcMain->activePage(), m_pMain->tMore);  // where the pictures arrive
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

// A window let go without a close still ends its watch rather than leave its worker running.
TEST_F(BatchWatchPageTest, AWindowDestroyedWhileWatchingLeavesNoWorkerRunning) {
    SetOutputFolder(m_out);
    Watch();
    ASSERT_TRUE(m_pMain->tMore->WatchRunning());
    g_bWorkerLeftRunning = false;
    m_pMain.reset();
    EXPECT_FALSE(g_bWorkerLeftRunning);
}

// A listed picture replaced in the folder keeps its row and is converted again, its sizes
// measured again, as the existing-files choice says: with Skip a version that came after its
// copy, also one moved in with an older file time, as the command line's watch does.
TEST_F(BatchWatchPageTest, APictureReplacedInTheFolderIsConvertedAgainInItsRow) {
    struct Case {
        const char* pszWhat;
        ExistingFilesMode mode;
        bool bOlderTime;  // the replacing file's modification time lies before the copy's
        const char* pszResult;
        int nConversions;
    };
    const Case kCases[] = {
        {"replace", ExistingFilesMode::Replace, false, "Converted", 2},
        {"skip, a newer version", ExistingFilesMode::Skip, false, "Converted", 2},
        {"skip, an older file time", ExistingFilesMode::Skip, true, "Converted", 2},
    };
    SetOutputFolder(m_out);
    CountConversions();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        const std::string picture = m_in + "/" + c.pszWhat + ".png";
        std::filesystem::copy_file(Picture("first.png", 40, 30), picture);
        StoreExistingFiles(c.mode);
        m_nConversions = 0;
        Watch();
        ASSERT_TRUE(WaitUntil([&] { return ResultOf(picture).startsWith("Converted"); }, 20000));
        // The version's status change time in a later tick than the copy's.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string newer = Picture("newer.png", 80, 60);
        // Set apart from the copy's time: file times tick coarsely, and a version written in
        // the copy's tick is not newer.
        const auto now = std::filesystem::file_time_type::clock::now();
        std::filesystem::last_write_time(
            newer, c.bOlderTime ? now - std::chrono::hours(1) : now + std::chrono::seconds(2));
        std::filesystem::rename(newer, picture);  // moved in whole over the old version
        ASSERT_TRUE(
            WaitUntil([&] { return Cell(RowOf(picture), BatchPage::kColWidth) == "80"; }, 20000));
        EXPECT_TRUE(WaitUntil([&] { return ResultOf(picture).startsWith(c.pszResult); }, 20000))
            << ResultOf(picture).toStdString();
        EXPECT_EQ(Rows(), 1);
        EXPECT_EQ(m_nConversions, c.nConversions);
        m_pMain->mnuFileStopWatch->trigger();
        ASSERT_TRUE(WaitUntil([&] { return !m_pMain->tMore->WatchRunning(); }, 5000));
        // The next case starts from an empty list and folder.
        std::filesystem::remove(picture);
        QTest::mouseClick(m_pMain->tMore->btnDel, Qt::LeftButton);
    }
}

// A picture arriving later under the name of another's copy gets a numbered copy, as within one
// run, also with Skip and when it is newer than that copy: the other picture's copy stays.
TEST_F(BatchWatchPageTest, APictureArrivingUnderAnotherCopysNameGetsANumberedCopy) {
    SetOutputFolder(m_out);
    StoreExistingFiles(ExistingFilesMode::Skip);
    const std::string first = m_in + "/x.png";
    const std::string second = m_in + "/x.jpg";
    std::filesystem::copy_file(Picture("first.png", 40, 30), first);
    Watch();
    ASSERT_TRUE(WaitUntil([&] { return ResultOf(first) == "Converted"; }, 20000))
        << ResultOf(first).toStdString();
    const std::string firstCopy = m_out + "/x_small.jpg";
    const auto firstWritten = std::filesystem::last_write_time(firstCopy);
    const std::string later = Picture("later.jpg", 80, 60);
    std::filesystem::last_write_time(
        later, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(2));
    std::filesystem::rename(later, second);
    ASSERT_TRUE(WaitUntil([&] { return ResultOf(second).startsWith("Converted"); }, 20000));
    EXPECT_EQ(ResultOf(second), "Converted as x_small-2.jpg");
    EXPECT_EQ(std::filesystem::last_write_time(firstCopy), firstWritten);  // not written again
    EXPECT_EQ(FileCount(m_out), 2u);
    m_pMain->mnuFileStopWatch->trigger();
    EXPECT_TRUE(WaitUntil([&] { return !m_pMain->tMore->WatchRunning(); }, 5000));
}

// A watched folder removed is said on the status line while it is gone, and watched again once
// it is made again.
TEST_F(BatchWatchPageTest, TheStatusLineSaysWhenTheWatchedFolderIsGoneAndBack) {
    SetOutputFolder(m_out);
    std::filesystem::copy_file(Picture("there.png"), m_in + "/there.png");
    Watch();
    ASSERT_EQ(Status(), Watching());
    // Converted: the folder is watched by now.
    ASSERT_TRUE(
        WaitUntil([&] { return ResultOf(m_in + "/there.png").startsWith("Converted"); }, 20000));
    std::filesystem::remove_all(m_in);
    ASSERT_TRUE(WaitUntil([&] { return Status() != Watching(); }, 5000));
    EXPECT_EQ(Status(),
              Watching() + ": the folder is gone; it is watched again when it comes back");
    EXPECT_TRUE(MenusSayWatching(true));
    std::filesystem::create_directories(m_in);
    EXPECT_TRUE(WaitUntil([&] { return Status() == Watching(); }, 5000));
    std::filesystem::copy_file(Picture("back.png"), m_in + "/back.png");
    EXPECT_TRUE(
        WaitUntil([&] { return ResultOf(m_in + "/back.png").startsWith("Converted"); }, 20000));
}

TEST_F(BatchWatchPageTest, AFolderThatCannotBeWatchedEndsTheWatchWithAMessage) {
    SetOutputFolder(m_out);
    const std::string missing = m_folder / "missing";
    m_dialogs.QueueFolder(QString::fromStdString(missing));
    m_pMain->mnuFileWatch->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }, 5000));
    const DialogRequest message = Messages().back();
    EXPECT_EQ(message.szText, QString::fromStdString("The folder \"" + missing +
                                                     "\" cannot be watched, so the watch has "
                                                     "ended."));
    EXPECT_EQ(message.szCaption, "Error");
    EXPECT_EQ(message.icon, MsgIcon::Error);
    EXPECT_TRUE(message.szDetails.contains("is no folder")) << message.szDetails.toStdString();
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(MenusSayWatching(false));
    EXPECT_FALSE(m_pMain->tMore->Watching());
    EXPECT_TRUE(WaitUntil([&] { return !m_pMain->tMore->WatchRunning(); }, 5000));
}

// As on the command line: an output folder that is the watched folder or holds it is refused,
// one inside it is left alone by the watch.
TEST_F(BatchWatchPageTest, AnOutputFolderThatIsOrHoldsTheWatchedFolderIsRefused) {
    struct Case {
        std::string output;
        bool bRefused;
    };
    const Case kCases[] = {{m_in, true}, {m_folder.Path(), true}, {m_in + "/web", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.output);
        std::filesystem::create_directories(c.output);
        SetOutputFolder(c.output);
        const size_t nMessages = Messages().size();
        Watch();
        EXPECT_EQ(m_pMain->tMore->Watching(), !c.bRefused);
        EXPECT_TRUE(MenusSayWatching(!c.bRefused));
        EXPECT_EQ(Status(), c.bRefused ? QString() : Watching());
        ASSERT_EQ(Messages().size(), nMessages + (c.bRefused ? 1 : 0));
        if (c.bRefused) {
            EXPECT_EQ(Messages().back().szText,
                      QString::fromStdString(
                          "The output folder \"" + c.output +
                          "\" is the folder to watch or holds it. A watch never takes pictures "
                          "from its output folder, so please choose an output folder outside "
                          "the folder to watch."));
            EXPECT_EQ(Messages().back().szCaption, "Error");
        }
        m_pMain->mnuFileStopWatch->trigger();
    }
}

// The watch's copies go where it began to look away from: an output folder emptied meanwhile
// (copies beside their pictures) would put them in the watched folder, to be taken as arrivals.
TEST_F(BatchWatchPageTest, TheWatchKeepsItsOutputFolderWhenTheOptionsChangeIt) {
    SetOutputFolder(m_out);
    Watch();
    SetOutputFolder("");
    std::filesystem::copy_file(Picture("a.png"), m_in + "/a.png");
    ASSERT_TRUE(
        WaitUntil([&] { return ResultOf(m_in + "/a.png").startsWith("Converted"); }, 20000));
    EXPECT_EQ(FileCount(m_out), 1u);
    EXPECT_EQ(FileCount(m_in), 1u);
    EXPECT_FALSE(WaitUntil([&] { return Rows() > 1; }, 300));
}

// "Convert Now!" while the watch converts waits for the watch's picture in progress; the user's
// run follows, and the watch's pictures not reached come after it, each converted once and none
// left "Stopped".
TEST_F(BatchWatchPageTest, ConvertNowDuringTheWatchsConversionFollowsItsPictureInProgress) {
    HeldConversion held(1);
    ASSERT_NO_FATAL_FAILURE(ConvertNowWhileTheWatchHoldsItsFirstPicture(held));
    const std::string user = m_folder / "user.png";
    EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Stop");
    EXPECT_TRUE(ResultOf(user).isEmpty());  // waiting for the watch's picture
    held.release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }, 20000));
    EXPECT_EQ(WithoutSavedLine(Messages().back().szText), "1 picture converted successfully.");
    EXPECT_TRUE(ResultOf(user).startsWith("Converted"));
    EXPECT_TRUE(WaitUntil([&] { return ConvertedNames().size() == 3; }, 20000))
        << Results().join(" | ").toStdString();
    EXPECT_EQ(held.nCalls, 3);
    EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Convert Now!");
}

// While the folder is watched its pictures are the watch's: "Convert Now!" converts the other
// checked ones and leaves the watch's results; once the watch ends they are run as any row.
TEST_F(BatchWatchPageTest, ConvertNowLeavesTheWatchsPicturesToItWhileItWatches) {
    SetOutputFolder(m_out);
    CountConversions();
    std::filesystem::copy_file(Picture("a.png"), m_in + "/a.png");
    Watch();
    ASSERT_TRUE(
        WaitUntil([&] { return ResultOf(m_in + "/a.png").startsWith("Converted"); }, 20000));
    const QString watchResult = ResultOf(m_in + "/a.png");
    const std::string user = Picture("user.png");
    AddPictures({user});
    ASSERT_TRUE(LoaderDone());
    ASSERT_EQ(Rows(), 2);

    SetChecked(RowOf(user), false);
    const size_t nMessages = Messages().size();
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), nMessages + 1);
    EXPECT_EQ(Messages().back().szText,
              "The checked pictures are those of the watched folder, which are converted as "
              "they arrive. Check other pictures, or stop watching to convert them again.");
    EXPECT_EQ(Messages().back().szCaption, "Error");
    EXPECT_EQ(m_nConversions, 1);

    SetChecked(RowOf(user), true);
    EXPECT_EQ(RunBatch(), "1 picture converted successfully.");
    EXPECT_EQ(m_nConversions, 2);
    EXPECT_EQ(ResultOf(m_in + "/a.png"), watchResult);
    EXPECT_TRUE(ResultOf(user).startsWith("Converted"));

    m_pMain->mnuFileStopWatch->trigger();
    EXPECT_EQ(RunBatch(), "2 pictures converted successfully.");
    EXPECT_EQ(m_nConversions, 4);
}

// Closing the window while the watch converts, with a run of the user's due after it: the
// window stays until the watch's picture in progress is written and then closes, starting
// neither the user's run nor the watch's next picture.
TEST_F(BatchWatchPageTest, ClosingDuringTheWatchsConversionFinishesItsPictureAndStartsNoOther) {
    HeldConversion held(1);
    ASSERT_NO_FATAL_FAILURE(ConvertNowWhileTheWatchHoldsItsFirstPicture(held));

    m_dialogs.QueueMessageAnswer(MsgAnswer::Yes);
    m_pMain->close();
    EXPECT_TRUE(m_pMain->isVisible());
    EXPECT_EQ(Status(), "Stopping after the current picture...");
    held.release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return !m_pMain->isVisible(); }, 20000));
    EXPECT_TRUE(held.bHeldWritten);
    EXPECT_EQ(held.nCalls, 1);
    EXPECT_EQ(FileCount(m_out), 1u);
    ASSERT_EQ(Messages().size(), 1u);  // the question only
    EXPECT_EQ(Messages()[0].buttons, MsgButtons::YesNo);
    m_pMain.reset();
    EXPECT_FALSE(g_bWorkerLeftRunning);
}

}  // namespace
