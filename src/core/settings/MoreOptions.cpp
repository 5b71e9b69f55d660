/*
 * Checks the batch page's size and append text and stores them in AppSettings. StoreMoreOptions
 * goes through width, height and text in turn, returning a message at the first that fails; the
 * other two functions store without refusing anything. Each store takes the settings lock for
 * itself.
 */
#include "settings/MoreOptions.h"

#include <cstdint>
#include <cstring>

#include "batch/BatchSize.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"

namespace {

bool IsUtf8Continuation(char ch) {
    // UTF-8 bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

// Copies at most nSize - 1 bytes of psz, never ending inside a UTF-8 character, and terminates.
void CopyCutToCharacter(char* pszOut, size_t nSize, const char* pszText) {
    // The byte at nLength is the first one dropped. While it continues a character, the cut moves
    // back to that character's start: with 32 bytes of room and a two-byte character at bytes 30
    // and 31, the cut moves from 31 to 30.
    size_t nLength = std::strlen(pszText);
    if (nLength >= nSize) {
        nLength = nSize - 1;
        while (nLength > 0 && IsUtf8Continuation(pszText[nLength])) --nLength;
    }
    std::memcpy(pszOut, pszText, nLength);
    pszOut[nLength] = '\0';
}

// An edit field's text read as a number; a missing text reads as no number.
int32_t FieldNumber(const char* pszText) {
    return pszText != nullptr ? LeadingNumber(pszText) : 0;
}

}  // namespace

const char* StoreMoreOptions(const char* pszWidth, const char* pszHeight, const char* pszText,
                             bool bOutputFolder, BatchSizeMode mode) {
    if (ModeUsesWidth(mode)) {
        const int32_t nWidth = FieldNumber(pszWidth);
        if (mode == BatchSizeMode::Percent && (nWidth < kMinPercent || nWidth > kMaxPercent))
            return kPercentOutOfRange;
        // The limit itself is refused: 10 fails, 11 passes.
        if (mode != BatchSizeMode::Percent && nWidth <= kMinimumSizeExclusive)
            return kWidthTooSmall;
        // The lock ends with this block. It must be released before StoreAppendText locks again,
        // because the mutex is not recursive.
        auto lock = LockAppSettings();
        AppSettings.Width = nWidth;
    }
    if (ModeUsesHeight(mode)) {
        const int32_t nHeight = FieldNumber(pszHeight);
        if (nHeight <= kMinimumSizeExclusive) return kHeightTooSmall;
        auto lock = LockAppSettings();
        AppSettings.Height = nHeight;
    }
    // A null text is refused even with an output folder; only an empty one is let through there.
    if (pszText == nullptr || (*pszText == '\0' && !bOutputFolder)) return kInvalidAppendText;
    StoreAppendText(pszText);
    return nullptr;
}

void StoreSizeChoice(int32_t nSizeMode, bool bNoEnlarge) {
    auto lock = LockAppSettings();
    AppSettings.SizeMode = static_cast<int32_t>(ToBatchSizeMode(nSizeMode));
    AppSettings.NoEnlarge = bNoEnlarge;
}

void StoreAppendText(const char* pszText) {
    auto lock = LockAppSettings();
    CopyCutToCharacter(AppSettings.AppendText, sizeof AppSettings.AppendText,
                       pszText != nullptr ? pszText : "");
}
