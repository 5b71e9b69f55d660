/*
 * Builds the job that converts a snapshot of rows in order. Output names for the whole list are
 * planned before the first conversion; the loop then rereads each row's flags, converts or marks
 * it stopped, notes the result in a summary and posts the progress. The summary goes out last,
 * after the bar has been sent to 100.
 */
#include "BatchRun.h"

#include <algorithm>
#include <cstdint>

#include "Convert.h"
#include "ImageLibRef.h"
#include "OutputPlan.h"

namespace {

// The rows listed when the run starts, and their plan.
struct PlannedRows {
    // Parallel to the plan: plan->At(n) belongs to rows[n].
    std::vector<PicRowPtr> rows;
    std::unique_ptr<OutputPlan> plan;
};

PlannedRows PlanRows(const PicRowSnapshot& snapshot, const ConvertSettings& settings) {
    PlannedRows planned;
    std::vector<PlanRow> planRows;
    for (const PicRowPtr& row : snapshot) {
        // Skipped before both lists, which keeps their indexes aligned. Unchecked rows stay in, as
        // their box may be checked before the loop reaches them.
        if (row->bRemoved) continue;
        planned.rows.push_back(row);
        planRows.push_back({row->pInfo->szFileName, row->bChecked});
    }
    planned.plan = std::make_unique<OutputPlan>(planRows, settings);
    return planned;
}

RowResult ConvertRow(const PicRow& row, const PlannedOutput& planned,
                     const ConvertToOutputFn& convert, const ConvertSettings& settings) {
    // An empty output means the plan has no name for this row: its reason is passed on and convert
    // is not called.
    if (planned.output.empty()) return {RowOutcome::Failed, planned.failure, {}};
    const ConvertFailure failure = convert(row.pInfo->szFileName, planned.output.c_str(), settings);
    if (failure != ConvertFailure::None) return {RowOutcome::Failed, failure, planned.output};
    return {planned.bRenamed ? RowOutcome::ConvertedAs : RowOutcome::Converted,
            ConvertFailure::None, planned.output};
}

// A renamed copy counts twice, as converted and as renamed; a stopped row is not noted. Three
// Converted, one ConvertedAs and one Failed give nConverted 4, one renamed and one failed.
void Note(BatchSummary& summary, const PicRow& row, const RowResult& result) {
    if (result.outcome == RowOutcome::Converted || result.outcome == RowOutcome::ConvertedAs)
        ++summary.nConverted;
    if (result.outcome == RowOutcome::Failed)
        summary.failed.push_back({row.pInfo->szFileName, result});
    if (result.outcome == RowOutcome::ConvertedAs)
        summary.renamed.push_back({row.pInfo->szFileName, result});
}

}  // namespace

WorkerJob MakeBatchRunJob(PicRowSnapshot rows, BatchRunReport report, ConvertToOutputFn convert) {
    // Captured by the job, so the library reference lasts as long as the job. The settings are
    // likewise copied when the job is made, not when it runs.
    auto library = std::make_shared<ImageLibRef>();
    return [rows = std::move(rows), report = std::move(report), convert = std::move(convert),
            settings = SnapshotConvertSettings(), library](const WorkerRun& run) {
        const int nChecked = CountCheckedRows(rows);
        const PlannedRows planned = PlanRows(rows, settings);
        BatchSummary summary;
        for (size_t n = 0; n < planned.rows.size(); ++n) {
            const PicRowPtr& row = planned.rows[n];
            if (row->bRemoved || !row->bChecked) continue;
            // A stop does not leave the loop: each checked row still to come gets a Stopped
            // result, so onResult hears of it too.
            const RowResult result = run.StopRequested()
                                         ? RowResult{RowOutcome::Stopped, ConvertFailure::None, {}}
                                         : ConvertRow(*row, planned.plan->At(n), convert, settings);
            Note(summary, *row, result);
            if (report.onResult) run.Post([report, row, result] { report.onResult(row, result); });
            if (result.outcome == RowOutcome::Failed || result.outcome == RowOutcome::Stopped)
                continue;
            const int nPosition = BatchProgressPosition(summary.nConverted, nChecked);
            run.Post([report, nPosition] { report.onProgress(nPosition); });
        }
        // Failed and stopped rows do not advance the bar, so it may still be short of the end
        // here.
        run.Post([report] { report.onProgress(100); });
        run.Post([report, summary = std::move(summary)] { report.onFinished(summary); });
    };
}

int BatchProgressPosition(int nConverted, int nChecked) {
    if (nChecked <= 0) return 100;
    // Multiplied in 64 bits, since nConverted * 100 could overflow an int. 2 of 3 gives 66; 4 of
    // 3, after a box was checked during the run, gives 133 and is held at 100.
    const int64_t nPercent = int64_t{nConverted} * 100 / nChecked;
    return static_cast<int>(std::min<int64_t>(nPercent, 100));
}
