// A watch converts a picture replaced by a newer version again, also when existing copies are
// skipped: with Skip, a picture whose copy exists but was written before the picture last
// changed (was written, moved in or had its time set) is run with Replace. The command line's
// watch and the window's share the rule.
#pragma once

#include "catalogue/PicRows.h"
#include "settings/AppSettings.h"

struct NewerVersionSplit {
    PicRowSnapshot asSet;     // run as the settings say
    PicRowSnapshot replaced;  // newer than their copies: run with Replace
};

// Plans the rows' outputs (OutputPlan) to find their copies; reads the file system.
NewerVersionSplit SplitNewerVersions(const PicRowSnapshot& rows, const ConvertSettings& settings);
