// Why a picture could not be converted, in words a user can act on.
#pragma once

enum class ConvertFailure {
    None,
    FileMissing,
    FileUnreadable,
    NotAPicture,  // not a format the program reads, or damaged
    TooLarge,     // the picture, or the size asked for
    FolderMissing,
    FolderNotWritable,
    DiskFull,
    NameTooLong,
    OutsidePicture,     // the one-picture region does not lie inside the picture
    FormatNotWritable,  // the bound library, or the codecs it loads, cannot write the format
    Other,              // no better reason known (for instance from a library that tells none)
};

// "the file is missing", "the disk is full", ...; empty for None. In English: the window shows
// it through UiText.
const char* FailureText(ConvertFailure failure);

// The image library's reason for the last failed call on this thread; Other when the library
// tells none (a library older than its NbImg_GetLastError, or none bound).
ConvertFailure LastLibraryFailure();
