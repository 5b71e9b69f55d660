// Numbers read from text: the fields of both pages, the spin fields and the settings file all
// read them by this one rule.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "settings/TextNumber.h"

namespace {

struct LeadingCase {
    const char* pszText;
    int32_t nLeading;              // LeadingNumber
    std::optional<int32_t> whole;  // WholeNumber
};

TEST(TextNumber, LeadingAndWholeNumbers) {
    const LeadingCase cases[] = {
        {"640", 640, 640},
        {"  42abc", 42, std::nullopt},
        {" \t 12ab", 12, std::nullopt},
        {"-7", -7, -7},
        {"+9", 9, 9},
        {" 5 ", 5, 5},
        {"12 34", 12, std::nullopt},
        {"12-3", 12, std::nullopt},
        {"", 0, std::nullopt},
        {"abc", 0, std::nullopt},
        {"-", 0, std::nullopt},
        {"- 5", 0, std::nullopt},
        {"+-5", 0, std::nullopt},
        {"007", 7, 7},
        {"2147483647", INT32_MAX, INT32_MAX},
        {"-2147483648", INT32_MIN, INT32_MIN},
        // Beyond 32 bits the value is held at the nearest limit, however many digits follow.
        {"2147483648", INT32_MAX, INT32_MAX},
        {"-2147483649", INT32_MIN, INT32_MIN},
        {"99999999999", INT32_MAX, INT32_MAX},
        {"-99999999999", INT32_MIN, INT32_MIN},
        {"4294967296", INT32_MAX, INT32_MAX},
        {"184467440737095516170", INT32_MAX, INT32_MAX},
    };
    for (const LeadingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.pszText << '"');
        EXPECT_EQ(c.nLeading, LeadingNumber(c.pszText));
        EXPECT_EQ(c.whole, WholeNumber(c.pszText));
    }
}

TEST(TextNumber, LengthCoversBlanksSignAndDigits) {
    const std::optional<TextNumber> number = ReadLeadingNumber("  -12px");
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(-12, number->nValue);
    EXPECT_EQ(5u, number->nLength);
}

}  // namespace
