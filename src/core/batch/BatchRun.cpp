/*
 * Converts the checked rows of a picture list on several threads and posts results and progress as
 * it goes. RunBatchRows plans the outputs first, then each worker repeats Start, ConvertRow and
 * Finish on one shared PoolRun, and Close builds the summary once the workers have been joined.
 * The mutex covers the choice of rows, the memory count and the reports, while the conversions run
 * outside it. Rows start in list order but can finish in another. MakeBatchRunJob wraps this into
 * a job with its own settings and final reports.
 */
#include "batch/BatchRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "batch/BatchSize.h"
#include "batch/Parallel.h"
#include "convert/Convert.h"
#include "library/ImageLibRef.h"
#include "naming/OutputPlan.h"

namespace {

// How often a worker waiting for memory looks at the stop request.
constexpr std::chrono::milliseconds kStopPoll{20};

// The rows listed when the run starts, and their plan.
struct PlannedRows {
    // An index into rows is also the index into the plan and into PoolRun's results, so rows must
    // keep its order and length once the plan is made.
    std::vector<PicRowPtr> rows;
    std::unique_ptr<OutputPlan> plan;
};

// Rows already removed are left out, but unchecked ones stay in; the workers pass over them when
// they reach them.
PlannedRows PlanRows(const PicRowSnapshot& snapshot, const ConvertSettings& settings,
                     const HeldNameFn& heldByOther) {
    PlannedRows planned;
    for (const PicRowPtr& row : snapshot) {
        if (!row->bRemoved) planned.rows.push_back(row);
    }
    planned.plan =
        std::make_unique<OutputPlan>(PlanRowsOf(planned.rows, settings), settings, heldByOther);
    return planned;
}

// The file's size in bytes; -1 when it cannot be known.
int64_t FileBytes(const char* pszPath) {
    struct stat info {};
    // Anything but a regular file counts as unknown, so a folder's or device's size never enters
    // the totals.
    if (stat(pszPath, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<int64_t>(info.st_size);
}

int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

// The planned outcomes that need no conversion are settled first, before a folder is made or a
// file written. An empty output means that planning failed, with the reason in planned.failure.
RowResult ConvertRow(const PicRow& row, const PlannedOutput& planned,
                     const ConvertToOutputFn& convert, const ConvertSettings& settings) {
    if (!planned.copyOf.empty()) return {RowOutcome::Skipped, {}, {}, planned.copyOf};
    if (planned.output.empty()) return {RowOutcome::Failed, planned.failure, {}};
    if (planned.bExists) return {RowOutcome::SkippedExisting, {}, planned.output};
    const char* pszSource = row.pInfo->szFileName;
    const auto start = std::chrono::steady_clock::now();
    if (!MakeCopyFolders(planned.output, pszSource, settings))
        return {RowOutcome::Failed, ConvertFailure::FolderMissing, planned.output};
    // The lossless copy is tried first, and convert runs only when it was not made. The clock
    // started before both, so a failed attempt counts towards the row's time.
    const bool bLossless = CopyLosslessly(pszSource, planned.output.c_str(), settings);
    const ConvertFailure failure =
        bLossless ? ConvertFailure::None : convert(pszSource, planned.output.c_str(), settings);
    const int64_t nMilliseconds = MillisecondsSince(start);
    RowResult result =
        failure != ConvertFailure::None
            ? RowResult{RowOutcome::Failed, failure, planned.output}
            : RowResult{planned.bRenamed ? RowOutcome::ConvertedAs : RowOutcome::Converted,
                        ConvertFailure::None, planned.output};
    result.nMilliseconds = nMilliseconds;
    // A failed row keeps its time, but its sizes stay -1 and its limit 0.
    if (failure != ConvertFailure::None) return result;
    result.bLossless = bLossless;
    // Read only now, since the copy has no final size before the conversion is over.
    result.nCopyBytes = FileBytes(planned.output.c_str());
    result.nSourceBytes = FileBytes(row.pInfo->szFileName);
    result.nLimitBytes = FileSizeLimitBytes(settings);
    return result;
}

bool IsConverted(const RowResult& result) {
    return result.outcome == RowOutcome::Converted || result.outcome == RowOutcome::ConvertedAs;
}

// A skipped picture is done with as a converted one is: the bar still reaches its end.
bool IsDone(const RowResult& result) {
    return IsConverted(result) || result.outcome == RowOutcome::Skipped ||
           result.outcome == RowOutcome::SkippedExisting;
}

// One row can enter several places: a renamed copy over its limit counts in nConverted and is
// listed in both renamed and overLimit.
void Note(BatchSummary& summary, const PicRow& row, const RowResult& result) {
    if (IsConverted(result)) ++summary.nConverted;
    if (result.outcome == RowOutcome::Skipped) ++summary.nSkipped;
    if (result.outcome == RowOutcome::Stopped) ++summary.nStopped;
    if (result.outcome == RowOutcome::SkippedExisting) ++summary.nExisting;
    if (IsConverted(result) && result.bLossless) ++summary.nLossless;
    if (result.outcome == RowOutcome::Failed)
        summary.failed.push_back({row.pInfo->szFileName, result});
    if (result.outcome == RowOutcome::ConvertedAs)
        summary.renamed.push_back({row.pInfo->szFileName, result});
    if (result.IsOverLimit()) summary.overLimit.push_back({row.pInfo->szFileName, result});
    // Both sizes or neither, so that the two sums cover the same pictures and the percentage saved
    // compares like with like.
    if (IsConverted(result) && result.nCopyBytes >= 0 && result.nSourceBytes >= 0) {
        summary.nCopyBytes += result.nCopyBytes;
        summary.nSourceBytes += result.nSourceBytes;
    }
}

// What the workers of one run share: the next row to start, the memory and the workers in
// flight, and every row's result.
class PoolRun {
public:
    // Keeps references to its arguments, which must outlive the pool. The checked rows are counted
    // once here, so that progress is measured against a fixed total.
    PoolRun(const PlannedRows& planned, const ConvertSettings& settings, const WorkerRun& run,
            const BatchRunReport& report, int64_t nBudget)
        : m_planned(planned),
          m_settings(settings),
          m_run(run),
          m_report(report),
          m_nBudget(nBudget),
          m_nChecked(CountCheckedRows(planned.rows)),
          m_results(planned.rows.size()) {}

    int CheckedAtStart() const { return m_nChecked; }

    // One worker: starts the next row when memory allows and converts it, until the rows run
    // out or a stop is requested.
    void Work(const ConvertToOutputFn& convert) {
        size_t nRow = 0;
        int64_t nNeed = 0;
        // nNeed travels from Start to Finish so that exactly the amount reserved is given back.
        while (Start(nRow, nNeed)) {
            const RowResult result =
                ConvertRow(*m_planned.rows[nRow], m_planned.plan->At(nRow), convert, m_settings);
            Finish(nRow, nNeed, result);
        }
    }

    // Once every worker has returned: the checked rows no worker started are "Stopped"; the
    // summary lists the rows in list order.
    BatchSummary Close() {
        // Rows from m_nNext on were never taken by a worker. No lock is needed, because the
        // workers have been joined by now.
        for (size_t n = m_nNext; n < m_planned.rows.size(); ++n) {
            if (IsPending(*m_planned.rows[n])) Report(n, {RowOutcome::Stopped, {}, {}});
        }
        BatchSummary summary;
        for (size_t n = 0; n < m_results.size(); ++n) {
            // An empty slot belongs to a row that was unchecked or removed when its turn came; it
            // counts nowhere.
            if (m_results[n]) Note(summary, *m_planned.rows[n], *m_results[n]);
        }
        return summary;
    }

private:
    static bool IsPending(const PicRow& row) { return row.bChecked && !row.bRemoved; }

    // A picture of unknown size may need anything: it runs alone.
    int64_t NeedOf(const PicRow& row) const {
        const int64_t nNeed = PictureMemoryNeedForCopy(row.nPixels, CopyPixels(row.nPixels));
        return nNeed > 0 ? nNeed : m_nBudget;
    }

    // The pixels of a picture's copy, at most: the proportional modes scale the picture's own.
    int64_t CopyPixels(int64_t nPixels) const {
        // Held in 64 bits so that the products below are not computed in 32. At 50 percent,
        // 2,000,000 pixels become 2,000,000 * 50 * 50 / 10000 = 500,000. A copy limited by its
        // long edge has at most that edge squared.
        const int64_t nWidth = m_settings.Width;
        switch (ToBatchSizeMode(m_settings.SizeMode)) {
            case BatchSizeMode::Same:
                return nPixels;
            case BatchSizeMode::LongEdge:
                return nWidth * nWidth;
            case BatchSizeMode::Percent:
                return nPixels * nWidth * nWidth / 10000;
            case BatchSizeMode::Exact:
            case BatchSizeMode::Fit:
            case BatchSizeMode::Fill:
                break;
        }
        return nWidth * m_settings.Height;
    }

    // Takes the next checked row in list order once it fits; false when none is left or a stop
    // was requested.
    bool Start(size_t& nRow, int64_t& nNeed) {
        // After each wait the loop starts over, because another worker may have taken the row
        // meanwhile. Only the next row in the list is considered: a smaller one behind it does not
        // overtake.
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_run.StopRequested()) return false;
            while (m_nNext < m_planned.rows.size() && !IsPending(*m_planned.rows[m_nNext])) {
                ++m_nNext;  // removed or unchecked by the time it is reached
            }
            if (m_nNext == m_planned.rows.size()) return false;
            nNeed = NeedOf(*m_planned.rows[m_nNext]);
            // With nothing in flight a row starts whatever it needs; otherwise a picture larger
            // than the budget would wait for ever. With a budget of 1000 and 700 in use, a need of
            // 400 waits until enough is given back.
            if (m_nInFlight == 0 || m_nMemory + nNeed <= m_nBudget) break;
            // The wait is timed because a stop request does not signal m_changed; only Finish
            // does.
            m_changed.wait_for(lock, kStopPoll);
        }
        nRow = m_nNext++;
        ++m_nInFlight;
        m_nMemory += nNeed;
        return true;
    }

    // The memory is given back and the result reported under one lock. The waiting workers are
    // woken after it is released, so they do not run straight into it.
    void Finish(size_t nRow, int64_t nNeed, const RowResult& result) {
        {
            const std::lock_guard lock(m_mutex);
            --m_nInFlight;
            m_nMemory -= nNeed;
            Report(nRow, result);
        }
        m_changed.notify_all();
    }

    // Under the lock, or once the workers are gone, so that positions arrive in order.
    void Report(size_t nRow, const RowResult& result) {
        m_results[nRow] = result;
        const PicRowPtr& row = m_planned.rows[nRow];
        if (m_report.onResult) {
            // The posted call holds its own copies, so it does not depend on this PoolRun still
            // existing when it runs.
            m_run.Post([report = m_report, row, result] { report.onResult(row, result); });
        }
        // Failed and stopped rows are reported but do not advance the bar: with 2 of 10 failed it
        // gets to 80 here.
        if (!IsDone(result) || !m_report.onProgress) return;
        const int nPosition = BatchProgressPosition(++m_nDone, m_nChecked);
        m_run.Post([report = m_report, nPosition] { report.onProgress(nPosition); });
    }

    const PlannedRows& m_planned;
    const ConvertSettings& m_settings;
    const WorkerRun& m_run;
    const BatchRunReport& m_report;
    const int64_t m_nBudget;
    const int m_nChecked;
    std::mutex m_mutex;  // guards the fields below
    std::condition_variable m_changed;
    size_t m_nNext = 0;
    int m_nInFlight = 0;
    int64_t m_nMemory = 0;
    int m_nDone = 0;
    std::vector<std::optional<RowResult>> m_results;
};

}  // namespace

// Threads the encoder uses itself are divided out: 8 hardware threads and 4 per encoder give 2
// pictures at once, or 1 if only one row is checked. With 2 hardware threads the division gives 0,
// which is raised to 1.
int BatchWorkers(const BatchPoolLimits& limits, SaveFormat format, int nChecked) {
    const int nPictures = limits.nWorkers / SaveFormatEncoderThreads(format);
    return std::max(1, std::min(nPictures, nChecked));
}

BatchSummary RunBatchRows(const PicRowSnapshot& rows, const ConvertSettings& settings,
                          const WorkerRun& run, const BatchRunReport& report,
                          const ConvertToOutputFn& convert, const BatchPoolLimits& limits,
                          const HeldNameFn& heldByOther) {
    const PlannedRows planned = PlanRows(rows, settings, heldByOther);
    PoolRun pool(planned, settings, run, report, limits.nMemoryBudget);
    const int nWorkers = BatchWorkers(limits, settings.OutputFormat, pool.CheckedAtStart());
    // Returns only after the helper threads are joined, which is what lets Close read the results
    // without the lock.
    RunOnThreads(nWorkers, [&pool, &convert] { pool.Work(convert); });
    return pool.Close();
}

// The settings are captured when the job is made, so later changes do not reach a job still
// waiting to run. Both onProgress and onFinished must be set, since they are called without a
// check.
WorkerJob MakeBatchRunJob(PicRowSnapshot rows, BatchRunReport report, ConvertToOutputFn convert,
                          BatchPoolLimits limits) {
    // The job's body does not use this reference; capturing it makes it live as long as the job.
    auto library = std::make_shared<ImageLibRef>();
    return [rows = std::move(rows), report = std::move(report), convert = std::move(convert),
            settings = SnapshotConvertSettings(), limits, library](const WorkerRun& run) {
        const BatchSummary summary = RunBatchRows(rows, settings, run, report, convert, limits);
        // Posted whatever the outcome, so the bar ends at 100 even when rows failed or the run was
        // stopped.
        run.Post([report] { report.onProgress(100); });
        run.Post([report, summary] { report.onFinished(summary); });
    };
}

// Rounds down, so 1 of 3 gives 33, and nothing to do counts as complete. The cap holds the bar at
// 100 if more rows are done than were counted at the start.
int BatchProgressPosition(int nConverted, int nChecked) {
    if (nChecked <= 0) return 100;
    const int64_t nPercent = int64_t{nConverted} * 100 / nChecked;
    return static_cast<int>(std::min<int64_t>(nPercent, 100));
}
