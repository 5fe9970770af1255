/*
 * Tests ADQuickProblemSheet on a one-table file with CRLF line ends and a leading comment. They
 * cover reading rows, editing single lines without touching the rest, refusing cells outside the
 * tables, listing faults, and adding a table. A table yields five variant rows even though the
 * file holds keys for only the first, and a right answer is the one starting with '#'.
 */
#include <gtest/gtest.h>

#include "ADQuickProblemSheet.h"

namespace {
// Only variant 1 has keys, and there is no layout key, so the reading of missing values is tested
// too.
const char* const kFile = "; level two's tables\r\n"
                          "[General]\r\n"
                          "NumberOfTables=1\r\n"
                          "\r\n"
                          "[Problem_1]\r\n"
                          "Time=7\r\n"
                          "Oppgave_1=7 x 8 = ?\r\n"
                          "SvarA_1=#56\r\n"
                          "SvarB_1=49\r\n"
                          "SvarC_1=64\r\n";
} // namespace

TEST(ADQuickProblemSheet, RowsReadEveryVariantWithTheTablesTimeAndLayout) {
    ADQuickProblemSheet sheet;
    sheet.Load(kFile);
    const auto rows = sheet.Rows();
    // One table gives five rows; variants 2 to 5 read as empty.
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0].question, "7 x 8 = ?");
    EXPECT_EQ(rows[0].answerA, "#56");
    EXPECT_EQ(rows[0].time, 7);
    EXPECT_EQ(rows[0].layout, 1); // the game's default when the key is missing
    EXPECT_EQ(rows[4].variant, 5);
    EXPECT_EQ(rows[4].question, "");
}

TEST(ADQuickProblemSheet, AnEditChangesOnlyItsLineAndKeepsCommentsAndLineEnds) {
    ADQuickProblemSheet sheet;
    sheet.Load(kFile);
    // The three edits change an existing key, add a question for variant 2, and set a layout
    // through variant 3's row. Layout belongs to the table, so rows[0] reads the 2 back.
    ASSERT_TRUE(sheet.SetCell(1, 1, ADQuickProblemSheet::ANSWER_B, "48"));
    ASSERT_TRUE(sheet.SetCell(1, 2, ADQuickProblemSheet::QUESTION, "6 x 7 = ?"));
    ASSERT_TRUE(sheet.SetCell(1, 3, ADQuickProblemSheet::LAYOUT, "2"));
    const std::string bytes = sheet.Bytes();
    // rfind with position 0 checks a prefix: the comment and the section header must survive with
    // their CRLF ends.
    EXPECT_EQ(bytes.rfind("; level two's tables\r\n[General]\r\n", 0), 0U) << bytes;
    EXPECT_NE(bytes.find("SvarB_1=48\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("SvarB_1=49"), std::string::npos);

    ADQuickProblemSheet again;
    again.Load(bytes);
    const auto rows = again.Rows();
    EXPECT_EQ(rows[1].question, "6 x 7 = ?");
    EXPECT_EQ(rows[0].layout, 2);
    EXPECT_EQ(rows[0].answerB, "48");
}

TEST(ADQuickProblemSheet, CellsOutsideTheTablesAreRefused) {
    ADQuickProblemSheet sheet;
    sheet.Load(kFile);
    // Table 2 does not exist, variant 6 is past the fifth, and variant 0 is refused because
    // variants count from 1. The bytes stay exactly as loaded.
    EXPECT_FALSE(sheet.SetCell(2, 1, ADQuickProblemSheet::QUESTION, "x"));
    EXPECT_FALSE(sheet.SetCell(1, 6, ADQuickProblemSheet::QUESTION, "x"));
    EXPECT_FALSE(sheet.SetCell(1, 0, ADQuickProblemSheet::QUESTION, "x"));
    EXPECT_EQ(sheet.Bytes(), kFile);
}

TEST(ADQuickProblemSheet, FaultsNameTheVariantsWithoutQuestionOrOneRightAnswer) {
    ADQuickProblemSheet sheet;
    sheet.Load(kFile);
    auto faults = sheet.Faults();
    // Variants 2-5 have neither a question nor a right answer.
    EXPECT_EQ(faults.size(), 8U);
    // A second '#' answer on variant 1 makes its fault the first in the list, ahead of the later
    // variants' faults.
    sheet.SetCell(1, 1, ADQuickProblemSheet::ANSWER_C, "#64");
    faults = sheet.Faults();
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], "table 1, variant 1: 2 answers marked right with '#' (one is needed)");
}

TEST(ADQuickProblemSheet, AnAddedTableIsCountedAndReadsBack) {
    ADQuickProblemSheet sheet;
    sheet.Load(kFile);
    sheet.AddTable();
    sheet.SetCell(2, 1, ADQuickProblemSheet::QUESTION, "1 + 1 = ?");
    ADQuickProblemSheet again;
    again.Load(sheet.Bytes());
    // Reading the bytes back shows the raised table count. The new table's defaults are answer A
    // "#" and time 6, and its rows start at index 5.
    EXPECT_EQ(again.Tables(), 2);
    const auto rows = again.Rows();
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows[5].table, 2);
    EXPECT_EQ(rows[5].question, "1 + 1 = ?");
    EXPECT_EQ(rows[5].answerA, "#");
    EXPECT_EQ(rows[5].time, 6);
}
