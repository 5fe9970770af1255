/*
 * Moves a cursor over the cells of a table that the tool does not own, reached through the table
 * pointer; all cell content, rectangles, kinds and backgrounds come from there. currentColumn and
 * currentRow are the only state of its own. Mouse presses, keys and Tab change them, and Draw
 * repaints that one cell according to its kind. Keys edit the cell's text in place through
 * CellText and SetCellText. Cells of kind CK_FIXED can be shown but are never entered: presses and
 * moves that would land on one are refused.
 */
#include "ADTable.h"

#include "ADTallyMarks.h"

#include <string>

#include "ADBaseInputGrid.h"
#include "ADDeviceContext.h"
#include "ADKeyState.h"
#include "ADTypedCharacter.h"

namespace {
constexpr ADColor kNavy = 0x800000;
}

// CellKind also reports a font size through its third argument; here that size is discarded.
int32_t ADTable::KindOf(int32_t column, int32_t row) const {
    int32_t size = 0;
    return table->CellKind(column, row, size);
}

void ADTable::ResetCell() {
    currentColumn = 0;
    currentRow = 0;
}

void ADTable::SetCell(int32_t column, int32_t row) {
    currentColumn = column;
    currentRow = row;
}

void ADTable::DrawText(ADDeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                       int32_t size) {
    const std::string text = table->CellText(currentColumn, currentRow);
    dc.SetFont("Comic Sans MS", size, true);
    dc.SetTextColor(kNavy);
    // An empty cell takes its height from "A" and has width 0. Its cursor bars then sit just right
    // of the cell's centre.
    const ADSize extent = text.empty() ? ADSize{0, dc.TextExtent("A").cy} : dc.TextExtent(text);
    const int32_t w = right - left;
    const int32_t h = bottom - top;
    if (!text.empty()) {
        dc.TextOut(left + (w - extent.cx) / 2, top + (h - extent.cy) / 2, text);
    }
    // end is the right edge of the centred text. The two-pixel cursor is drawn 2 and 3 pixels past
    // it, and only if it stays inside the right border. Example: left 0, right 40, text width 10
    // gives end 25, so the bars are drawn at 27 and 28.
    const int32_t end = left + (w - extent.cx) / 2 + extent.cx;
    if (end + 2 < right - 1) {
        dc.SetPen(kNavy, 1);
        for (int32_t x : {end + 2, end + 3}) {
            dc.MoveTo(x, top + 2);
            dc.LineTo(x, bottom - 4);
        }
    }
}

void ADTable::DrawTally(ADDeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        int32_t size) {
    // The mark count is the length of the cell's text, so each accepted key adds one mark and
    // backspace removes one.
    const int32_t n = static_cast<int32_t>(table->CellText(currentColumn, currentRow).size());
    const int32_t w = right - left;
    dc.SetPen(kNavy, 2);
    ADDrawTallyMarks(dc, left, top + (bottom - top - size) / 2, w, size, n);
}

void ADTable::DrawDots(ADDeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                       int32_t size) {
    const int32_t n = static_cast<int32_t>(table->CellText(currentColumn, currentRow).size());
    const int32_t w = right - left;
    // Dots are two thirds of size across with a pitch of d + 2. Example: size 15, w 40, n 5 gives
    // d 10 and x = (40 - 60) / 2 = -10, which is clamped to 0. The loop draws dots at 0, 12 and
    // 24, then stops because 36 + 5 is not below 40; the cursor bars are drawn at 36 and 37.
    const int32_t d = size * 2 / 3;
    const int32_t y0 = top + (bottom - top - d) / 2;
    // Centred while the dots fit; more dots than fit start at the cell's left edge instead of
    // spilling over the cell to its left.
    int32_t x = (w - n * (d + 2)) / 2;
    if (x < 0) {
        x = 0;
    }
    dc.SetPen(kNavy, 2);
    dc.SetBrush(kNavy);
    for (int32_t i = 0; i < n && x + 5 < w; ++i) {
        dc.Ellipse(left + x, y0, left + x + d, y0 + d);
        x += d + 2;
    }
    // The cursor stands just after the last dot drawn, not after all n of them.
    if (left + x < right - 1) {
        dc.SetPen(kNavy, 1);
        for (int32_t cx : {left + x, left + x + 1}) {
            dc.MoveTo(cx, top + 2);
            dc.LineTo(cx, bottom - 4);
        }
    }
}

void ADTable::Draw(ADDeviceContext* dc) {
    if (dc == nullptr || !HasCell()) {
        return;
    }
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // A cell the table cannot place is not drawn.
    if (!table->CellRect(currentColumn, currentRow, left, top, right, bottom)) {
        return;
    }
    int32_t size = 0;
    const int32_t kind = table->CellKind(currentColumn, currentRow, size);
    dc->SetPen(0x000000, 1);
    // The cell keeps its own background (an answer marked right or wrong stays green or red).
    dc->SetBrush(table->CellBackground(currentColumn, currentRow));
    switch (kind) {
    case CK_TEXT:
        // An open table gets an outline only, while the other kinds are drawn with Rectangle and
        // the brush set above.
        if (table->Open()) {
            const ADPoint outline[] = {
                {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
            dc->Polyline(outline, 5);
        } else {
            dc->Rectangle(left, top, right, bottom);
        }
        DrawText(*dc, left, top, right, bottom, size);
        break;
    case CK_TALLY:
        dc->Rectangle(left, top, right, bottom);
        DrawTally(*dc, left, top, right, bottom, size);
        break;
    case CK_DOTS:
        dc->Rectangle(left, top, right, bottom);
        DrawDots(*dc, left, top, right, bottom, size);
        break;
    case CK_FIXED:
        // Fixed cells get their text without a frame.
        DrawText(*dc, left, top, right, bottom, size);
        break;
    default:
        break;
    }
}

int32_t ADTable::MouseDown(int32_t px, int32_t py) {
    if (table == nullptr) {
        return TA_NONE;
    }
    // CellAt writes the hit cell straight into the cursor. The old cell is kept so that a press on
    // a fixed cell leaves the cursor where it was.
    const int32_t savedColumn = currentColumn;
    const int32_t savedRow = currentRow;
    if (!table->CellAt(px, py, currentColumn, currentRow)) {
        return TA_NONE;
    }
    if (KindOf(currentColumn, currentRow) == CK_FIXED) {
        currentColumn = savedColumn;
        currentRow = savedRow;
        return TA_NONE;
    }
    return TA_GRAB;
}

int32_t ADTable::MouseMove(int32_t, int32_t) {
    return TA_NONE;
}

void ADTable::MouseUp(int32_t, int32_t) {}

int32_t ADTable::KeyPress(int32_t character) {
    // Returns 1 when the character was added to the cell and 0 when it was ignored.
    if (!HasCell() || !ADTypedCharacter::Accepted(character)) {
        return 0;
    }
    table->SetCellText(currentColumn, currentRow,
                       table->CellText(currentColumn, currentRow) + static_cast<char>(character));
    return 1;
}

int32_t ADTable::KeyDown(int32_t virtualKey) {
    if (!HasCell()) {
        return 0;
    }
    int32_t& c = currentColumn;
    int32_t& r = currentRow;
    const bool open = table->Open();
    switch (virtualKey) {
    // Backspace on an empty cell returns 0, meaning the key was not used.
    case VK_BACK: {
        std::string text = table->CellText(c, r);
        if (text.empty()) {
            return 0;
        }
        text.pop_back();
        table->SetCellText(c, r, text);
        return 1;
    }
    case VK_RETURN:
    case VK_DOWN:
        // In an open table, Return and Down move from column 1 to column 2; Left from column 2
        // goes to column 0 and Up goes to column 1. Every other move is one step, and it is
        // refused at the table's edge or onto a fixed cell. The arrow keys report 1 even when the
        // cursor did not move.
        if (open && c == 1) {
            c = 2;
        } else if (r < table->Rows() - 1 && KindOf(c, r + 1) != CK_FIXED) {
            ++r;
        }
        return 1;
    case VK_LEFT:
        if (open && c == 2) {
            c = 0;
        } else if (c > 0 && KindOf(c - 1, r) != CK_FIXED) {
            --c;
        }
        return 1;
    case VK_UP:
        if (open && c == 2) {
            c = 1;
        } else if (r > 0 && KindOf(c, r - 1) != CK_FIXED) {
            --r;
        }
        return 1;
    case VK_RIGHT:
        if (c < table->Columns() - 1 && KindOf(c + 1, r) != CK_FIXED) {
            ++c;
        }
        return 1;
    default:
        return 0;
    }
}

void ADTable::Tab(bool backwards) {
    if (!HasCell()) {
        return;
    }
    int32_t& c = currentColumn;
    int32_t& r = currentRow;
    const int32_t columns = table->Columns();
    // Unlike the arrow keys, backward Tab also refuses cells of kind CK_NONE.
    auto editable = [this](int32_t column, int32_t row) {
        const int32_t kind = KindOf(column, row);
        return kind != CK_FIXED && kind != CK_NONE;
    };
    if (backwards) {
        if (c > 0 && editable(c - 1, r)) {
            --c;
        } else if (editable(columns - 1, r - 1)) {
            c = columns - 1;
            --r;
        }
        return;
    }
    // Forward Tab does not skip a fixed neighbour; it simply stays. From the last column it moves
    // down a row and back to column 0. If column 0 of the new row is fixed, it stays in the last
    // column of that row.
    if (c < columns - 1) {
        if (KindOf(c + 1, r) != CK_FIXED) {
            ++c;
        }
    } else if (r < table->Rows() - 1 && KindOf(c, r + 1) != CK_FIXED) {
        ++r;
        if (KindOf(0, r) != CK_FIXED) {
            c = 0;
        }
    }
}

void ADTable::KeyUp(int32_t virtualKey) {
    // Without a table there is nothing to move to.
    if (virtualKey == VK_TAB) {
        // Tab acts when the key is released, and Shift is read at that moment.
        Tab(ADIsKeyDown(VK_SHIFT));
    }
}
