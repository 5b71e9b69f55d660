// Where the window's translations (vistrel_<language>.qm) are: relative to the program's own
// folder, so an installation can be moved.
#pragma once

#include <string>
#include <vector>

// The folders for a program in szProgramFolder (with or without its trailing '/'): where the
// build puts them beside the built program, then where the installation puts them.
std::vector<std::string> TranslationFolders(const std::string& szProgramFolder);

// TranslationFolders of the running program; none when its folder cannot be read.
std::vector<std::string> ProgramTranslationFolders();
