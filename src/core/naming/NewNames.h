// The picture list's "New Name" column: each row's planned name, from the same plan a run makes.
#pragma once

#include <string>
#include <vector>

#include "catalogue/PicRows.h"
#include "settings/AppSettings.h"

// One text per row of the snapshot: a checked row's planned output relative to the output folder
// when it lies below it, else its file name (a copy beside its source); empty for unchecked and
// removed rows, and for rows that get no copy (an earlier copy of another, no name). Reads the
// file system as a run's plan does: off the user-interface thread.
std::vector<std::string> PlanNewNames(const PicRowSnapshot& rows, const ConvertSettings& settings);
