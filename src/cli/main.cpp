// vistrel-convert: the batch run of Vistrel Converter without a window, for scripts.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "CliOutputFolder.h"
#include "CliPaths.h"
#include "CliRun.h"
#include "CliSignals.h"
#include "VistrelVersion.h"
#include "WinUtil.h"
#include "naming/NamePattern.h"
#include "settings/AppSettings.h"

namespace {

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n%s", kProgramName, problem.c_str(), kUsageText);
    return kUsageStatus;
}

// The settings file the defaults come from: the one named, or the window's.
std::string SettingsPath(const CliOptions& options) {
    if (options.settingsFile) return *options.settingsFile;
    char szFolder[kMaxPath];
    char szPath[kMaxPath];
    if (GetModuleFolder(szFolder) && ResolveSettingsPath(szFolder, false, szPath)) return szPath;
    return {};
}

// Loads the defaults; the program never writes a settings file. The problem, or empty.
std::string LoadDefaults(const CliOptions& options) {
    if (!options.settingsFile) {
        LoadSettings();
        return {};
    }
    if (access(options.settingsFile->c_str(), R_OK) != 0)
        return "the settings file \"" + *options.settingsFile + "\" cannot be read";
    LoadSettingsFile(options.settingsFile->c_str());
    return {};
}

// Readies the output folder and stores the options; the problem, or empty. A folder a dry run
// would make is planned with as it stands.
std::string ApplyOptions(const CliOptions& options) {
    const std::string folder = options.outputDir.value_or(SnapshotConvertSettings().OutputPath);
    const OutputFolderCheck check = ReadyOutputFolder(folder, options.bDryRun);
    if (!check.problem.empty()) return check.problem;
    if (check.bMissing) {
        std::fprintf(stderr, "%s: %s the output folder \"%s\"\n", kProgramName,
                     options.bDryRun ? "would make" : "made", folder.c_str());
    }
    CliOptions stored = options;
    if (check.bMissing && options.bDryRun) stored.outputDir = "";
    // The settings alone tell whether a problem is the file's rather than the options'.
    const char* pszSettingsProblem = StoreCliOptions(CliOptions{});
    if (const char* pszProblem = StoreCliOptions(stored)) {
        if (pszSettingsProblem && std::string(pszSettingsProblem) == pszProblem)
            return "the settings file \"" + SettingsPath(options) + "\": " + pszProblem;
        return pszProblem;
    }
    if (check.bMissing && options.bDryRun) UseOutputFolder(folder);
    // A pattern given is checked when read: a problem left is the file's.
    if (const std::string problem = NamePatternProblem(SnapshotConvertSettings().NameTemplate);
        !problem.empty())
        return "the settings file \"" + SettingsPath(options) + "\": " + problem;
    return {};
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

CliReport ReportFor(const CliOptions& options) {
    if (options.bQuiet) return {ProgressStyle::FailuresOnly, options.bJson};
    return {isatty(STDERR_FILENO) ? ProgressStyle::Bar : ProgressStyle::Lines, options.bJson};
}

// The run's status, unless standard output could not take everything written to it: a script
// reading it would miss results.
int WithOutputWritten(int nStatus) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return nStatus;
    std::fprintf(stderr, "%s: standard output cannot be written\n", kProgramName);
    return nStatus == 0 ? 1 : nStatus;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.problem.empty()) return UsageError(parsed.problem);
    const CliOptions& options = parsed.options;
    if (options.bHelp) {
        std::fputs(kUsageText, stdout);
        return WithOutputWritten(0);
    }
    if (options.bVersion) {
        std::printf("%s %s\n", kProgramName, kVistrelVersion);
        return WithOutputWritten(0);
    }
    if (const std::string problem = LoadDefaults(options); !problem.empty())
        return UsageError(problem);
    if (const std::string problem = ApplyOptions(options); !problem.empty())
        return UsageError(problem);

    PicFileMgr catalogue;
    const bool bSubfolders = options.bRecursive || AppSettings.AddSubfolders;
    const CliRows made = MakeRows(
        catalogue, ExpandPaths(options.paths, std::cin, options.bNullSeparated), bSubfolders);
    if (options.bDryRun) return WithOutputWritten(PrintPlan(made, options.bJson));
    BatchPoolLimits limits = DefaultBatchPoolLimits();
    if (options.nJobs) limits.nWorkers = *options.nJobs;
    CatchStopSignals();
    KeepFreedBlocksForTheNextPicture();
    return WithOutputWritten(ConvertRows(made, ReportFor(options), limits));
}
