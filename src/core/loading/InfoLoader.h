// The information loader: measures the listed pictures that have no size yet, on a worker that
// uses every core.
//
// The job measures a copy of each record (the catalogue's records are written on the
// user-interface thread only), reads the row's facts for name patterns (PicRow::Facts) and posts
// the sizes; the window writes them into the record and
// the row. Rows removed meanwhile are skipped; the job's snapshot keeps their records alive.
#pragma once

#include <cstdint>
#include <functional>

#include "batch/Parallel.h"
#include "batch/WorkerThread.h"
#include "catalogue/PicRows.h"

struct PicSizes {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nFileSize;
};

// Runs on the user-interface thread with the sizes found for a row (zeros when measuring failed).
using ApplyPicSizes = std::function<void(const PicRowPtr&, const PicSizes&)>;

// The rows a new loader run walks: those whose record has no width yet. User-interface thread.
PicRowSnapshot RowsToMeasure(const PicRowList& rows);

// The loader's job over the rows, started in order on nThreads threads; each stops before its
// next row once a stop is requested.
WorkerJob MakeLoadInfoJob(PicRowSnapshot rows, ApplyPicSizes apply,
                          int nThreads = HardwareThreads());
