// vistrel-convert: the batch run of Vistrel Converter without a window, for scripts.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "CliPaths.h"
#include "CliRun.h"
#include "CliSignals.h"
#include "VistrelVersion.h"
#include "settings/AppSettings.h"

namespace {

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n%s", kProgramName, problem.c_str(), kUsageText);
    return kUsageStatus;
}

// The window's settings file, or the one named; the program never writes one.
bool LoadDefaults(const CliOptions& options) {
    if (!options.settingsFile) {
        LoadSettings();
        return true;
    }
    if (access(options.settingsFile->c_str(), R_OK) != 0) return false;
    LoadSettingsFile(options.settingsFile->c_str());
    return true;
}

// A run allocates and frees blocks of the same sizes picture after picture. glibc would hand
// those above its starting thresholds back to the system and fault them in again for the next
// picture until its own adjustment catches up, which a long-running window does early on but
// a short run pays throughout (about 5 % of a batch's time on 2 cores): start at the thresholds
// it adjusts towards.
void KeepFreedBlocksForTheNextPicture() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

ProgressStyle StyleFor(const CliOptions& options) {
    if (options.bQuiet) return ProgressStyle::FailuresOnly;
    return isatty(STDERR_FILENO) ? ProgressStyle::Bar : ProgressStyle::Lines;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.problem.empty()) return UsageError(parsed.problem);
    const CliOptions& options = parsed.options;
    if (options.bHelp) {
        std::fputs(kUsageText, stdout);
        return 0;
    }
    if (options.bVersion) {
        std::printf("%s %s\n", kProgramName, kVistrelVersion);
        return 0;
    }
    if (!LoadDefaults(options)) {
        return UsageError("the settings file \"" + *options.settingsFile + "\" cannot be read");
    }
    if (const char* pszProblem = StoreCliOptions(options)) return UsageError(pszProblem);

    PicFileMgr catalogue;
    const bool bSubfolders = options.bRecursive || AppSettings.AddSubfolders;
    const CliRows made = MakeRows(catalogue, ExpandPaths(options.paths, std::cin), bSubfolders);
    if (options.bDryRun) return PrintPlan(made);
    BatchPoolLimits limits = DefaultBatchPoolLimits();
    if (options.nJobs) limits.nWorkers = *options.nJobs;
    CatchStopSignals();
    KeepFreedBlocksForTheNextPicture();
    return ConvertRows(made, StyleFor(options), limits);
}
