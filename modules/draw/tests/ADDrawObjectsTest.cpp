// The object kinds: answer-table cells, the scoreboard's counting, selection lists, and pixel checks
// of a drawn grid and text through the real device context.
#include <gtest/gtest.h>

#include "ADDrawEngine.h"
#include "ADInputGrid.h"
#include "ADScoreboard.h"
#include "ADSelectionList.h"
#include "ADTextObject.h"
#include "ADTicks.h"
#include "DrawTestSupport.h"

namespace {

// Sets up two columns and two rows at (100,200), 200 wide and 60 high, so each cell is 100 by 30.
// The writes to column 2 and row -1 and the style of cell (9,9) name no cell, and the cases below
// expect them to leave nothing behind.
TEST(InputGrid, CellsSetReadStyledAndOutOfRange) {
    ADInputGrid grid;
    grid.SetUpGrid(100, 200, 200, 60, 2, 2, 0);
    EXPECT_EQ(grid.Columns(), 2);
    EXPECT_EQ(grid.Rows(), 2);
    grid.SetCellText(1, 0, "12");
    grid.SetCellText(2, 0, "x"); // no column 2
    grid.SetCellText(0, -1, "x");
    grid.StyleCell(0, 0, 19, 0x000000, 0x800000, CK_FIXED);
    grid.StyleCell(1, 1, 19, 0xFFFFFF, 0x800000, CK_DOTS);
    grid.StyleCell(0, 1, 0, 0x000000, 0x800000, CK_BLANK);
    grid.StyleCell(9, 9, 19, 0, 0, CK_TALLY); // nothing to style

    struct CellCase {
        int32_t column;
        int32_t row;
        const char* text;
        int32_t kind;
        int32_t size;
    };
    // Row height 60 / 2 = 30, and three fifths of it is 18. The text cell and the cell styled with
    // size 0 and CK_BLANK both expect this size, and that cell reads back as CK_FIXED rather than
    // CK_BLANK.
    const int32_t fitted = 60 / 2 * 3 / 5;
    // Cells styled with an explicit 19 keep it. Every cell outside the grid, whether past the end,
    // at -1 or at (9,9), reads as CK_NONE with empty text and size 0.
    const CellCase cases[] = {
        {1, 0, "12", CK_TEXT, fitted}, {0, 0, "", CK_FIXED, 19}, {1, 1, "", CK_DOTS, 19},
        {0, 1, "", CK_FIXED, fitted},  {2, 0, "", CK_NONE, 0},   {0, 2, "", CK_NONE, 0},
        {-1, 0, "", CK_NONE, 0},       {9, 9, "", CK_NONE, 0},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        EXPECT_EQ(grid.CellText(c.column, c.row), c.text);
        // Starting at -7 shows that CellKind writes the size even for a missing cell, rather than
        // leaving the variable as it was.
        int32_t size = -7;
        EXPECT_EQ(grid.CellKind(c.column, c.row, size), c.kind);
        EXPECT_EQ(size, c.size);
    }
    // The background a tool paints under the cell it edits: the styled one of an editable cell, white
    // for a label, a blank and a cell that is not there.
    grid.StyleCell(1, 0, 19, 0x9090FF, 0x800000, CK_TEXT);
    EXPECT_EQ(grid.CellBackground(1, 0), 0x9090FFu);
    EXPECT_EQ(grid.CellBackground(0, 0), 0xFFFFFFu);
    EXPECT_EQ(grid.CellBackground(0, 1), 0xFFFFFFu);
    EXPECT_EQ(grid.CellBackground(9, 9), 0xFFFFFFu);

    int32_t l = 0, t = 0, r = 0, b = 0;
    // Cell (1,1) has left 100 + 100 = 200, top 200 + 30 = 230, right 300 and bottom 260; a column
    // of 2 is past the last one.
    ASSERT_TRUE(grid.CellRect(1, 1, l, t, r, b));
    EXPECT_EQ((std::vector<int32_t>{l, t, r, b}), (std::vector<int32_t>{200, 230, 300, 260}));
    EXPECT_FALSE(grid.CellRect(2, 1, l, t, r, b));

    // Right and bottom edges are exclusive. (199,229) is still in cell (0,0) and (200,230) starts
    // cell (1,1). x = 300 and y = 260 fall just outside the grid, and x = 99 is left of it.
    const struct {
        int32_t x, y;
        bool found;
        int32_t column, row;
    } hits[] = {{250, 240, true, 1, 1}, {100, 200, true, 0, 0},  {199, 229, true, 0, 0},
                {200, 230, true, 1, 1}, {300, 200, false, 0, 0}, {99, 210, false, 0, 0},
                {150, 260, false, 0, 0}};
    for (const auto& h : hits) {
        // The -5 seeds show that a miss leaves the outputs untouched.
        int32_t column = -5;
        int32_t row = -5;
        EXPECT_EQ(grid.CellAt(h.x, h.y, column, row), h.found) << h.x << "," << h.y;
        if (h.found) {
            EXPECT_EQ(column, h.column) << h.x << "," << h.y;
            EXPECT_EQ(row, h.row) << h.x << "," << h.y;
        } else {
            EXPECT_EQ(column, -5);
        }
    }
}

TEST(InputGrid, SecondSetUpTakesRowsFirstAndAKind) {
    ADInputGrid grid;
    // The second setup names rows before columns (1 row, 3 columns) and gives the cells a kind,
    // here read back from the last cell.
    grid.SetUpGrid2(10, 10, 200, 100, 1, 3, 1, CK_TALLY);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Columns(), 3);
    EXPECT_TRUE(grid.Open());
    int32_t size = 0;
    EXPECT_EQ(grid.CellKind(2, 0, size), CK_TALLY);
    // A grid too large to be real is set up empty.
    grid.SetUpGrid(0, 0, 100, 100, 100000, 100000, 0);
    EXPECT_EQ(grid.Columns(), 0);
    EXPECT_EQ(grid.CellKind(0, 0, size), CK_NONE);
}

// The grid at (20,20) is 200 by 40 with two cells: the label covers x 20..119, and the answer cell
// covers x 120..219 and y 20..59. So (120,20) and (219,59) are the answer cell's opposite corners,
// and (220,40) is the first pixel past it.
TEST(InputGrid, PixelsOfADrawnGrid) {
    TestFrame frame;
    ADInputGrid grid;
    grid.SetUpGrid(20, 20, 200, 40, 2, 1, 0);
    grid.StyleCell(0, 0, 19, 0x000000, 0x800000, CK_FIXED);
    grid.SetCellText(0, 0, "a.");
    grid.StyleCell(1, 0, 19, 0xFFFF00 /* light blue */, 0x800000, CK_TEXT);
    grid.Paint(*frame.dc, 0, 0);
    EXPECT_EQ(frame.At(120, 20), 0x800000u); // border of the answer cell
    EXPECT_EQ(frame.At(219, 59), 0x800000u); // its bottom-right corner
    EXPECT_EQ(frame.At(170, 40), 0xFFFF00u); // its filled inside, still empty
    EXPECT_EQ(frame.At(220, 40), TestFrame::kWhite);
    EXPECT_EQ(frame.Inked(20, 20, 120, 20 + 1), 0); // the label cell has no border
    EXPECT_GT(frame.Inked(50, 25, 90, 55), 15);     // but its text
    // The scan stays two pixels inside the answer cell's border. The test expects the typed digits
    // to be drawn in 0x800000, the same colour as the border.
    grid.SetCellText(1, 0, "42");
    TestFrame again;
    grid.Paint(*again.dc, 0, 0);
    int32_t navyText = 0;
    for (int32_t y = 22; y < 58; ++y) {
        for (int32_t x = 122; x < 218; ++x) {
            navyText += again.At(x, y) == 0x800000u ? 1 : 0;
        }
    }
    EXPECT_GT(navyText, 15);
}

// The four steps add up to 2 × 1340 = 2680 ticks, four times 670 for four lines. The board must
// still be counting one tick before that point and finished exactly at it.
TEST(Scoreboard, CountsItsLinesUpThenReportsStateTwoAndItsTotal) {
    ADUseVirtualClock(true, 5000);
    TestFrame frame;
    ADScoreboard board;
    board.SetUpBoard(120, 30, nullptr);
    board.SetDisplay(0xFFFFFF, 20, 0, 67);
    board.AddValue(1000);
    board.AddPair(3, 15);
    board.AddPair(2, -5);
    board.AddValue(-100);
    // AddPair adds the product of its two numbers: 1000 + 3·15 + 2·(−5) − 100 = 935.
    EXPECT_EQ(board.Total(), 1000 + 45 - 10 - 100);
    EXPECT_EQ(board.State(), SB_SET_UP);
    board.Start();
    EXPECT_EQ(board.State(), SB_COUNTING);
    const struct {
        uint32_t advance;
        int32_t state;
    } steps[] = {{0, SB_COUNTING}, {670 * 2, SB_COUNTING}, {670 * 2 - 1, SB_COUNTING}, {1, SB_FINISHED}};
    for (const auto& step : steps) {
        ADAdvanceVirtualClock(step.advance);
        board.Advance(ADGetTickCount());
        board.Paint(*frame.dc, 0, 0);
        EXPECT_EQ(board.State(), step.state);
        // Animating must be true exactly while the state is SB_COUNTING, and false once finished.
        EXPECT_EQ(board.Animating(), step.state == SB_COUNTING);
    }
    board.AddValue(5); // lines added later still count in the total
    // 935 from before plus the 5 added after finishing.
    EXPECT_EQ(board.Total(), 940);
    // Switches back to the real clock so later tests do not see the virtual one.
    ADUseVirtualClock(false);
}

TEST(Scoreboard, AnEmptyBoardFinishesAtOnceAndTotalsSaturate) {
    ADUseVirtualClock(true, 0);
    ADScoreboard board;
    board.SetUpBoard(0, 0, nullptr);
    // 2000000000 × 2 is past INT32_MAX, and the total stops at 2147483647 rather than wrapping.
    board.AddPair(2000000000, 2);
    EXPECT_EQ(board.Total(), 2147483647);
    // A second setup drops the lines, so the board starts with nothing to count: it finishes on
    // its first Advance and totals 0.
    board.SetUpBoard(0, 0, nullptr);
    board.Start();
    board.Advance(ADGetTickCount());
    EXPECT_EQ(board.State(), SB_FINISHED);
    EXPECT_EQ(board.Total(), 0);
    ADUseVirtualClock(false);
}

TEST(SelectionList, SelectsMovesHitsAndMarks) {
    ADSelectionList list;
    // The three lines are split at CRLF. Selection starts on the first line, moving up at the top
    // stays there, and moving down stops on the last line.
    list.SetUpList(100, 100, 100, 20, 0x808080, 0xFFFFFF, "A\r\nB\r\nC");
    ASSERT_EQ(list.LineCount(), 3);
    EXPECT_EQ(list.Selected(), 0);
    list.SelectUp();
    EXPECT_EQ(list.Selected(), 0);
    list.SelectDown();
    list.SelectDown();
    list.SelectDown();
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_EQ(list.LineText(1), "B");
    const int32_t h = list.LineHeight();
    EXPECT_TRUE(list.HitTest(110, 100 + h + 1));
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_FALSE(list.HitTest(110, 100 + 3 * h)); // below the last line
    EXPECT_FALSE(list.HitTest(99, 105));
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_TRUE(list.Hover(150, 100));
    EXPECT_EQ(list.Selected(), 0);
    list.MarkLine(2);
    EXPECT_EQ(list.MarkedLine(), 2);
    list.MarkLine(3);
    EXPECT_EQ(list.MarkedLine(), -1);
    ADSelectionList empty;
    empty.SetUpList(0, 0, 0, 0, 0, 0, "");
    // A list with no lines has no selection (-1) and no hits.
    EXPECT_EQ(empty.Selected(), -1);
    EXPECT_FALSE(empty.HitTest(0, 0));
}

TEST(TextObject, PixelsAndMeasureOfAWrappedText) {
    TestFrame frame;
    ADTextObject text;
    // The text is placed at (20,100) and measured with the frame's device context. The ink must
    // stay inside the measured box, with nothing above y = 95 and nothing more than three pixels
    // right of its width.
    text.SetTextStyled(20, 100, nullptr, "Hei og hopp", 20, 0x000000);
    const ADDrawSize one = text.MeasureText(frame.dc.get());
    EXPECT_GT(one.width, 40);
    EXPECT_GT(one.height, 15);
    text.Paint(*frame.dc, 0, 0);
    EXPECT_GT(frame.Inked(20, 100, 20 + one.width, 100 + one.height), 40);
    EXPECT_EQ(frame.Inked(0, 0, 640, 95), 0);
    EXPECT_EQ(frame.Inked(20 + one.width + 3, 0, 640, 480), 0);

    // Half the width forces a break, giving a narrower box at least two lines tall. Measuring with
    // no device context gives height 0.
    text.SetWrapWidth(one.width / 2);
    const ADDrawSize wrapped = text.MeasureText(frame.dc.get());
    EXPECT_LT(wrapped.width, one.width);
    EXPECT_GE(wrapped.height, 2 * one.height);
    EXPECT_EQ(text.MeasureText(nullptr).height, 0);
}

TEST(TextObject, WrapsBetweenWordsAndAtLineBreaks) {
    // Ten pixels per character. "aa bb" is exactly 50 wide and still fits a limit of 50, so the
    // limit is inclusive.
    auto width = [](const std::string& line) { return static_cast<int32_t>(line.size()) * 10; };
    EXPECT_EQ(ADWrapText("aa bb cc", 50, width), (std::vector<std::string>{"aa bb", "cc"}));
    // With width 0 only the line break splits, and "bb cc" stays on one line.
    EXPECT_EQ(ADWrapText("aa\r\nbb cc", 0, width), (std::vector<std::string>{"aa", "bb cc"}));
    // A word wider than the limit is kept whole on a line of its own.
    EXPECT_EQ(ADWrapText("verylongword x", 30, width), (std::vector<std::string>{"verylongword", "x"}));
}

} // namespace
