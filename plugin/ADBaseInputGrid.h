#pragma once
// Kind 6509: the input grid, a problem's answer table. Cells are numbered by column and row from 0,
// column 0 at the left and row 0 at the top; the grid's rectangle is split evenly. Each cell has a
// text, a kind, a text size and two colours. The table tool (5510) edits the cells through these
// operations; the problem screens read the answers back with CellText.
#include <cstdint>
#include <string>

#include "ADBaseDrawObject.h"

// Cell kinds (CellKind) and the styles of StyleCell.
enum ADCellKind : int32_t {
    CK_NONE = -1, // no such cell
    CK_TEXT = 0,  // the text, editable
    CK_TALLY = 1, // one tally mark per character, editable
    CK_DOTS = 2,  // one dot per character (also hides a password), editable
    CK_FIXED = 3, // a label: the text on no background, not editable
    CK_BLANK = 5, // style only: nothing drawn; CellKind reports it as CK_FIXED
};

class ADBaseInputGrid : public ADBaseDrawObject {
public:
    // (x, y) top-left; width and height of the whole grid; open: plain cells are drawn as outlines
    // instead of filled, and the table tool links columns 1 and 2. Every cell starts empty, of kind
    // CK_TEXT, with a text size fitted to the row height, navy text on white.
    virtual void SetUpGrid(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/,
                           int32_t /*columns*/, int32_t /*rows*/, int32_t /*open*/) {}
    // The same with the rows first and a kind (ADCellKind) for every cell.
    virtual void SetUpGrid2(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/,
                            int32_t /*rows*/, int32_t /*columns*/, int32_t /*open*/, int32_t /*cellKind*/) {}
    virtual int32_t Columns() const { return 0; }
    virtual int32_t Rows() const { return 0; }
    virtual bool Open() const { return false; }

    // Out-of-range cells: SetCellText and StyleCell do nothing, CellText is empty.
    virtual void SetCellText(int32_t /*column*/, int32_t /*row*/, const std::string& /*text*/) {}
    virtual std::string CellText(int32_t /*column*/, int32_t /*row*/) const { return {}; }
    // size: text height or mark size in pixels (0 or less keeps the fitted size). style: a kind of
    // ADCellKind (CK_BLANK included). Editable kinds: first colour the background, second the text,
    // marks and border. CK_FIXED: first colour the text, second unused.
    virtual void StyleCell(int32_t /*column*/, int32_t /*row*/, int32_t /*size*/, uint32_t /*firstColour*/,
                           uint32_t /*secondColour*/, int32_t /*style*/) {}

    // The background of an editable cell as StyleCell gave it (white when never styled or out of range),
    // for a tool that draws the cell it edits over the grid.
    virtual uint32_t CellBackground(int32_t /*column*/, int32_t /*row*/) const { return 0xFFFFFF; }
    // The cell's rectangle in drawing coordinates, right and bottom excluded; false when out of range.
    virtual bool CellRect(int32_t /*column*/, int32_t /*row*/, int32_t& /*left*/, int32_t& /*top*/,
                          int32_t& /*right*/, int32_t& /*bottom*/) const {
        return false;
    }
    // The cell under a point; false (column and row unchanged) outside the grid.
    virtual bool CellAt(int32_t /*x*/, int32_t /*y*/, int32_t& /*column*/, int32_t& /*row*/) const {
        return false;
    }
    // The cell's kind (CK_NONE out of range; CK_BLANK reads as CK_FIXED) and its size in pixels.
    virtual int32_t CellKind(int32_t /*column*/, int32_t /*row*/, int32_t& size) const {
        size = 0;
        return CK_NONE;
    }
};
