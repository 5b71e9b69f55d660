// What a batch run on the "Convert Multiple Pictures" page tells the user (each row's result and
// the closing message), and closing the window while a run writes its pictures.
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <filesystem>

#include "../core/PhotoSegments.h"
#include "BatchPage.h"
#include "BatchPageFixture.h"
#include "TestFiles.h"
#include "batch/BatchResult.h"
#include "batch/BatchSize.h"
#include "settings/AppSettings.h"

namespace {

constexpr char kCloseQuestion[] =
    "Pictures are being converted. Stop after the pictures in progress and close?";

// Runs fn when the watched widget is hidden.
class HideWatch : public QObject {
public:
    HideWatch(QWidget* pWidget, std::function<void()> fn) : m_fn(std::move(fn)) {
        pWidget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Hide) m_fn();
        return false;
    }

private:
    std::function<void()> m_fn;
};

class BatchRunPageTest : public BatchPageTest {
protected:
    QString Result(int nRow) { return Cell(nRow, BatchPage::kColResult); }
    QStringList Results() {
        QStringList results;
        for (int nRow = 0; nRow < Rows(); ++nRow) results << Result(nRow);
        return results;
    }
    void SetOutputFolder(const std::string& folder) {
        auto lock = LockAppSettings();
        std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s", folder.c_str());
    }
};

TEST_F(BatchRunPageTest, EachRowShowsItsResultAndTheMessageSaysWhatFailed) {
    const std::string a = Picture("a.jpg");
    const std::string aPng = Picture("a.png");
    const std::string gone = Picture("gone.jpg");
    const std::string bad = m_folder / "bad.jpg";
    WriteText(bad, std::string(500, 'x'));
    AddPictures({a, aPng, gone, bad});
    ASSERT_TRUE(LoaderDone());
    std::filesystem::remove(gone);
    SetOptions("32", "24", "_s");
    UseOneWorker();  // the third picture held is the third row
    HeldConversion held(3);
    m_pMain->tMore->m_fnConvert = held.Fn();
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);

    // Each row's result shows as its picture ends, before the run does; until then a row that
    // cannot be read keeps saying so.
    ASSERT_TRUE(WaitUntil([&] { return held.bHolding && !Result(1).isEmpty(); }, 20000));
    EXPECT_EQ(Results(),
              QStringList({"Converted", "Converted as a_s-2.jpg", "", kUnreadableRowText}));
    held.release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }));
    EXPECT_EQ(Results(),
              QStringList({"Converted", "Converted as a_s-2.jpg", "Failed: the file is missing",
                           "Failed: not a picture this program reads, or damaged"}));
    EXPECT_EQ(PictureSize(m_folder / "a_s.jpg"), std::pair(32, 24));
    EXPECT_EQ(PictureSize(m_folder / "a_s-2.jpg"), std::pair(32, 24));

    ExpectLastMessage("2 pictures converted successfully.\n2 pictures could not be converted.",
                      MsgIcon::Warning);
    EXPECT_EQ(Messages().back().szDetails.toStdString(),
              "Not converted:\n" + gone + ": the file is missing\n" + bad +
                  ": not a picture this program reads, or damaged\n\n"
                  "Written under another name:\n" +
                  aPng + ": " + (m_folder / "a_s-2.jpg"));

    // The next run starts with an empty column but for the unreadable row's reason; a row it
    // leaves out keeps no result.
    SetChecked(1, false);
    HeldConversion heldAgain(1);
    m_pMain->tMore->m_fnConvert = heldAgain.Fn();
    m_dialogs.ClearRequests();
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    EXPECT_EQ(Results(), QStringList({"", "", "", kUnreadableRowText}));
    heldAgain.release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }));
    EXPECT_EQ(Result(0), "Converted");  // its own earlier output is replaced under its name
    EXPECT_EQ(Result(1), "");
    EXPECT_EQ(WithoutSavedLine(Messages().back().szText),
              "1 picture converted successfully.\n2 pictures could not be converted.");
}

// "New Size" and "Saved" are filled as each picture ends, from the files written; the closing
// message adds what the copies take together; a copy over the file-size limit says so in its row
// and in the details. The noise shrinks as a small JPEG; the flat picture grows as a BMP.
TEST_F(BatchRunPageTest, NewSizeSavedAndTheTotalsComeFromTheFilesWritten) {
    const std::string noise = m_folder / "noise.jpg";
    ASSERT_TRUE(MakeNoisePicture(noise, 640, 480));
    const std::string flat = Picture("flat.jpg", 40, 30);
    AddPictures({noise, flat});
    const auto bytes = [](const std::string& path) {
        return static_cast<int64_t>(ReadText(path).size());
    };
    const auto percent = [](int64_t nSource, int64_t nCopy) {  // rounded, halves away from zero
        const double dSaved = static_cast<double>(nSource - nCopy) * 100.0 / nSource;
        return static_cast<int64_t>(dSaved < 0 ? dSaved - 0.5 : dSaved + 0.5);
    };
    for (const SaveFormat format : {SaveFormat::Jpeg, SaveFormat::Bmp}) {
        SCOPED_TRACE(SaveFormatName(format));
        AppSettings.OutputFormat = format;
        AppSettings.MaxFileKB = 2;  // no noise copy fits; the BMP ignores it
        m_dialogs.ClearRequests();
        SetOptions("400", "300", "_s");
        RunBatch();
        const std::string ext = SaveFormatExtension(format);
        const std::string copies[] = {m_folder / ("noise_s" + ext), m_folder / ("flat_s" + ext)};
        const std::string sources[] = {noise, flat};
        int64_t nCopies = 0, nSources = 0;
        for (int nRow = 0; nRow < 2; ++nRow) {
            const int64_t nCopy = bytes(copies[nRow]);
            const int64_t nSource = bytes(sources[nRow]);
            nCopies += nCopy;
            nSources += nSource;
            EXPECT_EQ(Cell(nRow, BatchPage::kColNewSize), QString::number(nCopy / 1024) + " KB");
            EXPECT_EQ(Cell(nRow, BatchPage::kColSaved),
                      QString::number(percent(nSource, nCopy)) + " %");
        }
        const int64_t nTotal = percent(nSources, nCopies);
        const std::string line = "The copies take " + ByteSizeText(nCopies) + ", " +
                                 std::to_string(nTotal < 0 ? -nTotal : nTotal) + " % " +
                                 (nTotal < 0 ? "more" : "less") + " than the originals.";
        EXPECT_EQ(Messages().back().szText.toStdString(),
                  "2 pictures converted successfully.\n" + line);
        // Over the limit is told only for a JPEG copy larger than it; the noise's always is.
        std::string details;
        for (int nRow = 0; nRow < 2; ++nRow) {
            const int64_t nCopy = bytes(copies[nRow]);
            const bool bOver = format == SaveFormat::Jpeg && nCopy > 2048;
            const std::string over =
                std::to_string((nCopy + 1023) / 1024) + " KB, over the 2 KB asked";
            EXPECT_EQ(Result(nRow).toStdString(), bOver ? "Converted: " + over : "Converted");
            if (bOver)
                details += (details.empty() ? "Over the file size asked:" : "") +
                           ("\n" + sources[nRow] + ": " + over);
        }
        EXPECT_EQ(format == SaveFormat::Jpeg, !details.empty());
        EXPECT_EQ(Messages().back().szDetails.toStdString(), details);
    }
    EXPECT_LT(bytes(m_folder / "noise_s.jpg"), bytes(noise));
    EXPECT_GT(bytes(m_folder / "flat_s.bmp"), bytes(flat));
}

// "Same size" JPEG to JPEG: a photo that only needs turning upright is copied without loss and
// says so; one whose edge blocks are partial is decoded and encoded as any other.
TEST_F(BatchRunPageTest, UprightOnlyJpegsAreCopiedLosslessly) {
    const auto camera = [this](const std::string& name, int32_t nWidth, int32_t nHeight) {
        const std::string plain = Picture("plain-" + name, nWidth, nHeight);
        WriteText(m_folder / name, WithSegment(ReadText(plain), kExifMarker, OrientationExif(6)));
        return m_folder / name;
    };
    AddPictures({camera("whole.jpg", 64, 48), camera("odd.jpg", 50, 40)});
    m_pMain->tMore->cmbSizeMode->setCurrentIndex(static_cast<int>(BatchSizeMode::Same));
    SetOptions("", "", "_s");
    EXPECT_EQ(RunBatch(), "2 pictures converted successfully.");
    EXPECT_EQ(Results(), QStringList({"Converted (lossless)", "Converted"}));
    EXPECT_EQ(PictureSize(m_folder / "whole_s.jpg"), std::pair(48, 64));
    EXPECT_EQ(PictureSize(m_folder / "odd_s.jpg"), std::pair(40, 50));
}

TEST_F(BatchRunPageTest, AllConvertedGivesThePlainMessage) {
    AddPictures({Picture("a.jpg"), Picture("b.jpg")});
    SetOptions("32", "24", "_s");
    RunBatch();
    ExpectLastMessage("2 pictures converted successfully.", MsgIcon::Information);
    EXPECT_EQ(Messages().back().szDetails, "");
    EXPECT_EQ(Results(), QStringList({"Converted", "Converted"}));
}

// Closing while a run writes large pictures: the run stops after the picture in progress, and
// the window closes only once that picture is written whole, with no temporary file left.
class CloseDuringRunTest : public BatchRunPageTest {
protected:
    // Starts a run of three large pictures and closes the window once the first one's
    // conversion begins; with bHeldBeforeSave that picture is held back before its save for
    // longer than the final wait for a worker, else the close comes as its save begins.
    void CloseDuringRun(bool bHeldBeforeSave) {
        TempFolder out;
        AddPictures({Picture("0.jpg"), Picture("1.jpg"), Picture("2.jpg")});
        ASSERT_TRUE(LoaderDone());
        SetOptions("4000", "3000", "_big");
        SetOutputFolder(out.Path());
        UseOneWorker();  // one picture in progress when the window closes
        HeldConversion held(1);
        if (!bHeldBeforeSave) held.release.set_value();
        m_pMain->tMore->m_fnConvert = held.Fn();
        bool bWrittenAtHide = false;
        std::vector<std::string> namesAtHide;
        HideWatch watch(m_pMain.get(), [&] {
            bWrittenAtHide = held.bHeldWritten;
            namesAtHide = FolderNames(out.Path());
        });
        QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return held.bHolding.load(); }, 20000));

        m_dialogs.QueueMessageAnswer(MsgAnswer::Yes);
        m_pMain->close();
        if (bHeldBeforeSave) {
            EXPECT_TRUE(m_pMain->isVisible());
            EXPECT_EQ(m_pMain->suiStatusBar1->currentMessage(),
                      "Stopping after the current picture...");
            EXPECT_FALSE(m_pMain->pbConvert->isVisible());
            QTest::qWait(static_cast<int>(kFinalWait.count()) + 300);
            EXPECT_TRUE(m_pMain->isVisible());
            held.release.set_value();
        }
        ASSERT_TRUE(WaitUntil([&] { return !m_pMain->isVisible(); }));
        EXPECT_TRUE(bWrittenAtHide);
        EXPECT_EQ(namesAtHide, std::vector<std::string>({"0_big.jpg"}));
        EXPECT_EQ(PictureSize(out / "0_big.jpg"), std::pair(4000, 3000));
        EXPECT_EQ(held.nCalls, 1);
        EXPECT_EQ(Results(), QStringList({"Converted", "Stopped", "Stopped"}));
        // The question only: nobody is left to read a closing message.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].szText, kCloseQuestion);
        EXPECT_EQ(Messages()[0].buttons, MsgButtons::YesNo);

        m_pMain.reset();
        EXPECT_FALSE(g_bWorkerLeftRunning);
        EXPECT_EQ(FolderNames(out.Path()), std::vector<std::string>({"0_big.jpg"}));
    }
};

TEST_F(CloseDuringRunTest, WhileThePictureIsHeldBackBeforeItsSave) {
    CloseDuringRun(true);
}

TEST_F(CloseDuringRunTest, AsItsSaveBegins) {
    CloseDuringRun(false);
}

// "No" leaves the window and its run as they were; the run ends as any run does.
TEST_F(BatchRunPageTest, ClosingDuringARunAnsweredNoKeepsTheRunGoing) {
    AddPictures({Picture("0.jpg"), Picture("1.jpg")});
    ASSERT_TRUE(LoaderDone());
    SetOptions("32", "24", "_s");
    UseOneWorker();
    HeldConversion held(1);
    m_pMain->tMore->m_fnConvert = held.Fn();
    QTest::mouseClick(m_pMain->tMore->btnConvert, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return held.bHolding.load(); }, 20000));

    m_dialogs.QueueMessageAnswer(MsgAnswer::No);
    m_pMain->close();
    EXPECT_TRUE(m_pMain->isVisible());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].szText, kCloseQuestion);
    EXPECT_EQ(Messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(Messages()[0].pOwner, m_pMain.get());
    EXPECT_EQ(m_pMain->suiStatusBar1->currentMessage(), "");
    EXPECT_EQ(m_pMain->tMore->btnConvert->text(), "&Stop");

    held.release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return Messages().size() == 2; }, 20000));
    EXPECT_EQ(WithoutSavedLine(Messages().back().szText), "2 pictures converted successfully.");
    EXPECT_EQ(Results(), QStringList({"Converted", "Converted"}));
    EXPECT_TRUE(m_pMain->isVisible());

    m_pMain->close();  // no run: no question
    EXPECT_FALSE(m_pMain->isVisible());
    EXPECT_EQ(Messages().size(), 2u);
}

}  // namespace
