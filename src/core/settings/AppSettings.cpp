/*
 * Moves the program's options between an ini file and the global AppSettings record. Loading fills
 * a separate record through ReadRecord, which supplies a default for each missing key, and then
 * replaces AppSettings under the mutex; saving merges the record into what the file already holds
 * through WriteRecord. The two functions must agree on key names and value forms, and they share
 * the tables of integer keys for that. SnapshotConvertSettings gives a caller its own copy of the
 * conversion settings, taken under the same mutex.
 */
#include "settings/AppSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "batch/BatchSize.h"
#include "naming/ExistingFiles.h"
#include "settings/Background.h"
#include "settings/CopyChoices.h"
#include "settings/IniFile.h"
#include "settings/OutputOptions.h"
#include "settings/TextNumber.h"
#include "theme/ThemeChoice.h"

AppSettingsRecord AppSettings;

namespace {

constexpr const char kOptions[] = "Options";
constexpr const char kRecent[] = "Recent";
// Longer than any format's name, so that a longer value is not cut into one.
constexpr int kFormatNameSize = 32;

// Not recursive: a thread that holds the lock from LockAppSettings must not call LoadSettingsFile
// or SnapshotConvertSettings, which take it again.
std::mutex g_settingsMutex;

// The member pointer lets one table drive both reading and writing, so a new entry is loaded and
// saved without further code. nDefault matters only when reading.
struct IntKey {
    const char* pszKey;
    int32_t AppSettingsRecord::*pField;
    int32_t nDefault;
};

// The integer keys of Options before the strings, and those after OneFullPic, in file order.
constexpr IntKey kSizeKeys[] = {
    {"Width", &AppSettingsRecord::Width, 640},
    {"Height", &AppSettingsRecord::Height, 480},
    {"Quality", &AppSettingsRecord::Quality, 80},
};
constexpr IntKey kOnePicKeys[] = {
    {"OneSelLeft", &AppSettingsRecord::OneSelLeft, 0},
    {"OneSelTop", &AppSettingsRecord::OneSelTop, 0},
    {"OneSelWidth", &AppSettingsRecord::OneSelWidth, 300},
    {"OneSelHeight", &AppSettingsRecord::OneSelHeight, 200},
    {"OneNewWidth", &AppSettingsRecord::OneNewWidth, 640},
    {"OneNewHeight", &AppSettingsRecord::OneNewHeight, 480},
};

// Keys count from 1 and the array from 0: RecentFiles[0] is stored as File1.
std::string RecentKey(int nIndex) {
    return "File" + std::to_string(nIndex + 1);
}

// The format by its name ("JPEG", "PNG", "WebP", ...); JPEG when the key is missing or names
// no format this program writes, such as one a newer program added.
SaveFormat ReadSaveFormat(const IniFile& ini) {
    char szName[kFormatNameSize];
    ini.GetString(kOptions, "OutputFormat", "", szName, sizeof szName);
    return FindSaveFormat(szName).value_or(SaveFormat::Jpeg);
}

// The defaults of the keys whose default depends on whether a settings file was found.
struct BehaviourDefaults {
    int32_t nKeepRatio;
    int32_t nSmooth;
    int32_t nSizeMode;
    int32_t nNoEnlarge;
};
constexpr BehaviourDefaults kFreshDefaults{1, 1, static_cast<int32_t>(BatchSizeMode::Fit), 1};
// Used when a file was loaded but lacks these keys: without SizeMode it reads as Exact, whereas
// with no file at all the mode is Fit. WriteRecord writes all four keys, so after a save the
// choice between the two sets no longer matters.
constexpr BehaviourDefaults kEarlierDefaults{0, 0, static_cast<int32_t>(BatchSizeMode::Exact), 0};

// "#RRGGBB"; white when the key is missing or holds anything else.
uint32_t ReadBackground(const IniFile& ini) {
    // "#RRGGBB" needs 8 bytes with its terminator; the spare room keeps a longer value from being
    // cut down to one that looks valid.
    char szName[16];
    ini.GetString(kOptions, "Background", "", szName, sizeof szName);
    return ParseBackground(szName).value_or(kDefaultBackground);
}

// Works on an empty IniFile too, where each field gets its default; LoadSettingsFile relies on
// this when there is no file. Numbers that stand for a choice pass through a To... function, so
// that the record holds only values the program knows.
void ReadRecord(const IniFile& ini, const BehaviourDefaults& d, AppSettingsRecord& r) {
    for (const IntKey& k : kSizeKeys) r.*k.pField = ini.GetInt(kOptions, k.pszKey, k.nDefault);
    ini.GetString(kOptions, "OutputPath", "", r.OutputPath, sizeof r.OutputPath);
    ini.GetString(kOptions, "AppendText", "_small", r.AppendText, sizeof r.AppendText);
    // Any number but 0 counts as true, here and for the other switches; WriteRecord turns it into
    // 1.
    r.OneFullPic = ini.GetInt(kOptions, "OneFullPic", 1) != 0;
    for (const IntKey& k : kOnePicKeys) r.*k.pField = ini.GetInt(kOptions, k.pszKey, k.nDefault);
    r.OneKeepRatio = ini.GetInt(kOptions, "OneKeepRatio", d.nKeepRatio) != 0;
    r.Smooth = ini.GetInt(kOptions, "Smooth", d.nSmooth) != 0;
    // A mode this program does not know (a newer program's, or a hand-edited one) reads as exact.
    r.SizeMode =
        static_cast<int32_t>(ToBatchSizeMode(ini.GetInt(kOptions, "SizeMode", d.nSizeMode)));
    r.NoEnlarge = ini.GetInt(kOptions, "NoEnlarge", d.nNoEnlarge) != 0;
    r.KeepExif = ini.GetInt(kOptions, "KeepExif", 1) != 0;
    r.KeepLocation = ini.GetInt(kOptions, "KeepLocation", 1) != 0;
    // A choice this program does not know reads as what copies always had: their colours kept,
    // written now.
    r.ColourOutput = static_cast<int32_t>(ToColourChoice(ini.GetInt(kOptions, "ColourOutput", 0)));
    r.CopyFileTime =
        static_cast<int32_t>(ToFileTimeChoice(ini.GetInt(kOptions, "CopyFileTime", 0)));
    r.OutputFormat = ReadSaveFormat(ini);
    r.AddSubfolders = ini.GetInt(kOptions, "AddSubfolders", 0) != 0;
    ini.GetString(kOptions, "LastFolder", "", r.LastFolder, sizeof r.LastFolder);
    r.Background = ReadBackground(ini);
    // A negative limit is no limit.
    r.MaxFileKB = std::max(ini.GetInt(kOptions, "MaxFileKB", 0), 0);
    r.Progressive = ini.GetInt(kOptions, "Progressive", 0) != 0;
    r.ExistingFiles =
        static_cast<int32_t>(ToExistingFilesMode(ini.GetInt(kOptions, "ExistingFiles", 0)));
    r.KeepFolderTree = ini.GetInt(kOptions, "KeepFolderTree", 0) != 0;
    ini.GetString(kOptions, "NameTemplate", "", r.NameTemplate, sizeof r.NameTemplate);
    // An effort out of range goes to the nearer limit, not to the default.
    r.EncoderEffort =
        std::clamp(ini.GetInt(kOptions, "EncoderEffort", kDefaultEffort), kMinEffort, kMaxEffort);
    r.Theme = static_cast<int32_t>(ToThemeChoice(ini.GetInt(kOptions, "Theme", 0)));
    ini.GetString(kOptions, "Language", "", r.Language, sizeof r.Language);
    // The record has room for kMaxRecentFiles entries; a larger count reads that many.
    const int32_t nCount = ini.GetInt(kRecent, "Count", 0);
    r.RecentCount = nCount < 0 ? 0 : (nCount > kMaxRecentFiles ? kMaxRecentFiles : nCount);
    for (int i = 0; i < r.RecentCount; ++i) {
        // An entry whose key is missing is still counted, as an empty string: Count 3 with only
        // File1 present gives two empty entries.
        ini.GetString(kRecent, RecentKey(i), "", r.RecentFiles[i], sizeof r.RecentFiles[i]);
    }
}

// Sets keys and removes none. When the recent list shrinks from 5 entries to 3, File4 and File5
// stay in a file that had them, and Count keeps them from being read.
void WriteRecord(const AppSettingsRecord& r, IniFile& ini) {
    for (const IntKey& k : kSizeKeys)
        ini.SetString(kOptions, k.pszKey, std::to_string(r.*k.pField));
    ini.SetString(kOptions, "OutputPath", r.OutputPath);
    ini.SetString(kOptions, "AppendText", r.AppendText);
    ini.SetString(kOptions, "OneFullPic", r.OneFullPic ? "1" : "0");
    for (const IntKey& k : kOnePicKeys) {
        ini.SetString(kOptions, k.pszKey, std::to_string(r.*k.pField));
    }
    ini.SetString(kOptions, "OneKeepRatio", r.OneKeepRatio ? "1" : "0");
    ini.SetString(kOptions, "Smooth", r.Smooth ? "1" : "0");
    // Stored as the enumerator's number, like CopyFileTime, ColourOutput, ExistingFiles and Theme,
    // so changing those enumerators' values would change the meaning of existing files.
    ini.SetString(kOptions, "SizeMode", std::to_string(r.SizeMode));
    ini.SetString(kOptions, "NoEnlarge", r.NoEnlarge ? "1" : "0");
    ini.SetString(kOptions, "KeepExif", r.KeepExif ? "1" : "0");
    ini.SetString(kOptions, "KeepLocation", r.KeepLocation ? "1" : "0");
    ini.SetString(kOptions, "CopyFileTime", std::to_string(r.CopyFileTime));
    ini.SetString(kOptions, "ColourOutput", std::to_string(r.ColourOutput));
    // Stored by name, so the text must be one that FindSaveFormat recognises when ReadSaveFormat
    // reads it back.
    ini.SetString(kOptions, "OutputFormat", SaveFormatName(r.OutputFormat));
    ini.SetString(kOptions, "AddSubfolders", r.AddSubfolders ? "1" : "0");
    ini.SetString(kOptions, "LastFolder", r.LastFolder);
    ini.SetString(kOptions, "Background", BackgroundName(r.Background));
    ini.SetString(kOptions, "MaxFileKB", std::to_string(r.MaxFileKB));
    ini.SetString(kOptions, "Progressive", r.Progressive ? "1" : "0");
    ini.SetString(kOptions, "ExistingFiles", std::to_string(r.ExistingFiles));
    ini.SetString(kOptions, "KeepFolderTree", r.KeepFolderTree ? "1" : "0");
    ini.SetString(kOptions, "NameTemplate", r.NameTemplate);
    ini.SetString(kOptions, "EncoderEffort", std::to_string(r.EncoderEffort));
    ini.SetString(kOptions, "Theme", std::to_string(r.Theme));
    ini.SetString(kOptions, "Language", r.Language);
    // Limited again because the record may have changed since it was read; the loop below must not
    // run past the array.
    const int nCount = r.RecentCount < 0 ? 0 : std::min<int>(r.RecentCount, kMaxRecentFiles);
    ini.SetString(kRecent, "Count", std::to_string(nCount));
    for (int i = 0; i < nCount; ++i) ini.SetString(kRecent, RecentKey(i), r.RecentFiles[i]);
}

}  // namespace

// The caller must keep the returned lock in a named variable for as long as it uses AppSettings; a
// discarded result unlocks at once.
std::unique_lock<std::mutex> LockAppSettings() {
    return std::unique_lock(g_settingsMutex);
}

ConvertSettings SnapshotConvertSettings() {
    const auto lock = LockAppSettings();
    // The return value is built before the local lock is destroyed, so the copy cannot mix fields
    // from before and after a load.
    return AppSettings;
}

void LoadSettingsFile(const char* pszPath) {
    IniFile ini;
    const bool bFound = pszPath && ini.Load(pszPath);  // a missing file gives the defaults
    // Parsing goes into a local record before the lock is taken, so other threads wait only for
    // the assignment and never see a half-read record.
    AppSettingsRecord record{};
    ReadRecord(ini, bFound ? kEarlierDefaults : kFreshDefaults, record);
    const auto lock = LockAppSettings();
    AppSettings = record;
}

// Lists the numeric keys whose text WholeNumber does not accept, such as a Width of "abc". A null
// path or a file that does not load gives an empty list.
std::vector<std::string> SettingsNotWholeNumbers(const char* pszPath) {
    IniFile ini;
    std::vector<std::string> keys;
    if (!pszPath || !ini.Load(pszPath)) return keys;
    std::vector<const char*> numberKeys;
    for (const IntKey& k : kSizeKeys) numberKeys.push_back(k.pszKey);
    for (const char* pszKey : {"Smooth", "SizeMode", "NoEnlarge", "KeepExif", "AddSubfolders"})
        numberKeys.push_back(pszKey);
    for (const char* pszKey : numberKeys) {
        char szValue[64];
        // The default "0" is a whole number, so a missing key is not reported.
        ini.GetString(kOptions, pszKey, "0", szValue, sizeof szValue);
        if (!WholeNumber(szValue)) keys.emplace_back(pszKey);
    }
    return keys;
}

bool SaveSettingsFile(const char* pszPath) {
    IniFile ini;
    // When there is no file yet, the keys go into the empty IniFile and Save writes them alone.
    ini.Load(pszPath);  // keep what else the file holds
    WriteRecord(AppSettings, ini);
    return ini.Save(pszPath);
}

void LoadSettings() {
    char szFolder[kMaxPath];
    char szPath[kMaxPath];
    // szPath is not initialised and may be used only when both calls succeed. Otherwise the null
    // path makes LoadSettingsFile apply the fresh defaults.
    const bool bFound = GetModuleFolder(szFolder) && ResolveSettingsPath(szFolder, false, szPath);
    LoadSettingsFile(bFound ? szPath : nullptr);
}

void SaveSettings() {
    char szFolder[kMaxPath];
    char szPath[kMaxPath];
    // Passes true where LoadSettings passes false, so the two may resolve to different paths.
    // Without a folder or path nothing is written.
    if (GetModuleFolder(szFolder) && ResolveSettingsPath(szFolder, true, szPath)) {
        SaveSettingsFile(szPath);
    }
}
