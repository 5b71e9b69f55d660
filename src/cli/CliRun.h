// The run of vistrel-convert over the rows named: the plan printed (--dry-run), or the batch
// run of the window on its pool of workers, with results on standard output and progress on
// standard error.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "CliPaths.h"
#include "CliProgress.h"
#include "batch/BatchPool.h"
#include "batch/BatchResult.h"
#include "batch/WorkerThread.h"
#include "library/ImageLibRef.h"

// How results are printed.
struct CliReport {
    ProgressStyle style = ProgressStyle::Lines;
    bool bJson = false;
};

// Prints the plan as the run would report it ("SOURCE -> OUTPUT" per picture, or --json's
// objects) and writes nothing. Each picture's headers are read: a picture the run would fail
// on (missing, unreadable, not a picture, too large, no name) is a failure on standard error.
// 1 when anything would fail, else 0.
int PrintPlan(const CliRows& made, bool bJson);

// Converts the rows, stopping after the pictures in progress once SIGINT or SIGTERM arrives
// (CatchStopSignals). The exit status: 0 when every picture was converted, 1 when any failed
// or the image library cannot be loaded, 128 + the signal's number after a stop.
int ConvertRows(const CliRows& made, CliReport report, BatchPoolLimits limits);

// True when the image library is bound, else says that it cannot be loaded.
bool LibraryBound(const ImageLibRef& library);

// Prints a run's result as it comes, to progress.
using CliResultFn = std::function<void(const PicRowPtr& row, const RowResult& result)>;
CliResultFn ResultPrinter(CliProgress& progress);

// Runs the job on a batch worker of its own, serving what it posts until done (its last report
// came); a stop signal asks it to stop. False, told, when no thread could be started.
bool RunJobUntil(WorkerJob job, const std::function<bool()>& done);

// Converts the rows on the pool, each result told to progress as it comes; a stop signal
// stops the run after the pictures in progress. None, told, when no thread could be started.
std::optional<BatchSummary> RunRows(const PicRowSnapshot& rows, CliProgress& progress,
                                    BatchPoolLimits limits);
