// The run's output folder, checked before any picture is read: a script learns of a folder it
// cannot use from the exit status, not from a failure at every picture.
#pragma once

#include <string>

// What became of the folder.
struct OutputFolderCheck {
    std::string problem;  // empty when the folder can be used
    bool bMissing = false;
};

// Checks the folder (empty: beside each source, nothing to check). A folder that does not exist
// is made with its parents unless bDryRun; a path that is no folder or cannot be written into
// is a problem.
OutputFolderCheck ReadyOutputFolder(const std::string& folder, bool bDryRun);

// Makes folder the output folder of the plan without the check that it exists, for a dry run
// that would make it.
void UseOutputFolder(const std::string& folder);
