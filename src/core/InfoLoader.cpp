/*
 * Measures pictures on a worker: RowsToMeasure picks the rows whose width is still 0, and the job
 * reads each one's sizes and posts them with the row to apply. The bMeasured flag keeps
 * overlapping snapshots from measuring a row twice.
 */
#include "InfoLoader.h"

#include <cstring>

#include "ImageLibRef.h"

namespace {

// Reads into a scratch record holding just the file name, so the row's own record is not written
// here.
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

WorkerJob MakeLoadInfoJob(PicRowSnapshot rows, ApplyPicSizes apply) {
    auto library = std::make_shared<ImageLibRef>();
    return [rows = std::move(rows), apply = std::move(apply), library](const WorkerRun& run) {
        for (const PicRowPtr& row : rows) {
            if (run.StopRequested()) return;
            // A previous run may have measured the row after this snapshot was taken.
            if (row->bRemoved || row->bMeasured) continue;
            const PicSizes sizes = MeasurePicture(*row->pInfo);
            // A width of 0 leaves the flag unset, so a later run can try the row again.
            if (sizes.nWidth != 0) row->bMeasured = true;
            run.Post([apply, row, sizes] { apply(row, sizes); });
        }
    };
}
