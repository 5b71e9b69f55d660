// The options dialog's settings (output folder, output format, quality, smooth resizing,
// keeping camera information): their check and their storing into AppSettings, without Qt.
#pragma once

#include <cstdint>

#include "convert/SaveFormat.h"
#include "text/UiText.h"

inline constexpr char kInvalidOutputDir[] =
    CORE_TEXT_NOOP("Core", "Invalid output directory, please specify an existed directory.");

inline constexpr int32_t kMinQuality = 0;
inline constexpr int32_t kMaxQuality = 100;

// Stores the output folder (empty when bSameFolder: each picture's own folder), the quality
// brought into 0 ... 100, the smooth resizing choice, KeepExif and the output format. The folder
// must be named and fit OutputPath whole (4095 bytes); it need not exist yet (the batch page
// offers to make it). Otherwise nothing is stored and the message is returned. Null when stored.
const char* StoreOutputOptions(bool bSameFolder, const char* pszFolder, int32_t nQuality,
                               bool bSmooth, bool bKeepExif, SaveFormat format);

// The largest file-size limit the options take, in KB: 2 GiB.
inline constexpr int32_t kMaxFileKBLimit = 2 * 1024 * 1024;

// Stores the file-size limit brought into 0 (none) ... kMaxFileKBLimit, and whether JPEG copies
// are progressive.
void StoreFileChoices(int32_t nMaxFileKB, bool bProgressive);

// The AVIF and JPEG XL encoders' effort: 0 fastest ... 9 smallest files.
inline constexpr int32_t kMinEffort = 0;
inline constexpr int32_t kMaxEffort = 9;
inline constexpr int32_t kDefaultEffort = 5;

// Stores the encoders' effort brought into kMinEffort ... kMaxEffort.
void StoreEncoderEffort(int32_t nEffort);

// The note beside the quality field for the format: what the quality does, or that it is not
// used.
const char* QualityNote(SaveFormat format);
