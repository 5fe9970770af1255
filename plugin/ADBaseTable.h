#pragma once
// The table tool (type 5510): the keyboard and mouse cursor of a problem's answer table. It keeps the
// current cell, draws it highlighted with its content (text, tally marks or dots), and types straight
// into the answer table's cells, so the problem-screen object reads the answer from the table itself.
#include <cstdint>

#include "ADBaseTool.h"

// The draw engine's answer table (object kind 6509). The tool reads its columns, rows and open flag, and
// calls SetCellText (column, row, text), CellText (column, row), CellRect (column, row: the cell's
// screen rectangle), CellAt (x, y: found, column, row) and CellKind (column, row: kind 0 text, 1 tally
// marks, 2 dots, 3 fixed, -1 no such cell; and the text or mark size in pixels).
class ADBaseInputGrid;

class ADBaseTable : public ADBaseTool {
public:
    ADBaseTable() {
        x = -50;
        y = -50;
    }

    // Current cell = 0, 0.
    virtual void ResetCell() {}
    // Current cell = column, row; the problem-screen object calls it with the first answer cell after
    // writing the table.
    virtual void SetCell(int32_t /*column*/, int32_t /*row*/) {}

    // Borrowed; written directly by the problem-screen object, null for a new problem. Without a table
    // the tool draws nothing and answers 0.
    ADBaseInputGrid* table = nullptr;
};
