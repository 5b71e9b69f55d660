#include "CliRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "CliSignals.h"
#include "batch/BatchRun.h"
#include "batch/PostQueue.h"
#include "catalogue/FolderPictures.h"
#include "library/ImageLibRef.h"
#include "naming/OutputPlan.h"

namespace {

// How often the waiting run looks for a stop signal.
constexpr std::chrono::milliseconds kSignalPoll{100};

// Why a path gave no picture: it names nothing, or more than a record holds.
const char* NotFoundReason(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) return "the path is too long";
    return FailureText(ConvertFailure::FileMissing);
}

// Folders first: their lines are written before the progress draws anything.
void ReportNotFound(const CliRows& made, CliProgress& progress) {
    for (const std::string& folder : made.emptyFolders) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, NoPicturesMessage(folder).c_str());
    }
    for (const std::string& path : made.missing) progress.Failure(path, NotFoundReason(path));
}

}  // namespace

int PrintPlan(const CliRows& made) {
    CliProgress progress(stderr, ProgressStyle::FailuresOnly, 0);
    ReportNotFound(made, progress);
    std::vector<PlanRow> planRows;
    for (const PicRowPtr& row : made.rows) planRows.push_back({row->pInfo->szFileName, true});
    const OutputPlan plan(planRows, SnapshotConvertSettings());
    for (size_t n = 0; n < plan.Count(); ++n) {
        const PlannedOutput& planned = plan.At(n);
        if (planned.output.empty()) {
            progress.Failure(planRows[n].source, FailureText(planned.failure));
        } else {
            std::printf("%s -> %s\n", planRows[n].source.c_str(), planned.output.c_str());
        }
    }
    return made.emptyFolders.empty() ? 0 : 1;
}

int ConvertRows(const CliRows& made, ProgressStyle style, BatchPoolLimits limits) {
    const ImageLibRef library;
    if (!library.IsBound()) {
        std::fprintf(stderr, "%s: the image library %s cannot be loaded\n", kProgramName,
                     kImageLibraryName);
        return 1;
    }
    CliProgress progress(stderr, style, static_cast<int>(made.rows.size() + made.missing.size()));
    ReportNotFound(made, progress);
    PostQueue queue;
    WorkerThread worker(kBatchRestartWait, queue.Poster());
    std::optional<BatchSummary> summary;
    BatchRunReport report{[](int) {},
                          [&progress](const PicRowPtr& row, const RowResult& result) {
                              progress.Result(row->pInfo->szFileName, result);
                          },
                          [&summary](const BatchSummary& finished) { summary = finished; }};
    if (!worker.Restart(MakeBatchRunJob(made.rows, std::move(report), ConvertToOutput, limits))) {
        std::fprintf(stderr, "%s: no thread could be started\n", kProgramName);
        return 1;
    }
    while (!queue.RunUntil([&summary] { return summary.has_value(); }, kSignalPoll)) {
        if (StopSignal() != 0) worker.RequestStop();
    }
    worker.WaitAndRelease(kFinalWait);  // the job has posted its last result
    progress.Finish(*summary, static_cast<int>(made.missing.size()));
    if (const int nSignal = StopSignal()) return SignalStatus(nSignal);
    return summary->failed.empty() && made.missing.empty() && made.emptyFolders.empty() ? 0 : 1;
}
