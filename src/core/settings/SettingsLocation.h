// Where the settings file "vistrel.ini" lives.
//
// An installed program keeps it in the user's configuration folder
// ($XDG_CONFIG_HOME/vistrel/vistrel.ini, by default ~/.config/vistrel/vistrel.ini), whatever its
// rights, so that nothing of it is written among the installed files. Beside the program only
// when the program runs from its build tree, or when a vistrel.ini already lies there (a copy
// carried around with its settings). A program under /usr is always an installed one: a file
// left beside it there by an older version run as root is not used.
#pragma once

enum class SettingsPlace { BesideProgram, ConfigFolder };

struct ProgramFolderFacts {
    bool bBuildTree;      // the folder or its parent holds CMakeCache.txt
    bool bSystemFolder;   // under /usr/, where the package installs
    bool bHoldsSettings;  // a vistrel.ini lies in the folder

    bool operator==(const ProgramFolderFacts&) const = default;
};

// What the folder (with or without a trailing '/') shows of the program's place.
ProgramFolderFacts LookAtProgramFolder(const char* pszProgramFolder);
SettingsPlace ChooseSettingsPlace(const ProgramFolderFacts& facts);

// The settings file's path for a program in pszProgramFolder (with or without a trailing '/'),
// by ChooseSettingsPlace; for a save, the configuration folder is made. False when the path
// does not fit kMaxPath bytes, or when the configuration folder is wanted and none is known
// (neither XDG_CONFIG_HOME nor HOME is absolute).
bool ResolveSettingsPath(const char* pszProgramFolder, bool bForSave, char* pszPath);
