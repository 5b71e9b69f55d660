#include "settings/NamingOptions.h"

#include "settings/AppSettings.h"

void StoreExistingFiles(ExistingFilesMode mode) {
    const auto lock = LockAppSettings();
    AppSettings.ExistingFiles = static_cast<int32_t>(mode);
}

void StoreKeepFolderTree(bool bKeep) {
    const auto lock = LockAppSettings();
    AppSettings.KeepFolderTree = bKeep;
}
