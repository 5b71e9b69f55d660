// The settings that name the copies beyond the append text: what is done with existing files,
// and their storing into AppSettings under the settings lock, without Qt.
#pragma once

#include "naming/ExistingFiles.h"

void StoreExistingFiles(ExistingFilesMode mode);
