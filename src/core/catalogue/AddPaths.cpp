/*
 * Tells folders from files among the given paths, hands each to the catalogue, and gathers the
 * folders for which AddDirectory returned false.
 */
#include "catalogue/AddPaths.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> AddPathsToCatalogue(PicFileMgr& catalogue,
                                             const std::vector<std::string>& paths,
                                             bool bSubfolders) {
    std::vector<std::string> emptyFolders;
    for (const std::string& path : paths) {
        std::error_code error;
        // A path that cannot be examined gives false here instead of throwing, so it goes to
        // AddFile.
        if (!std::filesystem::is_directory(path, error)) {
            catalogue.AddFile(path.c_str());
        } else if (!catalogue.AddDirectory(path.c_str(), bSubfolders)) {
            emptyFolders.push_back(path);
        }
    }
    return emptyFolders;
}
