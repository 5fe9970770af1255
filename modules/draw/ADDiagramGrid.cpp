/*
 * Keeps a coordinate diagram laid out in whole cells of kCell pixels. SetUpDiagram fixes its
 * position, its size in cells, the origin cell and the value of one cell, and clears the marks.
 * Screen points go through CellOf to the nearest grid crossing, which Snap, Label and Act use to
 * snap to, name or toggle a mark. Label and MarkedPoints turn a crossing into diagram values whose
 * x grows rightwards and whose y grows upwards from the origin. Each change calls Touch so the
 * version moves on, and Paint draws the grid lines, the axes with numbers and then the marks.
 */
#include "ADDiagramGrid.h"

#include <algorithm>
#include <cmath>

#include "ADDeviceContext.h"

namespace {
constexpr int32_t kLimit = 1000;           // cells; far beyond any screen
constexpr uint32_t kGridColour = 0xE8D0B0; // light blue lines
constexpr uint32_t kAxisColour = 0x000000;
constexpr uint32_t kNumberColour = 0x404040;
} // namespace

ADDiagramGrid::ADDiagramGrid() {
    // Marks are painted in the item's colour; SetColour can replace it, and Reset leaves it as it
    // is.
    colour = kNavy; // the marked points
}

void ADDiagramGrid::SetUpDiagram(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight,
                                 int32_t newOriginColumn, int32_t newOriginRow, int32_t newStep) {
    // Position and origin may be negative, so a grid can start left of or above the drawing's
    // origin, and its origin may lie outside the grid, where Paint then draws no axis.
    left = std::clamp(newLeft, -kLimit, kLimit);
    top = std::clamp(newTop, -kLimit, kLimit);
    // A width or height of 0 leaves the grid Empty, and then Snap, Label, Act and Paint do
    // nothing.
    width = std::clamp(newWidth, 0, kLimit);
    height = std::clamp(newHeight, 0, kLimit);
    originColumn = std::clamp(newOriginColumn, -kLimit, kLimit);
    originRow = std::clamp(newOriginRow, -kLimit, kLimit);
    // A zero or negative step becomes 1, and the value of one cell is capped at one million.
    step = newStep > 0 ? std::min(newStep, 1000000) : 1;
    // Marks from an earlier set-up are dropped, so a new diagram starts unmarked.
    marks.clear();
    Touch();
}

void ADDiagramGrid::Reset() {
    // With width and height 0 the grid is Empty until the next SetUpDiagram.
    left = top = width = height = originColumn = originRow = 0;
    step = 1;
    marks.clear();
    visible = true;
    Touch();
}

// The serial is not taken over (this stays its own object), and Touch moves its version on so it
// is repainted.
void ADDiagramGrid::CopyFrom(const ADDiagramGrid& other) {
    left = other.left;
    top = other.top;
    width = other.width;
    height = other.height;
    originColumn = other.originColumn;
    originRow = other.originRow;
    step = other.step;
    marks = other.marks;
    visible = other.visible;
    colour = other.colour;
    values = other.values;
    Touch();
}

// The rounding sends an offset of half a cell or more to the next crossing, and -0.5 cells to
// crossing 0. A grid of width cells has width + 1 crossings, so the clamp to 0..width puts any
// point outside the grid on its nearest border crossing.
void ADDiagramGrid::CellOf(int32_t x, int32_t y, int32_t& column, int32_t& row) const {
    auto nearest = [](int32_t offset) {
        return static_cast<int32_t>(std::floor(static_cast<double>(offset) / kCell + 0.5));
    };
    column = std::clamp(nearest(x - kCell * left), 0, width);
    row = std::clamp(nearest(y - kCell * top), 0, height);
}

void ADDiagramGrid::Snap(int32_t& x, int32_t& y) const {
    if (Empty()) {
        return;
    }
    int32_t column = 0;
    int32_t row = 0;
    CellOf(x, y, column, row);
    // The result is relative to the drawing's origin, in the same frame that Paint offsets by ox
    // and oy.
    x = kCell * (left + column);
    y = kCell * (top + row);
}

// Example: originColumn 2, originRow 3 and step 5; a point near column 4, row 1 gives (4 - 2) * 5
// and (3 - 1) * 5, so "(10, 10)".
std::string ADDiagramGrid::Label(int32_t x, int32_t y) const {
    if (Empty()) {
        return {};
    }
    int32_t column = 0;
    int32_t row = 0;
    CellOf(x, y, column, row);
    return "(" + std::to_string((column - originColumn) * step) + ", " +
           std::to_string((originRow - row) * step) + ")";
}

// Clicking a marked crossing removes its mark, and clicking any other crossing adds one, so a
// crossing is never listed twice.
void ADDiagramGrid::Act(int32_t x, int32_t y) {
    if (Empty()) {
        return;
    }
    int32_t column = 0;
    int32_t row = 0;
    CellOf(x, y, column, row);
    const auto found = std::find(marks.begin(), marks.end(), std::make_pair(column, row));
    if (found != marks.end()) {
        marks.erase(found);
    } else if (marks.size() < kMaxMarks) {
        marks.emplace_back(column, row);
    }
    Touch();
}

// The result is flat x, y pairs in marking order, in diagram values as Label computes them.
std::vector<int32_t> ADDiagramGrid::MarkedPoints() const {
    std::vector<int32_t> out;
    for (const auto& [column, row] : marks) {
        out.push_back((column - originColumn) * step);
        out.push_back((originRow - row) * step);
    }
    return out;
}

// lround rounds halves away from zero, so a shift of exactly half a cell moves one whole cell
// either way. The marks are kept as column and row, so they move with the grid.
void ADDiagramGrid::MoveBy(int32_t dx, int32_t dy) {
    auto cells = [](int32_t pixels) {
        return static_cast<int32_t>(std::lround(static_cast<double>(pixels) / kCell));
    };
    left = std::clamp(left + cells(dx), -kLimit, kLimit);
    top = std::clamp(top + cells(dy), -kLimit, kLimit);
    Touch();
}

void ADDiagramGrid::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    if (Empty()) {
        return;
    }
    // The grid's pixel frame on the device, from its top left (x0, y0) to its bottom right (x1,
    // y1).
    const int32_t x0 = ox + kCell * left;
    const int32_t y0 = oy + kCell * top;
    const int32_t x1 = x0 + kCell * width;
    const int32_t y1 = y0 + kCell * height;
    // Lines only where the frame is.
    const int32_t top = std::max(y0, -1);
    // Lines are cut to the device plus one pixel on each side, so a large grid draws only its
    // visible part.
    const int32_t bottom = std::min(y1 + 1, dc.Height() + 1);
    const int32_t leftEdge = std::max(x0, -1);
    const int32_t rightEdge = std::min(x1 + 1, dc.Width() + 1);
    dc.SetPen(kGridColour, 1);
    // When no part of the frame's height is on the device, no column line is drawn at all.
    for (int32_t c = 0; c <= width && top < bottom; ++c) {
        const int32_t x = x0 + kCell * c;
        if (x >= 0 && x < dc.Width()) {
            dc.MoveTo(x, top);
            dc.LineTo(x, bottom);
        }
    }
    for (int32_t r = 0; r <= height && leftEdge < rightEdge; ++r) {
        const int32_t y = y0 + kCell * r;
        if (y >= 0 && y < dc.Height()) {
            dc.MoveTo(leftEdge, y);
            dc.LineTo(rightEdge, y);
        }
    }
    // Axes where the origin lies inside the grid, with a number every five cells.
    dc.SetFont(kDrawFont, 10, false);
    dc.SetTextColor(kNumberColour);
    // An axis is drawn only when the origin's row or column is one of the grid's crossings.
    const bool xAxis = originRow >= 0 && originRow <= height;
    const bool yAxis = originColumn >= 0 && originColumn <= width;
    const int32_t ax = x0 + kCell * originColumn;
    const int32_t ay = y0 + kCell * originRow;
    dc.SetPen(kAxisColour, 2);
    if (xAxis) {
        dc.MoveTo(leftEdge, ay);
        dc.LineTo(rightEdge, ay);
        for (int32_t c = 0; c <= width; ++c) {
            // The remainder is also 0 for negative multiples of five, so numbers go both ways from
            // the origin. Each number is centred under its crossing, 3 pixels below the axis.
            if (c != originColumn && (c - originColumn) % 5 == 0) {
                const std::string number = std::to_string((c - originColumn) * step);
                dc.TextOut(x0 + kCell * c - dc.TextExtent(number).cx / 2, ay + 3, number);
            }
        }
    }
    if (yAxis) {
        dc.MoveTo(ax, top);
        dc.LineTo(ax, bottom);
        for (int32_t r = 0; r <= height; ++r) {
            // Numbers on the vertical axis end 4 pixels left of it and are centred on their row.
            if (r != originRow && (originRow - r) % 5 == 0) {
                const std::string number = std::to_string((originRow - r) * step);
                const ADSize extent = dc.TextExtent(number);
                dc.TextOut(ax - extent.cx - 4, y0 + kCell * r - extent.cy / 2, number);
            }
        }
    }
    // The origin gets one "0", and only when both axes are drawn.
    if (xAxis && yAxis) {
        dc.TextOut(ax - 10, ay + 2, "0");
    }
    dc.SetPen(colour, 1);
    dc.SetBrush(colour);
    // Each mark is a filled dot centred on its crossing.
    for (const auto& [column, row] : marks) {
        const int32_t px = x0 + kCell * column;
        const int32_t py = y0 + kCell * row;
        dc.Ellipse(px - 4, py - 4, px + 5, py + 5);
    }
    // The device is left with no fill for whatever is painted next.
    dc.SetNullBrush();
}
