/*
 * Pins down two helpers. FieldOf picks the zero-based field of a text split at a separator the
 * caller gives. FieldsOf must give every field exactly as FieldOf does.
 */
#include "FieldOf.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// One row of the table: the input text, the field index, the separator, and the exact string
// FieldOf must return.
struct FieldCase {
    std::string text;
    int index;
    char separator;
    std::string expected;
};

TEST(FieldOf, SplitsAtTheSeparator) {
    // An index out of range, negative or past the last field, gives an empty string, the same as
    // an empty field. Fields keep their blanks, and any other character is plain text.
    const FieldCase cases[] = {
        {"10,20,30", 0, ',', "10"},
        {"10,20,30", 1, ',', "20"},
        {"10,20,30", 2, ',', "30"},
        {"10,20,30", 3, ',', ""},  // past the last field
        {"10,20,30,", 3, ',', ""}, // after a trailing separator
        {"10,20,30,", 4, ',', ""}, // past a trailing separator
        {"10,20,30", -1, ',', ""}, // negative index
        {"a,,c", 1, ',', ""},      // empty middle field
        {",b", 0, ',', ""},        // empty first field
        {"no separator", 0, ',', "no separator"},
        {"no separator", 1, ',', ""},
        {"", 0, ',', ""},
        {"", 2, ',', ""},
        {" x | y ", 1, '|', " y "},  // not trimmed
        {"Name;12;3", 1, ';', "12"}, // the separator is the caller's
        {"a,b|c,d", 1, '|', "c,d"},
        {"k:v:w", 2, ':', "w"},
    };
    for (const FieldCase& c : cases) {
        // The message names the text and index so a failing row can be found in the table.
        EXPECT_EQ(FieldOf(c.text, c.index, c.separator), c.expected)
            << "text \"" << c.text << "\" index " << c.index;
    }
}

TEST(FieldOf, CutsLongFieldsTo5000Characters) {
    const std::string exact(5000, 'x');
    // This is 5001 characters: 4999 'a' then "bc". A cut at 5000 keeps the 'b' and drops the 'c'.
    const std::string longer = std::string(4999, 'a') + "bc";
    EXPECT_EQ(FieldOf(exact, 0, ','), exact);
    EXPECT_EQ(FieldOf("1," + longer + ",2", 1, ','), longer.substr(0, 5000));
    // The field after the long one is still found, so the cut shortens only the field returned,
    // not the walk through the text.
    EXPECT_EQ(FieldOf("1," + longer + ",2", 2, ','), "2");
}

} // namespace

namespace {

TEST(FieldsOf, GivesEveryFieldAsFieldOfDoes) {
    const std::string texts[] = {
        "10,20,30", "10,20,30,", "a,,c", ",b", "", ",", std::string(6000, 'x') + ",y"};
    for (const std::string& text : texts) {
        const std::vector<std::string> fields = FieldsOf(text, ',');
        // Two indices past the end are also tried, where FieldOf must give an empty string.
        for (size_t i = 0; i < fields.size() + 2; ++i) {
            const std::string expected = FieldOf(text, static_cast<int>(i), ',');
            EXPECT_EQ(i < fields.size() ? fields[i] : std::string(), expected)
                << text.substr(0, 20) << " " << i;
        }
        // The field count is the separator count plus one, so "" gives one empty field and ","
        // gives two.
        EXPECT_EQ(fields.size(), static_cast<size_t>(std::count(text.begin(), text.end(), ',') + 1));
    }
}

} // namespace
