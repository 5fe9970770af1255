#pragma once
// The spreadsheet's worksheet: the grid of cells with its column widths, the selection, the bar with
// the sum and sort buttons and the input line, the sheet file, and the drawing of all of it.
//
// Layout relative to the tool's x, y: the buttons at 0, 0, the input line right of them; below this bar
// the header row; row headers 30 pixels wide; grid row r at bar height + header height + r x cell
// height. The last column takes what is left of the sheet's width (at least 30 pixels).
//
// Sheet file, one item per line: "columns,rows,width,height,1"; "Width,column,pixels" for every column
// but the last; "name,raw text" for every non-empty cell (B3 is column 1, row 2).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADExcelButtons.h"
#include "ADExcelCell.h"
#include "ADExcelInput.h"

class ADBaseFileSystem;
class ADBaseGE256;
class ADBaseScreen;
class ADDeviceContext;
class ADPluginObject;

struct ADExcelPlace {
    int32_t column = -1;
    int32_t row = -1;
    bool operator==(const ADExcelPlace&) const = default;
};

class ADExcelSheet {
public:
    static constexpr int32_t kRowHeaderWidth = 30;
    static constexpr int32_t kDefaultWidth = 90;
    static constexpr int32_t kMinWidth = 30;
    static constexpr int32_t kMaxWidth = 800;
    static constexpr int32_t kMaxFileGrid = 1000;

    // owner: the tool, through which pictures are obtained from the host and given back.
    ADExcelSheet(ADPluginObject& owner, ADBaseFileSystem* files);
    ~ADExcelSheet();
    ADExcelSheet(const ADExcelSheet&) = delete;
    ADExcelSheet& operator=(const ADExcelSheet&) = delete;

    // Reads the sum name from the settings file, obtains and loads the pictures and makes the cells,
    // buttons and input line. False when a picture object could not be obtained: the sheet must then
    // not be used.
    bool Setup(int32_t columns, int32_t rows);
    bool Ready() const { return ready; }
    void SetSize(int32_t width, int32_t height);

    // "B3" for column 1, row 2; and back (false for a name that is not capitals followed by a row
    // number from 1).
    static std::string ColumnLetters(int32_t column);
    static std::string CellName(int32_t column, int32_t row);
    static bool ReadCellName(const std::string& name, int32_t& column, int32_t& row);

    ADExcelCell* Cell(int32_t column, int32_t row);
    const ADExcelCell* Cell(int32_t column, int32_t row) const;
    std::string CellValue(int32_t column, int32_t row);

    void MakeCells(int32_t columns, int32_t rows);
    void RecomputeLastColumn();
    void SetColumnWidth(int32_t column, int32_t pixels);
    int32_t ColumnWidth(int32_t column) const;
    void SetGridSize(int32_t columns, int32_t rows);
    void AddRow();
    // Empties every cell and the input line.
    void ClearAll();

    // Reads a sheet file's bytes after the caller emptied the sheet; false when the first line is not
    // valid. Writes the sheet file.
    bool ReadSheet(const std::string& bytes);
    std::string WriteSheet() const;

    // Pointer and keys at points relative to the sheet's top-left corner.
    void Press(int32_t px, int32_t py);
    // True when the selection or the pointed reference changed.
    bool Move(int32_t px, int32_t py);
    void Release();
    bool KeyPress(int32_t character);
    bool KeyDown(int32_t virtualKey);
    // Sorts the rows of the selected column range by that column.
    void SortSelection();

    // Pictures onto a device context or, without one, onto the screen engine's back surface.
    void DrawPictures(ADDeviceContext* dc, ADBaseScreen* screen, int32_t x, int32_t y);
    void DrawTexts(ADDeviceContext& dc, int32_t x, int32_t y);

    int32_t BarHeight() const { return buttons.Height(); }
    int32_t HeaderHeight() const;
    int32_t CellHeight() const;
    // Left edge of a column, relative to the sheet.
    int32_t ColumnLeft(int32_t column) const;
    int32_t RowTop(int32_t row) const { return BarHeight() + HeaderHeight() + row * CellHeight(); }
    bool SingleCell() const;
    bool HasSelection() const { return !(selectionStart == ADExcelPlace{}); }
    // The grid point under a relative point: column and row counted from 1, 0 for the headers. False
    // when the point is not in the grid's part of the sheet.
    bool GridPoint(int32_t px, int32_t py, int32_t& column, int32_t& row) const;

    ADPluginObject& owner;
    ADBaseFileSystem* files;
    std::vector<ADExcelCell> cells;
    ADExcelButtons buttons;
    ADExcelInput input;
    std::string sumName = "SUM";
    ADBaseGE256* headerPicture = nullptr;
    ADBaseGE256* cellPicture = nullptr;
    ADBaseGE256* selectedPicture = nullptr;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t width = 550;
    int32_t height = 350;
    bool selecting = false;
    bool pointing = false;
    ADExcelPlace selectionStart;
    ADExcelPlace selectionEnd;
    ADExcelPlace anchor;
    ADExcelPlace lastPointed{-99, -99};

private:
    ADBaseGE256* ObtainPicture(const char* name);
    void DeselectAll();
    void SelectRectangle(ADExcelPlace a, ADExcelPlace b);
    ADExcelCell* SelectedCell();
    void DrawSlice(ADDeviceContext* dc, ADBaseScreen* screen, ADBaseGE256* picture, int32_t px, int32_t py,
                   int32_t w);

    std::vector<ADBaseGE256*> obtained;
    bool ready = false;
};
