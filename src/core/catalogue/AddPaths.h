// Adding dropped paths to the catalogue: a folder as "Add Directory" does (its pictures, and
// those of its subfolders when bSubfolders), any other path as a single picture file, as "Add
// Pictures" does.
#pragma once

#include <string>
#include <vector>

#include "catalogue/PicFileMgr.h"

// The folders among the paths that gave no picture, in the order given.
std::vector<std::string> AddPathsToCatalogue(PicFileMgr& catalogue,
                                             const std::vector<std::string>& paths,
                                             bool bSubfolders = false);
