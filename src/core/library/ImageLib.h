// The program's run-time binding of libpixmill.so. The forwarding functions are the NbImg_*
// functions declared in pixmill.h, defined in this program: each calls the library's export
// when it is bound and answers 0 (or null) otherwise.
#pragma once

#include "convert/SaveFormat.h"
#include "pixmill.h"

// The library's file name, looked for in the program's folder first, then by the system.
inline constexpr const char kImageLibraryName[] = "libpixmill.so";

// Takes a reference; the first one loads the library. 1 when bound afterwards, 0 otherwise.
int LoadImageLibrary();
// Drops a reference; the last one unloads the library. Nothing happens at a count of 0.
void FreeImageLibrary();
// Whether the bound library has the smooth resizing exports (NbImg_ImageObjectLoadForSize and
// NbImg_ResampleImageObject); libraries from before them do not, and their forwarders answer 0.
bool ImageLibraryCanResample();
// Whether the bound library writes copies in the format: always for the formats every library
// writes; for the newer ones (SaveFormatNeedsLibrarysWord) only when it says so, which a library
// without NbImg_CanSaveFormat never does.
bool ImageLibraryWrites(SaveFormat format);
// The picture's size into pnSize[0..1]: from its headers, which is cheap, or, with a library
// without that export, by the whole file's measure. False when neither tells.
bool ReadPictureSize(const char* pszPath, int32_t* pnSize);
