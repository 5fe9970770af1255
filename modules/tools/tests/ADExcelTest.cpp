// The spreadsheet: formulas, pointing, sorting, the sheet file and the settings file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ADDecimalSeparator.h"
#include "ADExcel.h"
#include "ADExcelNumber.h"
#include "FakeToolHost.h"
#include "MemoryFileSystem.h"
#include "ToolTestCanvas.h"

namespace {

// Pictures of the sizes the game's own have: buttons 40 by 24, input line 470 by 24, header and cells 20
// high.
class Spreadsheet : public ::testing::Test {
protected:
    void SetUp() override {
        ADDecimalSeparator::Override('.');
        host.looks = {
            {"excelhdr.bmp", {60, 20, 0x404040}},     {"excelcell.bmp", {60, 20, 0x603010}},
            {"excelcellsel.bmp", {60, 20, 0xF0E0C0}}, {"excelsum.bmp", {40, 24, 0x00A000}},
            {"excelsumdn.bmp", {40, 24, 0x005000}},   {"excelsort.bmp", {40, 24, 0x0000A0}},
            {"excelsortdn.bmp", {40, 24, 0x000050}},  {"excelinput.bmp", {100, 24, 0x202020}},
            {"excelinputa.bmp", {100, 24, 0xFFFFFF}},
        };
        files.language = "Norwegian";
        files.files["pluginsettings_Norwegian.ini"] = "[Excel]\r\nSumName=SUMMER\r\n";
        excel.SetHostCallback(&FakeToolHost::Callback, &host);
        excel.SetFileSystem(&files);
        excel.x = 45;
        excel.y = 90;
        ASSERT_TRUE(excel.sheet->Ready());
    }
    void TearDown() override { ADDecimalSeparator::Override('\0'); }

    void Set(const char* name, const std::string& text) {
        int32_t column = 0, row = 0;
        ASSERT_TRUE(ADExcelSheet::ReadCellName(name, column, row)) << name;
        excel.SetCellText(column, row, text);
    }
    std::string Value(const char* name) {
        int32_t column = 0, row = 0;
        EXPECT_TRUE(ADExcelSheet::ReadCellName(name, column, row)) << name;
        return excel.sheet->CellValue(column, row);
    }
    std::string Raw(int32_t column, int32_t row) {
        char buffer[256] = {};
        excel.CellText(column, row, buffer, sizeof(buffer) - 1);
        return buffer;
    }
    // Screen point of the middle of a cell.
    int32_t CellX(int32_t column) { return excel.x + excel.sheet->ColumnLeft(column) + 10; }
    int32_t CellY(int32_t row) { return excel.y + excel.sheet->RowTop(row) + 10; }

    FakeToolHost host;
    MemoryFileSystem files;
    ADExcel excel;
};

TEST_F(Spreadsheet, Formulas) {
    struct Case {
        const char* formula;
        const char* shown;
    };
    const Case cases[] = {
        {"=A1+A2*2", "8"},
        {"=(A1+A2)*2", "10"},
        {"=2*-3", "-6"},
        {"=2*-3+1", "-5"},
        {"=A1/0", "N/A"},
        {"=A1+hello", "N/A"},
        {"=5+", "5"},     // an empty term counts 0
        {"=5*", "5"},     // an empty factor 1
        {"=-A1+10", "8"}, // a sign at the start is an operator
        {"=10/4", "2.5"},
        {"=1/3", "0.333333333333333"},
        {"=((((2))))", "2"},
        {"=A1*(A2-1)/4", "1"},
        {"=SUMMA(A1:A3)", "5"}, // the text in A3 is skipped
        {"=summer(A3:A1)", "5"},
        {"=SUM(A1:A3)", "5"},
        {"=Sum(A1:B2)", "10"},      // B1 holds =A1+A2
        {"=SUM(A1:A12)", "A1:A12"}, // two-digit rows are no range: the text is valued as it stands
        {"=SUM(4+5)", "9"},
        {"=SUM(A1:Q)", "A1:Q"},
        {"=SUM(1A:A3)", "N/A"},
        {"=SUM(C1:C3)", "N/A"}, // its own cell lies in the range
        {"=Z99", "N/A"},        // outside the grid
        {"plain text", "plain text"},
        {"=1E5", "1E5"},
        {"=0.00001*1", "0.00001"},
        {"=1000000*1000000000", "1E+15"},
    };
    Set("A1", "2");
    Set("A2", "3");
    Set("A3", "four"); // text in a range is skipped
    Set("B1", "=A1+A2");
    for (const Case& c : cases) {
        Set("C2", c.formula);
        EXPECT_EQ(Value("C2"), c.shown) << c.formula;
    }
    Set("A3", "4");
    Set("C2", "=SUM(A1:A3)");
    EXPECT_EQ(Value("C2"), "9");
}

TEST_F(Spreadsheet, ReferencesToItselfAndCyclesAreErrors) {
    Set("A1", "=A1");
    EXPECT_EQ(Value("A1"), "N/A");
    Set("A1", "=B1");
    Set("B1", "=A1");
    EXPECT_EQ(Value("A1"), "N/A");
    EXPECT_EQ(Value("B1"), "N/A");
    Set("A1", "=B1+1");
    Set("B1", "=C1*2");
    Set("C1", "3");
    EXPECT_EQ(Value("A1"), "7");
    EXPECT_FALSE(excel.sheet->Cell(0, 0)->beingEvaluated); // nothing stays marked
    EXPECT_FALSE(excel.sheet->Cell(1, 0)->beingEvaluated);
}

TEST_F(Spreadsheet, DeepNestingAnswersNotAvailable) {
    const std::string deep = "=" + std::string(10000, '(') + "1" + std::string(10000, ')');
    Set("A1", deep);
    EXPECT_EQ(Value("A1"), "N/A");
    Set("A1", "=" + std::string(50, '(') + "1" + std::string(50, ')'));
    EXPECT_EQ(Value("A1"), "1");
    std::string chain = "=1";
    for (int i = 0; i < 10000; ++i) {
        chain += "+(1";
    }
    chain += std::string(10000, ')');
    Set("A1", chain);
    EXPECT_EQ(Value("A1"), "N/A");
}

TEST_F(Spreadsheet, SumsOfSumsStopBeforeTheirWorkExplodes) {
    // Row 1 holds ones, every later cell sums the whole row above: a cell of row r is 5^(r-1), and
    // valued naively a cell of row 9 touches about half a million cells.
    const std::string columns = "ABCDE";
    for (const char column : columns) {
        Set(std::string{column, '1'}.c_str(), "1");
        for (char row = '2'; row <= '9'; ++row) {
            Set(std::string{column, row}.c_str(),
                std::string("=SUM(A") + char(row - 1) + ":E" + char(row - 1) + ")");
        }
    }
    EXPECT_EQ(Value("A7"), "15625");
    EXPECT_EQ(Value("E9"), "N/A");
    EXPECT_EQ(Value("B3"), "25"); // the next formula has its own budget
}

TEST_F(Spreadsheet, SystemCommaSeparator) {
    ADDecimalSeparator::Override(',');
    Set("A1", "=1.5+1");
    EXPECT_EQ(Value("A1"), "2,5");
    Set("A1", "=1,5*2");
    EXPECT_EQ(Value("A1"), "3");
    Set("A1", "=1.000,5+1"); // two decimal signs: not a number
    EXPECT_EQ(Value("A1"), "N/A");
}

TEST_F(Spreadsheet, SortingComparesNumbersAsNumbersAndTextWithoutCase) {
    const char* column[] = {"10", "9", "b", "A"};
    for (int r = 0; r < 4; ++r) {
        excel.SetCellText(0, r, column[r]);
        excel.SetCellText(1, r, std::string("row") + std::to_string(r));
    }
    excel.MouseDown(CellX(0), CellY(0));
    excel.MouseMove(CellX(0), CellY(3));
    excel.MouseUp(0, 0);
    excel.MouseDown(excel.x + 60, excel.y + 5); // the sort button
    EXPECT_TRUE(excel.sheet->buttons.sortPressed);
    excel.MouseUp(0, 0);
    EXPECT_EQ(Raw(0, 0), "9");
    EXPECT_EQ(Raw(0, 1), "10");
    EXPECT_EQ(Raw(0, 2), "A");
    EXPECT_EQ(Raw(0, 3), "b");
    EXPECT_EQ(Raw(1, 0), "row1"); // whole rows move
    EXPECT_EQ(Raw(1, 3), "row2");

    EXPECT_LT(ADExcelNumber::Compare("", "a"), 0);
    EXPECT_LT(ADExcelNumber::Compare("-3", "2"), 0);
    EXPECT_EQ(ADExcelNumber::Compare("abc", "ABC"), 0);
}

TEST_F(Spreadsheet, SumButtonAndPointingBuildASum) {
    excel.SetCellText(0, 0, "1");
    excel.SetCellText(0, 1, "2");
    excel.SetCellText(0, 2, "3");
    excel.MouseDown(CellX(0), CellY(4)); // select A5
    excel.MouseUp(0, 0);
    excel.MouseDown(excel.x + 10, excel.y + 5); // the sum button
    excel.MouseUp(0, 0);
    EXPECT_EQ(Raw(0, 4), "=SUMMER(");
    EXPECT_TRUE(excel.sheet->input.editing);
    EXPECT_EQ(excel.MouseDown(CellX(0), CellY(0)), TA_NOTHING); // pointing at A1
    EXPECT_EQ(excel.sheet->input.Text(), "=SUMMER(A1");
    EXPECT_EQ(excel.MouseMove(CellX(0), CellY(1)), TA_HANDLED);
    EXPECT_EQ(excel.MouseMove(CellX(0), CellY(2)), TA_HANDLED);
    EXPECT_EQ(excel.MouseMove(CellX(0), CellY(2)), TA_NONE); // the same cell again
    EXPECT_EQ(excel.sheet->input.Text(), "=SUMMER(A1:A3");
    excel.MouseUp(0, 0);
    EXPECT_EQ(excel.KeyPress(')'), 1);
    EXPECT_EQ(excel.KeyPress(13), 1);
    EXPECT_FALSE(excel.sheet->input.editing);
    EXPECT_EQ(Raw(0, 4), "=SUMMER(A1:A3)");
    EXPECT_EQ(excel.sheet->CellValue(0, 4), "6");
}

TEST_F(Spreadsheet, TypingAndEditingKeys) {
    EXPECT_EQ(excel.KeyPress('5'), 0); // nothing selected
    excel.MouseDown(CellX(1), CellY(1));
    excel.MouseUp(0, 0);
    EXPECT_EQ(excel.KeyPress('1'), 1);
    EXPECT_EQ(excel.KeyPress('2'), 1);
    EXPECT_EQ(excel.KeyDown(37), 1); // left
    EXPECT_EQ(excel.KeyPress('x'), 1);
    EXPECT_EQ(Raw(1, 1), "1x2");
    EXPECT_EQ(excel.KeyDown(8), 1);
    EXPECT_EQ(excel.KeyDown(46), 1);
    EXPECT_EQ(Raw(1, 1), "1");
    EXPECT_EQ(excel.KeyDown(65), 0);
    excel.KeyPress(13);
    // Not editing: the arrows move the selection, Delete empties the cell.
    EXPECT_EQ(excel.KeyDown(40), 1);
    EXPECT_EQ(excel.sheet->selectionStart, (ADExcelPlace{1, 2}));
    EXPECT_EQ(excel.KeyDown(38), 1);
    EXPECT_EQ(excel.sheet->input.Text(), "1");
    EXPECT_EQ(excel.KeyDown(46), 1);
    EXPECT_EQ(Raw(1, 1), "");
    for (int i = 0; i < 10; ++i) {
        excel.KeyDown(37);
    }
    EXPECT_EQ(excel.sheet->selectionStart, (ADExcelPlace{0, 1})); // kept inside the grid
}

TEST_F(Spreadsheet, HeadersSelectWholeColumnsAndRows) {
    excel.MouseDown(CellX(2), excel.y + 24 + 10); // column header C
    EXPECT_EQ(excel.sheet->selectionStart, (ADExcelPlace{2, -2}));
    EXPECT_TRUE(excel.sheet->Cell(2, 8)->selected);
    EXPECT_FALSE(excel.sheet->Cell(1, 8)->selected);
    excel.MouseUp(0, 0);
    excel.MouseDown(excel.x + 5, CellY(3)); // row header 4
    EXPECT_EQ(excel.sheet->selectionStart, (ADExcelPlace{-2, 3}));
    EXPECT_TRUE(excel.sheet->Cell(4, 3)->selected);
    EXPECT_FALSE(excel.sheet->Cell(2, 8)->selected);
    // A press elsewhere on the screen leaves the sheet alone.
    excel.MouseDown(5, 5);
    EXPECT_FALSE(excel.sheet->buttons.sumPressed);
    EXPECT_EQ(excel.MouseDown(5, 5), TA_NOTHING);
}

TEST_F(Spreadsheet, GridSizeAndColumnWidths) {
    excel.SetGridSize(0, 25);
    EXPECT_EQ(excel.sheet->columns, 1);
    EXPECT_EQ(excel.sheet->rows, 20);
    EXPECT_EQ(excel.ColumnWidth(0), 520);
    excel.SetGridSize(3, 2);
    excel.SetColumnWidth(0, 10);
    EXPECT_EQ(excel.ColumnWidth(0), 30);
    excel.SetColumnWidth(7, 5000); // the last column: set, then recomputed from what is left
    EXPECT_EQ(excel.ColumnWidth(2), 550 - 30 - 30 - 90);
    excel.SetColumnWidth(1, 800);
    EXPECT_EQ(excel.ColumnWidth(2), 30);
    excel.SetCellText(1, 1, "kept");
    excel.AddRow();
    EXPECT_EQ(excel.sheet->rows, 3);
    EXPECT_EQ(Raw(1, 1), "kept");
    EXPECT_EQ(excel.sheet->Cell(1, 2)->width, 800);
    // Copying a cell's text stops at the buffer's end without a terminator.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    excel.CellText(1, 1, buffer, 3);
    EXPECT_EQ(std::string(buffer, 4), "kepx");
    excel.CellText(9, 9, buffer, 3); // outside: nothing
    EXPECT_EQ(std::string(buffer, 4), "kepx");
}

TEST_F(Spreadsheet, SheetFileRoundTrip) {
    excel.SetColumnWidth(0, 60);
    excel.SetColumnWidth(3, 120);
    excel.SetCellText(0, 0, "Navn,alder");
    excel.SetCellText(1, 2, "=A1+2");
    const std::string path = (std::filesystem::temp_directory_path() / "vollo_sheet_test.txt").string();
    excel.SaveToFile(path);
    const std::string written = excel.sheet->WriteSheet();
    EXPECT_EQ(written, "5,9,550,350,1\r\nWidth,0,60\r\nWidth,1,90\r\nWidth,2,90\r\nWidth,3,120\r\n"
                       "A1,Navn,alder\r\nB3,=A1+2\r\n");

    ADExcel other;
    other.SetHostCallback(&FakeToolHost::Callback, &host);
    other.SetFileSystem(&files);
    other.SetCellText(4, 4, "gone");
    other.LoadFromFile(path);
    std::remove(path.c_str());
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(other.ColumnWidth(c), excel.ColumnWidth(c)) << c;
    }
    char buffer[32] = {};
    other.CellText(0, 0, buffer, 31);
    EXPECT_STREQ(buffer, "Navn,alder");
    other.CellText(4, 4, buffer, 31);
    EXPECT_STREQ(buffer, "");
    other.LoadFromFile(path); // gone now: nothing changes
    other.CellText(0, 0, buffer, 31);
    EXPECT_STREQ(buffer, "Navn,alder");
}

TEST_F(Spreadsheet, SheetFileEdgeCases) {
    struct Case {
        const char* file;
        bool valid;
        int32_t columns, rows;
        const char* b2; // raw text of B2 afterwards
    };
    const Case cases[] = {
        {"3,4,300,200\nB2,x\n", true, 3, 4, "x"},
        {"0,4\nB2,x\n", false, 5, 9, ""},
        {"1001,4\nB2,x\n", false, 5, 9, ""},
        {"abc\n", false, 5, 9, ""},
        {"", false, 5, 9, ""},
        {"5,9,a,b\nwidth,1,70\nB2,=1+1\n2B,no\nB0,no\nB,no\nZ9,outside\n", true, 5, 9, "=1+1"},
        {"5,9\r\nB2\r\n", true, 5, 9, ""},
    };
    for (const Case& c : cases) {
        files.files["sheet.txt"] = c.file;
        excel.SetCellText(1, 1, "before");
        excel.LoadFromGameFiles("sheet.txt");
        EXPECT_EQ(excel.sheet->columns, c.columns) << c.file;
        EXPECT_EQ(excel.sheet->rows, c.rows) << c.file;
        EXPECT_EQ(Raw(1, 1), c.b2) << c.file; // emptied before reading, valid or not
        excel.SetGridSize(5, 9);
    }
    files.files["sheet.txt"] = "5,9,a,b\nwidth,1,70\n";
    excel.LoadFromGameFiles("sheet.txt");
    EXPECT_EQ(excel.ColumnWidth(1), 70);
    EXPECT_EQ(excel.sheet->width, 100); // not a number: 100
    excel.SetCellText(0, 0, "stays");
    excel.LoadFromGameFiles("missing.txt");
    EXPECT_EQ(Raw(0, 0), "stays");
}

TEST_F(Spreadsheet, AHundredThousandLinesLoad) {
    std::string file = "20,1000,550,350,1\n";
    for (int i = 0; i < 100000; ++i) {
        file += ADExcelSheet::CellName(i % 20, (i / 20) % 1000) + ",=A1+" + std::to_string(i) + "\n";
    }
    files.files["big.txt"] = file;
    excel.LoadFromGameFiles("big.txt");
    EXPECT_EQ(excel.sheet->rows, 1000);
    EXPECT_EQ(Raw(19, 999), "=A1+99999");
    ToolTestCanvas canvas(640, 480);
    excel.Draw(canvas.dc.get()); // only what fits on the sheet is drawn
}

TEST_F(Spreadsheet, SettingsAndMissingPictures) {
    EXPECT_EQ(excel.sheet->sumName, "SUMMER");
    MemoryFileSystem english;
    english.language = "English";
    FakeToolHost other;
    other.looks = host.looks;
    {
        ADExcel sheet;
        sheet.SetHostCallback(&FakeToolHost::Callback, &other);
        sheet.SetFileSystem(&english);
        EXPECT_EQ(sheet.sheet->sumName, "SUM"); // no settings file
    }
    EXPECT_EQ(other.returned, 9); // every picture goes back
    FakeToolHost stingy;
    stingy.looks = host.looks;
    stingy.limit = 5;
    {
        ADExcel sheet;
        sheet.SetHostCallback(&FakeToolHost::Callback, &stingy);
        sheet.SetFileSystem(&english);
        EXPECT_FALSE(sheet.sheet->Ready());
        EXPECT_EQ(sheet.MouseDown(100, 100), TA_NONE);
        EXPECT_EQ(sheet.KeyPress('a'), 0);
        ToolTestCanvas canvas(100, 100);
        sheet.Draw(canvas.dc.get());
    }
    EXPECT_EQ(stingy.returned, 5);
}

// The drawn sheet: bar, headers, cells (the selected one light), texts in them.
TEST_F(Spreadsheet, CellsArePainted) {
    excel.x = 0;
    excel.y = 0;
    excel.SetCellText(0, 0, "12");
    excel.SetCellText(1, 0, "=A1*2");
    excel.MouseDown(CellX(1), CellY(0));
    excel.MouseUp(0, 0);
    ToolTestCanvas canvas(600, 400);
    excel.Draw(canvas.dc.get());
    const int32_t rowTop = 24 + 20;
    EXPECT_EQ(canvas.At(20, 5), 0x00A000u);                    // the sum button
    EXPECT_EQ(canvas.At(60, 5), 0x0000A0u);                    // the sort button
    EXPECT_EQ(canvas.At(10, 30), 0x404040u - 0x10);            // the corner box's left cap
    EXPECT_EQ(canvas.At(30 + 50, rowTop + 1), 0x603010u);      // A1, not selected
    EXPECT_EQ(canvas.At(120 + 50, rowTop + 1), 0xF0E0C0u);     // B1 selected
    EXPECT_EQ(canvas.At(30 + 50, rowTop + 20 + 1), 0x603010u); // A2
    // The last column reaches to the sheet's right edge (550), no further.
    EXPECT_EQ(canvas.At(549, rowTop + 1), 0x603010u);
    EXPECT_EQ(canvas.At(551, rowTop + 1), 0xFFFFFFu);
    // Texts: "12" in A1, "24" in the selected B1, the header letter and the row number: pixels of
    // another colour than the picture's, light ones on the dark pictures, dark ones on the light.
    auto marked = [&canvas](int32_t left, int32_t top, int32_t right, int32_t bottom, ADColor background,
                            bool light) {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                const ADColor c = canvas.At(x, y);
                n += c != background && ((c & 0xFF) > 0xA0) == light ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_GT(marked(50, rowTop, 100, rowTop + 20, 0x603010u, true), 10);
    EXPECT_GT(marked(140, rowTop, 190, rowTop + 20, 0xF0E0C0u, false), 10);
    EXPECT_GT(marked(50, 24, 100, 44, 0x404040u, true), 5);
    EXPECT_GT(marked(0, rowTop, 30, rowTop + 20, 0x404040u, true), 3);
    EXPECT_EQ(marked(230, rowTop, 280, rowTop + 20, 0x603010u, true), 0); // empty C1
}

} // namespace
