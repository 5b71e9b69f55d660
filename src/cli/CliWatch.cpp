#include "CliWatch.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "CliPaths.h"
#include "CliSignals.h"
#include "naming/OutputPlan.h"
#include "settings/NamingOptions.h"
#include "watch/FolderPaths.h"
#include "watch/WatchLoop.h"

namespace fs = std::filesystem;

namespace {

// Whether the source changed after its copy was written: a newer version of the picture.
bool NewerThanCopy(const std::string& source, const std::string& copy) {
    struct stat sourceInfo {};
    struct stat copyInfo {};
    if (stat(source.c_str(), &sourceInfo) != 0 || stat(copy.c_str(), &copyInfo) != 0) return false;
    const auto Ns = [](const timespec& time) {
        return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
    };
    return Ns(sourceInfo.st_mtim) > Ns(copyInfo.st_ctim);
}

// With Skip, the rows whose copy exists but is older than the picture are replaced: the rows to
// run as the settings say, and those to run with Replace.
std::pair<PicRowSnapshot, PicRowSnapshot> SplitNewerVersions(const PicRowSnapshot& rows) {
    const ConvertSettings settings = SnapshotConvertSettings();
    if (ToExistingFilesMode(settings.ExistingFiles) != ExistingFilesMode::Skip) return {rows, {}};
    const std::vector<PlanRow> planRows = PlanRowsOf(rows, settings);
    const OutputPlan plan(planRows, settings);
    PicRowSnapshot asSet, replaced;
    for (size_t n = 0; n < plan.Count(); ++n) {
        const PlannedOutput& planned = plan.At(n);
        const bool bNewer = planned.bExists && NewerThanCopy(planRows[n].source, planned.output);
        (bNewer ? replaced : asSet).push_back(rows[n]);
    }
    return {asSet, replaced};
}

void ConvertSettled(const std::vector<std::string>& files, CliProgress& progress,
                    BatchPoolLimits limits) {
    PicFileMgr catalogue;
    const CliRows made = MakeRows(catalogue, files);
    for (const PathFailure& failure : made.missing) progress.Failure(failure.path, failure.reason);
    const auto [asSet, replaced] = SplitNewerVersions(made.rows);
    if (!asSet.empty()) RunRows(asSet, progress, limits);
    if (replaced.empty() || StopSignal() != 0) return;
    StoreExistingFiles(ExistingFilesMode::Replace);
    RunRows(replaced, progress, limits);
    StoreExistingFiles(ExistingFilesMode::Skip);
}

}  // namespace

std::string WatchProblem(const std::vector<std::string>& folders) {
    const std::string output = SnapshotConvertSettings().OutputPath;
    if (output.empty())
        return "--watch needs an output folder (--output-dir): copies beside their pictures "
               "would be taken as new pictures";
    const std::string outputFolder = CanonicalPath(output);
    for (const std::string& folder : folders) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) return "--watch: \"" + folder + "\" is no folder";
        if (IsInFolder(CanonicalPath(folder), outputFolder))
            return "--watch: the output folder \"" + output +
                   "\" is or holds the watched folder \"" + folder + "\"";
    }
    return {};
}

int WatchFolders(const std::vector<std::string>& folders, CliWatchChoices choices, CliReport report,
                 BatchPoolLimits limits) {
    const ImageLibRef library;
    if (!LibraryBound(library)) return 1;
    // No bar: a watch has no end to count towards.
    const ProgressStyle style = report.style == ProgressStyle::FailuresOnly
                                    ? ProgressStyle::FailuresOnly
                                    : ProgressStyle::Lines;
    CliProgress progress(stdout, stderr, style, 0, report.bJson);
    WatchSettings settings{folders,
                           choices.bRecursive,
                           {SnapshotConvertSettings().OutputPath},
                           choices.settle,
                           choices.bNewOnly};
    const WatchHooks hooks{[&](const std::vector<std::string>& files) {
                               ConvertSettled(files, progress, limits);
                               std::fflush(stdout);
                           },
                           [](const std::string& message) {
                               std::fprintf(stderr, "%s: %s\n", kProgramName, message.c_str());
                           },
                           [] { return StopSignal() != 0; }};
    return RunWatch(settings, hooks) ? 0 : 1;
}
