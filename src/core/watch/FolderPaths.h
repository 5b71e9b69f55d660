// Paths compared as the folders they reach, for telling whether a file lies in a folder.
#pragma once

#include <string>
#include <vector>

// The path with links, "." and ".." resolved as far as it exists; the path itself on failure.
std::string CanonicalPath(const std::string& path);
// Whether path is folder or lies under it, both canonical.
bool IsInFolder(const std::string& path, const std::string& folder);
// The first of the folders that the output folder is or holds: a watch leaves its output folder
// and everything under it alone, so such a folder would never give a picture. Empty when none.
std::string FolderHeldByOutput(const std::string& output, const std::vector<std::string>& folders);
