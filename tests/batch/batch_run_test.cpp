// The batch run's job without Qt: what it converts, what it posts, when it stops.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "PostQueue.h"

namespace {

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

int RowNumber(const PicFileInfo* pInfo) {
    return std::atoi(std::strrchr(pInfo->szFileName, '/') + 1);
}

// One batch run on a worker, with the test's thread as the user-interface thread.
struct BatchHarness {
    PostQueue ui;
    WorkerThread worker{kBatchRestartWait, ui.Poster()};
    std::vector<int> positions;
    int nFinished = -1;

    BatchReport Report() {
        return {[this](int n) { positions.push_back(n); }, [this](int n) { nFinished = n; }};
    }
    void Run(const PicRowList& rows, ConvertListPictureFn convert) {
        ASSERT_TRUE(worker.Restart(MakeBatchJob(rows.Rows(), Report(), std::move(convert))));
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
    const OutcomeCase cases[] = {
        {{true, true, true}, {true, false, true}, {33, 66, 100}, 2},
        {{true}, {true}, {100, 100}, 1},
        {{true}, {false}, {100}, 0},
        {{true, false, true, true}, {true, true, true, false}, {33, 66, 100}, 2},
    };
    for (const OutcomeCase& c : cases) {
        BatchHarness run;
        std::vector<int> attempted;
        run.Run(MakeRows(c.checked), [&](const PicFileInfo* pInfo) {
            attempted.push_back(RowNumber(pInfo));
            return c.converts[static_cast<size_t>(RowNumber(pInfo))];
        });
        EXPECT_EQ(run.positions, c.positions);
        EXPECT_EQ(run.nFinished, c.nConverted);
        for (int n : attempted) EXPECT_TRUE(c.checked[static_cast<size_t>(n)]) << n;
    }
}

TEST(BatchRunTest, StopDuringSecondPictureFinishesItAndSkipsTheRest) {
    BatchHarness run;
    std::promise<void> secondStarted;
    std::promise<void> stopRequested;
    std::shared_future<void> released = stopRequested.get_future().share();
    int nCalls = 0;
    const PicRowList rows = MakeRows({true, true, true, true, true});
    ASSERT_TRUE(run.worker.Restart(MakeBatchJob(rows.Rows(), run.Report(), [&](const PicFileInfo*) {
        if (++nCalls == 2) {
            secondStarted.set_value();
            released.wait();
        }
        return true;
    })));
    secondStarted.get_future().wait();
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
    const PicRowSnapshot shown = rows.Rows();
    std::weak_ptr<PicFileInfo> removedRecord = shown[2]->pInfo;
    std::vector<int> converted;
    run.Run(rows, [&](const PicFileInfo* pInfo) {
        if (RowNumber(pInfo) == 0) {
            // What the user-interface thread does while row 0 is converted.
            shown[1]->bChecked = false;
            shown[4]->bChecked = true;
            rows.RemoveAt(2);
        }
        converted.push_back(RowNumber(pInfo));
        return true;
    });
    EXPECT_EQ(converted, (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(run.positions, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(run.nFinished, 3);
    EXPECT_TRUE(shown[2]->bRemoved);
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_FALSE(removedRecord.expired());  // the test's own snapshot still holds it
}

TEST(BatchRunTest, RemovedRecordLivesUntilTheWorkerLetsGo) {
    BatchHarness run;
    std::weak_ptr<PicFileInfo> record;
    std::promise<void> firstStarted;
    std::promise<void> removed;
    std::shared_future<void> released = removed.get_future().share();
    {
        PicRowList rows = MakeRows({true, true});
        record = rows.At(1)->pInfo;
        ASSERT_TRUE(run.worker.Restart(
            MakeBatchJob(rows.Rows(), run.Report(), [&](const PicFileInfo* pInfo) {
                if (RowNumber(pInfo) == 0) {
                    firstStarted.set_value();
                    released.wait();
                }
                return true;
            })));
        firstStarted.get_future().wait();
        rows.RemoveAt(1);
        removed.set_value();
        EXPECT_FALSE(record.expired());
    }
    ASSERT_TRUE(run.ui.RunUntil([&] { return run.nFinished >= 0; }));
    EXPECT_EQ(run.nFinished, 1);
    ASSERT_TRUE(run.worker.WaitAndRelease(std::chrono::seconds(5)));
    EXPECT_TRUE(record.expired());
}

TEST(BatchRunTest, ProgressPositionIsTruncatedAndHeldToHundred) {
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
    EXPECT_EQ(BatchDoneMessage(0), "0 picture converted successfully.");
    EXPECT_EQ(BatchDoneMessage(1), "1 picture converted successfully.");
    EXPECT_EQ(BatchDoneMessage(2), "2 pictures converted successfully.");
    EXPECT_EQ(BatchDoneMessage(500), "500 pictures converted successfully.");
}

}  // namespace
