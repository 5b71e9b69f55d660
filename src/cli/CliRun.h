// The run of vistrel-convert over the rows named: the plan printed (--dry-run), or the batch
// run of the window on its pool of workers, with progress on standard error.
#pragma once

#include <string>

#include "CliPaths.h"
#include "CliProgress.h"
#include "batch/BatchPool.h"

// Prints "SOURCE -> OUTPUT" for each row on standard output, the pictures that have no output
// on standard error; writes nothing. 0.
int PrintPlan(const CliRows& made);

// Converts the rows, stopping after the pictures in progress once SIGINT or SIGTERM arrives
// (CatchStopSignals). The exit status: 0 when every picture was converted, 1 when any failed
// or the image library cannot be loaded, 128 + the signal's number after a stop.
int ConvertRows(const CliRows& made, ProgressStyle style, BatchPoolLimits limits);
