// The pictures named on the command line, as rows of a batch run: a folder gives its pictures
// as "Add Directory" takes them (those of its subfolders too when asked), any other path one
// picture.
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
    PicRowSnapshot rows;                    // in the order named, each picture once
    std::vector<std::string> missing;       // paths that name no file, or too long to take
    std::vector<std::string> emptyFolders;  // folders that gave no picture
};

// Adds the paths to the catalogue, which keeps the records the rows share.
CliRows MakeRows(PicFileMgr& catalogue, const std::vector<std::string>& paths,
                 bool bSubfolders = false);
