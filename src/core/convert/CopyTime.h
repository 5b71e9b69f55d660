// The file time a written copy is given.
#pragma once

#include "pixmill.h"
#include "settings/CopyChoices.h"

// Sets the copy's modification and access times as chosen: the source's modification time, or
// the date the picture's camera information says the photo was taken (read as local time; the
// source's time when it has none). Now leaves the copy as it was written. False when the time
// could not be found or set.
bool StampCopyTime(const char* pszCopy, const char* pszSource, ImageObject* pImage,
                   FileTimeChoice choice);

// The same for a copy made without decoding its source (a lossless copy): the date taken is read
// from the source file's camera information.
bool StampCopyTimeFromFile(const char* pszCopy, const char* pszSource, FileTimeChoice choice);
