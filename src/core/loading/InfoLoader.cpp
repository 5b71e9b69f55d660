/*
 * Picks out the rows without a width, then builds a job whose threads draw on one shared atomic
 * index: each takes a row, reads its file into a private record and posts the sizes for the
 * callback to apply. The listed record itself is left unwritten here.
 */
#include "loading/InfoLoader.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "batch/Parallel.h"
#include "library/ImageLibRef.h"

namespace {

PicSizes MeasurePicture(const PicFileInfo& record) {
    PicFileInfo copy{};
    std::memcpy(copy.szFileName, record.szFileName, sizeof copy.szFileName);
    ReadPicFileInfo(&copy);
    return {copy.nWidth, copy.nHeight, copy.nFileSize};
}

}  // namespace

PicRowSnapshot RowsToMeasure(const PicRowList& rows) {
    PicRowSnapshot unmeasured;
    for (const PicRowPtr& row : rows.Rows()) {
        if (row->pInfo->nWidth == 0) unmeasured.push_back(row);
    }
    return unmeasured;
}

WorkerJob MakeLoadInfoJob(PicRowSnapshot rows, ApplyPicSizes apply, int nThreads) {
    // Shared because ImageLibRef cannot be copied: copies of the job hold one reference, dropped
    // with the last of them.
    auto library = std::make_shared<ImageLibRef>();
    return [rows = std::move(rows), apply = std::move(apply), library,
            nThreads](const WorkerRun& run) {
        std::atomic<size_t> nNext{0};
        const auto measureRows = [&] {
            LowerThreadPriority();
            // The increment gives each index to one thread; a thread ends at its first index past
            // the last row.
            for (size_t n = nNext++; n < rows.size(); n = nNext++) {
                if (run.StopRequested()) return;
                const PicRowPtr& row = rows[n];
                // A previous run may have measured the row after this snapshot was taken.
                if (row->bRemoved || row->bMeasured) continue;
                const PicSizes sizes = MeasurePicture(*row->pInfo);
                row->Facts();  // read with the measurement, so that naming never waits for it
                if (sizes.nWidth != 0) {
                    // Widened before multiplying: 50000 x 50000 is past what 32 bits hold.
                    row->nPixels = int64_t{sizes.nWidth} * sizes.nHeight;
                    row->bMeasured = true;
                }
                run.Post([apply, row, sizes] { apply(row, sizes); });
            }
        };
        RunOnThreads(std::min<int>(nThreads, static_cast<int>(rows.size())), measureRows);
    };
}
