// The process-wide settings record and its INI file "vistrel.ini".
//
// Where the file lives: SettingsLocation.h.
//
// Threads: the user-interface thread loads, saves and writes the record. Writers of the fields
// that conversions read (Width, Height, AppendText, OutputPath, Quality, Smooth, SizeMode,
// NoEnlarge, KeepExif, OutputFormat, Background and the One* fields) hold LockAppSettings() while
// they change them; the user-interface thread reads without the lock. Any other thread reads only
// through SnapshotConvertSettings().
#pragma once

#include <cstdint>
#include <mutex>

#include "WinUtil.h"
#include "convert/SaveFormat.h"
#include "settings/SettingsLocation.h"

inline constexpr int kAppendTextSize = 32;        // at most 31 characters
inline constexpr int kOutputPathSize = kMaxPath;  // at most 4095 bytes
inline constexpr int kRecentFileSize = kMaxPath;  // at most 4095 bytes
inline constexpr int kMaxRecentFiles = 10;
inline constexpr int kLastFolderSize = kMaxPath;  // at most 4095 bytes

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
    bool Smooth;       // smooth resizing instead of nearest neighbour
    int32_t SizeMode;  // how a batch meets Width x Height: a BatchSizeMode value (BatchSize.h)
    bool NoEnlarge;    // a batch scales no picture up
    bool KeepExif;     // copies keep the source's camera information (EXIF)
    SaveFormat OutputFormat;  // the format copies are written in
    uint32_t Background;      // 0xRRGGBB under copies in formats without alpha (Background.h)
};

struct AppSettingsRecord : ConvertSettings {
    bool OneKeepRatio;    // the one-picture page's new height follows its new width
    int32_t RecentCount;  // entries of RecentFiles in use, 0 to 10
    char RecentFiles[kMaxRecentFiles][kRecentFileSize];
    bool AddSubfolders;                // a folder added to the list gives its subfolders' pictures
    char LastFolder[kLastFolderSize];  // where the file and folder dialogs open; empty: home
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
bool SaveSettingsFile(const char* pszPath);
