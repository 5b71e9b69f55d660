// Output naming and the conversion of one picture into a resized JPEG file.
#pragma once

#include <cstdint>

#include "AppSettings.h"
#include "PicFileMgr.h"

// Output names hold at most 255 bytes; a longer composed name refuses the conversion.
inline constexpr int kOutputNameSize = 256;

// The settings one conversion reads, copied as one consistent whole.
struct ConvertSettings {
    int32_t Width;
    int32_t Height;
    char AppendText[kAppendTextSize];
    char OutputPath[kOutputPathSize];
    int32_t Quality;
    bool OneFullPic;
    int32_t OneSelLeft;
    int32_t OneSelTop;
    int32_t OneSelWidth;
    int32_t OneSelHeight;
    int32_t OneNewWidth;
    int32_t OneNewHeight;
};

// A copy of the conversion fields of AppSettings, taken under LockAppSettings(); safe on any
// thread.
ConvertSettings SnapshotConvertSettings();

// Writes into pszOut (kOutputNameSize bytes) the path a conversion of the record writes:
// without szNewName, [OutputPath/ or the source's folder] + source stem + AppendText + ".jpg";
// with szNewName, its folder part when it has one (used as it stands), else OutputPath or the
// source's folder, + its stem + ".jpg". False, pszOut emptied, for a null record or argument, an
// empty source name, or a name that would exceed 255 bytes.
bool MakeOutputName(const PicFileInfo* pInfo, const ConvertSettings& settings, char* pszOut);
bool MakeOutputName(const PicFileInfo* pInfo, char* pszOut);  // with SnapshotConvertSettings()

// Reads the picture, cuts the one-picture rectangle when bOnePic (the whole picture, from the
// record's measured size, when OneFullPic), resizes it to exactly the target size (Width x Height,
// or OneNewWidth x OneNewHeight when bOnePic) and writes it as JPEG at Quality under
// MakeOutputName's name, replacing an existing file. True when the file was written; false
// leaves nothing under the output name but what was there before.
bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic, const ConvertSettings& settings);
bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic);  // with SnapshotConvertSettings()
