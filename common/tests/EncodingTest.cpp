/*
 * Checks the Windows-1252 conversions: a lossless round trip for all 256 bytes, and known mappings
 * in both directions. It also checks replacement of unmappable characters and invalid UTF-8, and
 * the case folding and comparison of 1252 letters.
 */
#include "Encoding.h"

#include <gtest/gtest.h>

namespace {

// Builds bytes from ints, so values above 0x7F need no hex escapes that could swallow following
// hex digits.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        s += static_cast<char>(v);
    }
    return s;
}

TEST(Encoding, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    // Each byte on its own too, so one bad mapping cannot hide behind another.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        // With '\0' as replacement, an unmappable character would vanish rather than become '?',
        // so each byte must come back exactly.
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one), '\0'), one) << "byte " << b;
    }
}

TEST(Encoding, MapsTheWindows1252Characters) {
    // The UTF-8 side is written as ordinary literals, so these expectations rely on the compiler
    // encoding narrow literals as UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"},
        {Bytes({0xE6, 0xF8, 0xE5}), "æøå"},
        {Bytes({0xC6, 0xD8, 0xC5}), "ÆØÅ"},
        {Bytes({0x80}), "€"},
        {Bytes({0x8A, 0x9A}), "Šš"},
        {Bytes({0x93, 0x94}), "“”"},
        {Bytes({0x96, 0x97}), "–—"},
        {Bytes({0x9F}), "Ÿ"},
        {Bytes({0xA0}), "\u00A0"},
        {Bytes({0x81}), "\u0081"},
        {Bytes({0xB0}), "°"},
    };
    for (const auto& [cp1252, utf8] : cases) {
        EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
        EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
    }
}

TEST(Encoding, ReplacesWhatWindows1252CannotHold) {
    // Each byte of a bad sequence gets its own '?' because the decoder moves one byte after a
    // failure. A valid character outside 1252, even a four-byte one, gives a single '?'.
    const std::pair<std::string, std::string> cases[] = {
        {"a\u03C0b", "a?b"},          // Greek pi
        {"\U0001F600", "?"},          // emoji, one character
        {"\u0080", "?"},              // a C1 control that 1252 gives to the euro sign
        {"a\xC3", "a?"},              // truncated sequence
        {"\xC3(", "?("},              // bad continuation
        {"\xC0\xAF", "??"},           // overlong
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // past U+10FFFF
        {"\xFF\xFE", "??"},
        {"\x80x", "?x"}, // stray continuation byte
    };
    for (const auto& [utf8, expected] : cases) {
        EXPECT_EQ(Utf8ToCp1252(utf8), expected);
    }
    // Any other replacement character is used as given, and '\0' drops the character.
    EXPECT_EQ(Utf8ToCp1252("a\u03C0b", '_'), "a_b");
    EXPECT_EQ(Utf8ToCp1252("a\u03C0b", '\0'), "ab");
}

TEST(Encoding, FoldsCaseOfWindows1252Letters) {
    // upper, lower
    const std::pair<int, int> pairs[] = {
        {'A', 'a'},   {'Z', 'z'},   {0xC5, 0xE5}, {0xC6, 0xE6}, {0xD8, 0xF8}, {0xC4, 0xE4}, {0xD6, 0xF6},
        {0xC9, 0xE9}, {0xC0, 0xE0}, {0xDE, 0xFE}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF},
    };
    // Each pair is checked in both directions, and each letter already in the target case is
    // checked to stay as it is.
    for (const auto& [upper, lower] : pairs) {
        EXPECT_EQ(Cp1252ToLower(static_cast<char>(upper)), static_cast<char>(lower)) << upper;
        EXPECT_EQ(Cp1252ToUpper(static_cast<char>(lower)), static_cast<char>(upper)) << lower;
        EXPECT_EQ(Cp1252ToLower(static_cast<char>(lower)), static_cast<char>(lower)) << lower;
        EXPECT_EQ(Cp1252ToUpper(static_cast<char>(upper)), static_cast<char>(upper)) << upper;
    }
    // Not letters, or letters without a partner: unchanged.
    for (int b : {int{'1'}, int{'['}, int{'@'}, 0xD7, 0xF7, 0xDF, 0xB5, 0x80, 0x00}) {
        EXPECT_EQ(Cp1252ToLower(static_cast<char>(b)), static_cast<char>(b)) << b;
        EXPECT_EQ(Cp1252ToUpper(static_cast<char>(b)), static_cast<char>(b)) << b;
    }
    EXPECT_EQ(Cp1252ToUpper(Bytes({'b', 0xE6, 'r'})), Bytes({'B', 0xC6, 'R'}));
}

TEST(Encoding, ComparesWithoutRegardToCase) {
    // Both sides are folded to lower case before comparing, so 0xE5 and 0xE4 stay unequal, and
    // texts of different lengths are unequal at once.
    EXPECT_TRUE(Cp1252EqualNoCase(Bytes({'K', 0xC5, 'R', 'E'}), Bytes({'k', 0xE5, 'r', 'e'})));
    EXPECT_TRUE(Cp1252EqualNoCase(Bytes({0xD8, 'y'}), Bytes({0xF8, 'Y'})));
    EXPECT_TRUE(Cp1252EqualNoCase("", ""));
    EXPECT_FALSE(Cp1252EqualNoCase(Bytes({0xE5}), Bytes({0xE4})));
    EXPECT_FALSE(Cp1252EqualNoCase("abc", "abcd"));
    EXPECT_FALSE(Cp1252EqualNoCase(Bytes({0xD7}), Bytes({0xF7}))); // multiplication and division signs
}

} // namespace
