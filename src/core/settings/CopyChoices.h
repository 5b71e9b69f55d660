// What copies carry beyond their pixels: how much of the camera information stays, and the file
// time they are given. Stored into AppSettings without Qt, for the options dialog and the command
// line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The file time a copy is given.
enum class FileTimeChoice : int32_t {
    Now = 0,       // when it was written
    Original = 1,  // the original's modification time
    Taken = 2,     // the date the photo was taken (EXIF DateTimeOriginal), else the original's
};
inline constexpr FileTimeChoice kFileTimeChoices[] = {FileTimeChoice::Now, FileTimeChoice::Original,
                                                      FileTimeChoice::Taken};
// Any other value gives Now.
FileTimeChoice ToFileTimeChoice(int32_t nValue);
// The options dialog's text for the choice.
const char* FileTimeCaption(FileTimeChoice choice);
// The command line's name for it ("now", "original", "taken"), and the choice by that name.
const char* FileTimeName(FileTimeChoice choice);
std::optional<FileTimeChoice> FindFileTimeChoice(std::string_view name);

struct CopyChoices {
    bool bKeepLocation;       // KeepLocation
    FileTimeChoice fileTime;  // CopyFileTime
};

// Stores the choices, under the settings lock.
void StoreCopyChoices(const CopyChoices& choices);
