// The conversion of a watch's settled pictures on the batch worker: a batch run over them with
// the settings given, except that with Skip a picture newer than its copy replaces the copy
// (NewerVersions), and a picture whose name another picture's copy took in the watch's session
// (copies) is numbered. The command line's watch and the window's share it. No progress: a
// watch has no end to count towards.
#pragma once

#include <functional>
#include <memory>

#include "batch/BatchRun.h"
#include "watch/WatchCopies.h"

struct WatchRunReport {
    std::function<void(const PicRowPtr& row, const RowResult& result)> onResult;
    std::function<void()> onFinished;  // after the last result
};

WorkerJob MakeWatchRunJob(PicRowSnapshot rows, const ConvertSettings& settings,
                          WatchRunReport report, ConvertToOutputFn convert, BatchPoolLimits limits,
                          std::shared_ptr<WatchCopies> copies);
