// The conversion of a watch's settled pictures on the batch worker: a batch run over them with
// the settings given, except that with Skip a picture newer than its copy replaces the copy
// (NewerVersions), as the command line's watch does. No progress: a watch has no end to count
// towards.
#pragma once

#include <functional>

#include "batch/BatchRun.h"

struct WatchRunReport {
    std::function<void(const PicRowPtr& row, const RowResult& result)> onResult;
    std::function<void()> onFinished;  // after the last result
};

WorkerJob MakeWatchRunJob(PicRowSnapshot rows, const ConvertSettings& settings,
                          WatchRunReport report, ConvertToOutputFn convert, BatchPoolLimits limits);
