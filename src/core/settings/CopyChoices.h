// What copies carry beyond their pixels: how much of the camera information stays. Stored into
// AppSettings without Qt, for the options dialog and the command line.
#pragma once

#include <cstdint>

struct CopyChoices {
    bool bKeepLocation;  // KeepLocation
};

// Stores the choices, under the settings lock.
void StoreCopyChoices(const CopyChoices& choices);
