#include <gtest/gtest.h>

#include "BHLanguage.h"

TEST(BHLanguage, LooksUpFromFileLines) {
    BHLanguage table(
        "Caption=Vollo\r\nSetup=Oppsett\nEmpty=\nNoEquals\nTwice=first\ntwice=second\nLines=a\\nb\\nc\n");
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"caption", "Vollo"},     // case does not matter
        {"SETUP", "Oppsett"},     //
        {"Missing", "Missing"},   // a missing name yields the name
        {"Empty", "Empty"},       // so does an empty value
        {"NoEquals", "NoEquals"}, // a line without '=' has no name
        {"TWICE", "first"},       // the first line wins
        {"Lines", "a\nb\nc"},     // backslash-n becomes a line break, every time
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.GetText(c.name), c.expected) << c.name;
    }
}

TEST(BHLanguage, CaseFoldingCoversWindows1252Letters) {
    BHLanguage table("\xC5pen=open\n");
    EXPECT_EQ(table.GetText("\xE5PEN"), "open");
}

TEST(BHLanguage, SectionLinesWithBarAndWithEquals) {
    BHLanguage table = BHLanguage::FromSectionLines({"Easy|Lett", "Hard=Vanskelig"});
    EXPECT_EQ(table.GetText("easy"), "Lett");
    // The line made from "Hard=Vanskelig" comes first: name "Hard", value "Vanskelig=" (empty second field).
    EXPECT_EQ(table.GetText("Hard"), "Vanskelig=");
}

TEST(BHLanguage, ReplaceEveryOccurrenceAndEndsWhenNewHoldsOld) {
    BHLanguage table;
    EXPECT_EQ(table.Replace("a\\nb\\n", "\\n", "\n"), "a\nb\n");
    EXPECT_EQ(table.Replace("xx", "x", ""), "");
    // A new text that holds the old one would be found again at the same place for ever.
    EXPECT_EQ(table.Replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(table.Replace("abc", "", "z"), "abc");
}
