/*
 * Checks that folders can be watched, then converts what turns up in them until a stop signal.
 * WatchFolders sets up the progress output and the shared WatchCopies once, then hands RunWatch
 * three hooks: one converts a group of files, one prints notes, one asks for the stop signal. Each
 * group goes through ConvertSettled as a pool job of its own. Both entry points read the stored
 * settings, so the options must be stored before either is called.
 */
#include "CliWatch.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "CliPaths.h"
#include "CliSignals.h"
#include "watch/FolderPaths.h"
#include "watch/WatchLoop.h"
#include "watch/WatchRunJob.h"

namespace fs = std::filesystem;

namespace {

// Files that give no row are reported as failures first, and a group without rows starts no job.
// The end callback sets bFinished, a local captured by reference, which the wait condition reads.
// Settings are copied for each group.
void ConvertSettled(const std::vector<std::string>& files, CliProgress& progress,
                    BatchPoolLimits limits, const std::shared_ptr<WatchCopies>& copies) {
    PicFileMgr catalogue;
    const CliRows made = MakeRows(catalogue, files);
    for (const PathFailure& failure : made.missing) progress.Failure(failure.path, failure.reason);
    if (made.rows.empty()) return;
    bool bFinished = false;
    WatchRunReport report{ResultPrinter(progress), [&bFinished] { bFinished = true; }};
    RunJobUntil(MakeWatchRunJob(made.rows, SnapshotConvertSettings(), std::move(report),
                                ConvertToOutput, limits, copies),
                [&bFinished] { return bFinished; });
}

}  // namespace

std::string WatchProblem(const std::vector<std::string>& folders) {
    const std::string output = SnapshotConvertSettings().OutputPath;
    if (output.empty())
        return "--watch needs an output folder (--output-dir): copies beside their pictures "
               "would be taken as new pictures";
    for (const std::string& folder : folders) {
        // With an error_code, is_directory returns false instead of throwing, so a missing or
        // unreadable path gets the same message as a plain file.
        std::error_code error;
        if (!fs::is_directory(folder, error)) return "--watch: \"" + folder + "\" is no folder";
    }
    const std::string held = FolderHeldByOutput(output, folders);
    if (!held.empty())
        return "--watch: the output folder \"" + output + "\" is or holds the watched folder \"" +
               held + "\"";
    return {};
}

int WatchFolders(const std::vector<std::string>& folders, CliWatchChoices choices, CliReport report,
                 BatchPoolLimits limits) {
    // Declared first, so it is destroyed last, after the progress output and the copies.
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
    const auto copies = std::make_shared<WatchCopies>();  // of this watch's session
    const WatchHooks hooks{[&](const std::vector<std::string>& files) {
                               // Standard output is usually fully buffered when piped; without the
                               // flush a reader would wait for results already made.
                               ConvertSettled(files, progress, limits, copies);
                               std::fflush(stdout);
                           },
                           [](const WatchNote& note) {
                               std::fprintf(stderr, "%s: %s\n", kProgramName,
                                            WatchNoteLine(note).c_str());
                           },
                           [] { return StopSignal() != 0; }};
    return RunWatch(settings, hooks) ? 0 : 1;
}
