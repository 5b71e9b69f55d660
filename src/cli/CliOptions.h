// The command line of vistrel-convert: its options read into a record, then checked and stored
// into AppSettings by the window's own rules.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchSize.h"
#include "convert/SaveFormat.h"
#include "naming/ExistingFiles.h"
#include "settings/CopyChoices.h"

inline constexpr int kUsageStatus = 2;

struct CliOptions {
    std::optional<std::string> width, height, quality, appendText, outputDir;
    std::optional<bool> bSmooth;
    std::optional<BatchSizeMode> sizeMode;
    std::optional<bool> bNoEnlarge;
    std::optional<bool> bKeepExif, bKeepLocation;
    std::optional<FileTimeChoice> fileTime;
    std::optional<ColourChoice> colours;
    std::optional<SaveFormat> format;
    std::optional<uint32_t> background;  // 0xRRGGBB
    std::optional<int32_t> nMaxFileKB;   // 0 for no limit
    std::optional<bool> bProgressive;
    std::optional<ExistingFilesMode> existing;
    std::optional<bool> bKeepTree;
    std::optional<std::string> namePattern;  // checked when read
    // --preset: its name, and the conversion options given before it, which it overrides; those
    // in this record came after it and override the preset.
    std::optional<std::string> preset;
    std::shared_ptr<const CliOptions> beforePreset;
    std::optional<std::string> savePreset;  // --save-preset NAME
    bool bListPresets = false;
    std::optional<int32_t> nEffort;  // 0 ... 9
    std::optional<int> nJobs;
    std::optional<std::string> settingsFile;
    bool bRecursive = false;  // folders give their subfolders' pictures too
    bool bDryRun = false;
    bool bNullSeparated = false;  // -0: paths on standard input end with NUL, not a line end
    bool bQuiet = false;
    bool bJson = false;     // results as JSON objects, one a line (also --log-format json)
    bool bWatch = false;    // the paths are folders watched for new pictures
    bool bNewOnly = false;  // a watch leaves the pictures present at its start
    int nSettleMs = 1000;   // a watched file is taken once unchanged this long
    bool bHelp = false;
    bool bVersion = false;
    std::vector<std::string> paths;  // "-" stands for the paths on standard input
};

// The options, or the problem with them (the message without the program's name).
struct ParsedArguments {
    CliOptions options;
    std::string problem;  // empty when the arguments could be read
};

// Reads the arguments after the program's name. "--name value" and "--name=value" are both
// accepted; "--" ends the options. No PATH is a problem unless --help, --version,
// --list-presets or --save-preset is given.
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// Stores the options given into AppSettings, checked as the batch page checks the width, the
// height and the append text and as the options dialog checks the output folder and the
// quality (brought into 0 ... 100), with the size mode, "don't enlarge", the output format and
// what is done with existing files.
// Null when stored, else the first problem.
const char* StoreCliOptions(const CliOptions& options);

// The usage text printed with --help and after a problem.
extern const char kUsageText[];
