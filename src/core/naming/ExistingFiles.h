// What a batch does when a copy's name is already a file's: the ExistingFiles setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/UiText.h"

enum class ExistingFilesMode : int32_t {
    Replace = 0,  // the copy replaces the file, as earlier versions always did
    Number = 1,   // the file stays; the copy takes the first free numbered name
    Skip = 2,     // the file stays; the picture is not converted
};

// The mode an ExistingFiles value names; an unknown value gives Replace, which a settings file
// written before the setting existed means.
ExistingFilesMode ToExistingFilesMode(int32_t nValue);

// The choices as the options dialog lists them, in the order of their values.
inline constexpr const char* kExistingFilesCaptions[] = {
    CORE_TEXT_NOOP("Core", "Replace older copies"),
    CORE_TEXT_NOOP("Core", "Keep both: number the new copy"),
    CORE_TEXT_NOOP("Core", "Skip the picture")};

// The command line's words: "replace", "number", "skip".
std::optional<ExistingFilesMode> FindExistingFilesMode(std::string_view word);
