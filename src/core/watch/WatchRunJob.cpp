/*
 * Builds a job that holds its rows, settings and hooks until the worker runs it, then does at most
 * two batch runs: first the rows converted as the settings say, then those whose copies are
 * replaced. Both runs send results to the same hook, and the finish is posted once, after both.
 */
#include "watch/WatchRunJob.h"

#include <memory>

#include "library/ImageLibRef.h"
#include "naming/ExistingFiles.h"
#include "watch/NewerVersions.h"

WorkerJob MakeWatchRunJob(PicRowSnapshot rows, const ConvertSettings& settings,
                          WatchRunReport report, ConvertToOutputFn convert, BatchPoolLimits limits,
                          std::shared_ptr<WatchCopies> copies) {
    auto library = std::make_shared<ImageLibRef>();
    return
        [rows = std::move(rows), settings, report = std::move(report), convert = std::move(convert),
         limits, library, copies = std::move(copies)](const WorkerRun& run) {
            const BatchRunReport rowReport{{}, report.onResult, {}};
            const NewerVersionSplit split = SplitNewerVersions(rows, settings, *copies);
            const HeldNameFn held = copies->HeldFn();
            if (!split.asSet.empty())
                RunBatchRows(split.asSet, settings, run, rowReport, convert, limits, held);
            if (!split.replaced.empty()) {
                // The captured settings are const in this lambda, so the replacing mode goes into
                // a copy.
                ConvertSettings replacing = settings;
                replacing.ExistingFiles = static_cast<int32_t>(ExistingFilesMode::Replace);
                RunBatchRows(split.replaced, replacing, run, rowReport, convert, limits, held);
            }
            run.Post(report.onFinished);
        };
}
