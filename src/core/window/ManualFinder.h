// Where the local manual is: the index.html of the first candidate folder that holds one. The
// candidates are relative to the program's own folder, so an installation can be moved.
#pragma once

#include <string>
#include <vector>

// The folders the manual may be in for a program in szProgramFolder (with or without its
// trailing '/'): where the installation puts it beside the installed program, then where the
// build copies it beside the built one.
std::vector<std::string> ManualFolders(const std::string& szProgramFolder);

// ManualFolders of the running program; none when its folder cannot be read.
std::vector<std::string> ProgramManualFolders();

// The path of index.html in the first of folders where it is a regular file, with "." and ".."
// taken out; empty when no folder holds one.
std::string FindManual(const std::vector<std::string>& folders);
