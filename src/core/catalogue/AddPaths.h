// Adding dropped paths to the catalogue: a folder as "Add Directory" does (its ".jpg" files), any
// other path as a single picture file, as "Add Pictures" does.
#pragma once

#include <string>
#include <vector>

#include "catalogue/PicFileMgr.h"

void AddPathsToCatalogue(PicFileMgr& catalogue, const std::vector<std::string>& paths);
