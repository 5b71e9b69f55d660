#include "catalogue/AddPaths.h"

#include <filesystem>
#include <system_error>

void AddPathsToCatalogue(PicFileMgr& catalogue, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            catalogue.AddDirectory(path.c_str());
        } else {
            catalogue.AddFile(path.c_str());
        }
    }
}
