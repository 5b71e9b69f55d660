/*
 * Walks a folder depth first and gathers the full paths of its pictures. ListFolderPictures starts
 * with an empty set of entered folders; ListInto adds a folder's own pictures, then calls itself
 * for each subfolder, sharing that set and the result list. ReadEntries closes its directory
 * before the walk goes deeper, so one is open at a time.
 */
#include "catalogue/FolderPictures.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

#include "catalogue/PictureTypes.h"
#include "text/UiText.h"

namespace {

using FolderId = std::pair<dev_t, ino_t>;

struct FolderEntries {
    std::vector<std::string> pictures;    // file names
    std::vector<std::string> subfolders;  // folder names
};

// Links are followed: a linked picture is a picture, a linked folder a folder.
bool StatOf(const std::string& path, struct stat& st) {
    return stat(path.c_str(), &st) == 0;
}

FolderEntries ReadEntries(const std::string& folder, bool bSubfolders) {
    FolderEntries entries;
    DIR* pDir = opendir(folder.c_str());
    if (!pDir) return entries;
    while (const dirent* pEntry = readdir(pDir)) {
        const std::string name = pEntry->d_name;
        if (name == "." || name == "..") continue;
        // A link's type says nothing of its target, and some file systems report DT_UNKNOWN, so
        // stat settles these; plain files are spared the call.
        const bool bMaybeFolder =
            pEntry->d_type == DT_DIR || pEntry->d_type == DT_LNK || pEntry->d_type == DT_UNKNOWN;
        struct stat st {};
        const bool bFolder = bMaybeFolder && StatOf(folder + name, st) && S_ISDIR(st.st_mode);
        if (bFolder) {
            if (bSubfolders) entries.subfolders.push_back(name);
        } else if (HasPictureExtension(name)) {
            entries.pictures.push_back(name);
        }
    }
    closedir(pDir);
    // readdir promises no order, so sorting keeps the result repeatable.
    std::sort(entries.pictures.begin(), entries.pictures.end());
    std::sort(entries.subfolders.begin(), entries.subfolders.end());
    return entries;
}

// folder ends with '/'.
void ListInto(const std::string& folder, bool bSubfolders, std::set<FolderId>& entered,
              std::vector<std::string>& paths) {
    struct stat st {};
    // Device and inode identify a folder whatever path led to it, so a link back to a parent ends
    // the recursion here.
    if (!StatOf(folder, st) || !entered.insert({st.st_dev, st.st_ino}).second) return;
    const FolderEntries entries = ReadEntries(folder, bSubfolders);
    for (const std::string& name : entries.pictures) paths.push_back(folder + name);
    for (const std::string& name : entries.subfolders) {
        ListInto(folder + name + "/", bSubfolders, entered, paths);
    }
}

}  // namespace

std::vector<std::string> ListFolderPictures(const std::string& folder, bool bSubfolders) {
    std::vector<std::string> paths;
    if (folder.empty()) return paths;
    std::set<FolderId> entered;
    // "/pics" becomes "/pics/", because names are appended straight to the folder.
    ListInto(folder.back() == '/' ? folder : folder + "/", bSubfolders, entered, paths);
    return paths;
}

std::string NoPicturesMessage(const std::string& folder) {
    return FormatText(UiText("Core", "No pictures found in \"%1\"."), {folder});
}
