// What copies carry beyond their size and format: their colours, how much of the camera
// information stays, and the file time they are given. Stored into AppSettings without Qt, for the
// options dialog and the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The colours a copy is written in.
enum class ColourChoice : int32_t {
    Keep = 0,          // the picture's own, with its colour profile
    Srgb = 1,          // converted to sRGB, a compact sRGB profile embedded
    SrgbUntagged = 2,  // converted to sRGB, no profile
};
inline constexpr ColourChoice kColourChoices[] = {ColourChoice::Keep, ColourChoice::Srgb,
                                                  ColourChoice::SrgbUntagged};
// Any other value gives Keep.
ColourChoice ToColourChoice(int32_t nValue);
// The options dialog's text for the choice.
const char* ColourCaption(ColourChoice choice);
// The choice by its command-line name: "keep", "srgb", "srgb-untagged".
std::optional<ColourChoice> FindColourChoice(std::string_view name);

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
// The choice by its command-line name: "now", "original", "taken".
std::optional<FileTimeChoice> FindFileTimeChoice(std::string_view name);

struct CopyChoices {
    bool bKeepLocation;       // KeepLocation
    FileTimeChoice fileTime;  // CopyFileTime
    ColourChoice colours;     // ColourOutput
};

// Stores the choices, under the settings lock.
void StoreCopyChoices(const CopyChoices& choices);
