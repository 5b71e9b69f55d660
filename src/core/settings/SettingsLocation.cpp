/*
 * Finds the path of vistrel.ini, beside the program or in the user's configuration folder.
 * ResolveSettingsPath has LookAtProgramFolder gather the facts from the disk, lets
 * ChooseSettingsPlace decide on them alone, and then builds the path. Folders are handled with a
 * trailing '/', so names are simply appended. Nothing is remembered between calls.
 */
#include "settings/SettingsLocation.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "WinUtil.h"

namespace {

constexpr const char kFileName[] = "vistrel.ini";
constexpr const char kSystemPrefix[] = "/usr/";
// CMake leaves its cache in the build folder; the programs are built into its bin/.
constexpr const char kBuildTreeMark[] = "CMakeCache.txt";

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::string WithSlash(const char* pszFolder) {
    std::string folder(pszFolder);
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

bool IsBuildTree(const std::string& folder) {
    return Exists(folder + kBuildTreeMark) || Exists(folder + "../" + kBuildTreeMark);
}

// $XDG_CONFIG_HOME/vistrel/, by default $HOME/.config/vistrel/; empty when neither is set.
std::string ConfigFolder() {
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    // A relative value is passed over, as it would depend on the working directory.
    if (pszConfig && pszConfig[0] == '/') return WithSlash(pszConfig) + "vistrel/";
    const char* pszHome = std::getenv("HOME");
    if (pszHome && pszHome[0] == '/') return WithSlash(pszHome) + ".config/vistrel/";
    return {};
}

// Makes every missing folder of the path (which ends with '/').
void MakeFolders(const std::string& folder) {
    // Starts at 1 to skip the root: "/home/a/" makes "/home", then "/home/a". Failures are
    // ignored, since folders that exist already fail too.
    for (size_t n = folder.find('/', 1); n != std::string::npos; n = folder.find('/', n + 1)) {
        mkdir(folder.substr(0, n).c_str(), 0755);
    }
}

bool FitsPath(const std::string& path, char* pszPath) {
    // Leaves room for the terminator; pszPath must hold kMaxPath bytes and is untouched on false.
    if (path.size() >= static_cast<size_t>(kMaxPath)) return false;
    std::memcpy(pszPath, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

ProgramFolderFacts LookAtProgramFolder(const char* pszProgramFolder) {
    const std::string folder = WithSlash(pszProgramFolder);
    return {IsBuildTree(folder), folder.rfind(kSystemPrefix, 0) == 0, Exists(folder + kFileName)};
}

SettingsPlace ChooseSettingsPlace(const ProgramFolderFacts& facts) {
    // Tested first, so a build tree under /usr/ still counts as one.
    if (facts.bBuildTree) return SettingsPlace::BesideProgram;
    if (facts.bHoldsSettings && !facts.bSystemFolder) return SettingsPlace::BesideProgram;
    return SettingsPlace::ConfigFolder;
}

bool ResolveSettingsPath(const char* pszProgramFolder, bool bForSave, char* pszPath) {
    if (!pszProgramFolder || !*pszProgramFolder || !pszPath) return false;
    const std::string folder = WithSlash(pszProgramFolder);
    if (ChooseSettingsPlace(LookAtProgramFolder(pszProgramFolder)) ==
        SettingsPlace::BesideProgram) {
        return FitsPath(folder + kFileName, pszPath);
    }
    const std::string config = ConfigFolder();
    // The length is checked before any folder is made, so a refused path leaves nothing behind.
    if (config.empty() || !FitsPath(config + kFileName, pszPath)) return false;
    if (bForSave) MakeFolders(config);
    return true;
}
