// vistrel-convert: the batch run of Vistrel Converter without a window, for scripts.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "CliOutputFolder.h"
#include "CliPaths.h"
#include "CliRun.h"
#include "CliSignals.h"
#include "CliWatch.h"
#include "VistrelVersion.h"
#include "WinUtil.h"
#include "naming/NamePattern.h"
#include "settings/AppSettings.h"
#include "settings/Presets.h"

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

// Whether an option gives the value of the settings file's key, so that the file's is not used.
bool GivenOnTheCommandLine(const CliOptions& options, const std::string& key) {
    if (key == "Width") return options.width.has_value();
    if (key == "Height") return options.height.has_value();
    if (key == "Quality") return options.quality.has_value();
    if (key == "Smooth") return options.bSmooth.has_value();
    if (key == "SizeMode") return options.sizeMode.has_value();
    if (key == "NoEnlarge") return options.bNoEnlarge.has_value();
    return key == "AddSubfolders" && options.bRecursive;
}

// Loads the defaults; the program never writes a settings file. The problem, or empty.
std::string LoadDefaults(const CliOptions& options) {
    if (!options.settingsFile) {
        LoadSettings();
    } else if (access(options.settingsFile->c_str(), R_OK) != 0) {
        return "the settings file \"" + *options.settingsFile + "\" cannot be read";
    } else {
        LoadSettingsFile(options.settingsFile->c_str());
    }
    const std::string path = SettingsPath(options);
    for (const std::string& key : SettingsNotWholeNumbers(path.c_str())) {
        if (!GivenOnTheCommandLine(options, key))
            return "the settings file \"" + path + "\": " + key + " is not a whole number";
    }
    return {};
}

// The folder presets are kept in: beside the settings file named, or the program's.
std::string PresetFolder(const CliOptions& options) {
    return options.settingsFile ? PresetFolderBeside(*options.settingsFile) : ProgramPresetFolder();
}

// Stores the options given before the preset, then the preset (each preset in turn when there
// are more); the problem, or empty.
std::string ApplyPresets(const CliOptions& options, const PresetStore& store) {
    if (!options.preset) return {};
    const CliOptions& before = *options.beforePreset;
    if (std::string problem = ApplyPresets(before, store); !problem.empty()) return problem;
    if (const char* pszProblem = StoreCliOptions(before)) return pszProblem;
    const std::optional<Preset> preset = store.Find(*options.preset);
    if (!preset)
        return "there is no preset \"" + *options.preset + "\" (--list-presets lists them)";
    const auto lock = LockAppSettings();
    ApplyPreset(*preset, AppSettings);
    return {};
}

int ListPresets(const PresetStore& store) {
    for (const Preset& preset : store.List())
        std::printf("%s%s\n", preset.name.c_str(), preset.bBuiltIn ? "  (built in)" : "");
    return 0;
}

// Writes the command's settings as the preset; true when saved.
bool SavePreset(const std::string& name, const PresetStore& store) {
    const std::string problem = store.Save(name, PresetValuesOf(SnapshotConvertSettings()));
    if (problem.empty()) {
        std::fprintf(stderr, "%s: saved the preset \"%s\"\n", kProgramName, name.c_str());
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", kProgramName, problem.c_str());
    return false;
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

// Whether --existing was given, before a preset or after.
bool ExistingGiven(const CliOptions& options) {
    if (options.existing) return true;
    return options.beforePreset && ExistingGiven(*options.beforePreset);
}

int Watch(const CliOptions& options, CliReport report, BatchPoolLimits limits) {
    if (const std::string problem = WatchProblem(options.paths); !problem.empty())
        return UsageError(problem);
    CatchStopSignals();
    return WatchFolders(options.paths,
                        {std::chrono::milliseconds{options.nSettleMs}, options.bNewOnly,
                         options.bRecursive || AppSettings.AddSubfolders},
                        report, limits);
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
    const PresetStore presets(PresetFolder(options));
    if (options.bListPresets) return WithOutputWritten(ListPresets(presets));
    if (const std::string problem = ApplyPresets(options, presets); !problem.empty())
        return UsageError(problem);
    // A command that only saves a preset makes no folder.
    CliOptions applied = options;
    applied.bDryRun = options.bDryRun || options.paths.empty();
    // A watch meets the copies of its earlier runs: they stay unless asked otherwise.
    if (options.bWatch && !ExistingGiven(options)) applied.existing = ExistingFilesMode::Skip;
    if (const std::string problem = ApplyOptions(applied); !problem.empty())
        return UsageError(problem);
    if (options.savePreset && !SavePreset(*options.savePreset, presets)) return 1;
    if (options.paths.empty()) return 0;  // a preset saved, nothing to convert

    BatchPoolLimits limits = DefaultBatchPoolLimits();
    if (options.nJobs) limits.nWorkers = *options.nJobs;
    KeepFreedBlocksForTheNextPicture();
    if (options.bWatch) return WithOutputWritten(Watch(options, ReportFor(options), limits));

    PicFileMgr catalogue;
    const bool bSubfolders = options.bRecursive || AppSettings.AddSubfolders;
    const CliRows made = MakeRows(
        catalogue, ExpandPaths(options.paths, std::cin, options.bNullSeparated), bSubfolders);
    if (options.bDryRun) return WithOutputWritten(PrintPlan(made, options.bJson));
    CatchStopSignals();
    return WithOutputWritten(ConvertRows(made, ReportFor(options), limits));
}
