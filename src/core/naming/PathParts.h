// A path split as the platform's splitter does it, with '/' as the only separator.
#pragma once

#include <string_view>

struct PathParts {
    std::string_view folder;     // up to and including the last '/'; empty without one
    std::string_view stem;       // the name after the folder, up to its last '.'
    std::string_view extension;  // from that '.' on; empty when the name has none
};

// The parts view the path's own characters: /pics/a.b.tif gives /pics/, a.b and .tif.
PathParts SplitPath(std::string_view path);
