#include "CliOptions.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "settings/AppSettings.h"
#include "settings/Background.h"
#include "settings/CopyChoices.h"
#include "settings/MoreOptions.h"
#include "settings/OutputOptions.h"
#include "settings/TextNumber.h"

const char kUsageText[] =
    "Usage: vistrel-convert [OPTION]... PATH...\n"
    "Writes a resized copy of each picture, as Vistrel Converter's batch page does.\n"
    "\n"
    "  PATH                a picture file, or a folder (its pictures, by extension);\n"
    "                      \"-\" reads paths from standard input, one per line\n"
    "  -0, --null          paths on standard input end with NUL (find -print0)\n"
    "  --width N           target width   (default: Width from the settings file)\n"
    "  --height N          target height  (default: Height)\n"
    "  --quality Q         JPEG quality 0..100 (default: Quality)\n"
    "  --append TEXT       text appended to each name (default: AppendText)\n"
    "  --output-dir DIR    write the copies into DIR, made when missing (default: the\n"
    "                      settings' output folder, or beside each source)\n"
    "  --mode exact|fit|fill\n"
    "                      exact size, fit inside, or fill and cut (default: SizeMode)\n"
    "  --no-enlarge        keep pictures smaller than the size as they are (default:\n"
    "                      NoEnlarge; --enlarge turns it off)\n"
    "  --format jpeg|png|webp|tiff|bmp|gif|tga\n"
    "                      the copies' format, or its extension: jpg, tif, ... (default:\n"
    "                      OutputFormat)\n"
    "  --background COLOUR the colour, as #RRGGBB, under transparent parts of JPEG, BMP\n"
    "                      and GIF copies (default: Background)\n"
    "  --smooth            smooth resizing (default: Smooth; --no-smooth turns it off)\n"
    "  --exif, --no-exif   keep the camera information, or leave it out (default:\n"
    "                      KeepExif)\n"
    "  --keep-location, --no-location\n"
    "                      keep the GPS tags in the camera information, or leave them\n"
    "                      out, the date and the rest kept (default: KeepLocation)\n"
    "  --colours keep|srgb|srgb-untagged\n"
    "                      keep the pictures' colour profiles, convert the colours to\n"
    "                      sRGB (with an sRGB profile), or to sRGB without a profile\n"
    "                      (default: ColourOutput)\n"
    "  --file-time now|original|taken\n"
    "                      the copies' file time: now, the original's modification time,\n"
    "                      or the date the photo was taken, else the original's time\n"
    "                      (default: CopyFileTime)\n"
    "  --recursive, -r     a folder gives the pictures of its subfolders too (default:\n"
    "                      AddSubfolders)\n"
    "  --jobs N            pictures at once (default: all hardware threads, within the\n"
    "                      memory budget)\n"
    "  --settings FILE     read defaults from FILE instead of the window's settings file\n"
    "  --dry-run           print the plan, write nothing; pictures whose headers cannot\n"
    "                      be read are failures\n"
    "  --json              print each result, and the summary, as a JSON object a line\n"
    "  --quiet             print failures only\n"
    "  --help, --version\n"
    "\n"
    "Results (\"SOURCE -> OUTPUT\") go to standard output; progress, failures and the summary\n"
    "to standard error.\n"
    "Exit status: 0 when every picture was converted, 1 when any failed (or would, with\n"
    "--dry-run), a folder gave no picture, the image library cannot be loaded or standard\n"
    "output cannot be written, 2 for a usage error, 130 or 143 when stopped by SIGINT or\n"
    "SIGTERM.\n";

namespace {

using Args = std::vector<std::string>;

// An option that takes a value stores it here; false with the problem set when it is bad.
using ValueSetter = std::function<bool(CliOptions&, const std::string&, std::string&)>;

bool SetText(std::optional<std::string> CliOptions::*field, CliOptions& options,
             const std::string& value) {
    options.*field = value;
    return true;
}

bool SetJobs(CliOptions& options, const std::string& value, std::string& problem) {
    const std::optional<int32_t> nJobs = WholeNumber(value);
    if (!nJobs || *nJobs < 1) {
        problem = "--jobs needs a whole number of at least 1, not \"" + value + "\"";
        return false;
    }
    options.nJobs = *nJobs;
    return true;
}

bool SetMode(CliOptions& options, const std::string& value, std::string& problem) {
    static constexpr std::pair<std::string_view, BatchSizeMode> kModes[] = {
        {"exact", BatchSizeMode::Exact},
        {"fit", BatchSizeMode::Fit},
        {"fill", BatchSizeMode::Fill}};
    for (const auto& [name, mode] : kModes) {
        if (value == name) {
            options.sizeMode = mode;
            return true;
        }
    }
    problem = "--mode needs exact, fit or fill, not \"" + value + "\"";
    return false;
}

bool SetFormat(CliOptions& options, const std::string& value, std::string& problem) {
    options.format = FindSaveFormatByNameOrExtension(value);
    if (options.format) return true;
    problem = "--format needs jpeg, png, webp, tiff, bmp, gif or tga, not \"" + value + "\"";
    return false;
}

bool SetColours(CliOptions& options, const std::string& value, std::string& problem) {
    options.colours = FindColourChoice(value);
    if (options.colours) return true;
    problem = "--colours needs keep, srgb or srgb-untagged, not \"" + value + "\"";
    return false;
}

bool SetFileTime(CliOptions& options, const std::string& value, std::string& problem) {
    options.fileTime = FindFileTimeChoice(value);
    if (options.fileTime) return true;
    problem = "--file-time needs now, original or taken, not \"" + value + "\"";
    return false;
}

bool SetBackground(CliOptions& options, const std::string& value, std::string& problem) {
    options.background = ParseBackground(value);
    if (options.background) return true;
    problem = "--background needs a colour as #RRGGBB, not \"" + value + "\"";
    return false;
}

// The window cuts a long text and refuses a '/' only when it makes the names; a script is told at
// once.
bool SetAppend(CliOptions& options, const std::string& value, std::string& problem) {
    if (value.find('/') != std::string::npos) {
        problem = "--append may not hold a \"/\", as in \"" + value + "\"";
        return false;
    }
    if (value.size() >= static_cast<size_t>(kAppendTextSize)) {
        problem = "--append takes at most " + std::to_string(kAppendTextSize - 1) + " bytes, not " +
                  std::to_string(value.size());
        return false;
    }
    return SetText(&CliOptions::appendText, options, value);
}

// A number option is read whole here; its range is the window's rule, checked when stored.
ValueSetter NumberSetter(const char* pszName, std::optional<std::string> CliOptions::*field) {
    return [pszName, field](CliOptions& options, const std::string& value, std::string& problem) {
        if (WholeNumber(value)) return SetText(field, options, value);
        problem = std::string(pszName) + " needs a whole number, not \"" + value + "\"";
        return false;
    };
}

ValueSetter TextSetter(std::optional<std::string> CliOptions::*field) {
    return [field](CliOptions& options, const std::string& value, std::string&) {
        return SetText(field, options, value);
    };
}

struct ValueOption {
    const char* pszName;
    ValueSetter set;
};

const ValueOption* FindValueOption(std::string_view name) {
    static const ValueOption kOptions[] = {
        {"--width", NumberSetter("--width", &CliOptions::width)},
        {"--height", NumberSetter("--height", &CliOptions::height)},
        {"--quality", NumberSetter("--quality", &CliOptions::quality)},
        {"--append", SetAppend},
        {"--output-dir", TextSetter(&CliOptions::outputDir)},
        {"--jobs", SetJobs},
        {"--mode", SetMode},
        {"--format", SetFormat},
        {"--background", SetBackground},
        {"--file-time", SetFileTime},
        {"--colours", SetColours},
        {"--settings", TextSetter(&CliOptions::settingsFile)},
    };
    for (const ValueOption& option : kOptions) {
        if (name == option.pszName) return &option;
    }
    return nullptr;
}

// A flag sets its field; false when the name is no flag.
bool SetFlag(std::string_view name, CliOptions& options) {
    if (name == "--smooth")
        options.bSmooth = true;
    else if (name == "--no-smooth")
        options.bSmooth = false;
    else if (name == "--no-enlarge")
        options.bNoEnlarge = true;
    else if (name == "--enlarge")
        options.bNoEnlarge = false;
    else if (name == "--exif" || name == "--no-exif")
        options.bKeepExif = name == "--exif";
    else if (name == "--keep-location" || name == "--no-location")
        options.bKeepLocation = name == "--keep-location";
    else if (name == "--recursive" || name == "-r")
        options.bRecursive = true;
    else if (name == "--dry-run")
        options.bDryRun = true;
    else if (name == "--null" || name == "-0")
        options.bNullSeparated = true;
    else if (name == "--json")
        options.bJson = true;
    else if (name == "--quiet")
        options.bQuiet = true;
    else if (name == "--help")
        options.bHelp = true;
    else if (name == "--version")
        options.bVersion = true;
    else
        return false;
    return true;
}

bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// Reads the option at args[n], and its value from the next argument when it takes one.
bool ReadOption(const Args& args, size_t& n, CliOptions& options, std::string& problem) {
    const std::string& arg = args[n];
    const size_t nEquals = arg.find('=');
    const std::string name = arg.substr(0, nEquals);
    if (const ValueOption* pOption = FindValueOption(name)) {
        if (nEquals != std::string::npos)
            return pOption->set(options, arg.substr(nEquals + 1), problem);
        if (n + 1 >= args.size()) {
            problem = name + " needs a value";
            return false;
        }
        return pOption->set(options, args[++n], problem);
    }
    if (nEquals == std::string::npos && SetFlag(name, options)) return true;
    problem = "unknown option \"" + arg + "\"";
    return false;
}

std::string NumberText(int32_t nValue) {
    return std::to_string(nValue);
}

}  // namespace

ParsedArguments ParseArguments(const Args& args) {
    ParsedArguments parsed;
    bool bOptionsEnded = false;
    for (size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        if (!bOptionsEnded && arg == "--") {
            bOptionsEnded = true;
        } else if (!bOptionsEnded && IsOption(arg)) {
            if (!ReadOption(args, n, parsed.options, parsed.problem)) return parsed;
        } else {
            parsed.options.paths.push_back(arg);
        }
    }
    const CliOptions& options = parsed.options;
    if (options.paths.empty() && !options.bHelp && !options.bVersion)
        parsed.problem = "no PATH given";
    return parsed;
}

const char* StoreCliOptions(const CliOptions& options) {
    const ConvertSettings current = SnapshotConvertSettings();
    const std::string width = options.width.value_or(NumberText(current.Width));
    const std::string height = options.height.value_or(NumberText(current.Height));
    const std::string appendText = options.appendText.value_or(current.AppendText);
    const std::string outputDir = options.outputDir.value_or(current.OutputPath);
    if (const char* pszProblem = StoreMoreOptions(width.c_str(), height.c_str(), appendText.c_str(),
                                                  !outputDir.empty())) {
        return pszProblem;
    }
    if (options.background) StoreBackground(*options.background);
    const int32_t nQuality =
        options.quality ? WholeNumber(*options.quality).value_or(current.Quality) : current.Quality;
    StoreSizeChoice(
        static_cast<int32_t>(options.sizeMode.value_or(ToBatchSizeMode(current.SizeMode))),
        options.bNoEnlarge.value_or(current.NoEnlarge));
    StoreCopyChoices({options.bKeepLocation.value_or(current.KeepLocation),
                      options.fileTime.value_or(ToFileTimeChoice(current.CopyFileTime)),
                      options.colours.value_or(ToColourChoice(current.ColourOutput))});
    return StoreOutputOptions(outputDir.empty(), outputDir.c_str(), nQuality,
                              options.bSmooth.value_or(current.Smooth),
                              options.bKeepExif.value_or(current.KeepExif),
                              options.format.value_or(current.OutputFormat));
}
