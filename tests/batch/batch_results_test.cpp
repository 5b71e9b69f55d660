// Real batch runs through the image library: one result per row, and the closing message that
// says what went wrong, for missing and damaged pictures, a full disk, a folder that cannot be
// written and names that clash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ProcessLimits.h"
#include "TestFiles.h"
#include "batch/BatchRun.h"
#include "batch/PostQueue.h"
#include "library/ImageLibRef.h"

namespace {

// Names one picture in the test's source folder and says whether its row is checked. Run turns
// each into a list row without setting nPixels; the test of measured rows builds its rows itself
// for that reason.
struct Row {
    const char* pszName;
    bool bChecked;
};

// A run of the real conversion, with the test's thread as the user-interface thread.
class BatchResultsTest : public testing::Test {
protected:
    void SetUp() override {
        // Copied before the first ASSERT: TearDown runs even when SetUp fails part way, and would
        // otherwise write the blank record over the settings.
        saved = AppSettings;
        ASSERT_TRUE(library.IsBound());
        ASSERT_EQ(0, mkdir((source / "out").c_str(), 0755));
        // Held to the end of SetUp, so it covers SetOutputFolder too, which takes no lock of its
        // own.
        auto lock = LockAppSettings();
        AppSettings.Width = 300;
        AppSettings.Height = 300;
        AppSettings.Quality = 100;
        std::snprintf(AppSettings.AppendText, sizeof AppSettings.AppendText, "_s");
        SetOutputFolder(source / "out");
    }

    void TearDown() override {
        // The settings are put back only after the worker has let go, so that no run still under
        // way sees them change. The wait also comes before results, positions and summary are
        // destroyed, which the run's callbacks write to.
        ASSERT_TRUE(worker.WaitAndRelease(std::chrono::seconds(20)));
        auto lock = LockAppSettings();
        AppSettings = saved;
    }

    // The caller must hold the settings lock. A path longer than OutputPath is cut to fit.
    static void SetOutputFolder(const std::string& folder) {
        std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s", folder.c_str());
    }

    // Adds the rows to the list, starts the run and blocks until its summary has arrived. It
    // clears nothing first: a second call in one test must empty list, results and summary, or the
    // wait ends at once on the old summary and the old rows run again.
    void Run(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            auto pInfo = std::make_shared<PicFileInfo>();
            std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "%s",
                          (source / row.pszName).c_str());
            list.Append(pInfo)->bChecked = row.bChecked;
        }
        BatchRunReport report{
            [this](int nPosition) { positions.push_back(nPosition); },
            [this](const PicRowPtr& row, const RowResult& result) {
                results.push_back(list.IndexOf(row.get()) < 0 ? "removed row" : ResultText(result));
            },
            [this](const BatchSummary& done) { summary = done; }};
        ASSERT_TRUE(worker.Restart(MakeBatchRunJob(list.Rows(), report)));
        // RunUntil runs the posted callbacks on this thread, which is why they fill the members
        // without a lock.
        ASSERT_TRUE(ui.RunUntil([this] { return summary.has_value(); }));
    }

    std::string Out(const std::string& name) const { return source / ("out/" + name); }

    AppSettingsRecord saved{};
    ImageLibRef library;
    TempFolder source;
    PicRowList list;
    PostQueue ui;
    // Built from ui's poster, so ui must stay declared above it; members are destroyed in reverse,
    // and the worker then goes before the queue it posts to.
    WorkerThread worker{kBatchRestartWait, ui.Poster()};
    std::vector<int> positions;
    std::vector<std::string> results;
    std::optional<BatchSummary> summary;
};

TEST_F(BatchResultsTest, MissingDamagedFullDiskAndRenamedPicturesEachGetTheirResult) {
    ASSERT_TRUE(MakePicture(source / "ok.jpg", 40, 30, 24));
    ASSERT_TRUE(MakePicture(source / "ok.png", 40, 30, 24));
    ASSERT_TRUE(MakePicture(source / "skipped.jpg", 40, 30, 24));
    WriteText(source / "damaged.jpg", "not a picture at all");
    ASSERT_TRUE(MakeNoisePicture(source / "noisy.jpg", 150, 150));
    {
        // A flat picture's copy fits; the noise's copy (a few hundred KB) does not.
        const FileSizeLimit fullDisk(64 << 10);
        Run({{"ok.jpg", true},
             {"missing.jpg", true},
             {"damaged.jpg", true},
             {"skipped.jpg", false},
             {"noisy.jpg", true},
             {"ok.png", true}});
    }
    // Six rows give five results: the unchecked one gets none. ok.png is renamed because ok.jpg,
    // earlier in the list, already has ok_s.jpg.
    EXPECT_EQ(results,
              (std::vector<std::string>{"Converted", "Failed: the file is missing",
                                        "Failed: not a picture this program reads, or damaged",
                                        "Failed: the disk is full", "Converted as ok_s-2.jpg"}));
    // Each success moves the bar by one of the five checked rows, to 1/5 and 2/5; the three
    // failures post nothing, and the end posts 100.
    EXPECT_EQ(positions, (std::vector<int>{20, 40, 100}));
    // The picture that ran into the size limit leaves no partial file behind.
    EXPECT_EQ(FolderNames(source / "out"), (std::vector<std::string>{"ok_s-2.jpg", "ok_s.jpg"}));
    EXPECT_EQ(PictureSize(Out("ok_s-2.jpg")), (std::pair<int32_t, int32_t>{300, 300}));

    // The sizes added up are those of the two copies and their sources, and no other.
    const int64_t nCopies =
        static_cast<int64_t>(ReadText(Out("ok_s.jpg")).size() + ReadText(Out("ok_s-2.jpg")).size());
    const int64_t nSources = static_cast<int64_t>(ReadText(source / "ok.jpg").size() +
                                                  ReadText(source / "ok.png").size());
    EXPECT_EQ(summary->nCopyBytes, nCopies);
    EXPECT_EQ(summary->nSourceBytes, nSources);
    const BatchMessage message = BatchClosingMessage(*summary);
    EXPECT_EQ(message.text, "2 pictures converted successfully.\n" + BatchSavedMessage(*summary) +
                                "\n3 pictures could not be converted.");
    EXPECT_TRUE(message.bWarning);
    EXPECT_EQ(message.details,
              "Not converted:\n" + (source / "missing.jpg") + ": the file is missing\n" +
                  (source / "damaged.jpg") + ": not a picture this program reads, or damaged\n" +
                  (source / "noisy.jpg") + ": the disk is full\n\nWritten under another name:\n" +
                  (source / "ok.png") + ": " + Out("ok_s-2.jpg"));
}

TEST_F(BatchResultsTest, AnOutputFolderThatCannotBeWrittenFailsEveryPictureWithItsReason) {
    ASSERT_TRUE(MakePicture(source / "a.jpg", 40, 30, 24));
    ASSERT_TRUE(MakePicture(source / "b.jpg", 40, 30, 24));
    // Mode 0555 lets the folder be listed and entered but not written to. The other case's folder
    // is never created.
    ASSERT_EQ(0, mkdir((source / "readonly").c_str(), 0555));
    const struct {
        const char* pszFolder;
        const char* pszResult;
    } cases[] = {
        {"readonly", "Failed: the output folder cannot be written"},
        {"missing", "Failed: the output folder is missing"},
    };
    for (const auto& c : cases) {
        {
            auto lock = LockAppSettings();
            SetOutputFolder(source / c.pszFolder);
        }
        results.clear();
        summary.reset();
        list = PicRowList();
        {
            // Root may write to a folder whatever its mode, so the read-only case would convert if
            // the tests ran as root with that right in place.
            const WithoutFileOverride asAUser;
            Run({{"a.jpg", true}, {"b.jpg", true}});
        }
        EXPECT_EQ(results, (std::vector<std::string>(2, c.pszResult))) << c.pszFolder;
        const BatchMessage message = BatchClosingMessage(*summary);
        EXPECT_EQ(message.text,
                  "0 picture converted successfully.\n2 pictures could not be converted.");
        // Skips the 8 characters of "Failed: ", since the details give the bare reason after the
        // path.
        EXPECT_EQ(message.details, "Not converted:\n" + (source / "a.jpg") + ": " +
                                       (c.pszResult + 8) + "\n" + (source / "b.jpg") + ": " +
                                       (c.pszResult + 8));
    }
    EXPECT_TRUE(FolderNames(source / "readonly").empty());
}

TEST_F(BatchResultsTest, ASizeTheLibraryRefusesFailsAtOnceAsTooLarge) {
    ASSERT_TRUE(MakePicture(source / "deep.jpg", 40, 30, 24));
    WriteTwoColourPaletteBmp(source / "palette.bmp", 4);
    {
        auto lock = LockAppSettings();
        // 20000 by 20000 asks for 400 million pixels from small sources, so it is the copy's size
        // that is refused, for a JPEG and a palette BMP alike.
        AppSettings.Width = 20000;
        AppSettings.Height = 20000;
    }
    Run({{"deep.jpg", true}, {"palette.bmp", true}});
    EXPECT_EQ(results, (std::vector<std::string>(2, "Failed: too large")));
    EXPECT_TRUE(FolderNames(source / "out").empty());
}

// Measured rows run several at once, each through the library on its own worker: every picture
// is written whole under its own name, and the message is as one worker's would be.
TEST_F(BatchResultsTest, MeasuredPicturesConvertedAtOnceAreEachWrittenWhole) {
    constexpr int kPictures = 8;
    std::vector<std::string> names;
    for (int n = 0; n < kPictures; ++n) {
        names.push_back("p" + std::to_string(n) + ".jpg");
        ASSERT_TRUE(MakeNoisePicture(source / names.back(), 200 + n, 150));
        auto pInfo = std::make_shared<PicFileInfo>();
        std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "%s",
                      (source / names.back()).c_str());
        // The sizes run from 200 x 150 = 30000 to 207 x 150 = 31050. Without one a row counts as
        // unmeasured and is converted alone, and nothing would run at once.
        list.Append(pInfo)->nPixels = int64_t{200 + n} * 150;
    }
    std::vector<std::string> converted(kPictures);
    BatchRunReport report{[this](int nPosition) { positions.push_back(nPosition); },
                          [&](const PicRowPtr& row, const RowResult& result) {
                              // Pictures may end in any order, so each result goes to its row's
                              // own slot. A row no longer listed has a negative index, which as a
                              // size_t is out of range and makes at() throw.
                              converted.at(static_cast<size_t>(list.IndexOf(row.get()))) =
                                  ResultText(result);
                          },
                          [this](const BatchSummary& done) { summary = done; }};
    ASSERT_TRUE(worker.Restart(
        MakeBatchRunJob(list.Rows(), report, ConvertToOutput, {4, int64_t{1} << 40})));
    ASSERT_TRUE(ui.RunUntil([this] { return summary.has_value(); }));
    EXPECT_EQ(converted, std::vector<std::string>(kPictures, "Converted"));
    EXPECT_EQ(positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(BatchClosingMessage(*summary).text,
              "8 pictures converted successfully.\n" + BatchSavedMessage(*summary));
    EXPECT_GT(summary->nCopyBytes, 0);
    EXPECT_GT(summary->nSourceBytes, 0);
    for (int n = 0; n < kPictures; ++n) {
        const std::string out = Out("p" + std::to_string(n) + "_s.jpg");
        EXPECT_EQ(PictureSize(out), (std::pair<int32_t, int32_t>{300, 300})) << out;
    }
    // Exactly one file for each picture: no copy overwrote another and nothing temporary was left.
    EXPECT_EQ(FolderNames(source / "out").size(), static_cast<size_t>(kPictures));
}

}  // namespace
