// The pictures a folder gives: its files whose extension is one the library reads
// (HasPictureExtension, any letter case), in byte order of their names. With subfolders, each
// folder's pictures come before those of its subfolders, which follow in name order; a folder
// already entered (a symbolic link back up the tree, or two links to one folder) is not entered
// again.
#pragma once

#include <string>
#include <vector>

// The full paths; none when the folder cannot be read or holds no picture.
std::vector<std::string> ListFolderPictures(const std::string& folder, bool bSubfolders);

// The message shown when a folder gives no picture: "No pictures found in \"FOLDER\".".
std::string NoPicturesMessage(const std::string& folder);
