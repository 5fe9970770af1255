// The table tool over an answer table, and the diagram tool over a diagram grid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ADBaseDiagramGrid.h"
#include "ADBaseInputGrid.h"
#include "ADDiagram.h"
#include "ADKeyState.h"
#include "ADTable.h"
#include "ToolTestCanvas.h"

namespace {

// An answer table of equal cells 60 by 30 pixels from (10, 10); kinds per cell, text by default.
class FakeAnswerTable final : public ADBaseInputGrid {
public:
    // The open flag is only handed back by Open(); in the cursor cases an open table links columns
    // 1 and 2 differently from a closed one.
    FakeAnswerTable(int32_t columns, int32_t rows, bool open = false)
        : columns(columns), rows(rows), open(open) {}
    int32_t Columns() const override { return columns; }
    int32_t Rows() const override { return rows; }
    bool Open() const override { return open; }
    // Writing a cell again replaces its text, and CellText gives an empty string for any cell
    // never written.
    void SetCellText(int32_t c, int32_t r, const std::string& text) override { texts[{c, r}] = text; }
    std::string CellText(int32_t c, int32_t r) const override {
        auto it = texts.find({c, r});
        return it == texts.end() ? std::string() : it->second;
    }
    // Outside the grid it answers false and leaves the four outputs as they were; cell (1, 0), for
    // example, spans left 70, top 10, right 130, bottom 40.
    bool CellRect(int32_t c, int32_t r, int32_t& left, int32_t& top, int32_t& right,
                  int32_t& bottom) const override {
        if (!Inside(c, r)) {
            return false;
        }
        left = 10 + 60 * c;
        top = 10 + 30 * r;
        right = left + 60;
        bottom = top + 30;
        return true;
    }
    // This is the inverse of CellRect, with right and bottom edges excluded: (80, 20) gives column
    // (80-10)/60 = 1 and row (20-10)/30 = 0, while x = 10 + 60 * columns is already outside.
    bool CellAt(int32_t x, int32_t y, int32_t& c, int32_t& r) const override {
        if (x < 10 || y < 10 || x >= 10 + 60 * columns || y >= 10 + 30 * rows) {
            return false;
        }
        c = (x - 10) / 60;
        r = (y - 10) / 30;
        return true;
    }
    // Size is set to 18 before the bounds check, so it is filled in even when CK_NONE comes back;
    // cells missing from kinds count as text.
    int32_t CellKind(int32_t c, int32_t r, int32_t& size) const override {
        size = 18;
        if (!Inside(c, r)) {
            return CK_NONE;
        }
        auto it = kinds.find({c, r});
        return it == kinds.end() ? CK_TEXT : it->second;
    }
    bool Inside(int32_t c, int32_t r) const { return c >= 0 && r >= 0 && c < columns && r < rows; }

    int32_t columns, rows;
    bool open;
    std::map<std::pair<int32_t, int32_t>, int32_t> kinds;
    std::map<std::pair<int32_t, int32_t>, std::string> texts;
};

// A column and row pair, used for a case's start and end cursor.
struct Cell {
    int32_t column, row;
};

TEST(TableTool, CursorMoves) {
    struct Case {
        const char* what;
        Cell start;
        std::vector<int> keys; // virtual key codes; 9 is Tab, -9 Shift+Tab (as KeyUp)
        Cell end;
        int32_t lastAnswer;
        bool open = false;
    };
    const Case cases[] = {
        {"right at the last column stays", {2, 0}, {39}, {2, 0}, 1},
        {"down at the last row stays", {0, 2}, {40}, {0, 2}, 1},
        {"return moves down", {1, 0}, {13}, {1, 1}, 1},
        {"left and up", {2, 2}, {37, 38}, {1, 1}, 1},
        {"not onto a fixed cell", {0, 1}, {38}, {0, 1}, 1}, // (0, 0) is fixed
        {"tab along the row", {1, 1}, {9}, {2, 1}, 0},
        {"tab from the last column to the next row", {2, 1}, {9}, {0, 2}, 0},
        {"shift+tab from column 0 to the row above", {0, 2}, {-9}, {2, 1}, 0},
        {"shift+tab in the first row asks for row -1", {1, 0}, {-9, -9}, {1, 0}, 0},
        {"open table: down links column 1 to 2", {1, 0}, {40}, {2, 0}, 1, true},
        {"open table: left from 2 goes to 0", {2, 1}, {37}, {0, 1}, 1, true},
        {"open table: up from 2 goes to 1", {2, 1}, {38}, {1, 1}, 1, true},
        {"other keys", {1, 1}, {65}, {1, 1}, 0},
    };
    // Each case gets a fresh 3 by 3 table with (0, 0) fixed and a fresh tool, so no cursor or text
    // carries over from the case before.
    for (const Case& c : cases) {
        FakeAnswerTable answers(3, 3, c.open);
        answers.kinds[{0, 0}] = CK_FIXED;
        ADTable tool;
        tool.table = &answers;
        tool.SetCell(c.start.column, c.start.row);
        int32_t answer = 0;
        for (int key : c.keys) {
            // Tab returns nothing, so the answer is reset to 0; a case whose last key is a Tab
            // therefore always expects 0.
            if (key == 9 || key == -9) {
                tool.Tab(key < 0);
                answer = 0;
            } else {
                answer = tool.KeyDown(key);
            }
        }
        EXPECT_EQ(tool.currentColumn, c.end.column) << c.what;
        EXPECT_EQ(tool.currentRow, c.end.row) << c.what;
        EXPECT_EQ(answer, c.lastAnswer) << c.what;
    }
}

// With Shift held, Tab from (0, 1) goes back to the last column of the row above, (2, 0); without
// it, Tab from there wraps forward to (0, 1).
TEST(TableTool, TabIsReadOnKeyUpWithTheShiftState) {
    FakeAnswerTable answers(3, 2);
    ADTable tool;
    tool.table = &answers;
    tool.SetCell(0, 1);
    ADSetKeyState(VK_SHIFT, true);
    tool.KeyUp(9);
    // Shift is released before the next KeyUp so the second Tab moves forward.
    ADSetKeyState(VK_SHIFT, false);
    EXPECT_EQ(tool.currentColumn, 2);
    EXPECT_EQ(tool.currentRow, 0);
    tool.KeyUp(9);
    EXPECT_EQ(tool.currentRow, 1);
    EXPECT_EQ(tool.currentColumn, 0);
    tool.KeyUp(13); // only Tab
    EXPECT_EQ(tool.currentColumn, 0);
}

TEST(TableTool, TypingGoesIntoTheAnswerTable) {
    FakeAnswerTable answers(2, 2);
    answers.kinds[{1, 1}] = CK_FIXED;
    ADTable tool;
    // Until a table is set, typing answers 0 and a press answers TA_NONE.
    EXPECT_EQ(tool.KeyPress('4'), 0); // no table yet
    EXPECT_EQ(tool.MouseDown(20, 20), TA_NONE);
    tool.table = &answers;
    EXPECT_EQ(tool.MouseDown(80, 20), TA_GRAB); // cell (1, 0)
    EXPECT_EQ(tool.KeyPress('4'), 1);
    EXPECT_EQ(tool.KeyPress('2'), 1);
    // A tab character typed as text is refused and adds nothing, so the cell still reads "42".
    EXPECT_EQ(tool.KeyPress('\t'), 0);
    EXPECT_EQ(answers.CellText(1, 0), "42");
    EXPECT_EQ(tool.KeyDown(8), 1);
    EXPECT_EQ(answers.CellText(1, 0), "4");
    tool.KeyDown(8);
    // The second backspace emptied the cell, so a third finds nothing to remove and answers 0.
    EXPECT_EQ(tool.KeyDown(8), 0);              // nothing left to remove
    // (80, 50) falls in cell (1, 1), which is fixed.
    EXPECT_EQ(tool.MouseDown(80, 50), TA_NONE); // a fixed cell keeps the cursor where it was
    EXPECT_EQ(tool.currentColumn, 1);
    EXPECT_EQ(tool.currentRow, 0);
    EXPECT_EQ(tool.MouseDown(500, 500), TA_NONE);
    EXPECT_EQ(tool.MouseMove(80, 20), TA_NONE);
    // ResetCell sends the column back to 0.
    tool.ResetCell();
    EXPECT_EQ(tool.currentColumn, 0);
}

// Tally marks: four strokes and a strike per group; a new group starts 22 pixels right of the first.
TEST(TableTool, TallyMarks) {
    // One tally cell whose text is five characters long, so one full group: four strokes and the
    // strike.
    FakeAnswerTable answers(1, 1);
    answers.kinds[{0, 0}] = CK_TALLY;
    answers.texts[{0, 0}] = "xxxxx";
    ADTable tool;
    tool.table = &answers;
    ToolTestCanvas five(100, 60);
    tool.Draw(five.dc.get());
    // Cell (10, 10)-(70, 40), marks 18 high from y 16. Strokes lean from x+8 at the top to x+6.
    auto navyIn = [](const ToolTestCanvas& canvas, int32_t left, int32_t right, int32_t y) {
        return canvas.Count(left, y, right, y + 1, 0x800000u);
    };
    for (int32_t stroke = 0; stroke < 4; ++stroke) {
        // Stroke n is looked for at x 16 + 4n to 19 + 4n on row 17, just below the marks' top,
        // where the lean puts it near x + 8.
        EXPECT_GT(navyIn(five, 10 + 4 * stroke + 6, 10 + 4 * stroke + 10, 17), 0) << stroke;
    }
    EXPECT_EQ(navyIn(five, 10 + 32, 10 + 60, 17), 0); // nothing of a second group
    // The strike runs from (14, 16) to (34, 34): at mid height it is about 10 pixels along.
    EXPECT_GT(navyIn(five, 10 + 12, 10 + 16, 25), 0);

    answers.texts[{0, 0}] = "xxxxxx";
    ToolTestCanvas six(100, 60);
    tool.Draw(six.dc.get());
    EXPECT_GT(navyIn(six, 10 + 22 + 6, 10 + 22 + 10, 17), 0); // the sixth stroke, 22 further on
    // Nothing from x 43 on, so the second group holds only the sixth stroke.
    EXPECT_EQ(navyIn(six, 10 + 33, 10 + 60, 17), 0);
    EXPECT_EQ(six.At(10, 10), 0x000000u); // the cell's border
}

TEST(TableTool, DotsStayCentredAndInsideTheCell) {
    FakeAnswerTable answers(1, 1);
    answers.kinds[{0, 0}] = CK_DOTS;
    ADTable tool;
    tool.table = &answers;
    // Draws the text on a fresh canvas and returns the first and last navy x on row 25 inside the
    // cell's interior, 11 to 68; both stay -1 when nothing navy is found.
    auto span = [&](const std::string& text) {
        answers.texts[{0, 0}] = text;
        ToolTestCanvas canvas(100, 60);
        tool.Draw(canvas.dc.get());
        int32_t first = -1, last = -1;
        for (int32_t x = 11; x < 69; ++x) {
            if (canvas.At(x, 25) == 0x800000u) {
                // The first hit is kept; later hits only move last.
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return std::make_pair(first, last);
    };
    const auto one = span("a");
    const auto two = span("ab");
    // The cell's centre is x 40 (10 + 60 / 2), so one dot's midpoint must lie within 2 pixels of
    // it.
    EXPECT_NEAR((one.first + one.second) / 2, 40, 2);
    EXPECT_LT(two.first, one.first); // centred: two dots start further left
    EXPECT_GT(two.second - two.first, one.second - one.first);
    // Thirty dots would be wider than the cell, and they must still stay between its border
    // columns 10 and 69.
    const auto many = span(std::string(30, 'x'));
    EXPECT_GE(many.first, 10);
    EXPECT_LE(many.second, 69);
}

TEST(TableTool, TextCellWithItsCursor) {
    FakeAnswerTable answers(2, 1);
    answers.texts[{1, 0}] = "7";
    ADTable tool;
    tool.table = &answers;
    tool.SetCell(1, 0);
    ToolTestCanvas canvas(200, 60);
    // A green background shows any pixel the tool leaves unpainted; the final check expects no
    // green inside the cell.
    canvas.dc->FillRect(0, 0, 200, 60, 0x00FF00);
    tool.Draw(canvas.dc.get());
    EXPECT_EQ(canvas.At(70, 10), 0x000000u);        // border
    EXPECT_GT(canvas.Coloured(85, 12, 110, 38), 5); // the digit
    int cursorLines = 0;
    // A column counts as a cursor line when it is navy at both y 13 and y 34; exactly two such
    // columns are expected.
    for (int32_t x = 95; x < 125; ++x) {
        cursorLines += canvas.At(x, 13) == 0x800000u && canvas.At(x, 34) == 0x800000u ? 1 : 0;
    }
    EXPECT_EQ(cursorLines, 2);
    EXPECT_EQ(canvas.Count(71, 11, 129, 39, 0x00FF00u), 0); // filled white
}

// The expected numbers match a kCell of 13: the grid's pixel edges are 2 * 13 = 26 and 12 * 13 =
// 156 across, 3 * 13 = 39 and 11 * 13 = 143 down.
class FakeDiagramGrid final : public ADBaseDiagramGrid {
public:
    int32_t Left() const override { return 2; }
    int32_t Top() const override { return 3; }
    int32_t Width() const override { return 10; }
    int32_t Height() const override { return 8; }
    void Snap(int32_t& x, int32_t& y) const override {
        // Adding 6 before flooring rounds to the nearest multiple: 66 becomes 72 / 13 = 5, so 65,
        // and 80 becomes 86 / 13 = 6, so 78.
        x = (x + 6) / kCell * kCell;
        y = (y + 6) / kCell * kCell;
    }
    std::string Label(int32_t x, int32_t y) const override {
        // Columns count from the grid's left and rows from row 11 upward: (65, 78) reads "(3, 5)".
        return "(" + std::to_string(x / kCell - 2) + ", " + std::to_string(11 - y / kCell) + ")";
    }
    // Records each point the tool acts on, in order.
    void Act(int32_t x, int32_t y) override { acted.push_back({x, y}); }
    std::vector<std::pair<int32_t, int32_t>> acted;
};

TEST(DiagramTool, FollowsThePointerOverTheGridOnly) {
    ADDiagram tool;
    EXPECT_EQ(tool.MouseMove(60, 60), TA_NONE); // no grid yet
    EXPECT_EQ(tool.MouseDown(60, 60), TA_NONE);
    FakeDiagramGrid grid;
    tool.grid = &grid;
    // The grid covers (26, 39) to (156, 143), edges included.
    EXPECT_EQ(tool.MouseMove(26, 39), TA_NOTHING);
    // The tool's position is 20 pixels right of and below the pointer.
    EXPECT_EQ(tool.x, 46);
    EXPECT_EQ(tool.y, 59);
    EXPECT_EQ(tool.MouseMove(157, 60), TA_NOTHING); // leaving: hidden
    // Hiding puts x at -50, off the canvas.
    EXPECT_EQ(tool.x, -50);
    EXPECT_EQ(tool.MouseMove(200, 60), TA_NONE); // already hidden: other tools get the move
    EXPECT_EQ(tool.MouseDown(200, 60), TA_NONE);
    // A press inside the grid acts on the snapped point, not the raw one.
    EXPECT_EQ(tool.MouseDown(66, 80), TA_GRAB);
    ASSERT_EQ(grid.acted.size(), 1u);
    EXPECT_EQ(grid.acted[0], (std::pair<int32_t, int32_t>{65, 78}));
}

TEST(DiagramTool, DrawsTheCrossAndTheLabel) {
    ADDiagram tool;
    FakeDiagramGrid grid;
    tool.grid = &grid;
    tool.MouseMove(66, 80);
    ToolTestCanvas canvas(300, 200);
    tool.Draw(canvas.dc.get());
    // The snapped point (65, 78): a navy cross three pixels wide.
    EXPECT_EQ(canvas.At(65, 78), 0x800000u);
    // The pixels 4 up and 4 to either side of the centre are navy too, so the cross's arms are
    // diagonal.
    EXPECT_EQ(canvas.At(61, 74), 0x800000u);
    EXPECT_EQ(canvas.At(69, 74), 0x800000u);
    // The label box at the tool's position.
    EXPECT_EQ(canvas.At(86, 100), 0x000000u);
    EXPECT_GT(canvas.Coloured(87, 101, 140, 115), 10);
}

} // namespace
