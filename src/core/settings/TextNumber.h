// Whole numbers written as text, in the program's fields and in its settings file, all read by
// one rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The number at the start of the text, read as atol does: blanks, an optional sign, then decimal
// digits up to the first other character. A number beyond 32 bits is held at the nearest limit,
// so a larger number never reads as a smaller one. Nothing when no digit follows the sign.
struct TextNumber {
    int32_t nValue = 0;
    size_t nLength = 0;  // characters read, blanks and sign included
};
std::optional<TextNumber> ReadLeadingNumber(std::string_view text);

// The leading number's value, or 0 when the text starts with no number.
int32_t LeadingNumber(std::string_view text);

// The number when it is all the text holds, blanks around it aside; else nothing.
std::optional<int32_t> WholeNumber(std::string_view text);
