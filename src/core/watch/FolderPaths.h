// Paths compared as the folders they reach, for telling whether a file lies in a folder.
#pragma once

#include <string>

// The path with links, "." and ".." resolved as far as it exists; the path itself on failure.
std::string CanonicalPath(const std::string& path);
// Whether path is folder or lies under it, both canonical.
bool IsInFolder(const std::string& path, const std::string& folder);
