/*
 * Runs the named rows either as a plan that is only printed or as a batch on a worker thread, and
 * turns what happened into an exit status. Both ways bind the image library first, report the
 * paths that gave nothing, and pass each row's RowResult to CliProgress. For a real run,
 * ConvertRows calls RunRows, which wraps the batch as a job for RunJobUntil; that serves the
 * worker's posts until the summary has arrived, watching for a stop signal meanwhile.
 */
#include "CliRun.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "CliSignals.h"
#include "batch/BatchRun.h"
#include "batch/PostQueue.h"
#include "catalogue/FolderPictures.h"
#include "convert/Convert.h"
#include "library/ImageLib.h"
#include "library/ImageLibRef.h"
#include "naming/OutputPlan.h"

namespace {

// How often the waiting run looks for a stop signal.
constexpr std::chrono::milliseconds kSignalPoll{100};

// Folders first: their lines are written before the progress draws anything.
void ReportNotFound(const CliRows& made, CliProgress& progress) {
    for (const std::string& folder : made.emptyFolders) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, NoPicturesMessage(folder).c_str());
    }
    for (const PathFailure& failure : made.missing) progress.Failure(failure.path, failure.reason);
}

// What a run would make of the planned row: its header read as the run's first look at it.
RowResult PlannedResult(const std::string& source, const PlannedOutput& planned) {
    // The cases decided by the plan alone come first, so a header is read only for a picture that
    // would be written.
    if (!planned.copyOf.empty()) return {RowOutcome::Skipped, {}, {}, planned.copyOf};
    if (planned.output.empty()) return {RowOutcome::Failed, planned.failure, {}};
    if (planned.bExists) return {RowOutcome::SkippedExisting, {}, planned.output};
    int32_t size[2] = {0, 0};
    if (!NbImg_GetImageHeaderSize(source.c_str(), size))
        return {RowOutcome::Failed, LastLibraryFailure(), planned.output};
    return {planned.bRenamed ? RowOutcome::ConvertedAs : RowOutcome::Converted,
            ConvertFailure::None, planned.output};
}

int64_t FileBytes(const std::string& path) {
    // An empty path or a file that cannot be examined counts as 0 bytes, as for a failed picture
    // without an output.
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 ? int64_t{info.st_size} : 0;
}

}  // namespace

bool LibraryBound(const ImageLibRef& library) {
    if (library.IsBound()) return true;
    std::fprintf(stderr, "%s: the image library %s cannot be loaded\n", kProgramName,
                 kImageLibraryName);
    return false;
}

int PrintPlan(const CliRows& made, bool bJson) {
    const ImageLibRef library;
    if (!LibraryBound(library)) return 1;
    CliProgress progress(stdout, stderr, ProgressStyle::Lines, 0, bJson);
    ReportNotFound(made, progress);
    // One snapshot serves the rows and the plan, so both follow the same settings; row n of one
    // belongs to entry n of the other.
    const ConvertSettings settings = SnapshotConvertSettings();
    const std::vector<PlanRow> planRows = PlanRowsOf(made.rows, settings);
    const OutputPlan plan(planRows, settings);
    bool bAnyFails = !made.missing.empty();
    for (size_t n = 0; n < plan.Count(); ++n) {
        const RowResult result = PlannedResult(planRows[n].source, plan.At(n));
        bAnyFails = bAnyFails || result.outcome == RowOutcome::Failed;
        progress.Result(planRows[n].source, result, {FileBytes(planRows[n].source), 0, 0});
    }
    return bAnyFails || !made.emptyFolders.empty() ? 1 : 0;
}

CliResultFn ResultPrinter(CliProgress& progress) {
    // The function holds a reference, so progress must outlive the run that calls it.
    return [&progress](const PicRowPtr& row, const RowResult& result) {
        const std::string source = row->pInfo->szFileName;
        progress.Result(source, result,
                        {FileBytes(source), FileBytes(result.output), result.nMilliseconds});
    };
}

bool RunJobUntil(WorkerJob job, const std::function<bool()>& done) {
    // Declared before the worker and so destroyed after it: the worker's poster must not outlive
    // the queue.
    PostQueue queue;
    WorkerThread worker(kBatchRestartWait, queue.Poster());
    if (!worker.Restart(std::move(job))) {
        std::fprintf(stderr, "%s: no thread could be started\n", kProgramName);
        return false;
    }
    while (!queue.RunUntil(done, kSignalPoll)) {
        // Asking to stop does not end the loop: it goes on until done, so the last report is still
        // received.
        if (StopSignal() != 0) worker.RequestStop();
    }
    worker.WaitAndRelease(kFinalWait);  // the job has posted its last report
    return true;
}

std::optional<BatchSummary> RunRows(const PicRowSnapshot& rows, CliProgress& progress,
                                    BatchPoolLimits limits) {
    // Set by the batch's finishing report, and so also the sign that the run is done.
    std::optional<BatchSummary> summary;
    BatchRunReport runReport{[](int) {}, ResultPrinter(progress),
                             [&summary](const BatchSummary& finished) { summary = finished; }};
    if (!RunJobUntil(MakeBatchRunJob(rows, std::move(runReport), ConvertToOutput, limits),
                     [&summary] { return summary.has_value(); })) {
        return std::nullopt;
    }
    return summary;
}

int ConvertRows(const CliRows& made, CliReport report, BatchPoolLimits limits) {
    const ImageLibRef library;
    if (!LibraryBound(library)) return 1;
    // The total includes the missing paths because Failure counts each of them as done.
    CliProgress progress(stdout, stderr, report.style,
                         static_cast<int>(made.rows.size() + made.missing.size()), report.bJson);
    ReportNotFound(made, progress);
    const std::optional<BatchSummary> summary = RunRows(made.rows, progress, limits);
    if (!summary) return 1;
    progress.Finish(*summary, static_cast<int>(made.missing.size()));
    // Looked at after Finish, so a stopped run still prints its summary, and before the failures,
    // so the signal's status wins over 1.
    if (const int nSignal = StopSignal()) return SignalStatus(nSignal);
    return summary->failed.empty() && made.missing.empty() && made.emptyFolders.empty() ? 0 : 1;
}
