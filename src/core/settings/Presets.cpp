/*
 * Turns the conversion settings into key and value texts and back, and keeps named sets of them as
 * INI files in one folder. Applying a preset, built-in or saved, puts its texts into an IniFile in
 * memory and reads them with ReadInto. PresetValuesOf sets the key list for saving, loading and
 * comparing, so a new setting must be added both there and in ReadInto, under the same key.
 * PresetStore keeps only its folder's path: List reads the disk anew at each call, and Find goes
 * through List.
 */
#include "settings/Presets.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "batch/BatchSize.h"
#include "naming/ExistingFiles.h"
#include "settings/Background.h"
#include "settings/CopyChoices.h"
#include "settings/IniFile.h"
#include "settings/OutputOptions.h"
#include "text/UiText.h"

namespace {

constexpr char kSection[] = "Options";
constexpr char kExtension[] = ".ini";
// Values are one line: a line end is never a value, so it tells a missing key.
constexpr char kMissing[] = "\n";
// A file name holds 255 bytes; a save writes a temporary file of a longer name first.
constexpr size_t kMaxPresetName = 200;

std::string Flag(bool bValue) {
    return bValue ? "1" : "0";
}

// The field's current text is the default for an absent key. It is read into a buffer of its own
// because the field cannot be the source of the default and the target at once.
template <size_t nSize>
void ReadText(const IniFile& ini, const char* pszKey, char (&field)[nSize]) {
    char szValue[nSize];
    ini.GetString(kSection, pszKey, field, szValue, sizeof szValue);
    std::memcpy(field, szValue, nSize);
}

bool ReadFlag(const IniFile& ini, const char* pszKey, bool bCurrent) {
    return ini.GetInt(kSection, pszKey, bCurrent ? 1 : 0) != 0;
}

// An absent key gives kMissing and not an empty text, so ValuesOfFile can tell it from a key whose
// value is empty.
std::string ValueText(const IniFile& ini, const char* pszKey) {
    char szValue[kMaxPath];
    ini.GetString(kSection, pszKey, kMissing, szValue, sizeof szValue);
    return szValue;
}

// Each field's current value is handed in as the default, which is how a preset with few keys
// leaves the other settings alone. Numbers that stand for a choice go through their To... function
// before they are stored.
void ReadInto(const IniFile& ini, ConvertSettings& s) {
    s.Width = ini.GetInt(kSection, "Width", s.Width);
    s.Height = ini.GetInt(kSection, "Height", s.Height);
    s.SizeMode =
        static_cast<int32_t>(ToBatchSizeMode(ini.GetInt(kSection, "SizeMode", s.SizeMode)));
    s.NoEnlarge = ReadFlag(ini, "NoEnlarge", s.NoEnlarge);
    s.Smooth = ReadFlag(ini, "Smooth", s.Smooth);
    s.OutputFormat = FindSaveFormat(ValueText(ini, "OutputFormat")).value_or(s.OutputFormat);
    s.Quality = ini.GetInt(kSection, "Quality", s.Quality);
    s.Background = ParseBackground(ValueText(ini, "Background")).value_or(s.Background);
    s.KeepExif = ReadFlag(ini, "KeepExif", s.KeepExif);
    s.KeepLocation = ReadFlag(ini, "KeepLocation", s.KeepLocation);
    s.CopyFileTime = static_cast<int32_t>(
        ToFileTimeChoice(ini.GetInt(kSection, "CopyFileTime", s.CopyFileTime)));
    s.ColourOutput =
        static_cast<int32_t>(ToColourChoice(ini.GetInt(kSection, "ColourOutput", s.ColourOutput)));
    ReadText(ini, "OutputPath", s.OutputPath);
    ReadText(ini, "AppendText", s.AppendText);
    ReadText(ini, "NameTemplate", s.NameTemplate);
    s.ExistingFiles = static_cast<int32_t>(
        ToExistingFilesMode(ini.GetInt(kSection, "ExistingFiles", s.ExistingFiles)));
    s.KeepFolderTree = ReadFlag(ini, "KeepFolderTree", s.KeepFolderTree);
    // A negative limit becomes 0, which means no limit.
    s.MaxFileKB = std::max(ini.GetInt(kSection, "MaxFileKB", s.MaxFileKB), 0);
    // An effort of 12 is held at 9, and one of -1 at 0.
    s.EncoderEffort =
        std::clamp(ini.GetInt(kSection, "EncoderEffort", s.EncoderEffort), kMinEffort, kMaxEffort);
    s.Progressive = ReadFlag(ini, "Progressive", s.Progressive);
}

// Uses the section ReadInto reads. Save writes the same IniFile to disk that ApplyPreset reads in
// memory, so both forms of a preset agree.
IniFile IniOf(const PresetValues& values) {
    IniFile ini;
    for (const auto& [key, value] : values) ini.SetString(kSection, key, value);
    return ini;
}

// The preset's values of a file: the conversion keys it holds.
PresetValues ValuesOfFile(const IniFile& ini) {
    PresetValues values;
    // Default settings serve only as the source of the key names; their values are dropped. Keys
    // of the file outside this list are ignored.
    for (const auto& [key, value] : PresetValuesOf(ConvertSettings{})) {
        std::string text = ValueText(ini, key.c_str());
        if (text != kMissing) values.emplace_back(key, std::move(text));
    }
    return values;
}

Preset BuiltIn(const char* pszName, PresetValues values) {
    return {pszName, true, std::move(values)};
}

// Compares exactly, case included, with the English names, whatever language the window shows.
bool IsBuiltInName(const std::string& name) {
    const std::vector<Preset>& builtIns = BuiltInPresets();
    return std::any_of(builtIns.begin(), builtIns.end(),
                       [&name](const Preset& preset) { return preset.name == name; });
}

// Named as the preset list shows it: a built-in name in the user's language.
std::string BuiltInProblem(const std::string& name) {
    // For built-in names only, since the name itself is looked up as a translatable text.
    return FormatText(
        UiText("Core", "The preset \"%1\" is built in and cannot be changed or deleted."),
        {UiText("Core", name.c_str())});
}

// Returns the problem, or an empty text for a usable name. The empty name must be refused first,
// because front() needs a character.
std::string NameProblem(const std::string& name) {
    if (name.empty()) return UiText("Core", "A preset needs a name.");
    const bool bControl = std::any_of(name.begin(), name.end(), [](char c) {
        // Without the cast, the bytes of UTF-8 letters would be negative where char is signed, and
        // would count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    // A "/" would lead PathOf into another folder, and List passes over files that start with ".".
    if (name.find('/') != std::string::npos || name.front() == '.' || bControl ||
        name.size() > kMaxPresetName) {
        return UiText("Core",
                      "A preset's name may not hold a \"/\" or a control character, start with "
                      "\".\" or be longer than 200 bytes.");
    }
    if (IsBuiltInName(name)) return BuiltInProblem(name);
    return {};
}

}  // namespace

// The order of the keys matters, because PresetMatches compares two of these lists element by
// element. strnlen stops at the field's end even when no terminator is found there.
PresetValues PresetValuesOf(const ConvertSettings& s) {
    return {{"Width", std::to_string(s.Width)},
            {"Height", std::to_string(s.Height)},
            {"SizeMode", std::to_string(s.SizeMode)},
            {"NoEnlarge", Flag(s.NoEnlarge)},
            {"Smooth", Flag(s.Smooth)},
            {"OutputFormat", SaveFormatName(s.OutputFormat)},
            {"Quality", std::to_string(s.Quality)},
            {"Background", BackgroundName(s.Background)},
            {"KeepExif", Flag(s.KeepExif)},
            {"KeepLocation", Flag(s.KeepLocation)},
            {"CopyFileTime", std::to_string(s.CopyFileTime)},
            {"ColourOutput", std::to_string(s.ColourOutput)},
            {"OutputPath", std::string(s.OutputPath, strnlen(s.OutputPath, sizeof s.OutputPath))},
            {"AppendText", std::string(s.AppendText, strnlen(s.AppendText, sizeof s.AppendText))},
            {"NameTemplate",
             std::string(s.NameTemplate, strnlen(s.NameTemplate, sizeof s.NameTemplate))},
            {"ExistingFiles", std::to_string(s.ExistingFiles)},
            {"KeepFolderTree", Flag(s.KeepFolderTree)},
            {"MaxFileKB", std::to_string(s.MaxFileKB)},
            {"EncoderEffort", std::to_string(s.EncoderEffort)},
            {"Progressive", Flag(s.Progressive)}};
}

void ApplyPreset(const Preset& preset, ConvertSettings& settings) {
    ReadInto(IniOf(preset.values), settings);
}

// Applies the preset to a copy and looks whether any text changed. Settings the preset does not
// name play no part: "Same size as JPEG" matches at quality 60 as well as at 90.
bool PresetMatches(const Preset& preset, const ConvertSettings& settings) {
    ConvertSettings applied = settings;
    ApplyPreset(preset, applied);
    return PresetValuesOf(applied) == PresetValuesOf(settings);
}

const std::vector<Preset>& BuiltInPresets() {
    const std::string fit = std::to_string(static_cast<int32_t>(BatchSizeMode::Fit));
    const std::string fill = std::to_string(static_cast<int32_t>(BatchSizeMode::Fill));
    const std::string same = std::to_string(static_cast<int32_t>(BatchSizeMode::Same));
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The names stay in English here, as they are compared as keys; UiText translates them
    // for display.
    static const std::vector<Preset> kBuiltIns = {
        BuiltIn(CORE_TEXT_NOOP("Core", "Web: fit 2048 px, JPEG 82"), {{"Width", "2048"},
                                                                      {"Height", "2048"},
                                                                      {"SizeMode", fit},
                                                                      {"NoEnlarge", "1"},
                                                                      {"OutputFormat", "JPEG"},
                                                                      {"Quality", "82"}}),
        BuiltIn(CORE_TEXT_NOOP("Core", "E-mail: fit 1280 px, JPEG 75, no location"),
                {{"Width", "1280"},
                 {"Height", "1280"},
                 {"SizeMode", fit},
                 {"NoEnlarge", "1"},
                 {"OutputFormat", "JPEG"},
                 {"Quality", "75"},
                 {"KeepLocation", "0"}}),
        BuiltIn(CORE_TEXT_NOOP("Core", "Thumbnails: fill 320 x 320"),
                {{"Width", "320"}, {"Height", "320"}, {"SizeMode", fill}}),
        BuiltIn(CORE_TEXT_NOOP("Core", "Same size as JPEG"),
                {{"SizeMode", same}, {"OutputFormat", "JPEG"}}),
    };
    return kBuiltIns;
}

std::string PresetFolderBeside(const std::string& settingsPath) {
    // Without a "/" in the path, rfind gives npos, and npos + 1 wraps to 0: the result is then the
    // relative "presets/".
    return settingsPath.substr(0, settingsPath.rfind('/') + 1) + "presets/";
}

std::string ProgramPresetFolder() {
    char szFolder[kMaxPath];
    char szPath[kMaxPath];
    // Asks for the path as for a save, so the configuration folder is made if it is the one
    // chosen. Save needs it, as its mkdir makes one level only.
    if (!GetModuleFolder(szFolder) || !ResolveSettingsPath(szFolder, true, szPath)) return {};
    return PresetFolderBeside(szPath);
}

PresetStore::PresetStore(std::string folder) : m_folder(std::move(folder)) {
    if (m_folder.empty() || m_folder.back() != '/') m_folder.push_back('/');
}

// Does not check the name: Save and Remove refuse a "/" before they come here, and List passes
// names read from the folder.
std::string PresetStore::PathOf(const std::string& name) const {
    return m_folder + name + kExtension;
}

std::vector<Preset> PresetStore::List() const {
    std::vector<Preset> presets = BuiltInPresets();
    std::vector<std::string> names;
    // A folder that cannot be opened, such as one not made yet, leaves just the built-in presets.
    if (DIR* pDir = opendir(m_folder.c_str())) {
        while (const dirent* pEntry = readdir(pDir)) {
            const std::string file = pEntry->d_name;
            // sizeof counts the terminator, so the extension's length is 5 - 1 = 4. The name must
            // be longer than that: "Web.ini" gives "Web", while a bare ".ini" has no name to give.
            if (file.size() > sizeof kExtension - 1 && file.front() != '.' &&
                file.ends_with(kExtension))
                names.push_back(file.substr(0, file.size() - (sizeof kExtension - 1)));
        }
        closedir(pDir);
    }
    // readdir promises no order. The sort is by bytes, so "Zoo" comes before "apple".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // A file that bears a built-in's name is left out, so each name is listed once and Find
        // gives the built-in.
        if (IsBuiltInName(name)) continue;
        IniFile ini;
        if (ini.Load(PathOf(name).c_str())) presets.push_back({name, false, ValuesOfFile(ini)});
    }
    return presets;
}

std::optional<Preset> PresetStore::Find(const std::string& name) const {
    // The loop owns the list that List returned, so the match can be moved out of it.
    for (Preset& preset : List()) {
        if (preset.name == name) return std::move(preset);
    }
    return std::nullopt;
}

std::string PresetStore::Save(const std::string& name, const PresetValues& values) const {
    if (std::string problem = NameProblem(name); !problem.empty()) return problem;
    // The result is not looked at: mkdir also fails when the folder exists already, and a folder
    // that could not be made shows when the file is written.
    mkdir(m_folder.c_str(), 0755);
    if (!IniOf(values).Save(PathOf(name).c_str()))
        return FormatText(UiText("Core", "The preset \"%1\" cannot be written in \"%2\"."),
                          {name, m_folder});
    return {};
}

std::string PresetStore::Remove(const std::string& name) const {
    if (IsBuiltInName(name)) return BuiltInProblem(name);
    // The tests run from left to right, so unlink is reached only with a name that stays in the
    // folder. A failed unlink gives the same message, whatever its cause.
    if (name.empty() || name.find('/') != std::string::npos || unlink(PathOf(name).c_str()) != 0)
        return FormatText(UiText("Core", "There is no saved preset \"%1\"."), {name});
    return {};
}
