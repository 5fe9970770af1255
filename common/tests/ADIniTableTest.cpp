/*
 * Exercises ADIniTable: reading with case-insensitive Windows-1252 names, first-occurrence rules
 * for repeated keys and sections, and defaults for missing or unreadable values. It also covers
 * section listings, malformed and binary input, writing back through ToLines, and the 1-based line
 * numbers kept for headers and keys.
 */
#include "ADIniTable.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(ADIniTable, ReadsValuesWithoutRegardToCase) {
    const ADIniTable ini("[LevelData]\r\nWidth=640\r\nName = Skogen  stien \r\n[Bjørn]\nÆre=1\n");
    EXPECT_EQ(ini.ReadInteger("leveldata", "WIDTH", 0), 640);
    EXPECT_EQ(ini.ReadString("LEVELDATA", "name", ""), "Skogen  stien"); // trimmed around, inner spaces kept
    // Windows-1252 letters fold too: the file is 1252, so build the names from bytes.
    const std::string file = "[Bj\xF8rn]\n\xC6re=1\n";
    const ADIniTable cp1252(file);
    // Capitals 0xD8 and 0xE6 find the section written with 0xF8 and the key written with 0xC6. The
    // next two lines show that an accented letter never matches its plain one.
    EXPECT_EQ(cp1252.ReadInteger("BJ\xD8RN", "\xE6RE", 0), 1);
    EXPECT_TRUE(cp1252.SectionExists("bj\xF8rn"));
    EXPECT_FALSE(cp1252.SectionExists("bjorn"));
}

TEST(ADIniTable, FirstOccurrenceWins) {
    // Section A appears twice, as "[A]" and "[a]". A key repeats both within its first occurrence
    // and across the two.
    const ADIniTable ini("[A]\nkey=first\nKEY=second\nother=1\n"
                         "[B]\nx=1\n"
                         "[a]\nkey=third\nlate=4\nother=5\n");
    EXPECT_EQ(ini.ReadString("A", "key", ""), "first");
    EXPECT_EQ(ini.ReadInteger("A", "other", 0), 1);
    // A repeated section adds the keys it brings new.
    EXPECT_EQ(ini.ReadInteger("A", "late", 0), 4);
    // Names keep the spelling and order of their first header, without duplicates.
    EXPECT_EQ(ini.SectionNames(), (Lines{"A", "B"}));
    // Keys are distinct and keep the spelling and order in which they are first met, across both
    // occurrences.
    EXPECT_EQ(ini.SectionKeys("a"), (Lines{"key", "other", "late"}));
    // Unlike lookups, SectionLines keeps every line of every occurrence, duplicates included.
    EXPECT_EQ(ini.SectionLines("A"),
              (Lines{"key=first", "KEY=second", "other=1", "key=third", "late=4", "other=5"}));
}

TEST(ADIniTable, MissingValuesGiveTheDefault) {
    const ADIniTable ini("[S]\nempty=\nnum=12\nbad=12abc\nneg=-7\nspaced= 3 \nhex=0x10\nbig=99999999999\n");
    EXPECT_EQ(ini.ReadString("S", "missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Missing", "num", "def"), "def");
    EXPECT_EQ(ini.ReadString("S", "empty", "def"), ""); // present but empty is not missing
    EXPECT_TRUE(ini.ValueExists("S", "empty"));
    EXPECT_FALSE(ini.ValueExists("S", "missing"));
    EXPECT_FALSE(ini.ValueExists("Missing", "num"));
    // Surrounding blanks and a sign are accepted. Trailing text, hex, a value outside int32 and an
    // empty value all give the default, as a missing key does.
    const std::pair<std::string, int32_t> integers[] = {
        {"num", 12},   {"neg", -7}, {"spaced", 3}, {"bad", 99},
        {"empty", 99}, {"hex", 99}, {"big", 99},   {"missing", 99},
    };
    for (const auto& [key, expected] : integers) {
        EXPECT_EQ(ini.ReadInteger("S", key, 99), expected) << key;
    }
}

TEST(ADIniTable, ListsLinesOfASection) {
    // Content before the first header, blank lines and ';' comments are absent from the section's
    // lines, and each line comes back trimmed.
    const ADIniTable ini("top=ignored\n[Language]\n  Hello|Hei  \n\n; a comment\nKey = Text = more\n"
                         "=no key\n[Next]\nx=1\n");
    // "Key = Text = more" becomes "Key=Text = more": key and value are trimmed around the first
    // '=' and joined again. A line starting with '=' is kept but has no key.
    EXPECT_EQ(ini.SectionLines("language"), (Lines{"Hello|Hei", "Key=Text = more", "=no key"}));
    EXPECT_EQ(ini.SectionKeys("Language"), (Lines{"Key"}));
    EXPECT_EQ(ini.ReadString("Language", "Key", ""), "Text = more"); // split at the first '='
    // An empty key is never found, even though "=no key" has an empty name.
    EXPECT_FALSE(ini.ValueExists("Language", ""));
    EXPECT_TRUE(ini.SectionLines("Missing").empty());
    EXPECT_TRUE(ini.SectionKeys("Missing").empty());
    EXPECT_EQ(ini.ReadString("", "top", "def"), "def"); // lines before the first section belong nowhere
}

TEST(ADIniTable, SurvivesMalformedInput) {
    ADIniTable ini;
    // Empty input reports false; every broken input below still reports true.
    EXPECT_FALSE(ini.Parse(""));
    EXPECT_TRUE(ini.SectionNames().empty());

    // An unterminated header is an ordinary line of the section before it.
    EXPECT_TRUE(ini.Parse("[A]\nx=1\n[Broken\ny=2\n[]\nz=3\n[C]"));
    EXPECT_EQ(ini.ReadInteger("A", "y", 0), 2);
    EXPECT_FALSE(ini.SectionExists("Broken"));
    EXPECT_EQ(ini.ReadInteger("", "z", 0), 3); // "[]" is a section with an empty name
    EXPECT_TRUE(ini.SectionExists("C"));

    // Mixed line ends, NULs and binary bytes.
    std::string binary = "[Bin]\rone=1\r\ntwo=2\nthree=3";
    // No line break separates "three=3" from these bytes, so they join its value. The later '='
    // stays in the value because only the first one splits.
    binary += std::string("\0\xFF\x01=\x80\n", 6);
    // A NUL inside a value is kept; the expected strings are built with explicit lengths so the
    // NUL is not lost.
    binary += std::string("nul=a\0b\n", 8);
    // All 256 byte values, CR and LF among them, must neither make Parse fail nor disturb the keys
    // read above.
    for (int b = 0; b < 256; ++b) {
        binary += static_cast<char>(b);
    }
    EXPECT_TRUE(ini.Parse(binary));
    EXPECT_EQ(ini.ReadInteger("Bin", "one", 0), 1);
    EXPECT_EQ(ini.ReadInteger("Bin", "two", 0), 2);
    EXPECT_EQ(ini.ReadString("bin", "three", ""), std::string("3\0\xFF\x01=\x80", 6));
    EXPECT_EQ(ini.ReadString("bin", "nul", ""), std::string("a\0b", 3));

    // One line of a megabyte, as key and as value.
    const std::string huge(1 << 20, 'k');
    // A megabyte section name, key and value all read back whole, without being shortened.
    EXPECT_TRUE(ini.Parse("[" + huge + "]\n" + huge + "=" + huge + "\nafter=1\n"));
    EXPECT_EQ(ini.ReadString(huge, huge, ""), huge);
    EXPECT_EQ(ini.ReadInteger(huge, "after", 0), 1);
}

TEST(ADIniTable, ParseReplacesTheContents) {
    ADIniTable ini("[Old]\na=1\n");
    // Parse drops the old sections before reading rather than merging.
    ini.Parse("[New]\nb=2\n");
    EXPECT_FALSE(ini.SectionExists("Old"));
    EXPECT_EQ(ini.ReadInteger("New", "b", 0), 2);
}

TEST(ADIniTable, WritesAndReadsBack) {
    ADIniTable ini("[LevelData]\nWidth=10\nwidth=20\n");
    // The first "Width" line is overwritten in place and keeps its spelling, as ToLines shows
    // below; the second line stays.
    EXPECT_TRUE(ini.WriteInteger("LEVELDATA", "WIDTH", 640)); // replaces the first occurrence
    // A new key goes to the end of its section, and a new section is appended after a blank line.
    EXPECT_TRUE(ini.WriteString("LevelData", "Ground", "ground.txt"));
    EXPECT_TRUE(ini.WriteInteger("Plane1", "Speed", -3));
    // An empty section or key, a key with '=', or a value with a line break is refused. A refused
    // write adds nothing, not even the section "S".
    EXPECT_FALSE(ini.WriteString("", "key", "v"));
    EXPECT_FALSE(ini.WriteString("S", "", "v"));
    EXPECT_FALSE(ini.WriteString("S", "a=b", "v"));
    EXPECT_FALSE(ini.WriteString("S", "key", "two\nlines"));
    EXPECT_FALSE(ini.SectionExists("S"));

    const Lines lines = ini.ToLines();
    EXPECT_EQ(lines, (Lines{"[LevelData]", "Width=640", "width=20", "Ground=ground.txt", "", "[Plane1]",
                            "Speed=-3"}));
    ADIniTable again;
    // ParseLines reads ToLines' output back to the same values.
    EXPECT_TRUE(again.ParseLines(lines));
    EXPECT_EQ(again.ReadInteger("LevelData", "Width", 0), 640);
    EXPECT_EQ(again.ReadString("LevelData", "Ground", ""), "ground.txt");
    EXPECT_EQ(again.ReadInteger("Plane1", "Speed", 0), -3);
}

} // namespace

namespace {

TEST(ADIniTable, RemembersLineNumbers) {
    // Blank and comment lines still count; CR LF is one line break.
    ADIniTable ini("top=1\r\n[A]\r\n\r\n; note\r\nkey=first\r\n  KEY = second\r\nplain "
                   "line\r\n[B]\r\nx=1\r\n[a]\r\nlate=4\r\n");
    // Both occurrences of section A report their header lines.
    EXPECT_EQ(ini.SectionHeaderLines("a"), (std::vector<int32_t>{2, 10}));
    EXPECT_EQ(ini.SectionHeaderLines("Missing"), std::vector<int32_t>{});
    // KeyLine gives the occurrence that supplies the value, so 5 rather than 6; 0 means no line.
    EXPECT_EQ(ini.KeyLine("A", "Key"), 5); // the first occurrence gives the value
    EXPECT_EQ(ini.KeyLine("A", "late"), 11);
    EXPECT_EQ(ini.KeyLine("A", "missing"), 0);
    const std::vector<ADIniTable::Entry> entries = ini.SectionEntries("A");
    ASSERT_EQ(entries.size(), 4u);
    const std::pair<int32_t, std::string> expected[] = {{5, "key"}, {6, "KEY"}, {7, ""}, {11, "late"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].line, expected[i].first) << i;
        EXPECT_EQ(entries[i].key, expected[i].second) << i;
    }
    EXPECT_EQ(entries[1].value, "second");
    EXPECT_EQ(entries[2].text, "plain line");
    // A value added by writing has no line in the parsed text, so KeyLine gives 0.
    ini.WriteString("A", "added", "1");
    EXPECT_EQ(ini.KeyLine("A", "added"), 0);
}

} // namespace
