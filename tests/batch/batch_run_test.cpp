// The batch run's job without Qt: what it converts, what it posts, when it stops.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "batch/BatchRun.h"
#include "batch/PostQueue.h"

namespace {

// The cases below describe one worker's run: one picture at a time, in list order.
constexpr BatchPoolLimits kOneWorker{1, int64_t{1} << 40};

// No such file has to exist: the conversions in these tests open nothing and read the row's number
// back from the name with RowNumber.
std::shared_ptr<PicFileInfo> MakeRecord(int n) {
    auto pInfo = std::make_shared<PicFileInfo>();
    std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "/pics/%d.jpg", n);
    return pInfo;
}

// Rows named 0.jpg, 1.jpg, ...; checked where the flag says so.
PicRowList MakeRows(const std::vector<bool>& checked) {
    PicRowList rows;
    for (size_t i = 0; i < checked.size(); ++i) {
        rows.Append(MakeRecord(static_cast<int>(i)))->bChecked = checked[i];
    }
    return rows;
}

int RowNumber(const char* pszSource) {
    // Takes what follows the last slash, and atoi stops at the dot: "/pics/12.jpg" gives 12. The
    // path must hold a slash, for strrchr returns null without one.
    return std::atoi(std::strrchr(pszSource, '/') + 1);
}

// A conversion that is told the row number of its source and says whether it succeeded.
ConvertToOutputFn ByRow(std::function<bool(int nRow)> converts) {
    // The returned function owns converts, but what converts itself captures by reference must
    // outlive the run, which calls it on a worker thread.
    return [converts = std::move(converts)](const char* pszSource, const char*,
                                            const ConvertSettings&) {
        return converts(RowNumber(pszSource)) ? ConvertFailure::None : ConvertFailure::Other;
    };
}

// One batch run on a worker, with the test's thread as the user-interface thread; nFinished is
// the count of converted pictures once the run has ended.
struct BatchHarness {
    PostQueue ui;
    // ui comes first because the worker is built with its poster and, destroyed in reverse order,
    // goes before it.
    WorkerThread worker{kBatchRestartWait, ui.Poster()};
    std::vector<int> positions;
    // -1 means the run has not ended. Zero cannot serve, since a run in which every picture fails
    // ends with 0.
    int nFinished = -1;

    // The result callback is left empty, so these runs also show that a run works without one.
    BatchRunReport Report() {
        return {[this](int n) { positions.push_back(n); },
                {},
                [this](const BatchSummary& summary) { nFinished = summary.nConverted; }};
    }
    // Blocks until the summary has been posted, so a test that must act during the run from its
    // own thread starts the worker itself instead. nFinished is never set back, which makes a
    // harness good for one run.
    void Run(const PicRowList& rows, ConvertToOutputFn convert) {
        ASSERT_TRUE(
            worker.Restart(MakeBatchRunJob(rows.Rows(), Report(), std::move(convert), kOneWorker)));
        ASSERT_TRUE(ui.RunUntil([this] { return nFinished >= 0; }));
    }
};

struct OutcomeCase {
    std::vector<bool> checked;
    std::vector<bool> converts;  // per row: whether its conversion succeeds
    std::vector<int> positions;
    int nConverted;
};

TEST(BatchRunTest, PositionsFollowSuccessesAndEndAtHundred) {
    // A success posts converted x 100 / checked, cut to a whole number; a failure posts nothing;
    // the end posts 100. So three checked rows with the second failing give 33, 66, 100, and a
    // single success gives 100 twice. In the last case the divisor is the three checked rows, not
    // the four listed.
    const OutcomeCase cases[] = {
        {{true, true, true}, {true, false, true}, {33, 66, 100}, 2},
        {{true}, {true}, {100, 100}, 1},
        {{true}, {false}, {100}, 0},
        {{true, false, true, true}, {true, true, true, false}, {33, 66, 100}, 2},
    };
    for (const OutcomeCase& c : cases) {
        BatchHarness run;
        // Written on the worker and read only after Run has seen the end; with one worker no two
        // conversions touch it at once.
        std::vector<int> attempted;
        run.Run(MakeRows(c.checked), ByRow([&](int nRow) {
                    attempted.push_back(nRow);
                    return c.converts[static_cast<size_t>(nRow)];
                }));
        EXPECT_EQ(run.positions, c.positions);
        EXPECT_EQ(run.nFinished, c.nConverted);
        for (int n : attempted) EXPECT_TRUE(c.checked[static_cast<size_t>(n)]) << n;
    }
}

TEST(BatchRunTest, StopDuringSecondPictureFinishesItAndSkipsTheRest) {
    BatchHarness run;
    // Two promises fix the order: the worker reports that picture two has begun and then waits,
    // the test requests the stop, and only then lets the picture finish.
    std::promise<void> secondStarted;
    std::promise<void> stopRequested;
    std::shared_future<void> released = stopRequested.get_future().share();
    int nCalls = 0;
    const PicRowList rows = MakeRows({true, true, true, true, true});
    const ConvertToOutputFn convert = ByRow([&](int) {
        if (++nCalls == 2) {
            secondStarted.set_value();
            released.wait();
        }
        return true;
    });
    ASSERT_TRUE(
        run.worker.Restart(MakeBatchRunJob(rows.Rows(), run.Report(), convert, kOneWorker)));
    secondStarted.get_future().wait();
    // The stop must come before the release; the other way round the worker could begin a third
    // picture first.
    run.worker.RequestStop();
    stopRequested.set_value();
    ASSERT_TRUE(run.ui.RunUntil([&] { return run.nFinished >= 0; }));
    EXPECT_EQ(nCalls, 2);
    EXPECT_EQ(run.nFinished, 2);
    EXPECT_EQ(run.positions, (std::vector<int>{20, 40, 100}));
}

TEST(BatchRunTest, ChecksAndRemovalsDuringTheRunAreHonoured) {
    BatchHarness run;
    PicRowList rows = MakeRows({true, true, true, true, false});
    // The snapshot keeps its five rows when the list loses one, so shown[4] still is row 4 after
    // RemoveAt(2). It shares the rows with the list, which is how a change of bChecked reaches the
    // run.
    const PicRowSnapshot shown = rows.Rows();
    std::weak_ptr<PicFileInfo> removedRecord = shown[2]->pInfo;
    std::vector<int> converted;
    run.Run(rows, ByRow([&](int nRow) {
                // The changes are made from inside the first conversion, so they fall after the
                // run has begun and before it looks at row 1. The test's thread is waiting in Run
                // and leaves the rows alone meanwhile.
                if (nRow == 0) {
                    // What the user-interface thread does while row 0 is converted.
                    shown[1]->bChecked = false;
                    shown[4]->bChecked = true;
                    rows.RemoveAt(2);
                }
                converted.push_back(nRow);
                return true;
            }));
    EXPECT_EQ(converted, (std::vector<int>{0, 3, 4}));
    // The steps are quarters, from the four rows checked at the start, although only three
    // pictures are converted.
    EXPECT_EQ(run.positions, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(run.nFinished, 3);
    EXPECT_TRUE(shown[2]->bRemoved);
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_FALSE(removedRecord.expired());  // the test's own snapshot still holds it
}

TEST(BatchRunTest, RemovedRecordLivesUntilTheWorkerLetsGo) {
    BatchHarness run;
    std::weak_ptr<PicFileInfo> record;
    // These stay outside the block below: the conversion captures them by reference and the run
    // goes on after the block ends.
    std::promise<void> firstStarted;
    std::promise<void> removed;
    std::shared_future<void> released = removed.get_future().share();
    {
        // The block ends the list's own hold on its rows, after which only what the run holds can
        // keep the record.
        PicRowList rows = MakeRows({true, true});
        record = rows.At(1)->pInfo;
        const ConvertToOutputFn convert = ByRow([&](int nRow) {
            if (nRow == 0) {
                firstStarted.set_value();
                released.wait();
            }
            return true;
        });
        ASSERT_TRUE(
            run.worker.Restart(MakeBatchRunJob(rows.Rows(), run.Report(), convert, kOneWorker)));
        firstStarted.get_future().wait();
        // Row 0 is under way and held, so row 1 leaves the list before its turn and the run must
        // still be able to look at it.
        rows.RemoveAt(1);
        // Checked while the worker is held: once let go it may end at once.
        EXPECT_FALSE(record.expired());
        removed.set_value();
    }
    ASSERT_TRUE(run.ui.RunUntil([&] { return run.nFinished >= 0; }));
    EXPECT_EQ(run.nFinished, 1);
    // The summary can arrive while the job still holds its rows, so the end of the run is not
    // enough; the record is gone for certain only once the worker has released the job.
    ASSERT_TRUE(run.worker.WaitAndRelease(std::chrono::seconds(5)));
    EXPECT_TRUE(record.expired());
}

// A run through MakeBatchRunJob, with results, on names that need no file system.
// Its settings are "_s" appended beside the source, until it ends.
struct ResultHarness {
    // saved is copied before the body changes anything. A test that wants other settings sets them
    // after making the harness and before Start, and the destructor undoes those too.
    ResultHarness() : saved(AppSettings) {
        auto lock = LockAppSettings();
        std::snprintf(AppSettings.AppendText, sizeof AppSettings.AppendText, "_s");
        AppSettings.OutputPath[0] = '\0';
    }
    ~ResultHarness() {
        // A destructor's body runs before its members are destroyed, so the worker is waited for
        // before the settings return and before the results, positions and summary its callbacks
        // write to are gone.
        worker.WaitAndRelease(std::chrono::seconds(20));
        auto lock = LockAppSettings();
        AppSettings = saved;
    }

    const AppSettingsRecord saved;
    PostQueue ui;
    WorkerThread worker{kBatchRestartWait, ui.Poster()};
    std::vector<std::string> results;
    std::vector<int> positions;
    std::optional<BatchSummary> summary;

    // Returns while the run goes on. Anything convert captures by reference must last until
    // WaitForEnd has returned.
    void Start(const PicRowList& rows, ConvertToOutputFn convert) {
        BatchRunReport report{
            [this](int n) { positions.push_back(n); },
            [this](const PicRowPtr&, const RowResult& r) { results.push_back(ResultText(r)); },
            [this](const BatchSummary& s) { summary = s; }};
        ASSERT_TRUE(
            worker.Restart(MakeBatchRunJob(rows.Rows(), report, std::move(convert), kOneWorker)));
    }
    bool WaitForEnd() {
        return ui.RunUntil([this] { return summary.has_value(); });
    }
};

TEST(BatchRunTest, AStopLeavesTheRestStoppedAfterThePictureUnderWay) {
    ResultHarness run;
    std::promise<void> secondStarted;
    std::promise<void> stopRequested;
    std::shared_future<void> released = stopRequested.get_future().share();
    std::vector<std::string> outputs;
    const PicRowList rows = MakeRows({true, true, false, true, true});
    run.Start(rows, [&](const char*, const char* pszOutput, const ConvertSettings&) {
        outputs.push_back(pszOutput);
        if (outputs.size() == 2) {
            secondStarted.set_value();
            released.wait();
        }
        return ConvertFailure::None;
    });
    secondStarted.get_future().wait();
    run.worker.RequestStop();
    stopRequested.set_value();
    ASSERT_TRUE(run.WaitForEnd());
    // Five rows give four results, as the unchecked row gets neither a conversion nor "Stopped".
    EXPECT_EQ(run.results,
              (std::vector<std::string>{"Converted", "Converted", "Stopped", "Stopped"}));
    EXPECT_EQ(outputs.size(), 2u);
    EXPECT_EQ(run.positions, (std::vector<int>{25, 50, 100}));
    EXPECT_EQ(run.summary->nConverted, 2);
    EXPECT_EQ(run.summary->nStopped, 2);  // the unchecked row was never to be converted
    const BatchMessage message = BatchClosingMessage(*run.summary);
    EXPECT_EQ(message.text,
              "2 pictures converted successfully.\n"
              "2 pictures were not converted because the run was stopped.");
    EXPECT_FALSE(message.bWarning);
    EXPECT_EQ(message.details, "");
}

TEST(BatchRunTest, EachRowIsConvertedToItsPlannedNameWithTheRunsSettings) {
    ResultHarness run;
    {
        // Set before Start: the 77 in each call shows that the run's settings reach the
        // conversion, and "_t" that they reach the planned names.
        auto lock = LockAppSettings();
        AppSettings.Width = 77;
        std::snprintf(AppSettings.AppendText, sizeof AppSettings.AppendText, "_t");
    }
    PicRowList rows;
    for (const char* pszName : {"/pics/a.png", "/pics/a.jpg", "/pics/bad name.jpg"}) {
        auto pInfo = std::make_shared<PicFileInfo>();
        std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "%s", pszName);
        // bChecked is not set here: an appended row is checked unless told otherwise.
        rows.Append(pInfo);
    }
    std::vector<std::string> calls;
    run.Start(rows, [&](const char* pszSource, const char* pszOutput, const ConvertSettings& s) {
        calls.push_back(std::string(pszSource) + " > " + pszOutput + " " + std::to_string(s.Width));
        // Index 6 is the first character after "/pics/", so only "bad name.jpg" fails.
        return pszSource[6] == 'b' ? ConvertFailure::DiskFull : ConvertFailure::None;
    });
    ASSERT_TRUE(run.WaitForEnd());
    // Both a.png and a.jpg would become a_t.jpg. The first in the list keeps the name and the
    // second gets "-2"; the space in the last name is kept.
    EXPECT_EQ(calls, (std::vector<std::string>{"/pics/a.png > /pics/a_t.jpg 77",
                                               "/pics/a.jpg > /pics/a_t-2.jpg 77",
                                               "/pics/bad name.jpg > /pics/bad name_t.jpg 77"}));
    EXPECT_EQ(run.results, (std::vector<std::string>{"Converted", "Converted as a_t-2.jpg",
                                                     "Failed: the disk is full"}));
}

TEST(BatchRunTest, TheClosingMessageSaysWhatFailedAndWhatWasRenamed) {
    const BatchNote failed{"/p/x.jpg", {RowOutcome::Failed, ConvertFailure::FileMissing, {}}};
    const BatchNote renamed{"/p/a.png",
                            {RowOutcome::ConvertedAs, ConvertFailure::None, "/p/a_small-2.jpg"}};
    // Its outcome is plain Converted; 612 KB against a limit of 500 KB is all that makes it a
    // note. It therefore adds to the details but neither to the text nor to the warning.
    BatchNote overLimit{"/p/big.jpg", {RowOutcome::Converted, ConvertFailure::None, "/p/b.jpg"}};
    overLimit.result.nCopyBytes = 612 * 1024;
    overLimit.result.nLimitBytes = 500 * 1024;
    // The first line of the text counts successes, followed by a line each for failures, stopped
    // rows and taken names when there are some. The details have a heading per group, with a blank
    // line between groups. bWarning is true just in the cases with a failure. nSkipped shows
    // nowhere: the case with 3 skipped and 2 existing reports 2.
    const struct {
        const char* pszCase;
        BatchSummary summary;
        std::string text;
        bool bWarning;
        std::string details;
    } cases[] = {
        {"all converted", {3, {}, {}}, "3 pictures converted successfully.", false, ""},
        {"all converted, one renamed",
         {1, {}, {renamed}},
         "1 picture converted successfully.",
         false,
         "Written under another name:\n/p/a.png: /p/a_small-2.jpg"},
        {"one failed",
         {0, {failed}, {}},
         "0 picture converted successfully.\n1 picture could not be converted.",
         true,
         "Not converted:\n/p/x.jpg: the file is missing"},
        {"two failed, one renamed",
         {4, {failed, failed}, {renamed}},
         "4 pictures converted successfully.\n2 pictures could not be converted.",
         true,
         "Not converted:\n/p/x.jpg: the file is missing\n/p/x.jpg: the file is missing\n\n"
         "Written under another name:\n/p/a.png: /p/a_small-2.jpg"},
        {"one stopped",
         {.nConverted = 5, .failed = {}, .renamed = {}, .nSkipped = 0, .nStopped = 1},
         "5 pictures converted successfully.\n"
         "1 picture was not converted because the run was stopped.",
         false,
         ""},
        {"one failed, three stopped",
         {.nConverted = 1, .failed = {failed}, .renamed = {}, .nSkipped = 0, .nStopped = 3},
         "1 picture converted successfully.\n1 picture could not be converted.\n"
         "3 pictures were not converted because the run was stopped.",
         true,
         "Not converted:\n/p/x.jpg: the file is missing"},
        {"one over its limit, one failed",
         {.nConverted = 1,
          .failed = {failed},
          .renamed = {},
          .nSkipped = 0,
          .nStopped = 0,
          .overLimit = {overLimit}},
         "1 picture converted successfully.\n1 picture could not be converted.",
         true,
         "Not converted:\n/p/x.jpg: the file is missing\n\n"
         "Over the file size asked:\n/p/big.jpg: 612 KB, over the 500 KB asked"},
        {"over its limit only",
         {.nConverted = 1,
          .failed = {},
          .renamed = {},
          .nSkipped = 0,
          .nStopped = 0,
          .overLimit = {overLimit}},
         "1 picture converted successfully.",
         false,
         "Over the file size asked:\n/p/big.jpg: 612 KB, over the 500 KB asked"},
        {"one skipped for a taken name",
         {.nConverted = 2,
          .failed = {},
          .renamed = {},
          .nSkipped = 0,
          .nStopped = 0,
          .nExisting = 1},
         "2 pictures converted successfully.\n"
         "1 picture was skipped because a file of that name exists.",
         false,
         ""},
        {"two skipped for taken names, earlier copies not counted with them",
         {.nConverted = 0,
          .failed = {},
          .renamed = {},
          .nSkipped = 3,
          .nStopped = 0,
          .nExisting = 2},
         "0 picture converted successfully.\n"
         "2 pictures were skipped because a file of that name exists.",
         false,
         ""},
        {"one failed, two skipped for taken names",
         {.nConverted = 1,
          .failed = {failed},
          .renamed = {},
          .nSkipped = 0,
          .nStopped = 0,
          .nExisting = 2},
         "1 picture converted successfully.\n1 picture could not be converted.\n"
         "2 pictures were skipped because a file of that name exists.",
         true,
         "Not converted:\n/p/x.jpg: the file is missing"},
    };
    for (const auto& c : cases) {
        const BatchMessage message = BatchClosingMessage(c.summary);
        EXPECT_EQ(message.text, c.text) << c.pszCase;
        EXPECT_EQ(message.bWarning, c.bWarning) << c.pszCase;
        EXPECT_EQ(message.details, c.details) << c.pszCase;
    }
}

TEST(BatchRunTest, ResultTextsForTheResultColumn) {
    EXPECT_EQ(ResultText({RowOutcome::Converted, ConvertFailure::None, "/o/a_s.jpg"}), "Converted");
    // Only the last part of the output path is shown: "/o/a_s-3.jpg" becomes "a_s-3.jpg".
    EXPECT_EQ(ResultText({RowOutcome::ConvertedAs, ConvertFailure::None, "/o/a_s-3.jpg"}),
              "Converted as a_s-3.jpg");
    EXPECT_EQ(ResultText({RowOutcome::Failed, ConvertFailure::NameTooLong, {}}),
              "Failed: the output name is too long");
    EXPECT_EQ(ResultText({RowOutcome::Failed, ConvertFailure::Other, {}}),
              "Failed: the conversion failed");
    EXPECT_EQ(ResultText({RowOutcome::Stopped, ConvertFailure::None, {}}), "Stopped");
    RowResult lossless{RowOutcome::Converted, ConvertFailure::None, "/o/a_s.jpg"};
    lossless.bLossless = true;
    EXPECT_EQ(ResultText(lossless), "Converted (lossless)");
    lossless.outcome = RowOutcome::ConvertedAs;
    EXPECT_EQ(ResultText(lossless), "Converted as a_s.jpg (lossless)");
}

// What a run saved: per row in whole KB and percent (negative when the copy is larger), for the
// run in a size for people.
TEST(BatchRunTest, NewSizeAndSavedCellsAndTheClosingSizesLine) {
    // Saved is (source - copy) x 100 / source, rounded to the nearest whole: 1000 KB to 380 KB is
    // 62, and 1000 to 1120 bytes is -12. The size is not rounded up, so 1120 bytes read as 1 KB. A
    // size of -1 stands for unknown, and a row that failed or was skipped shows neither cell even
    // when its sizes are set.
    const struct {
        RowOutcome outcome;
        int64_t nSourceBytes, nCopyBytes;
        const char *pszNewSize, *pszSaved;
    } rows[] = {
        {RowOutcome::Converted, 1000 * 1024, 380 * 1024, "380 KB", "62 %"},
        {RowOutcome::ConvertedAs, 1000, 1120, "1 KB", "-12 %"},
        {RowOutcome::Converted, 200, 199, "0 KB", "1 %"},  // 0.5 % rounds away from zero
        {RowOutcome::Converted, 200, 201, "0 KB", "-1 %"},
        {RowOutcome::Converted, 300, 300, "0 KB", "0 %"},
        {RowOutcome::Converted, 0, 300, "0 KB", ""},  // an empty original saves no percent
        {RowOutcome::Converted, -1, 300, "", ""},     // sizes unknown
        {RowOutcome::Failed, 1000, 300, "", ""},
        {RowOutcome::Skipped, 1000, 300, "", ""},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(testing::Message() << c.nSourceBytes << " -> " << c.nCopyBytes);
        RowResult result{c.outcome, ConvertFailure::None, "/o/a.jpg", "/o/b.jpg"};
        result.nSourceBytes = c.nSourceBytes;
        result.nCopyBytes = c.nCopyBytes;
        EXPECT_EQ(NewSizeText(result), c.pszNewSize);
        EXPECT_EQ(SavedText(result), c.pszSaved);
    }
    // 3565158 bytes are 3.4 MB, 34 % of 10 MB, hence 66 % less. 1048575 bytes are one short of 1
    // MB, so the unit stays KB and rounding gives 1024 KB; from 2048 bytes that is 51099.95 %
    // more, shown as 51100. With both sizes 0 there is no line.
    const struct {
        int64_t nSourceBytes, nCopyBytes;
        const char* pszLine;
    } runs[] = {
        {10 << 20, 3565158, "The copies take 3.4 MB, 66 % less than the originals."},
        {1000, 1500, "The copies take 1 KB, 50 % more than the originals."},
        {int64_t{5} << 30, int64_t{3} << 30,
         "The copies take 3.0 GB, 40 % less than the originals."},
        {2048, 1048575, "The copies take 1024 KB, 51100 % more than the originals."},
        {0, 0, ""},
    };
    for (const auto& c : runs) {
        BatchSummary summary;
        summary.nConverted = 2;
        summary.nSourceBytes = c.nSourceBytes;
        summary.nCopyBytes = c.nCopyBytes;
        EXPECT_EQ(BatchSavedMessage(summary), c.pszLine);
        const std::string text = BatchClosingMessage(summary).text;
        EXPECT_EQ(text, *c.pszLine ? std::string("2 pictures converted successfully.\n") + c.pszLine
                                   : "2 pictures converted successfully.");
    }
}

// A copy over its limit is a success with a note; its size is rounded up to whole KB, so that a
// copy a byte over reads as over. At or under the limit, or without one, there is no note.
TEST(BatchRunTest, ResultTextsTellACopyOverItsLimit) {
    // 512001 bytes are one over 500 KB and read 501 KB; 3000 bytes read 3 KB. That differs from
    // the new size cell, where 1120 bytes read 1 KB. A limit of 0 means none, and a failed row is
    // not over its limit whatever its sizes.
    const struct {
        RowOutcome outcome;
        int64_t nCopyBytes, nLimitBytes;
        const char* pszText;
    } cases[] = {
        {RowOutcome::Converted, 612 * 1024, 500 * 1024, "Converted: 612 KB, over the 500 KB asked"},
        {RowOutcome::Converted, 500 * 1024 + 1, 500 * 1024,
         "Converted: 501 KB, over the 500 KB asked"},
        {RowOutcome::ConvertedAs, 3000, 2048, "Converted as a_s-3.jpg: 3 KB, over the 2 KB asked"},
        {RowOutcome::Converted, 500 * 1024, 500 * 1024, "Converted"},
        {RowOutcome::Converted, 612 * 1024, 0, "Converted"},
        {RowOutcome::Failed, 612 * 1024, 500 * 1024, "Failed: the conversion failed"},
    };
    for (const auto& c : cases) {
        RowResult result{
            c.outcome,
            c.outcome == RowOutcome::Failed ? ConvertFailure::Other : ConvertFailure::None,
            "/o/a_s-3.jpg"};
        result.nCopyBytes = c.nCopyBytes;
        result.nLimitBytes = c.nLimitBytes;
        EXPECT_EQ(ResultText(result), c.pszText);
        // The word "over" stands only in the expected texts with the note, so it tells which rows
        // IsOverLimit must be true for.
        EXPECT_EQ(result.IsOverLimit(), std::string(c.pszText).find("over") != std::string::npos);
    }
    EXPECT_EQ(ResultText({RowOutcome::SkippedExisting, ConvertFailure::None, "/o/a_s.jpg"}),
              "Skipped: a file of that name exists");
}

TEST(BatchRunTest, ProgressPositionIsTruncatedAndHeldToHundred) {
    // 2 of 3 is 66.67, cut to 66. More converted than checked stays at 100, and no checked rows
    // give 100 instead of a division by zero. INT_MAX - 1 of INT_MAX gives 99: rounding to the
    // nearest would show 100 with a picture still to go.
    struct Case {
        int nConverted, nChecked, nPosition;
    } const cases[] = {{1, 3, 33},
                       {2, 3, 66},
                       {3, 3, 100},
                       {0, 5, 0},
                       {1, 7, 14},
                       {4, 2, 100},
                       {1, 0, 100},
                       {2000000, 3000000, 66},
                       // 30,000,000 x 100 does not fit 32 bits
                       {30000000, 40000000, 75},
                       {INT_MAX - 1, INT_MAX, 99}};
    for (const Case& c : cases) {
        EXPECT_EQ(BatchProgressPosition(c.nConverted, c.nChecked), c.nPosition)
            << c.nConverted << "/" << c.nChecked;
    }
}

TEST(BatchRunTest, DoneMessageIsSingularBelowTwo) {
    // Zero takes the singular as well, as in the closing message's "0 picture converted
    // successfully."
    EXPECT_EQ(BatchDoneMessage(0), "0 picture converted successfully.");
    EXPECT_EQ(BatchDoneMessage(1), "1 picture converted successfully.");
    EXPECT_EQ(BatchDoneMessage(2), "2 pictures converted successfully.");
    EXPECT_EQ(BatchDoneMessage(500), "500 pictures converted successfully.");
}

}  // namespace

namespace {

// With "Skip the picture" a row whose name a file holds is reported and counted apart, is not
// converted and still moves the bar.
TEST(BatchRunTest, SkipLeavesAnExistingFileAndCountsThePictureApart) {
    // A real folder, since the check for a taken name looks at the disk, though the conversion
    // itself writes nothing. Declared before the harness, it outlives the worker.
    TempFolder folder;
    for (const char* pszName : {"a.jpg", "b.jpg"}) WriteText(folder / pszName, "p");
    WriteText(folder / "b_s.jpg", "an earlier copy, not listed");
    ResultHarness run;
    {
        auto lock = LockAppSettings();
        AppSettings.ExistingFiles = 2;
    }
    PicRowList rows;
    for (const char* pszName : {"a.jpg", "b.jpg"}) {
        auto pInfo = std::make_shared<PicFileInfo>();
        std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "%s",
                      (folder / pszName).c_str());
        rows.Append(pInfo);
    }
    std::vector<std::string> outputs;
    run.Start(rows, [&](const char*, const char* pszOutput, const ConvertSettings&) {
        outputs.push_back(pszOutput);
        return ConvertFailure::None;
    });
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(outputs, std::vector<std::string>{folder / "a_s.jpg"});
    EXPECT_EQ(run.results,
              (std::vector<std::string>{"Converted", "Skipped: a file of that name exists"}));
    // 50 for the copy, 100 for the skipped row and 100 again for the end.
    EXPECT_EQ(run.positions, (std::vector<int>{50, 100, 100}));
    EXPECT_EQ(run.summary->nConverted, 1);
    EXPECT_EQ(run.summary->nExisting, 1);
    // Rows skipped for a taken name go into nExisting; nSkipped is a separate count and must stay
    // 0.
    EXPECT_EQ(run.summary->nSkipped, 0);
    EXPECT_EQ(ReadText(folder / "b_s.jpg"), "an earlier copy, not listed");
}

}  // namespace
