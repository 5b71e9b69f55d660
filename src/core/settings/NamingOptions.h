// The settings that name the copies beyond the append text: the name pattern, what is done with
// existing files and whether an added folder's tree is kept, and their storing into AppSettings
// under the settings lock, without Qt.
#pragma once

#include <string>
#include <string_view>

#include "naming/ExistingFiles.h"

void StoreExistingFiles(ExistingFilesMode mode);
void StoreKeepFolderTree(bool bKeep);
// Stores the name pattern when NamePatternProblem finds none; otherwise stores nothing and
// returns the problem.
std::string StoreNameTemplate(std::string_view pattern);
