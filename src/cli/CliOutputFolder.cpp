/*
 * Checks the output folder of a run, making it where it is missing, and can store a folder in
 * AppSettings. ReadyOutputFolder sorts one status answer into missing, unreachable or no folder,
 * then tests write access; UseOutputFolder stores its argument unchecked, under the settings lock.
 */
#include "CliOutputFolder.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "settings/AppSettings.h"

namespace {

std::string Named(const std::string& folder) {
    return "the output folder \"" + folder + "\"";
}

}  // namespace

OutputFolderCheck ReadyOutputFolder(const std::string& folder, bool bDryRun) {
    if (folder.empty()) return {};
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    // Tested before error, since status may set error for a missing path too.
    if (status.type() == std::filesystem::file_type::not_found) {
        if (bDryRun) return {{}, true};
        // False without an error means the folder is already there, which is no failure.
        if (!std::filesystem::create_directories(folder, error) && error)
            return {Named(folder) + " cannot be made: " + error.message(), true};
        return {{}, true};
    }
    if (error) return {Named(folder) + " cannot be reached: " + error.message()};
    if (!std::filesystem::is_directory(status)) return {Named(folder) + " is not a folder"};
    if (access(folder.c_str(), W_OK | X_OK) != 0) return {Named(folder) + " cannot be written"};
    return {};
}

void UseOutputFolder(const std::string& folder) {
    auto lock = LockAppSettings();
    std::snprintf(AppSettings.OutputPath, sizeof AppSettings.OutputPath, "%s", folder.c_str());
}
