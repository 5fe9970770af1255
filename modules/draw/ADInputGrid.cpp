/*
 * Holds a table of cells, stored row by row, laid out in a rectangle. Each cell has text, a style,
 * a size and two colours. SetUpGrid2 must run first, since it sizes the cell store and every other
 * method finds cells through Find, which ignores positions outside the table. CellRect and CellAt
 * use the same integer split, so drawing and hit testing agree on cell edges. Changes call Touch.
 */
#include "ADInputGrid.h"

#include "ADTallyMarks.h"

#include <algorithm>

#include "ADDeviceContext.h"

void ADInputGrid::SetUpGrid(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight,
                            int32_t newColumns, int32_t newRows, int32_t newOpen) {
    // SetUpGrid takes columns before rows, while SetUpGrid2 takes rows before columns; the swap
    // here keeps them matched.
    SetUpGrid2(newX, newY, newWidth, newHeight, newRows, newColumns, newOpen, CK_TEXT);
}

void ADInputGrid::SetUpGrid2(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight, int32_t newRows,
                             int32_t newColumns, int32_t newOpen, int32_t cellKind) {
    x = newX;
    y = newY;
    width = std::clamp(newWidth, 0, 10000);
    height = std::clamp(newHeight, 0, 10000);
    open = newOpen != 0;
    // Sizes that are not positive, or more than kMaxCells cells in total, leave an empty 0 by 0
    // table.
    const bool fits = newColumns > 0 && newRows > 0 && newColumns <= kMaxCells && newRows <= kMaxCells &&
                      static_cast<int64_t>(newColumns) * newRows <= kMaxCells;
    columns = fits ? newColumns : 0;
    rows = fits ? newRows : 0;
    Cell blank;
    // An unknown cell kind becomes a text cell. Fixed cells begin with black as their first
    // colour, which they use for text.
    blank.style = (cellKind >= CK_TEXT && cellKind <= CK_FIXED) || cellKind == CK_BLANK ? cellKind : CK_TEXT;
    if (blank.style == CK_FIXED) {
        blank.first = 0x000000;
    }
    // Text fitted to the row: about three fifths of its height.
    blank.size = rows > 0 ? std::clamp(height / rows * 3 / 5, 8, 40) : 15;
    // For example, height 200 with 5 rows gives 40 * 3 / 5 = 24.
    cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), blank);
    Touch();
}

ADInputGrid::Cell* ADInputGrid::Find(int32_t column, int32_t row) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) {
        return nullptr;
    }
    return &cells[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
}

const ADInputGrid::Cell* ADInputGrid::Find(int32_t column, int32_t row) const {
    return const_cast<ADInputGrid*>(this)->Find(column, row);
}

void ADInputGrid::SetCellText(int32_t column, int32_t row, const std::string& text) {
    if (Cell* cell = Find(column, row)) {
        // Text is cut to kMaxCellText bytes. Cells outside the table are ignored.
        cell->text = text.substr(0, kMaxCellText);
        Touch();
    }
}

std::string ADInputGrid::CellText(int32_t column, int32_t row) const {
    const Cell* cell = Find(column, row);
    return cell != nullptr ? cell->text : std::string();
}

void ADInputGrid::StyleCell(int32_t column, int32_t row, int32_t size, uint32_t firstColour,
                            uint32_t secondColour, int32_t style) {
    Cell* cell = Find(column, row);
    if (cell == nullptr) {
        return;
    }
    // A size of 0 or less keeps the cell's size, and larger sizes are capped at 200. Colours keep
    // only their low 24 bits.
    if (size > 0) {
        cell->size = std::min(size, 200);
    }
    cell->first = firstColour & 0x00FFFFFFu;
    cell->second = secondColour & 0x00FFFFFFu;
    cell->style = (style >= CK_TEXT && style <= CK_FIXED) || style == CK_BLANK ? style : CK_TEXT;
    Touch();
}

uint32_t ADInputGrid::CellBackground(int32_t column, int32_t row) const {
    const Cell* cell = Find(column, row);
    // Fixed and blank cells, like positions outside the table, report white.
    return cell != nullptr && cell->style != CK_FIXED && cell->style != CK_BLANK ? cell->first : 0xFFFFFFu;
}

bool ADInputGrid::CellRect(int32_t column, int32_t row, int32_t& left, int32_t& top, int32_t& right,
                           int32_t& bottom) const {
    if (Find(column, row) == nullptr) {
        return false;
    }
    // Find succeeding means columns and rows are not zero. The edges are floored fractions: width
    // 100 with 3 columns gives 0, 33, 66 and 100, so neighbouring cells share an edge.
    left = x + column * width / columns;
    right = x + (column + 1) * width / columns;
    top = y + row * height / rows;
    bottom = y + (row + 1) * height / rows;
    return true;
}

bool ADInputGrid::CellAt(int32_t px, int32_t py, int32_t& column, int32_t& row) const {
    if (!visible || columns == 0 || rows == 0 || px < x || py < y || px >= x + width || py >= y + height) {
        return false;
    }
    // The same split as CellRect, searched so that edges agree exactly.
    int32_t c = std::min(static_cast<int32_t>(static_cast<int64_t>(px - x) * columns / std::max(width, 1)),
                         columns - 1);
    // The first guess may be one cell off from CellRect's split. With width 100 and 3 columns, px
    // - x = 33 gives a guess of 0, and the second loop moves it to column 1, whose left edge is
    // 33.
    while (c > 0 && px < x + c * width / columns) {
        --c;
    }
    while (c + 1 < columns && px >= x + (c + 1) * width / columns) {
        ++c;
    }
    int32_t r =
        std::min(static_cast<int32_t>(static_cast<int64_t>(py - y) * rows / std::max(height, 1)), rows - 1);
    while (r > 0 && py < y + r * height / rows) {
        --r;
    }
    while (r + 1 < rows && py >= y + (r + 1) * height / rows) {
        ++r;
    }
    column = c;
    row = r;
    return true;
}

int32_t ADInputGrid::CellKind(int32_t column, int32_t row, int32_t& size) const {
    const Cell* cell = Find(column, row);
    if (cell == nullptr) {
        size = 0;
        return CK_NONE;
    }
    size = cell->size;
    // Blank cells are reported as fixed.
    return cell->style == CK_BLANK ? CK_FIXED : cell->style;
}

void ADInputGrid::MoveBy(int32_t dx, int32_t dy) {
    x += dx;
    y += dy;
    Touch();
}

void ADInputGrid::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            int32_t left = 0;
            int32_t top = 0;
            int32_t right = 0;
            int32_t bottom = 0;
            CellRect(column, row, left, top, right, bottom);
            // The loops stay inside the table, so Find always returns a cell here. ox and oy shift
            // the whole table when it is painted.
            PaintCell(dc, *Find(column, row), left + ox, top + oy, right + ox, bottom + oy);
        }
    }
}

void ADInputGrid::PaintCell(ADDeviceContext& dc, const Cell& cell, int32_t left, int32_t top, int32_t right,
                            int32_t bottom) const {
    const int32_t w = right - left;
    const int32_t h = bottom - top;
    const int32_t n = static_cast<int32_t>(cell.text.size());
    if (cell.style == CK_BLANK || w <= 0 || h <= 0) {
        return;
    }
    auto centredText = [&](uint32_t textColour) {
        if (cell.text.empty()) {
            return;
        }
        dc.SetFont(kDrawFont, cell.size, true);
        dc.SetTextColor(textColour);
        const ADSize extent = dc.TextExtent(cell.text);
        dc.TextOut(left + (w - extent.cx) / 2, top + (h - extent.cy) / 2, cell.text);
    };
    // Fixed cells draw only their text, in the first colour, with no box.
    if (cell.style == CK_FIXED) {
        centredText(cell.first);
        return;
    }
    dc.SetPen(cell.second, 1);
    // In an open table, text cells are outlined but not filled.
    if (open && cell.style == CK_TEXT) {
        dc.SetNullBrush();
    } else {
        dc.SetBrush(cell.first);
    }
    dc.Rectangle(left, top, right, bottom);
    dc.SetNullBrush();
    if (cell.style == CK_TEXT) {
        centredText(cell.second);
        return;
    }
    const int32_t size = cell.size;
    dc.SetPen(cell.second, 2);
    if (cell.style == CK_TALLY) {
        // The marks count the text's characters.
        ADDrawTallyMarks(dc, left, top + (h - size) / 2, w, size, n);
        return;
    }
    // Dots, centred, one per character while they fit.
    const int32_t d = size * 2 / 3;
    const int32_t y0 = top + (h - d) / 2;
    // The dots are centred but start at least 2 pixels in, and any that would pass 5 pixels from
    // the right edge are left out. At size 24 the dot is 16 pixels, and 3 dots in an 80-pixel cell
    // start at (80 - 54) / 2 = 13.
    int32_t px = std::max((w - n * (d + 2)) / 2, 2);
    dc.SetBrush(cell.second);
    for (int32_t i = 0; i < n && px + 5 < w; ++i) {
        dc.Ellipse(left + px, y0, left + px + d, y0 + d);
        px += d + 2;
    }
    dc.SetNullBrush();
}
