// The batch run: converts the checked rows of the list, one after another, on a worker.
//
// The job walks the rows as they stood when the run started. Before each row it honours a stop
// request; it skips rows removed or unchecked by then, and converts the checked ones, so check
// boxes changed during the run count. What the user sees (the progress position, the end of the
// run) is posted to the user-interface thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "PicFileMgr.h"
#include "PicRows.h"
#include "WorkerThread.h"

// How long the full bar stays up before the run reports its end.
inline constexpr std::chrono::milliseconds kFullBarHold{200};

// Converts one list picture; true when its copy was written.
using ConvertListPictureFn = std::function<bool(const PicFileInfo*)>;

// The real conversion: ConvertPicture with the settings as they stand for this picture.
bool ConvertListPicture(const PicFileInfo* pInfo);

// Both run on the user-interface thread.
struct BatchReport {
    std::function<void(int nPosition)> onProgress;
    std::function<void(int nConverted)> onFinished;
};

WorkerJob MakeBatchJob(PicRowSnapshot rows, BatchReport report,
                       ConvertListPictureFn convert = ConvertListPicture);

// The bar's position after nConverted of the nChecked rows counted at the start: the
// percentage truncated, never above 100 (rows checked during the run may raise the count).
int BatchProgressPosition(int nConverted, int nChecked);

// "1 picture converted successfully.", "2 pictures converted successfully.", ...
std::string BatchDoneMessage(int nConverted);
