// The batch run: converts the checked rows of the list on a pool of workers.
//
// The job first plans the output name of every row (OutputPlan, with the settings as they stood
// when the run was made), then starts the rows as they stood when the run started, in list
// order, as many at once as the pool's limits allow (BatchPool). A JPEG that only needs turning
// upright is copied losslessly (CopyLosslessly) without asking the conversion. Before it starts a
// row it honours a stop request; it skips rows removed or unchecked by then, and converts the
// checked ones to their planned names, so check boxes changed during the run count. Each row it
// reaches gets a result; after a stop, the pictures in progress are finished and the checked rows
// left undone get "Stopped". What the user sees (the progress position, each row's result, the end
// of the run) is posted to the user-interface thread. The job never waits for that thread: the
// full bar is held there.
#pragma once

#include <chrono>
#include <functional>

#include "batch/BatchPool.h"
#include "batch/BatchResult.h"
#include "batch/WorkerThread.h"
#include "catalogue/PicFileMgr.h"
#include "catalogue/PicRows.h"
#include "convert/Convert.h"
#include "naming/OutputPlan.h"
#include "settings/AppSettings.h"

// How long the window shows the full bar before it reports the end of the run.
inline constexpr std::chrono::milliseconds kFullBarHold{200};

// Converts the picture pszSource into pszOutput with the run's settings; None when written.
// Called from several threads at once.
using ConvertToOutputFn = std::function<ConvertFailure(const char* pszSource, const char* pszOutput,
                                                       const ConvertSettings& settings)>;

// Each runs on the user-interface thread; onResult may be empty, and so may onProgress for
// RunBatchRows.
struct BatchRunReport {
    std::function<void(int nPosition)> onProgress;
    std::function<void(const PicRowPtr& row, const RowResult& result)> onResult;
    std::function<void(const BatchSummary& summary)> onFinished;
};

// How many pictures a run converts at once: limits.nWorkers threads' worth, a save in a format
// whose encoder runs on several threads counted as that many (SaveFormatEncoderThreads), never
// more than the nChecked rows, and at least one.
int BatchWorkers(const BatchPoolLimits& limits, SaveFormat format, int nChecked);

// A run over the rows with the settings as they stand now (SnapshotConvertSettings). At most
// BatchWorkers pictures are converted at once; a picture joins those in flight only while their
// memory needs (from the rows' measured sizes) stay within limits.nMemoryBudget, and a picture of
// unknown size runs alone. One picture always runs, however large.
WorkerJob MakeBatchRunJob(PicRowSnapshot rows, BatchRunReport report,
                          ConvertToOutputFn convert = ConvertToOutput,
                          BatchPoolLimits limits = DefaultBatchPoolLimits());

// The rows converted on the worker of run with the settings, reporting each result and the
// progress as a run made by MakeBatchRunJob does; the summary, whose end it leaves to the caller.
// Names heldByOther tells are not the rows' (OutputPlan).
BatchSummary RunBatchRows(const PicRowSnapshot& rows, const ConvertSettings& settings,
                          const WorkerRun& run, const BatchRunReport& report,
                          const ConvertToOutputFn& convert, const BatchPoolLimits& limits,
                          const HeldNameFn& heldByOther = {});

// The bar's position after nConverted of the nChecked rows counted at the start: the
// percentage truncated, never above 100 (rows checked during the run may raise the count).
int BatchProgressPosition(int nConverted, int nChecked);
