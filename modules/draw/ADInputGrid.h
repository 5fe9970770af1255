/*
 * Declares the answer-table drawing item: a box at x, y of width by height, split into columns by
 * rows of cells held in one vector, with a flag for whether the grid is open. Each cell keeps its
 * own text, kind, size and two colours. SetCellText and StyleCell write those values, and
 * CellText, CellBackground and CellKind read them back. CellRect gives the rectangle of a cell
 * position, and CellAt gives the cell position under a point.
 */
#pragma once
// Kind 6509: the input grid (answer table).
#include <string>
#include <vector>

#include "ADBaseInputGrid.h"
#include "ADDrawNode.h"

class ADInputGrid final : public ADDrawItem<ADBaseInputGrid, DK_GRID> {
public:
    // Larger grids are refused (set up as 0 by 0).
    static constexpr int32_t kMaxCells = 10000;
    static constexpr size_t kMaxCellText = 200;

    void SetUpGrid(int32_t x, int32_t y, int32_t width, int32_t height, int32_t columns, int32_t rows,
                   int32_t open) override;
    // Takes rows before columns, the reverse of SetUpGrid's order, and adds a kind for the cells.
    void SetUpGrid2(int32_t x, int32_t y, int32_t width, int32_t height, int32_t rows, int32_t columns,
                    int32_t open, int32_t cellKind) override;
    int32_t Columns() const override { return columns; }
    int32_t Rows() const override { return rows; }
    bool Open() const override { return open; }
    void SetCellText(int32_t column, int32_t row, const std::string& text) override;
    std::string CellText(int32_t column, int32_t row) const override;
    void StyleCell(int32_t column, int32_t row, int32_t size, uint32_t firstColour, uint32_t secondColour,
                   int32_t style) override;
    uint32_t CellBackground(int32_t column, int32_t row) const override;
    bool CellRect(int32_t column, int32_t row, int32_t& left, int32_t& top, int32_t& right,
                  int32_t& bottom) const override;
    bool CellAt(int32_t x, int32_t y, int32_t& column, int32_t& row) const override;
    int32_t CellKind(int32_t column, int32_t row, int32_t& size) const override;
    void MoveBy(int32_t dx, int32_t dy) override;
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    // The default copy copies the whole cell vector with the grid, so cells in the clone can be
    // changed without touching the original.
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADInputGrid>(*this); }

private:
    struct Cell {
        std::string text;
        // A new cell starts as a text cell with an empty string, a white first colour and a navy
        // second colour.
        int32_t style = CK_TEXT;
        int32_t size = 0;
        uint32_t first = 0xFFFFFF; // background (editable kinds) or text (fixed)
        uint32_t second = kNavy;   // text, marks and border
    };
    Cell* Find(int32_t column, int32_t row);
    const Cell* Find(int32_t column, int32_t row) const;
    void PaintCell(ADDeviceContext& dc, const Cell& cell, int32_t left, int32_t top, int32_t right,
                   int32_t bottom) const;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    bool open = false;
    std::vector<Cell> cells; // row by row
};
