// The settings that name the copies beyond the append text: what is done with existing files and
// whether an added folder's tree is kept, and their storing into AppSettings under the settings
// lock, without Qt.
#pragma once

#include "naming/ExistingFiles.h"

void StoreExistingFiles(ExistingFilesMode mode);
void StoreKeepFolderTree(bool bKeep);
