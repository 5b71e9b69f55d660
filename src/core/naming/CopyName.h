// The name a batch copy is given before clashes are settled: the one place that applies the
// folder tree to the list's naming rule.
#pragma once

#include <cstddef>
#include <string>

#include "catalogue/PicFileMgr.h"
#include "settings/AppSettings.h"

// One listed picture as the planner names it.
struct PlanRow {
    std::string source;  // the listed picture's path
    bool bChecked;
    // The leading bytes of source that are the folder it was added from (PicFileInfo's
    // nRootLength); 0 for a picture added by itself.
    size_t nRootLength = 0;
};

// The row of a listed record.
PlanRow PlanRowOf(const PicFileInfo& info, bool bChecked);

// ListOutputName's name (Convert.h), moved, with KeepFolderTree and an output folder, into the
// source's folder below the folder it was added from, under the output folder: /in/2024/a.jpg
// added from /in goes to OUT/2024/a_small.jpg. A picture added by itself goes to the output
// folder itself. Empty when no name can be made.
std::string CopyName(const PlanRow& row, const ConvertSettings& settings);

// Makes the folders between the output folder and the copy's name that do not exist yet; the
// output folder itself is left as it is (the window and the command line make it, or refuse).
// False when one could not be made.
bool MakeCopyFolders(const std::string& output, const ConvertSettings& settings);
