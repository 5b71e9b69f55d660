/*
 * Turns the command line into a CliOptions and later lays those options over the stored settings.
 * ParseArguments walks the arguments and hands each option to ReadOption, which finds a setter in
 * the table of valued options or else tries the flags. A setter fills its field or writes a
 * problem text and returns false, which ends the parsing. Fields that no option filled stay unset,
 * and StoreCliOptions gives those the current setting before it passes the values to the settings'
 * own store functions.
 */
#include "CliOptions.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "naming/NamePattern.h"
#include "settings/AppSettings.h"
#include "settings/Background.h"
#include "settings/CopyChoices.h"
#include "settings/MoreOptions.h"
#include "settings/NamingOptions.h"
#include "settings/OutputOptions.h"
#include "settings/TextNumber.h"

// The ranges and value lists are written out here and again in the setters' problem texts, while
// the checks use constants or lookup functions, so a change to a choice or a limit has to be made
// in each of these places.
const char kUsageText[] =
    "Usage: vistrel-convert [OPTION]... PATH...\n"
    "       vistrel-convert --watch [OPTION]... FOLDER...\n"
    "Writes a resized copy of each picture, as Vistrel Converter's batch page does.\n"
    "\n"
    "  PATH                a picture file, or a folder (its pictures, by extension);\n"
    "                      \"-\" reads paths from standard input, one per line\n"
    "  -0, --null          paths on standard input end with NUL (find -print0)\n"
    "  --width N           target width   (default: Width from the settings file)\n"
    "  --height N          target height  (default: Height)\n"
    "  --quality Q         JPEG, WebP, AVIF and JPEG XL quality 0..100; 100 is\n"
    "                      lossless for all but JPEG (default: Quality)\n"
    "  --append TEXT       text appended to each name (default: AppendText)\n"
    "  --output-dir DIR    write the copies into DIR, made when missing (default: the\n"
    "                      settings' output folder, or beside each source)\n"
    "  --mode exact|fit|fill|same|long-edge|percent\n"
    "                      exact size, fit inside, fill and cut, the same size, the long\n"
    "                      edge at --width, or --width percent (default: SizeMode)\n"
    "  --long-edge N       the longer side becomes N pixels (--mode long-edge --width N)\n"
    "  --percent P         both sides scaled by P percent, 1..1000 (--mode percent\n"
    "                      --width P)\n"
    "  --no-enlarge        keep pictures smaller than the size as they are (default:\n"
    "                      NoEnlarge; --enlarge turns it off)\n"
    "  --format jpeg|png|webp|avif|jxl|tiff|bmp|gif|tga\n"
    "                      the copies' format, or its extension: jpg, tif, ... (default:\n"
    "                      OutputFormat)\n"
    "  --background COLOUR the colour, as #RRGGBB, under transparent parts of JPEG, BMP\n"
    "                      and GIF copies (default: Background)\n"
    "  --max-size SIZE     JPEG and WebP copies take at most SIZE, as 500k or 2m (KB\n"
    "                      without a unit; 0 for no limit): their quality is lowered\n"
    "                      until they fit, down to 10 (default: MaxFileKB)\n"
    "  --effort N          AVIF and JPEG XL encoders' effort, 0 (fastest) .. 9\n"
    "                      (smallest files) (default: EncoderEffort)\n"
    "  --progressive       progressive JPEG copies (default: Progressive;\n"
    "                      --no-progressive turns it off)\n"
    "  --name PATTERN      name the copies from a pattern of {name} {ext} {append} {n}\n"
    "                      {n:3} {width} {height} {date} {date:%Y-%m-%d} {camera}\n"
    "                      {folder}; a \"/\" makes subfolders, the extension is added\n"
    "                      (default: NameTemplate; \"\" for the append text's rule)\n"
    "  --existing replace|number|skip\n"
    "                      when a file has a copy's name: replace it, keep it and number\n"
    "                      the copy, or skip the picture (default: ExistingFiles)\n"
    "  --keep-tree         a folder's pictures keep its tree under the output folder\n"
    "                      (default: KeepFolderTree; --no-keep-tree turns it off)\n"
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
    "  --preset NAME       start from the preset (options given after it override it)\n"
    "  --list-presets      print the presets' names\n"
    "  --save-preset NAME  write the command's settings as the preset NAME\n"
    "  --settings FILE     read defaults from FILE instead of the window's settings file\n"
    "  --dry-run           print the plan, write nothing; pictures whose headers cannot\n"
    "                      be read are failures\n"
    "  --json              print each result, and the summary, as a JSON object a line\n"
    "  --quiet             print failures only\n"
    "  --watch             keep running: the PATHs are folders, and each picture that\n"
    "                      arrives in them is converted once complete; the copies go\n"
    "                      to the output folder, which must not hold a watched folder;\n"
    "                      with it --existing is skip unless given; SIGINT or SIGTERM\n"
    "                      end it after the pictures in progress, with status 0\n"
    "  --settle MS         --watch takes a file once its size and time have stayed the\n"
    "                      same for MS milliseconds (default: 1000)\n"
    "  --new-only          --watch leaves the pictures already in the folders\n"
    "  --log-format text|json\n"
    "                      results as lines, or as with --json (default: text)\n"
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

// The member pointer picks the field to fill. The result is true in every case so that a setter
// can end with this call. An empty text still counts as given: the optional then holds "" and wins
// over the current setting.
bool SetText(std::optional<std::string> CliOptions::*field, CliOptions& options,
             const std::string& value) {
    options.*field = value;
    return true;
}

bool SetJobs(CliOptions& options, const std::string& value, std::string& problem) {
    const std::optional<int32_t> nJobs = WholeNumber(value);
    // The empty optional is tested first, so the number is read only when there is one. 0 is
    // refused as well; leaving the option out is the way to get the default.
    if (!nJobs || *nJobs < 1) {
        problem = "--jobs needs a whole number of at least 1, not \"" + value + "\"";
        return false;
    }
    options.nJobs = *nJobs;
    return true;
}

bool SetEffort(CliOptions& options, const std::string& value, std::string& problem) {
    const std::optional<int32_t> nEffort = WholeNumber(value);
    // The limits come from the constants but the message spells out 0 and 9, so the two have to
    // change together.
    if (!nEffort || *nEffort < kMinEffort || *nEffort > kMaxEffort) {
        problem = "--effort needs a whole number from 0 to 9, not \"" + value + "\"";
        return false;
    }
    options.nEffort = *nEffort;
    return true;
}

bool SetMode(CliOptions& options, const std::string& value, std::string& problem) {
    // Names match whole and in lower case only: "Fit" or "long" falls through to the problem text
    // below.
    static constexpr std::pair<std::string_view, BatchSizeMode> kModes[] = {
        {"exact", BatchSizeMode::Exact},        {"fit", BatchSizeMode::Fit},
        {"fill", BatchSizeMode::Fill},          {"same", BatchSizeMode::Same},
        {"long-edge", BatchSizeMode::LongEdge}, {"percent", BatchSizeMode::Percent}};
    for (const auto& [name, mode] : kModes) {
        if (value == name) {
            options.sizeMode = mode;
            return true;
        }
    }
    problem = "--mode needs exact, fit, fill, same, long-edge or percent, not \"" + value + "\"";
    return false;
}

bool SetFormat(CliOptions& options, const std::string& value, std::string& problem) {
    // The lookup result goes straight into the field, so a name that is not found also clears a
    // format given earlier. That has no effect on a run, since ParseArguments stops at the first
    // false. The other setters that assign before they test work the same way.
    options.format = FindSaveFormatByNameOrExtension(value);
    if (options.format) return true;
    problem =
        "--format needs jpeg, png, webp, avif, jxl, tiff, bmp, gif or tga, not \"" + value + "\"";
    return false;
}

// "500k", "2m" or "500" (KB), in KB; "0" for no limit. The unit's letter may be upper case.
std::optional<int32_t> ReadFileSizeKB(const std::string& value) {
    // An empty text has no last character, so back() below may not be called on it.
    if (value.empty()) return std::nullopt;
    // tolower is defined only for values of unsigned char and EOF; a byte above 127 in a signed
    // char would be negative without the cast.
    const char chUnit = static_cast<char>(std::tolower(static_cast<unsigned char>(value.back())));
    const bool bUnit = chUnit == 'k' || chUnit == 'm';
    // A unit letter is cut off before the number is read; any other last character stays, so
    // "500x" goes to WholeNumber whole. The view points into value, so no copy is made.
    const std::optional<int32_t> nNumber =
        WholeNumber(bUnit ? std::string_view(value).substr(0, value.size() - 1) : value);
    // Example: "2m" gives 2 * 1024 = 2048, while "500k" and "500" both give 500. The product is
    // taken in 64 bits because 2097152m would already be 2147483648, one more than an int32_t
    // holds. -1 stands for text that is no number, so the range test below refuses it along with
    // negative sizes.
    const int64_t nKB = nNumber ? int64_t{*nNumber} * (chUnit == 'm' ? 1024 : 1) : -1;
    if (nKB < 0 || nKB > kMaxFileKBLimit) return std::nullopt;
    return static_cast<int32_t>(nKB);
}

// The message names 2048m as the largest size, which has to agree with kMaxFileKBLimit. A size of
// 0 is a value like others here: the test asks whether the optional is filled, not whether the
// number is nonzero.
bool SetMaxSize(CliOptions& options, const std::string& value, std::string& problem) {
    options.nMaxFileKB = ReadFileSizeKB(value);
    if (options.nMaxFileKB) return true;
    problem = "--max-size needs a size such as 500k or 2m, up to 2048m, not \"" + value + "\"";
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

bool SetSettle(CliOptions& options, const std::string& value, std::string& problem) {
    const std::optional<int32_t> nSettle = WholeNumber(value);
    // 0 is accepted, unlike in SetJobs.
    if (!nSettle || *nSettle < 0) {
        problem = "--settle needs milliseconds, a whole number from 0, not \"" + value + "\"";
        return false;
    }
    options.nSettleMs = *nSettle;
    return true;
}

bool SetLogFormat(CliOptions& options, const std::string& value, std::string& problem) {
    if (value != "text" && value != "json") {
        problem = "--log-format needs text or json, not \"" + value + "\"";
        return false;
    }
    // Shares its field with --json, so the later one wins: "--json --log-format text" ends with
    // plain lines.
    options.bJson = value == "json";
    return true;
}

bool SetBackground(CliOptions& options, const std::string& value, std::string& problem) {
    options.background = ParseBackground(value);
    if (options.background) return true;
    problem = "--background needs a colour as #RRGGBB, not \"" + value + "\"";
    return false;
}

bool SetExisting(CliOptions& options, const std::string& value, std::string& problem) {
    options.existing = FindExistingFilesMode(value);
    if (options.existing) return true;
    problem = "--existing needs replace, number or skip, not \"" + value + "\"";
    return false;
}

bool SetNamePattern(CliOptions& options, const std::string& value, std::string& problem) {
    // An empty text means that the pattern is accepted. Otherwise the reason is put behind the
    // option and the pattern, and the field keeps what it held.
    problem = NamePatternProblem(value);
    if (!problem.empty()) {
        problem = "--name \"" + value + "\": " + problem;
        return false;
    }
    options.namePattern = value;
    return true;
}

// The conversion options read so far move into beforePreset, so that the preset overrides them;
// an earlier preset moves there with them.
bool SetPreset(CliOptions& options, const std::string& value, std::string&) {
    // Each swap with this fresh object carries a value over and leaves the field in options unset
    // in one step. With "--width 800 --preset A --height 600", 800 ends in beforePreset, while 600
    // stays in options beside the preset's name.
    auto pBefore = std::make_shared<CliOptions>();
    std::swap(pBefore->width, options.width);
    std::swap(pBefore->height, options.height);
    std::swap(pBefore->quality, options.quality);
    std::swap(pBefore->appendText, options.appendText);
    std::swap(pBefore->outputDir, options.outputDir);
    std::swap(pBefore->bSmooth, options.bSmooth);
    std::swap(pBefore->sizeMode, options.sizeMode);
    std::swap(pBefore->bNoEnlarge, options.bNoEnlarge);
    std::swap(pBefore->format, options.format);
    std::swap(pBefore->background, options.background);
    std::swap(pBefore->existing, options.existing);
    std::swap(pBefore->bKeepTree, options.bKeepTree);
    std::swap(pBefore->namePattern, options.namePattern);
    std::swap(pBefore->preset, options.preset);  // an earlier preset, with what came before it
    // Has to come before the assignment below, which would otherwise drop the chain. After
    // "--preset A --preset B", options holds B, its beforePreset holds A, and that one's
    // beforePreset holds what stood before A.
    std::swap(pBefore->beforePreset, options.beforePreset);
    options.beforePreset = std::move(pBefore);
    options.preset = value;
    return true;
}

// The window cuts a long text and refuses a '/' only when it makes the names; a script is told at
// once.
bool SetAppend(CliOptions& options, const std::string& value, std::string& problem) {
    if (value.find('/') != std::string::npos) {
        problem = "--append may not hold a \"/\", as in \"" + value + "\"";
        return false;
    }
    // The limit counts bytes, not characters: an accented letter in UTF-8 takes two or more. The
    // longest text accepted is one byte shorter than kAppendTextSize.
    if (value.size() >= static_cast<size_t>(kAppendTextSize)) {
        problem = "--append takes at most " + std::to_string(kAppendTextSize - 1) + " bytes, not " +
                  std::to_string(value.size());
        return false;
    }
    return SetText(&CliOptions::appendText, options, value);
}

// A number option is read whole here; its range is the window's rule, checked when stored.
ValueSetter NumberSetter(const char* pszName, std::optional<std::string> CliOptions::*field) {
    // The setter keeps the pointer to the name, not a copy, so callers have to pass text that
    // lives as long as the setter, as the literals in the option table do.
    return [pszName, field](CliOptions& options, const std::string& value, std::string& problem) {
        // The number is read only as a check; the text itself is stored, because StoreCliOptions
        // hands width and height on as text.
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

// An option that names a proportional mode and its width at once.
ValueSetter ModeWidthSetter(const char* pszName, BatchSizeMode mode) {
    const ValueSetter setWidth = NumberSetter(pszName, &CliOptions::width);
    // setWidth is captured by value, since the local one is gone by the time the returned setter
    // runs.
    return [setWidth, mode](CliOptions& options, const std::string& value, std::string& problem) {
        // The mode changes only once the width is accepted. "--percent 50" thus equals "--mode
        // percent --width 50", and a later --width replaces the 50 but keeps the mode.
        if (!setWidth(options, value, problem)) return false;
        options.sizeMode = mode;
        return true;
    };
}

// Pairs an option's full name, with its dashes, with the setter for its value. The setter gets the
// value alone, so one that names its option in a problem text has to know the name itself.
struct ValueOption {
    const char* pszName;
    ValueSetter set;
};

// Gives null for a name that takes no value, which sends ReadOption on to the flags. Names have to
// match whole; "--wid" is not taken for "--width".
const ValueOption* FindValueOption(std::string_view name) {
    // Built at the first call and kept for the whole run, so the returned pointers stay valid.
    static const ValueOption kOptions[] = {
        {"--width", NumberSetter("--width", &CliOptions::width)},
        {"--height", NumberSetter("--height", &CliOptions::height)},
        {"--quality", NumberSetter("--quality", &CliOptions::quality)},
        {"--append", SetAppend},
        {"--output-dir", TextSetter(&CliOptions::outputDir)},
        {"--jobs", SetJobs},
        {"--mode", SetMode},
        {"--long-edge", ModeWidthSetter("--long-edge", BatchSizeMode::LongEdge)},
        {"--percent", ModeWidthSetter("--percent", BatchSizeMode::Percent)},
        {"--format", SetFormat},
        {"--background", SetBackground},
        {"--max-size", SetMaxSize},
        {"--existing", SetExisting},
        {"--settle", SetSettle},
        {"--log-format", SetLogFormat},
        {"--name", SetNamePattern},
        {"--preset", SetPreset},
        {"--save-preset", TextSetter(&CliOptions::savePreset)},
        {"--file-time", SetFileTime},
        {"--colours", SetColours},
        {"--effort", SetEffort},
        {"--settings", TextSetter(&CliOptions::settingsFile)},
    };
    for (const ValueOption& option : kOptions) {
        if (name == option.pszName) return &option;
    }
    return nullptr;
}

// A flag sets its field; false when the name is no flag.
bool SetFlag(std::string_view name, CliOptions& options) {
    // Options are applied in the order given, so of a pair such as --smooth and --no-smooth the
    // later one wins. A pair needs both settings: with neither given the field stays unset and
    // StoreCliOptions keeps the current setting.
    if (name == "--smooth")
        options.bSmooth = true;
    else if (name == "--no-smooth")
        options.bSmooth = false;
    else if (name == "--progressive")
        options.bProgressive = true;
    else if (name == "--no-progressive")
        options.bProgressive = false;
    else if (name == "--no-enlarge")
        options.bNoEnlarge = true;
    else if (name == "--enlarge")
        options.bNoEnlarge = false;
    else if (name == "--keep-tree")
        options.bKeepTree = true;
    else if (name == "--no-keep-tree")
        options.bKeepTree = false;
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
    else if (name == "--watch")
        options.bWatch = true;
    else if (name == "--new-only")
        options.bNewOnly = true;
    else if (name == "--quiet")
        options.bQuiet = true;
    else if (name == "--list-presets")
        options.bListPresets = true;
    else if (name == "--help")
        options.bHelp = true;
    else if (name == "--version")
        options.bVersion = true;
    else
        return false;
    return true;
}

// A lone "-" is not an option but a path, the one that stands for standard input; an empty
// argument also counts as a path. Any longer text that begins with a dash is an option until "--"
// has been seen.
bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// Reads the option at args[n], and its value from the next argument when it takes one.
bool ReadOption(const Args& args, size_t& n, CliOptions& options, std::string& problem) {
    const std::string& arg = args[n];
    // Only the first "=" divides: "--append=a=b" gives the name "--append" and the value "a=b".
    // Without one, nEquals is npos and the name is the whole argument.
    const size_t nEquals = arg.find('=');
    const std::string name = arg.substr(0, nEquals);
    if (const ValueOption* pOption = FindValueOption(name)) {
        // The value may be empty here: "--output-dir=" passes "", which counts as given.
        if (nEquals != std::string::npos)
            return pOption->set(options, arg.substr(nEquals + 1), problem);
        if (n + 1 >= args.size()) {
            problem = name + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like, so "--append -x" appends "-x". Moving
        // n on keeps the loop in ParseArguments from reading the value again as an argument of its
        // own.
        return pOption->set(options, args[++n], problem);
    }
    // A flag takes no value, so "--quiet=yes" is reported as unknown; the test for "=" comes first
    // so that no field is set in that case.
    if (nEquals == std::string::npos && SetFlag(name, options)) return true;
    problem = "unknown option \"" + arg + "\"";
    return false;
}

// Brings a current setting into the text form of the given options, so that value_or can choose
// between them.
std::string NumberText(int32_t nValue) {
    return std::to_string(nValue);
}

}  // namespace

// A filled problem means that the arguments were refused. The options may then be filled only up
// to the bad argument, so the caller has to look at the problem first.
ParsedArguments ParseArguments(const Args& args) {
    ParsedArguments parsed;
    bool bOptionsEnded = false;
    for (size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        // Only the first "--" ends the options; after it everything is a path, even "-r" or a
        // second "--".
        if (!bOptionsEnded && arg == "--") {
            bOptionsEnded = true;
        } else if (!bOptionsEnded && IsOption(arg)) {
            // n goes in by reference and comes back on the value when the option took the next
            // argument.
            if (!ReadOption(args, n, parsed.options, parsed.problem)) return parsed;
        } else {
            parsed.options.paths.push_back(arg);
        }
    }
    const CliOptions& options = parsed.options;
    // These checks wait for the end of the loop because options and paths may come in any order.
    // Help, version, the list of presets and saving a preset can do without a path; --watch
    // cannot.
    if (options.paths.empty() && !options.bHelp && !options.bVersion && !options.bListPresets &&
        !options.savePreset)
        parsed.problem = "no PATH given";
    else if (options.bWatch && options.bDryRun)
        parsed.problem = "--watch and --dry-run do not go together";
    return parsed;
}

// Returns the problem text of the first store that refuses a value, or what the last store
// returns. The preset and beforePreset fields are not read here. One snapshot taken before the
// first store supplies all the fallbacks, so values stored on the way do not mix into them.
const char* StoreCliOptions(const CliOptions& options) {
    const ConvertSettings current = SnapshotConvertSettings();
    const std::string width = options.width.value_or(NumberText(current.Width));
    const std::string height = options.height.value_or(NumberText(current.Height));
    const std::string appendText = options.appendText.value_or(current.AppendText);
    // An empty folder name stands for no output folder. As "--output-dir=" fills the option with
    // "", it overrides a folder from the settings. The first store call gets the flag as "has a
    // folder", the last one as "has none", hence the opposite tests.
    const std::string outputDir = options.outputDir.value_or(current.OutputPath);
    const BatchSizeMode mode = options.sizeMode.value_or(ToBatchSizeMode(current.SizeMode));
    // Comes first because it can refuse the width, height or append text; a problem returns before
    // the stores below are reached.
    if (const char* pszProblem = StoreMoreOptions(width.c_str(), height.c_str(), appendText.c_str(),
                                                  !outputDir.empty(), mode)) {
        return pszProblem;
    }
    // Stores that take a single value are skipped when their option is missing, which leaves the
    // setting as it is.
    if (options.background) StoreBackground(*options.background);
    // This call stores two settings together, so the one not given has to be filled from the
    // snapshot: "--max-size 2m" alone stores 2048 and the current Progressive. A given 0 is kept
    // as 0, because value_or looks only at whether the option is there.
    StoreFileChoices(options.nMaxFileKB.value_or(current.MaxFileKB),
                     options.bProgressive.value_or(current.Progressive));
    if (options.existing) StoreExistingFiles(*options.existing);
    if (options.bKeepTree) StoreKeepFolderTree(*options.bKeepTree);
    if (options.namePattern) StoreNameTemplate(*options.namePattern);  // checked when read
    // Quality is kept as text among the options but stored as a number. NumberSetter has already
    // checked text from the command line; the inner fallback covers a field holding text that is
    // no number.
    const int32_t nQuality =
        options.quality ? WholeNumber(*options.quality).value_or(current.Quality) : current.Quality;
    StoreEncoderEffort(options.nEffort.value_or(current.EncoderEffort));
    // The mode is stored as its number, the form that ToBatchSizeMode turned into a mode above. It
    // is the same mode that StoreMoreOptions was given with the width and height, so the two calls
    // have to agree.
    StoreSizeChoice(static_cast<int32_t>(mode), options.bNoEnlarge.value_or(current.NoEnlarge));
    StoreCopyChoices({options.bKeepLocation.value_or(current.KeepLocation),
                      options.fileTime.value_or(ToFileTimeChoice(current.CopyFileTime)),
                      options.colours.value_or(ToColourChoice(current.ColourOutput))});
    // The stores above have been made by the time this one runs, and its result becomes the result
    // of the whole function.
    return StoreOutputOptions(outputDir.empty(), outputDir.c_str(), nQuality,
                              options.bSmooth.value_or(current.Smooth),
                              options.bKeepExif.value_or(current.KeepExif),
                              options.format.value_or(current.OutputFormat));
}
