// vistrel-convert --watch: the folders watched (WatchLoop) and each picture that settles in
// them converted on the pool as a run converts it, one result per picture on standard output,
// failures on standard error, until SIGINT or SIGTERM.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "CliRun.h"

struct CliWatchChoices {
    std::chrono::milliseconds settle{1000};
    bool bNewOnly = false;
    bool bRecursive = false;
};

// Why the folders cannot be watched with the settings stored (the output folder is missing, is
// a watched folder or holds one, or a folder is no folder); empty when they can.
std::string WatchProblem(const std::vector<std::string>& folders);

// Watches until a stop signal, after which the pictures in progress are finished: 0, or 1 when
// the folders cannot be watched or the image library cannot be loaded.
int WatchFolders(const std::vector<std::string>& folders, CliWatchChoices choices, CliReport report,
                 BatchPoolLimits limits);
