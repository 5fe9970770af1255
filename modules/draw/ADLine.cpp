/*
 * Implements a line item drawn with the pointer. SetLine starts a new, uncommitted line. SetEnd
 * moves its end only until Commit. Paint draws the line shifted by the origin.
 */
#include "ADLine.h"

#include <algorithm>

ADLine::ADLine() {
    colour = kNavy;
    erasable = true;
}

void ADLine::SetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    start = {x1, y1};
    end = {x2, y2};
    committed = false;
    Touch();
}

void ADLine::SetEnd(int32_t x, int32_t y) {
    if (committed) {
        return;
    }
    end = {x, y};
    Touch();
}

void ADLine::SetPenWidth(int32_t width) {
    // Widths outside 1 to 40 are pulled to the nearest bound, so 0 becomes 1 and 50 becomes 40.
    penWidth = std::clamp(width, 1, 40);
    Touch();
}

void ADLine::MoveBy(int32_t dx, int32_t dy) {
    start.x += dx;
    start.y += dy;
    end.x += dx;
    end.y += dy;
    Touch();
}

bool ADLine::Commit() {
    committed = true;
    Touch();
    return start.x != end.x || start.y != end.y;
}

void ADLine::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    dc.SetPen(colour, penWidth);
    dc.MoveTo(start.x + ox, start.y + oy);
    dc.LineTo(end.x + ox, end.y + oy);
    // The classic line leaves out its end point; a drawn line should reach it.
    if (penWidth <= 1) {
        dc.SetPixel(end.x + ox, end.y + oy, colour);
    }
}
