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
// lines skipped), or with bNullSeparated by the input's NUL-ended paths (taken as they are).
// Input is read once, however many "-" there are.
std::vector<std::string> ExpandPaths(const std::vector<std::string>& paths, std::istream& input,
                                     bool bNullSeparated = false);

// A path that gave no picture, and why.
struct PathFailure {
    std::string path;
    std::string reason;
};

struct CliRows {
    PicRowSnapshot rows;                    // in the order named, each picture once
    std::vector<PathFailure> missing;       // paths that give no picture: none left out unsaid
    std::vector<std::string> emptyFolders;  // folders that gave no picture
};

// Adds the paths to the catalogue, which keeps the records the rows share; a folder gives its
// subfolders' pictures too when bSubfolders. A path that names nothing, a folder that cannot be
// read, a path too long to take (a folder's files among them) and a path holding a NUL byte
// (NUL-separated input read as lines) are failures.
CliRows MakeRows(PicFileMgr& catalogue, const std::vector<std::string>& paths,
                 bool bSubfolders = false);
