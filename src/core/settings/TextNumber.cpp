/*
 * Reads 32-bit whole numbers from text with one scanner, ReadLeadingNumber, which also tells how
 * many characters it took. LeadingNumber ignores what follows the number, while WholeNumber uses
 * that length to check the rest.
 */
#include "settings/TextNumber.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

bool IsBlank(char c) {
    // isspace is undefined for negative values other than EOF, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<TextNumber> ReadLeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const bool bNegative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;

    // One past the largest magnitude either sign can hold, so no sum can overflow.
    constexpr int64_t kBeyond = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    int64_t nMagnitude = 0;
    // Digits past the limit are still counted in i. "3000000000" stops at 2147483649 and is held
    // at 2147483647; with a minus sign it gives -2147483648.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        nMagnitude = std::min(nMagnitude * 10 + (text[i] - '0'), kBeyond);
    const int64_t nSigned = bNegative ? -nMagnitude : nMagnitude;
    const int64_t nHeld = std::clamp<int64_t>(nSigned, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
    return TextNumber{static_cast<int32_t>(nHeld), i};
}

int32_t LeadingNumber(std::string_view text) {
    const std::optional<TextNumber> number = ReadLeadingNumber(text);
    return number ? number->nValue : 0;
}

std::optional<int32_t> WholeNumber(std::string_view text) {
    const std::optional<TextNumber> number = ReadLeadingNumber(text);
    if (!number) return std::nullopt;
    const std::string_view rest = text.substr(number->nLength);
    // "12 " gives 12, "12px" nothing.
    if (!std::all_of(rest.begin(), rest.end(), IsBlank)) return std::nullopt;
    return number->nValue;
}
