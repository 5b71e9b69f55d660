#include "settings/CopyChoices.h"

#include "settings/AppSettings.h"

void StoreCopyChoices(const CopyChoices& choices) {
    auto lock = LockAppSettings();
    AppSettings.KeepLocation = choices.bKeepLocation;
}
