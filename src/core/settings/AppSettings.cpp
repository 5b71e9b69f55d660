#include "settings/AppSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "batch/BatchSize.h"
#include "settings/Background.h"
#include "settings/IniFile.h"
#include "settings/OutputOptions.h"
#include "settings/TextNumber.h"

AppSettingsRecord AppSettings;

namespace {

constexpr const char kFileName[] = "vistrel.ini";
constexpr const char kOptions[] = "Options";
constexpr const char kRecent[] = "Recent";
// Longer than any format's name, so that a longer value is not cut into one.
constexpr int kFormatNameSize = 32;

std::mutex g_settingsMutex;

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
constexpr BehaviourDefaults kEarlierDefaults{0, 0, static_cast<int32_t>(BatchSizeMode::Exact), 0};

// "#RRGGBB"; white when the key is missing or holds anything else.
uint32_t ReadBackground(const IniFile& ini) {
    char szName[16];
    ini.GetString(kOptions, "Background", "", szName, sizeof szName);
    return ParseBackground(szName).value_or(kDefaultBackground);
}

void ReadRecord(const IniFile& ini, const BehaviourDefaults& d, AppSettingsRecord& r) {
    for (const IntKey& k : kSizeKeys) r.*k.pField = ini.GetInt(kOptions, k.pszKey, k.nDefault);
    ini.GetString(kOptions, "OutputPath", "", r.OutputPath, sizeof r.OutputPath);
    ini.GetString(kOptions, "AppendText", "_small", r.AppendText, sizeof r.AppendText);
    r.OneFullPic = ini.GetInt(kOptions, "OneFullPic", 1) != 0;
    for (const IntKey& k : kOnePicKeys) r.*k.pField = ini.GetInt(kOptions, k.pszKey, k.nDefault);
    r.OneKeepRatio = ini.GetInt(kOptions, "OneKeepRatio", d.nKeepRatio) != 0;
    r.Smooth = ini.GetInt(kOptions, "Smooth", d.nSmooth) != 0;
    // A mode this program does not know (a newer program's, or a hand-edited one) reads as exact.
    r.SizeMode =
        static_cast<int32_t>(ToBatchSizeMode(ini.GetInt(kOptions, "SizeMode", d.nSizeMode)));
    r.NoEnlarge = ini.GetInt(kOptions, "NoEnlarge", d.nNoEnlarge) != 0;
    r.KeepExif = ini.GetInt(kOptions, "KeepExif", 1) != 0;
    r.OutputFormat = ReadSaveFormat(ini);
    r.AddSubfolders = ini.GetInt(kOptions, "AddSubfolders", 0) != 0;
    ini.GetString(kOptions, "LastFolder", "", r.LastFolder, sizeof r.LastFolder);
    r.Background = ReadBackground(ini);
    // A negative limit is no limit.
    r.MaxFileKB = std::max(ini.GetInt(kOptions, "MaxFileKB", 0), 0);
    r.Progressive = ini.GetInt(kOptions, "Progressive", 0) != 0;
    r.EncoderEffort =
        std::clamp(ini.GetInt(kOptions, "EncoderEffort", kDefaultEffort), kMinEffort, kMaxEffort);
    // The record has room for kMaxRecentFiles entries; a larger count reads that many.
    const int32_t nCount = ini.GetInt(kRecent, "Count", 0);
    r.RecentCount = nCount < 0 ? 0 : (nCount > kMaxRecentFiles ? kMaxRecentFiles : nCount);
    for (int i = 0; i < r.RecentCount; ++i) {
        ini.GetString(kRecent, RecentKey(i), "", r.RecentFiles[i], sizeof r.RecentFiles[i]);
    }
}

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
    ini.SetString(kOptions, "SizeMode", std::to_string(r.SizeMode));
    ini.SetString(kOptions, "NoEnlarge", r.NoEnlarge ? "1" : "0");
    ini.SetString(kOptions, "KeepExif", r.KeepExif ? "1" : "0");
    ini.SetString(kOptions, "OutputFormat", SaveFormatName(r.OutputFormat));
    ini.SetString(kOptions, "AddSubfolders", r.AddSubfolders ? "1" : "0");
    ini.SetString(kOptions, "LastFolder", r.LastFolder);
    ini.SetString(kOptions, "Background", BackgroundName(r.Background));
    ini.SetString(kOptions, "MaxFileKB", std::to_string(r.MaxFileKB));
    ini.SetString(kOptions, "Progressive", r.Progressive ? "1" : "0");
    ini.SetString(kOptions, "EncoderEffort", std::to_string(r.EncoderEffort));
    const int nCount = r.RecentCount < 0 ? 0 : std::min<int>(r.RecentCount, kMaxRecentFiles);
    ini.SetString(kRecent, "Count", std::to_string(nCount));
    for (int i = 0; i < nCount; ++i) ini.SetString(kRecent, RecentKey(i), r.RecentFiles[i]);
}

// Whether a file can be made in the folder: tried, since permission bits do not tell it for
// every user (root) or file system (read-only mounts).
bool FolderIsWritable(const std::string& folder) {
    std::string probe = folder + ".vistrel-probe-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

std::string WithSlash(const char* pszFolder) {
    std::string folder(pszFolder);
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

// $XDG_CONFIG_HOME/vistrel/, by default $HOME/.config/vistrel/; empty when neither is set.
std::string ConfigFolder() {
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    if (pszConfig && pszConfig[0] == '/') return WithSlash(pszConfig) + "vistrel/";
    const char* pszHome = std::getenv("HOME");
    if (pszHome && pszHome[0] == '/') return WithSlash(pszHome) + ".config/vistrel/";
    return {};
}

// Makes every missing folder of the path (which ends with '/').
void MakeFolders(const std::string& folder) {
    for (size_t n = folder.find('/', 1); n != std::string::npos; n = folder.find('/', n + 1)) {
        mkdir(folder.substr(0, n).c_str(), 0755);
    }
}

bool FitsPath(const std::string& path, char* pszPath) {
    if (path.size() >= static_cast<size_t>(kMaxPath)) return false;
    std::memcpy(pszPath, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

std::unique_lock<std::mutex> LockAppSettings() {
    return std::unique_lock(g_settingsMutex);
}

ConvertSettings SnapshotConvertSettings() {
    const auto lock = LockAppSettings();
    return AppSettings;
}

bool ResolveSettingsPath(const char* pszProgramFolder, bool bForSave, char* pszPath) {
    if (!pszProgramFolder || !*pszProgramFolder || !pszPath) return false;
    const std::string folder = WithSlash(pszProgramFolder);
    if (FolderIsWritable(folder)) return FitsPath(folder + kFileName, pszPath);
    const std::string config = ConfigFolder();
    if (bForSave) {
        if (config.empty() || !FitsPath(config + kFileName, pszPath)) return false;
        MakeFolders(config);
        return true;
    }
    struct stat st {};
    if (!config.empty() && stat((config + kFileName).c_str(), &st) == 0) {
        return FitsPath(config + kFileName, pszPath);
    }
    return FitsPath(folder + kFileName, pszPath);
}

void LoadSettingsFile(const char* pszPath) {
    IniFile ini;
    const bool bFound = pszPath && ini.Load(pszPath);  // a missing file gives the defaults
    AppSettingsRecord record{};
    ReadRecord(ini, bFound ? kEarlierDefaults : kFreshDefaults, record);
    const auto lock = LockAppSettings();
    AppSettings = record;
}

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
        ini.GetString(kOptions, pszKey, "0", szValue, sizeof szValue);
        if (!WholeNumber(szValue)) keys.emplace_back(pszKey);
    }
    return keys;
}

bool SaveSettingsFile(const char* pszPath) {
    IniFile ini;
    ini.Load(pszPath);  // keep what else the file holds
    WriteRecord(AppSettings, ini);
    return ini.Save(pszPath);
}

void LoadSettings() {
    char szFolder[kMaxPath];
    char szPath[kMaxPath];
    const bool bFound = GetModuleFolder(szFolder) && ResolveSettingsPath(szFolder, false, szPath);
    LoadSettingsFile(bFound ? szPath : nullptr);
}

void SaveSettings() {
    char szFolder[kMaxPath];
    char szPath[kMaxPath];
    if (GetModuleFolder(szFolder) && ResolveSettingsPath(szFolder, true, szPath)) {
        SaveSettingsFile(szPath);
    }
}
