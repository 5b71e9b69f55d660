// Output naming and the conversion of one picture into a resized copy in the chosen format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/PicFileMgr.h"
#include "convert/ConvertFailure.h"
#include "settings/AppSettings.h"

// Why the library's last call on this thread could not load pszSource: a missing file is told
// apart here, so that even a library without a failure reason gives it; an unknown reason is
// taken as a file that is no readable picture.
ConvertFailure LoadFailure(const char* pszSource);

// Output names hold at most 4095 bytes, their last component at most 255 (Linux's limits); a
// longer composed name refuses the conversion.
inline constexpr int kOutputNameSize = kMaxPath;
inline constexpr size_t kMaxFileNameLength = 255;

// True when the path fits the output name's limits.
bool OutputNameFits(std::string_view path);

// Writes into pszOut (kOutputNameSize bytes) the path a conversion of the record writes, where
// the extension is OutputFormat's (".jpg", ".png", ...): without szNewName, [OutputPath/ or the
// source's folder] + source stem + AppendText + extension; with szNewName, its folder part when
// it has one (used as it stands), else OutputPath or the source's folder, + its stem (its own
// extension dropped) + extension. False, pszOut emptied, for a null record or argument, an
// empty source name, a name that does not fit (OutputNameFits), and (without szNewName) an append
// text holding a '/' or a name that is the source itself.
bool MakeOutputName(const PicFileInfo* pInfo, const ConvertSettings& settings, char* pszOut);
// The list picture's output name as MakeOutputName composes it, before any check of its length
// or of clashes; empty for an empty source or an append text holding a '/'.
std::string ListOutputName(std::string_view source, const ConvertSettings& settings);
bool MakeOutputName(const PicFileInfo* pInfo, char* pszOut);  // with SnapshotConvertSettings()

// Reads the picture, cuts the one-picture rectangle when bOnePic (the whole picture, from the
// record's measured size, when OneFullPic), resizes it to exactly the target size (Width x Height,
// or OneNewWidth x OneNewHeight when bOnePic) and writes it in OutputFormat (JPEG and WebP at
// Quality, WebP lossless at 100, both within FileSizeLimitBytes; AVIF and JPEG XL at Quality,
// lossless at 100, at EncoderEffort; JPEG in progressive scans with Progressive; TGA with
// run-length encoded rows) under
// MakeOutputName's name, replacing an existing file. The resize takes the nearest pixel, or with
// Smooth, when the library can, filters (a JPEG is then decoded at a reduced scale first). The
// copy keeps the source's colour profile, or with ColourOutput has its resized pixels converted
// to sRGB (through the profile, when the library can) and an sRGB profile or none; it keeps its
// camera information when KeepExif (a picture drawn at the target size because the library does
// not resize it, one of fewer than 8 bits, carries neither profile nor camera information),
// without its GPS tags unless KeepLocation; CopyFileTime chooses its file time. True when the
// file was written; false leaves nothing under the output name but what was there before.
bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic, const ConvertSettings& settings);
// ConvertPicture with the reason: None when the file was written. The one-picture rectangle is
// never clipped: one not wholly inside the picture fails as OutsidePicture, reading nothing.
ConvertFailure ConvertPictureFailure(const PicFileInfo* pInfo, bool bOnePic,
                                     const ConvertSettings& settings);

// The batch run's conversion of one list picture into its planned output name: resized to the
// size ComputeBatchSize (BatchSize.h) gives the picture as loaded for Width x Height, SizeMode
// and NoEnlarge, after the cut it asks for, and written in OutputFormat with the metadata as
// ConvertPicture keeps it, replacing an existing file. None when the file was written; otherwise
// the reason, and nothing is left under the output name but what was there before. A size the
// library refuses fails at once as TooLarge.
ConvertFailure ConvertToOutput(const char* pszSource, const char* pszOutput,
                               const ConvertSettings& settings);
bool ConvertPicture(const PicFileInfo* pInfo, bool bOnePic);  // with SnapshotConvertSettings()

// The batch's copy of a JPEG that only needs turning upright (SizeMode "Same size", no cut, JPEG
// copies, no file-size limit; the colours are always kept): its coded data are turned by the
// library's lossless transform, with the metadata as ConvertToOutput keeps it. True when the copy
// was written so; false, with nothing written, when that does not apply: the settings ask for
// more, the source is no JPEG, or its edge blocks would have to be trimmed. ConvertToOutput then
// makes the copy. A JPEG XL copy at quality 100 ("Same size", KeepExif) is the JPEG's coded data
// recompressed losslessly, from which the very JPEG file comes back.
bool CopyLosslessly(const char* pszSource, const char* pszOutput, const ConvertSettings& settings);

// The largest file a copy is asked to fit: MaxFileKB KB (of 1024 bytes) for a format whose
// quality is searched for a size (JPEG, WebP), where the quality is lowered until the copy fits (at
// most to 10); 0, no limit, for the other formats and a MaxFileKB of 0.
int64_t FileSizeLimitBytes(const ConvertSettings& settings);
