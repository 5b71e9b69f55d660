/*
 * Stores the naming settings in AppSettings, each under the settings lock; only the name pattern
 * is checked first.
 */
#include "settings/NamingOptions.h"

#include <cstring>

#include "naming/NamePattern.h"
#include "settings/AppSettings.h"

void StoreExistingFiles(ExistingFilesMode mode) {
    const auto lock = LockAppSettings();
    AppSettings.ExistingFiles = static_cast<int32_t>(mode);
}

void StoreKeepFolderTree(bool bKeep) {
    const auto lock = LockAppSettings();
    AppSettings.KeepFolderTree = bKeep;
}

std::string StoreNameTemplate(std::string_view pattern) {
    std::string problem = NamePatternProblem(pattern);
    if (!problem.empty()) return problem;
    const auto lock = LockAppSettings();
    // The copy has no bound of its own: it depends on the check above refusing patterns that leave
    // no room for the terminator.
    std::memcpy(AppSettings.NameTemplate, pattern.data(), pattern.size());
    AppSettings.NameTemplate[pattern.size()] = '\0';
    return {};
}
