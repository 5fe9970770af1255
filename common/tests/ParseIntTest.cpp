/*
 * Fixes what ParseInt and TryParseInt take as a whole decimal int32. ParseInt returns its fallback
 * on refusal. TryParseInt reports refusal and leaves its output untouched.
 */
#include "ParseInt.h"

#include <gtest/gtest.h>

namespace {

// Outer blanks and tabs, one sign and leading zeros are accepted, across the full int32 range.
TEST(ParseInt, AcceptsWholeDecimalNumbers) {
    const std::pair<std::string, int32_t> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+5", 5},
        {"007", 7},
        {"  12", 12},
        {"12 \t", 12},
        {"\t-3 ", -3},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseInt(text, -999), expected) << '"' << text << '"';
        int32_t out = -999;
        EXPECT_TRUE(TryParseInt(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, expected);
    }
}

// Inner blanks, decimal marks, hex, currency, bare or doubled signs, one past either int32 limit,
// and a trailing NUL byte are all refused.
TEST(ParseInt, RefusesEverythingElse) {
    const std::string cases[] = {
        "",
        "   ",
        "abc",
        "12abc",
        "1 2",
        "1.5",
        "1,5",
        "0x10",
        "$10",
        "+",
        "-",
        "+-1",
        "-+1",
        "++1",
        "--1",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        std::string("1\0", 2),
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(ParseInt(text, -999), -999) << '"' << text << '"';
        // 31 is a marker no refusal would write, so any write shows up.
        int32_t out = 31;
        EXPECT_FALSE(TryParseInt(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, 31) << "a failed parse must leave the output alone";
    }
}

} // namespace
