/*
 * Brings paths to one canonical spelling so that folder membership can be decided by comparing
 * strings.
 */
#include "watch/FolderPaths.h"

#include <filesystem>

std::string CanonicalPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

bool IsInFolder(const std::string& path, const std::string& folder) {
    if (!path.starts_with(folder)) return false;
    // A shared prefix is not enough: "/a/bc" starts with "/a/b", but its character 4 is 'c', not
    // '/'.
    return path.size() == folder.size() || folder.ends_with('/') || path[folder.size()] == '/';
}

std::string FolderHeldByOutput(const std::string& output, const std::vector<std::string>& folders) {
    const std::string outputFolder = CanonicalPath(output);
    for (const std::string& folder : folders) {
        if (IsInFolder(CanonicalPath(folder), outputFolder)) return folder;
    }
    return {};
}
