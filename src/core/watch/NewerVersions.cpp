#include "watch/NewerVersions.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "naming/ExistingFiles.h"
#include "naming/OutputPlan.h"

namespace {

// Whether the source changed after its copy was written: a newer version of the picture. Its
// status change time tells, as mv, cp -p and rsync -t bring a version in with an older
// modification time; or its modification time, which a writer may set past the copy's tick.
bool NewerThanCopy(const std::string& source, const std::string& copy) {
    struct stat sourceInfo {};
    struct stat copyInfo {};
    if (stat(source.c_str(), &sourceInfo) != 0 || stat(copy.c_str(), &copyInfo) != 0) return false;
    const auto Ns = [](const timespec& time) {
        return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
    };
    return std::max(Ns(sourceInfo.st_ctim), Ns(sourceInfo.st_mtim)) > Ns(copyInfo.st_ctim);
}

}  // namespace

NewerVersionSplit SplitNewerVersions(const PicRowSnapshot& rows, const ConvertSettings& settings,
                                     WatchCopies& copies) {
    const std::vector<PlanRow> planRows = PlanRowsOf(rows, settings);
    const OutputPlan plan(planRows, settings, copies.HeldFn());
    for (size_t n = 0; n < plan.Count(); ++n) {
        const PlannedOutput& planned = plan.At(n);
        if (!planned.output.empty()) copies.Claim(planned.output, planRows[n].source);
    }
    if (ToExistingFilesMode(settings.ExistingFiles) != ExistingFilesMode::Skip) return {rows, {}};
    NewerVersionSplit split;
    for (size_t n = 0; n < plan.Count(); ++n) {
        const PlannedOutput& planned = plan.At(n);
        // Another picture's copy is never planned: one found here is this one's or nobody's.
        const bool bNewer = planned.bExists && NewerThanCopy(planRows[n].source, planned.output);
        (bNewer ? split.replaced : split.asSet).push_back(rows[n]);
    }
    return split;
}
