// A watch converts a picture replaced by a newer version again, also when existing copies are
// skipped: with Skip, a picture whose copy exists but was written before the picture last
// changed (was written, moved in or had its time set) is run with Replace. A copy another
// picture wrote during the watch is not replaced, whatever the policy: the picture is a name
// clash and gets the next free number (WatchCopies). The command line's watch and the window's
// share the rule.
#pragma once

#include "catalogue/PicRows.h"
#include "settings/AppSettings.h"
#include "watch/WatchCopies.h"

struct NewerVersionSplit {
    PicRowSnapshot asSet;     // run as the settings say
    PicRowSnapshot replaced;  // newer than their copies: run with Replace
};

// Plans the rows' outputs (OutputPlan) to find their copies, passing over the names copies holds
// for other pictures, and claims the names planned in copies; reads the file system. The runs of
// the split rows are to plan with copies.HeldFn() too.
NewerVersionSplit SplitNewerVersions(const PicRowSnapshot& rows, const ConvertSettings& settings,
                                     WatchCopies& copies);
