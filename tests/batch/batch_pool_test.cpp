// The batch run on a pool of workers, without Qt: how many pictures run at once, in which order
// they start, the memory budget, stop, removal and closing during a run, and results equal to a
// one-worker run. Runs under ThreadSanitizer too.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "batch/BatchRun.h"
#include "batch/PostQueue.h"
#include "pixmill.h"

namespace {

using namespace std::chrono_literals;

constexpr int64_t kNoMemoryLimit = int64_t{1} << 50;
constexpr int64_t kLargePixels = 24'000'000;
constexpr int64_t kSmallPixels = 300'000;

int RowNumber(const char* pszSource) {
    return std::atoi(std::strrchr(pszSource, '/') + 1);
}

// Rows named 0.jpg, 1.jpg, ..., checked, with the measured sizes given (0: not measured).
PicRowList MakeRows(const std::vector<int64_t>& pixels) {
    PicRowList rows;
    for (size_t n = 0; n < pixels.size(); ++n) {
        auto pInfo = std::make_shared<PicFileInfo>();
        std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "/pics/%zu.jpg", n);
        rows.Append(pInfo)->nPixels = pixels[n];
    }
    return rows;
}

// Watches the conversions of a run: which rows start in which order, how many run at once.
// A conversion can be held until the test lets it go, or until another one has joined it.
class Conversions {
public:
    // Each conversion waits, at most `wait`, for a second one to be in flight with it.
    ConvertToOutputFn WaitingForCompany(std::chrono::milliseconds wait) {
        return [this, wait](const char* pszSource, const char*, const ConvertSettings&) {
            std::unique_lock lock(m_mutex);
            Enter(RowNumber(pszSource));
            m_changed.wait_for(lock, wait, [this] { return m_nInFlight >= 2; });
            Leave();
            return ConvertFailure::None;
        };
    }
    // Each conversion waits until Release().
    ConvertToOutputFn HeldUntilReleased() {
        return [this](const char* pszSource, const char*, const ConvertSettings&) {
            std::unique_lock lock(m_mutex);
            Enter(RowNumber(pszSource));
            m_changed.wait(lock, [this] { return m_bReleased; });
            Leave();
            return ConvertFailure::None;
        };
    }
    bool WaitUntilInFlight(int nCount) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 20s, [&] { return m_nInFlight == nCount; });
    }
    void Release() {
        {
            const std::lock_guard lock(m_mutex);
            m_bReleased = true;
        }
        m_changed.notify_all();
    }
    int MostAtOnce() {
        const std::lock_guard lock(m_mutex);
        return m_nMostAtOnce;
    }
    // The rows whose conversion began, in the order they began.
    std::vector<int> Started() {
        const std::lock_guard lock(m_mutex);
        return m_started;
    }
    // The same, in list order: which rows were converted at all.
    std::vector<int> StartedRows() {
        std::vector<int> rows = Started();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

private:
    void Enter(int nRow) {
        m_started.push_back(nRow);
        m_nMostAtOnce = std::max(m_nMostAtOnce, ++m_nInFlight);
        m_changed.notify_all();
    }
    void Leave() {
        --m_nInFlight;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nInFlight = 0;
    int m_nMostAtOnce = 0;
    bool m_bReleased = false;
    std::vector<int> m_started;
};

// Whether rows were started in list order by nWorkers workers: a worker takes the next row in
// list order, and its conversion may begin after those of rows the other workers took later,
// but of at most nWorkers - 1 of them.
bool BeganInListOrder(const std::vector<int>& began, int nWorkers) {
    for (size_t n = 0; n < began.size(); ++n) {
        const auto nOvertaken =
            std::count_if(began.begin(), began.begin() + static_cast<ptrdiff_t>(n),
                          [&](int nEarlier) { return nEarlier > began[n]; });
        if (nOvertaken > nWorkers - 1) return false;
    }
    return true;
}

// One run with the test's thread as the user-interface thread.
struct PoolHarness {
    PostQueue ui;
    std::optional<WorkerThread> worker{std::in_place, kBatchRestartWait, ui.Poster()};
    std::vector<int> positions;
    std::map<int, std::string> results;  // by row number
    std::optional<BatchSummary> summary;

    void Start(const PicRowList& rows, ConvertToOutputFn convert, BatchPoolLimits limits) {
        BatchRunReport report{[this](int n) { positions.push_back(n); },
                              [this](const PicRowPtr& row, const RowResult& result) {
                                  results[RowNumber(row->pInfo->szFileName)] = ResultText(result);
                              },
                              [this](const BatchSummary& done) { summary = done; }};
        ASSERT_TRUE(worker->Restart(MakeBatchRunJob(rows.Rows(), report, convert, limits)));
    }
    bool WaitForEnd() {
        return ui.RunUntil([this] { return summary.has_value(); });
    }
};

// Runs name their outputs "_s" appended beside the source.
class BatchPoolTest : public testing::Test {
protected:
    void SetUp() override {
        auto lock = LockAppSettings();
        std::snprintf(AppSettings.AppendText, sizeof AppSettings.AppendText, "_s");
        AppSettings.OutputPath[0] = '\0';
    }
    void TearDown() override {
        auto lock = LockAppSettings();
        AppSettings = m_saved;
    }

private:
    const AppSettingsRecord m_saved = AppSettings;
};

TEST_F(BatchPoolTest, MoreRowsThanWorkersRunTwoAtATimeStartingInListOrder) {
    Conversions conversions;
    PoolHarness run;
    const PicRowList rows = MakeRows(std::vector<int64_t>(6, kSmallPixels));
    run.Start(rows, conversions.WaitingForCompany(2s), {2, kNoMemoryLimit});
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(conversions.MostAtOnce(), 2);
    EXPECT_EQ(conversions.StartedRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(BeganInListOrder(conversions.Started(), 2));
    EXPECT_EQ(run.positions, (std::vector<int>{16, 33, 50, 66, 83, 100, 100}));
    EXPECT_EQ(run.summary->nConverted, 6);
}

TEST_F(BatchPoolTest, OneWorkerOrOneCheckedRowRunsOnePictureAtATime) {
    const struct {
        const char* pszCase;
        BatchPoolLimits limits;
        std::vector<bool> checked;
    } cases[] = {
        {"one worker", {1, kNoMemoryLimit}, {true, true, true}},
        {"one checked row among four workers", {4, kNoMemoryLimit}, {false, true, false}},
    };
    for (const auto& c : cases) {
        Conversions conversions;
        PoolHarness run;
        PicRowList rows = MakeRows(std::vector<int64_t>(c.checked.size(), kSmallPixels));
        for (size_t n = 0; n < c.checked.size(); ++n)
            rows.At(static_cast<int>(n))->bChecked = c.checked[n];
        run.Start(rows, conversions.WaitingForCompany(100ms), c.limits);
        ASSERT_TRUE(run.WaitForEnd()) << c.pszCase;
        EXPECT_EQ(conversions.MostAtOnce(), 1) << c.pszCase;
        EXPECT_EQ(run.positions.back(), 100) << c.pszCase;
    }
}

TEST_F(BatchPoolTest, TheMemoryBudgetHoldsBackASecondLargePicture) {
    const int64_t nLargeNeed = PictureMemoryNeed(kLargePixels, 640, 480);
    const int64_t nBudget = nLargeNeed * 3 / 2;  // room for one large picture and a small one
    const struct {
        const char* pszCase;
        std::vector<int64_t> pixels;
        int nMostAtOnce;
    } cases[] = {
        {"two large pictures", {kLargePixels, kLargePixels}, 1},
        {"a large and a small picture", {kLargePixels, kSmallPixels}, 2},
        {"two small pictures", {kSmallPixels, kSmallPixels}, 2},
        {"a picture of unknown size runs alone", {0, kSmallPixels}, 1},
        {"one picture over the whole budget still runs", {kLargePixels * 4}, 1},
    };
    for (const auto& c : cases) {
        Conversions conversions;
        PoolHarness run;
        run.Start(MakeRows(c.pixels), conversions.WaitingForCompany(300ms), {2, nBudget});
        ASSERT_TRUE(run.WaitForEnd()) << c.pszCase;
        EXPECT_EQ(conversions.MostAtOnce(), c.nMostAtOnce) << c.pszCase;
        EXPECT_EQ(run.summary->nConverted, static_cast<int>(c.pixels.size())) << c.pszCase;
    }
}

TEST_F(BatchPoolTest, ABudgetMetExactlyLetsBothPicturesRunAndOneByteLessDoesNot) {
    const auto [nWidth, nHeight] = [] {
        auto lock = LockAppSettings();
        return std::pair{AppSettings.Width, AppSettings.Height};
    }();
    const int64_t nBoth = PictureMemoryNeed(kLargePixels, nWidth, nHeight) +
                          PictureMemoryNeed(kSmallPixels, nWidth, nHeight);
    for (const auto& [nBudget, nMostAtOnce] : {std::pair{nBoth, 2}, std::pair{nBoth - 1, 1}}) {
        Conversions conversions;
        PoolHarness run;
        run.Start(MakeRows({kLargePixels, kSmallPixels}), conversions.WaitingForCompany(300ms),
                  {2, nBudget});
        ASSERT_TRUE(run.WaitForEnd()) << nBudget;
        EXPECT_EQ(conversions.MostAtOnce(), nMostAtOnce) << nBudget;
    }
}

// The pool runs as many pictures as the process has cores to run them on: a process held to one
// core (taskset, a container's cpuset) gets one worker, however many the machine has.
TEST(BatchPoolLimits, WorkersFollowTheCoresTheProcessMayUse) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(0, sched_getaffinity(0, sizeof allowed, &allowed));
    EXPECT_EQ(CPU_COUNT(&allowed), DefaultBatchPoolLimits().nWorkers);
    int nWorkersOnOneCore = 0;
    std::thread held([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        if (sched_setaffinity(0, sizeof one, &one) == 0) {
            nWorkersOnOneCore = DefaultBatchPoolLimits().nWorkers;
        }
    });
    held.join();
    EXPECT_EQ(1, nWorkersOnOneCore);
    EXPECT_GT(DefaultBatchPoolLimits().nMemoryBudget, 0);
}

// A save whose encoder runs on several threads counts as that many workers: AVIF and JPEG XL
// copies run half as many at once, never none, and never more than the rows checked.
TEST(BatchPoolLimits, EncodersThreadsCountAgainstTheWorkers) {
    const struct {
        int nWorkers;
        SaveFormat format;
        int nChecked;
        int nAtOnce;
    } cases[] = {
        {8, SaveFormat::Jpeg, 100, 8},
        {8, SaveFormat::Avif, 100, 8 / NB_ENCODER_THREADS},
        {8, SaveFormat::Jxl, 100, 8 / NB_ENCODER_THREADS},
        {1, SaveFormat::Avif, 100, 1},
        {8, SaveFormat::Avif, 2, 2},
        {8, SaveFormat::Png, 3, 3},
        {5, SaveFormat::Jxl, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SaveFormatName(c.format)) + " " + std::to_string(c.nWorkers));
        EXPECT_EQ(BatchWorkers(BatchPoolLimits{c.nWorkers, kNoMemoryLimit}, c.format, c.nChecked),
                  c.nAtOnce);
    }
}

TEST_F(BatchPoolTest, AStopFinishesThePicturesInProgressAndStopsTheRest) {
    Conversions conversions;
    PoolHarness run;
    const PicRowList rows = MakeRows(std::vector<int64_t>(6, kSmallPixels));
    run.Start(rows, conversions.HeldUntilReleased(), {2, kNoMemoryLimit});
    ASSERT_TRUE(conversions.WaitUntilInFlight(2));
    run.worker->RequestStop();
    conversions.Release();
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(conversions.StartedRows(), (std::vector<int>{0, 1}));
    const std::map<int, std::string> expected{{0, "Converted"}, {1, "Converted"}, {2, "Stopped"},
                                              {3, "Stopped"},   {4, "Stopped"},   {5, "Stopped"}};
    EXPECT_EQ(run.results, expected);
    EXPECT_EQ(run.positions, (std::vector<int>{16, 33, 100}));
    EXPECT_EQ(BatchClosingMessage(*run.summary).text,
              "2 pictures converted successfully.\n"
              "4 pictures were not converted because the run was stopped.");
}

TEST_F(BatchPoolTest, RowsRemovedOrUncheckedDuringARunAreSkippedAndTheirRecordsLive) {
    Conversions conversions;
    PoolHarness run;
    PicRowList rows = MakeRows(std::vector<int64_t>(5, kSmallPixels));
    const PicRowSnapshot shown = rows.Rows();
    std::weak_ptr<PicFileInfo> removedRecord = shown[3]->pInfo;
    run.Start(rows, conversions.HeldUntilReleased(), {2, kNoMemoryLimit});
    ASSERT_TRUE(conversions.WaitUntilInFlight(2));
    // What the user-interface thread does while rows 0 and 1 are converted.
    shown[2]->bChecked = false;
    rows.RemoveAt(3);
    conversions.Release();
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(conversions.StartedRows(), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(conversions.Started().back(), 4);
    EXPECT_EQ(run.results.count(2) + run.results.count(3), 0u);
    EXPECT_EQ(run.summary->nConverted, 3);
    EXPECT_FALSE(removedRecord.expired());  // the test's snapshot still holds it
    ASSERT_TRUE(run.worker->WaitAndRelease(5s));
}

TEST_F(BatchPoolTest, ClosingDuringARunEndsItAfterThePicturesInProgressAndDropsItsResults) {
    // The run outlives the test's hold on it: it owns what its conversions use.
    auto conversions = std::make_shared<Conversions>();
    PoolHarness run;
    const PicRowList rows = MakeRows(std::vector<int64_t>(6, kSmallPixels));
    run.Start(rows,
              [conversions, convert = conversions->HeldUntilReleased()](
                  const char* pszSource, const char* pszOutput, const ConvertSettings& settings) {
                  return convert(pszSource, pszOutput, settings);
              },
              {2, kNoMemoryLimit});
    ASSERT_TRUE(conversions->WaitUntilInFlight(2));
    // The window closing: stop requested, then the worker control goes while pictures are
    // still being written (its wait is over long before they end).
    run.worker->RequestStop();
    std::thread release([conversions] {
        std::this_thread::sleep_for(kFinalWait + 500ms);
        conversions->Release();
    });
    run.worker.reset();
    release.join();
    ASSERT_TRUE(conversions->WaitUntilInFlight(0));
    // Whatever the run posts from now on is dropped.
    bool bMarker = false;
    run.ui.Poster()([&bMarker] { bMarker = true; });
    ASSERT_TRUE(run.ui.RunUntil([&bMarker] { return bMarker; }));
    std::this_thread::sleep_for(200ms);
    run.ui.Poster()([&bMarker] { bMarker = false; });
    ASSERT_TRUE(run.ui.RunUntil([&bMarker] { return !bMarker; }));
    EXPECT_EQ(conversions->StartedRows(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(run.results.empty());
    EXPECT_FALSE(run.summary.has_value());
}

// A run's results, message and positions for the rows, with the given workers.
struct RunOutcome {
    std::map<int, std::string> results;
    std::vector<int> positions;
    std::string text;
    std::string details;
};

RunOutcome RunWith(int nWorkers, const std::vector<bool>& checked) {
    PoolHarness run;
    PicRowList rows;
    // Names that clash: a.png and a.jpg both make a_s.jpg, so the second is renamed.
    for (size_t n = 0; n < checked.size(); ++n) {
        auto pInfo = std::make_shared<PicFileInfo>();
        std::snprintf(pInfo->szFileName, sizeof pInfo->szFileName, "/pics/%zu/../a.%s", n,
                      n % 2 ? "png" : "jpg");
        rows.Append(pInfo)->bChecked = checked[n];
    }
    BatchRunReport report{[&run](int n) { run.positions.push_back(n); },
                          [&run, &rows](const PicRowPtr& row, const RowResult& result) {
                              run.results[rows.IndexOf(row.get())] = ResultText(result);
                          },
                          [&run](const BatchSummary& done) { run.summary = done; }};
    // Every third row fails, the others take a little while.
    const ConvertToOutputFn convert = [](const char* pszSource, const char*,
                                         const ConvertSettings&) {
        std::this_thread::sleep_for(5ms);
        return std::atoi(pszSource + 6) % 3 == 2 ? ConvertFailure::DiskFull : ConvertFailure::None;
    };
    EXPECT_TRUE(run.worker->Restart(
        MakeBatchRunJob(rows.Rows(), report, convert, {nWorkers, kNoMemoryLimit})));
    EXPECT_TRUE(run.WaitForEnd());
    const BatchMessage message = BatchClosingMessage(*run.summary);
    return {run.results, run.positions, message.text, message.details};
}

TEST_F(BatchPoolTest, ResultsAndMessageEqualThoseOfAOneWorkerRun) {
    const std::vector<bool> checked{true, true, false, true, true, true, true, false, true, true};
    const RunOutcome one = RunWith(1, checked);
    const RunOutcome all = RunWith(4, checked);
    EXPECT_EQ(all.results, one.results);
    EXPECT_EQ(all.positions, one.positions);
    EXPECT_EQ(all.text, one.text);
    EXPECT_EQ(all.details, one.details);
    EXPECT_NE(one.details.find("Written under another name"), std::string::npos);
    EXPECT_NE(one.text.find("could not be converted"), std::string::npos);
}

}  // namespace
