// Presets: named sets of the conversion settings, kept as INI files of the settings file's own
// keys (section "Options"), one file NAME.ini each in a "presets" folder beside the settings file.
// Built-in presets are always listed first and cannot be saved over or deleted; a preset holds
// the keys it names (a saved one every conversion key, a built-in those it is about) and leaves
// the other settings as they are.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/AppSettings.h"

// Key and value as the settings file writes them.
using PresetValues = std::vector<std::pair<std::string, std::string>>;

struct Preset {
    std::string name;
    bool bBuiltIn = false;
    PresetValues values;
};

// Every conversion setting a preset holds: sizes, mode, enlarging, smoothing, format, quality,
// background, camera information, output folder, append text, name pattern, existing files and
// folder tree.
PresetValues PresetValuesOf(const ConvertSettings& settings);
// Sets the fields the values name, read as the settings file reads them; a value that cannot be
// read keeps its field.
void ApplyPreset(const Preset& preset, ConvertSettings& settings);
// Whether the settings are what the preset makes of them.
bool PresetMatches(const Preset& preset, const ConvertSettings& settings);

// "Web: fit 2048 px, JPEG 82", "E-mail: fit 1280 px, JPEG 75, no location" (the camera
// information without its GPS tags), "Thumbnails: fill 320 x 320" and "Same size as JPEG" (the
// format changed alone).
const std::vector<Preset>& BuiltInPresets();

// The presets folder beside a settings file: "/x/vistrel.ini" gives "/x/presets/".
std::string PresetFolderBeside(const std::string& settingsPath);

// The presets folder of this program: beside the settings file a save writes (ResolveSettingsPath);
// empty when there is none.
std::string ProgramPresetFolder();

class PresetStore {
public:
    explicit PresetStore(std::string folder);  // with or without a trailing '/'

    // The built-in presets, then the folder's in name order.
    std::vector<Preset> List() const;
    std::optional<Preset> Find(const std::string& name) const;
    // Writes the values as the preset of that name, replacing one saved before; the problem, or
    // empty when saved. Refused: an empty name, one with a "/" or a control character, one that
    // starts with "." or is longer than 200 bytes, a built-in's name, and a folder or file that
    // cannot be written.
    std::string Save(const std::string& name, const PresetValues& values) const;
    // Deletes the saved preset; the problem, or empty when deleted.
    std::string Remove(const std::string& name) const;

private:
    std::string PathOf(const std::string& name) const;

    std::string m_folder;  // ends with '/'
};
