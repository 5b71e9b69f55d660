// The pictures named on the command line, as rows of a batch run: a folder gives its ".jpg"
// files as "Add Directory" takes them, any other path one picture.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "catalogue/PicFileMgr.h"
#include "catalogue/PicRows.h"

// The paths with each "-" replaced by the lines of input (a line's '\r' ending dropped, empty
// lines skipped). Input is read once, however many "-" there are.
std::vector<std::string> ExpandPaths(const std::vector<std::string>& paths, std::istream& input);

struct CliRows {
    PicRowSnapshot rows;               // in the order named, each picture once
    std::vector<std::string> missing;  // paths that name no file, or too long to take
};

// Adds the paths to the catalogue, which keeps the records the rows share.
CliRows MakeRows(PicFileMgr& catalogue, const std::vector<std::string>& paths);
