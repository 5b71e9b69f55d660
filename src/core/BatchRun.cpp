#include "BatchRun.h"

#include <algorithm>
#include <cstdint>
#include <thread>

#include "Convert.h"
#include "ImageLibRef.h"

bool ConvertListPicture(const PicFileInfo* pInfo) {
    return ConvertPicture(pInfo, false);
}

WorkerJob MakeBatchJob(PicRowSnapshot rows, BatchReport report, ConvertListPictureFn convert) {
    auto library = std::make_shared<ImageLibRef>();
    return [rows = std::move(rows), report = std::move(report), convert = std::move(convert),
            library](const WorkerRun& run) {
        const int nChecked = CountCheckedRows(rows);
        int nConverted = 0;
        for (const PicRowPtr& row : rows) {
            if (run.StopRequested()) break;
            if (row->bRemoved || !row->bChecked) continue;
            if (!convert(row->pInfo.get())) continue;
            ++nConverted;
            const int nPosition = BatchProgressPosition(nConverted, nChecked);
            run.Post([report, nPosition] { report.onProgress(nPosition); });
        }
        run.Post([report] { report.onProgress(100); });
        std::this_thread::sleep_for(kFullBarHold);
        run.Post([report, nConverted] { report.onFinished(nConverted); });
    };
}

int BatchProgressPosition(int nConverted, int nChecked) {
    if (nChecked <= 0) return 100;
    const int64_t nPercent = int64_t{nConverted} * 100 / nChecked;
    return static_cast<int>(std::min<int64_t>(nPercent, 100));
}

std::string BatchDoneMessage(int nConverted) {
    const char* pszNoun = nConverted >= 2 ? " pictures" : " picture";
    return std::to_string(nConverted) + pszNoun + " converted successfully.";
}
