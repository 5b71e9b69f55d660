/*
 * Turns typed text into stored settings. StoreMoreOptions takes width, height and append text in
 * that order and returns the first problem, or nullptr; values accepted before the problem stay
 * stored.
 */
#include "MoreOptions.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "AppSettings.h"

namespace {

// Exclusive: 10 is refused, 11 is the smallest size taken.
constexpr int32_t kMinimumSizeExclusive = 10;

bool IsUtf8Continuation(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

// Copies at most nSize - 1 bytes of psz, never ending inside a UTF-8 character, and terminates.
void CopyCutToCharacter(char* pszOut, size_t nSize, const char* pszText) {
    size_t nLength = std::strlen(pszText);
    if (nLength >= nSize) {
        // If the first byte left out continues a character, the cut moves back to that character's
        // start. "abé" is 4 bytes; with nSize 4 the cut at 3 falls inside the é and moves to 2,
        // giving "ab".
        nLength = nSize - 1;
        while (nLength > 0 && IsUtf8Continuation(pszText[nLength])) --nLength;
    }
    std::memcpy(pszOut, pszText, nLength);
    pszOut[nLength] = '\0';
}

}  // namespace

// Skips leading spaces, takes one sign and stops at the first non-digit: " -12px" gives -12, and
// text without digits gives 0.
int32_t EditTextNumber(const char* pszText) {
    if (pszText == nullptr) return 0;
    while (std::isspace(static_cast<unsigned char>(*pszText))) ++pszText;
    const bool bNegative = *pszText == '-';
    if (*pszText == '-' || *pszText == '+') ++pszText;
    int64_t nValue = 0;
    for (; std::isdigit(static_cast<unsigned char>(*pszText)); ++pszText) {
        nValue = nValue * 10 + (*pszText - '0');
        // One above INT32_MAX is enough: negated it is exactly INT32_MIN, otherwise it is clamped
        // below.
        if (nValue > INT32_MAX) nValue = int64_t{INT32_MAX} + 1;  // held, no overflow
    }
    if (bNegative) nValue = -nValue;
    if (nValue > INT32_MAX) return INT32_MAX;
    if (nValue < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(nValue);
}

const char* StoreMoreOptions(const char* pszWidth, const char* pszHeight, const char* pszText) {
    const int32_t nWidth = EditTextNumber(pszWidth);
    if (nWidth <= kMinimumSizeExclusive) return kWidthTooSmall;
    {
        auto lock = LockAppSettings();
        AppSettings.Width = nWidth;
    }
    const int32_t nHeight = EditTextNumber(pszHeight);
    if (nHeight <= kMinimumSizeExclusive) return kHeightTooSmall;
    {
        auto lock = LockAppSettings();
        AppSettings.Height = nHeight;
    }
    if (pszText == nullptr || *pszText == '\0') return kInvalidAppendText;
    StoreAppendText(pszText);
    return nullptr;
}

// Null is stored as empty text, which StoreMoreOptions refuses before calling this.
void StoreAppendText(const char* pszText) {
    auto lock = LockAppSettings();
    CopyCutToCharacter(AppSettings.AppendText, sizeof AppSettings.AppendText,
                       pszText != nullptr ? pszText : "");
}
