// The process-wide settings record and its INI file "vistrel.ini".
//
// Where the file lives: SettingsLocation.h.
//
// Threads: the user-interface thread loads, saves and writes the record. Writers of the fields
// that conversions read (Width, Height, AppendText, OutputPath, Quality, Smooth, SizeMode,
// NoEnlarge, KeepExif, KeepLocation, CopyFileTime, ColourOutput, OutputFormat, Background,
// MaxFileKB, Progressive, EncoderEffort, ExistingFiles, KeepFolderTree, NameTemplate and the One*
// fields) hold
// LockAppSettings() while they change them; the user-interface thread reads without the lock. Any
// other thread reads only through SnapshotConvertSettings().
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "WinUtil.h"
#include "convert/SaveFormat.h"
#include "naming/NamePattern.h"
#include "settings/SettingsLocation.h"

inline constexpr int kAppendTextSize = 32;        // at most 31 characters
inline constexpr int kOutputPathSize = kMaxPath;  // at most 4095 bytes
inline constexpr int kRecentFileSize = kMaxPath;  // at most 4095 bytes
inline constexpr int kMaxRecentFiles = 10;
inline constexpr int kLastFolderSize = kMaxPath;  // at most 4095 bytes
inline constexpr int kLanguageSize = 16;          // at most 15 bytes

// The fields a conversion reads, in the record's order; a conversion works on one copy of them.
struct ConvertSettings {
    int32_t Width;
    int32_t Height;
    char AppendText[kAppendTextSize];
    char OutputPath[kOutputPathSize];
    int32_t Quality;
    bool OneFullPic;
    int32_t OneSelLeft;
    int32_t OneSelTop;
    int32_t OneSelWidth;
    int32_t OneSelHeight;
    int32_t OneNewWidth;
    int32_t OneNewHeight;
    bool Smooth;           // smooth resizing instead of nearest neighbour
    int32_t SizeMode;      // how a batch meets Width x Height: a BatchSizeMode value (BatchSize.h)
    bool NoEnlarge;        // a batch scales no picture up
    bool KeepExif;         // copies keep the source's camera information (EXIF)
    bool KeepLocation;     // with KeepExif, the copies' EXIF keeps the GPS tags too
    int32_t CopyFileTime;  // the copies' file time: a FileTimeChoice value (CopyChoices.h)
    int32_t ColourOutput;  // the copies' colours: a ColourChoice value (CopyChoices.h)
    SaveFormat OutputFormat;  // the format copies are written in
    uint32_t Background;      // 0xRRGGBB under copies in formats without alpha (Background.h)
    int32_t MaxFileKB;  // copies in a format with a quality take at most this many KB; 0: no limit
    bool Progressive;   // JPEG copies in progressive scans
    int32_t ExistingFiles;  // a copy's name already a file's: an ExistingFilesMode value
    bool KeepFolderTree;    // copies of an added folder's pictures keep its tree (CopyName.h)
    char NameTemplate[kNameTemplateSize];  // a name pattern (NamePattern.h); empty: AppendText's
    int32_t EncoderEffort;  // AVIF and JPEG XL encoders' effort: 0 fastest to 9 smallest files
};

struct AppSettingsRecord : ConvertSettings {
    bool OneKeepRatio;    // the one-picture page's new height follows its new width
    int32_t RecentCount;  // entries of RecentFiles in use, 0 to 10
    char RecentFiles[kMaxRecentFiles][kRecentFileSize];
    bool AddSubfolders;                // a folder added to the list gives its subfolders' pictures
    char LastFolder[kLastFolderSize];  // where the file and folder dialogs open; empty: home
    int32_t Theme;                     // light or dark windows: a ThemeChoice value (ThemeChoice.h)
    // The window's language, a translation's code ("de", "pt_BR", "en"; LanguageChoice.h);
    // empty: the system's. Read at the program's start.
    char Language[kLanguageSize];
};

// Zero until LoadSettings runs.
extern AppSettingsRecord AppSettings;

// Held by the user-interface thread while it changes fields that conversions read.
std::unique_lock<std::mutex> LockAppSettings();
// A copy of the conversion fields taken under the lock; safe on any thread.
ConvertSettings SnapshotConvertSettings();

// Fills every field from the settings file, defaults for whatever is missing. Without a settings
// file a batch keeps proportions and resizes smoothly: "Fit inside", smooth resizing, no
// enlarging and the one-picture page's kept ratio are on. A file that lacks those keys was
// written when they were off, and its sizes were chosen for that, so they read as off.
void LoadSettings();
// Writes every field to the settings file; a failed write keeps the old file and says nothing.
void SaveSettings();

// The same on a given file. SaveSettingsFile replaces the file atomically (a temporary file in
// the same folder, renamed over it) and tells whether it succeeded.
void LoadSettingsFile(const char* pszPath);

// The batch's number keys (Width, Height, Quality, Smooth, SizeMode, NoEnlarge, KeepExif,
// AddSubfolders) that the file at pszPath holds as something other than a whole number
// ("Quality=high"): they are read as the number they start with, 0 for none.
std::vector<std::string> SettingsNotWholeNumbers(const char* pszPath);
bool SaveSettingsFile(const char* pszPath);
