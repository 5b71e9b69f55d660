// The batch page's conversion options (target width and height, the size mode, the text
// appended to new names): their checks and their storing into AppSettings, without Qt.
#pragma once

#include <cstdint>

#include "batch/BatchSize.h"
#include "text/UiText.h"
// The width and height a batch accepts are above this.
inline constexpr int32_t kMinimumSizeExclusive = 10;

inline constexpr char kWidthTooSmall[] =
    CORE_TEXT_NOOP("Core", "The width of new picture is too small.");
inline constexpr char kHeightTooSmall[] =
    CORE_TEXT_NOOP("Core", "The height of the new picture is too small.");
inline constexpr char kPercentOutOfRange[] =
    CORE_TEXT_NOOP("Core", "The percent of the new picture must be 1 to 1000.");
inline constexpr char kInvalidAppendText[] =
    CORE_TEXT_NOOP("Core", "Invalid appended text for the new picture name.");

// Checks the fields in order (each width and height text read by LeadingNumber, TextNumber.h) and
// stores each one that passes, so what passed before a failure stays stored. Only the sides the
// size mode reads are checked and stored (ModeUsesWidth, ModeUsesHeight): a width or height of
// more than 10, a percent of 1 to 1000. An empty append text passes only when copies go to an
// output folder (bOutputFolder): there they may keep their sources' names. Null when all were
// stored, else the message of the first failure.
const char* StoreMoreOptions(const char* pszWidth, const char* pszHeight, const char* pszText,
                             bool bOutputFolder, BatchSizeMode mode = BatchSizeMode::Exact);

// Stores the batch's size mode (a BatchSizeMode value; any other stores the exact size) and
// whether it enlarges no picture.
void StoreSizeChoice(int32_t nSizeMode, bool bNoEnlarge);

// Stores the append text without any check (an empty text too). Texts longer than 31 bytes are
// cut at the last whole UTF-8 character that fits.
void StoreAppendText(const char* pszText);
