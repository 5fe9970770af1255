/*
 * Turns one drawing command at a time into objects that the engine adopts, keeping the colour,
 * fill, pen and text settings between calls, so the order of commands matters. Run sends each
 * command to a style, shape, text, axes, table or ticker step. Shapes take the current settings
 * when they are made, so a later Colour or Pen command never changes them. Cell commands work on
 * the table made last, and only while the engine still holds it. A ticker returns its typing time
 * so that a script can wait for it.
 */
#include "ADDrawingRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ADDiagramGrid.h"
#include "ADDrawEngine.h"
#include "ADInputGrid.h"
#include "ADShape.h"
#include "ADTextObject.h"

namespace {
// More lines than any screen shows; larger grids and axes are cut here.
constexpr int32_t kMaxGridLines = 400;
constexpr int32_t kMaxAxisNumbers = 80;

// A point 1000 pixels from the centre in the direction of the angle, counted anticlockwise from
// the right; y is subtracted because screen y grows downwards. For example, 0 degrees gives (cx +
// 1000, cy) and 90 degrees gives (cx, cy - 1000).
ADPoint RayPoint(int32_t cx, int32_t cy, int32_t degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {cx + static_cast<int32_t>(std::lround(1000.0 * std::cos(radians))),
            cy - static_cast<int32_t>(std::lround(1000.0 * std::sin(radians)))};
}

// Takes the numbers as x, y pairs and drops an odd last number: {1, 2, 3, 4, 5} gives (1, 2) and
// (3, 4).
std::vector<ADPoint> PointPairs(const std::vector<int32_t>& n) {
    std::vector<ADPoint> points;
    for (size_t i = 0; i + 1 < n.size(); i += 2) {
        points.push_back({n[i], n[i + 1]});
    }
    return points;
}

// The box of two corners given in any order: top left and bottom right.
std::vector<ADPoint> Box(const std::vector<int32_t>& n) {
    // For example, n = {50, 40, 10, 20} gives (10, 20) and (50, 40).
    return {{std::min(n[0], n[2]), std::min(n[1], n[3])}, {std::max(n[0], n[2]), std::max(n[1], n[3])}};
}

// The box around a circle of centre n[0], n[1] and radius n[2].
std::vector<ADPoint> CircleBox(const std::vector<int32_t>& n) {
    // A negative radius counts as its size. The bottom right corner lies one pixel beyond the
    // circle: centre (100, 100) with radius 10 gives (90, 90) and (111, 111).
    const int32_t r = std::abs(n[2]);
    return {{n[0] - r, n[1] - r}, {n[0] + r + 1, n[1] + r + 1}};
}

// Lines of a grid between two corners at every step pixels, as pairs of end points.
std::vector<ADPoint> GridSegments(const std::vector<int32_t>& n) {
    // Needs five numbers: two corners and the step.
    const int32_t left = std::min(n[0], n[2]);
    const int32_t right = std::max(n[0], n[2]);
    const int32_t top = std::min(n[1], n[3]);
    const int32_t bottom = std::max(n[1], n[3]);
    // A step below 2 is raised to 2, so a zero or negative step still moves forward.
    const int32_t step = std::max(n[4], 2);
    std::vector<ADPoint> points;
    // Each direction stops after kMaxGridLines lines. With left 0, right 100 and step 25, vertical
    // lines stand at 0, 25, 50, 75 and 100; one at 100 is drawn only when the step reaches right
    // exactly. Each line runs one pixel past the far edge.
    for (int32_t x = left, i = 0; x <= right && i < kMaxGridLines; x += step, ++i) {
        points.push_back({x, top});
        points.push_back({x, bottom + 1});
    }
    for (int32_t y = top, i = 0; y <= bottom && i < kMaxGridLines; y += step, ++i) {
        points.push_back({left, y});
        points.push_back({right + 1, y});
    }
    return points;
}
} // namespace

ADInputGrid* ADDrawingRunner::LastTable() const {
    // lastTable is a plain pointer, while the engine owns the table. Once the engine no longer
    // holds it, this returns null and cell commands are dropped.
    return lastTable != nullptr && engine.Holds(*lastTable) ? lastTable : nullptr;
}

void ADDrawingRunner::AddText(const ADDrawCommand& command, bool centred, uint32_t at,
                              uint32_t msPerCharacter) {
    auto text = std::make_unique<ADTextObject>();
    int32_t y = command.numbers[1];
    if (centred) {
        // A centred label is raised by three fifths of the text size, which is 9 pixels at size
        // 15, so that numbers[1] marks its middle rather than its top.
        y -= textSize * 3 / 5;
    }
    text->SetTextStyled(command.numbers[0], y, files, command.text, textSize, colour);
    text->SetWrapWidth(wrap);
    text->SetDisplaySetting((bold ? TD_BOLD : 0) | (centred ? TD_CENTRED : 0));
    // Typing starts only when a time per character is given. Plain text and labels pass 0 and show
    // in full at once.
    if (msPerCharacter > 0) {
        text->StartTyping(at, msPerCharacter);
    }
    engine.Adopt(std::move(text));
}

void ADDrawingRunner::AddAxes(const ADDrawCommand& command) {
    const std::vector<int32_t>& n = command.numbers;
    // The numbers are the origin, two corners in any order, the unit in pixels and an optional
    // label step, where 0 means no numbers.
    const int32_t ox = n[0];
    const int32_t oy = n[1];
    const int32_t left = std::min(n[2], n[4]);
    const int32_t top = std::min(n[3], n[5]);
    const int32_t right = std::max(n[2], n[4]);
    const int32_t bottom = std::max(n[3], n[5]);
    const int32_t unit = n[6];
    const int32_t every = n.size() > 7 ? n[7] : 1;
    // The axes use the current colour as their fill and a solid pen, whatever the fill and pen
    // settings are.
    auto shape = [&](ADShape::Form form, std::vector<ADPoint> points, bool fill) {
        engine.Adopt(std::make_unique<ADShape>(form, std::move(points), colour, penWidth, ADPenStyle::Solid,
                                               fill, colour));
    };
    // The axes end in arrow heads at the right and at the top.
    shape(ADShape::Form::Segments, {{left, oy}, {right, oy}, {ox, bottom}, {ox, top}}, false);
    // The arrow heads are 9 pixels long and 8 wide, at the right end of the x axis and the top of
    // the y axis.
    shape(ADShape::Form::Polygon, {{right, oy}, {right - 9, oy - 4}, {right - 9, oy + 4}}, true);
    shape(ADShape::Form::Polygon, {{ox, top}, {ox - 4, top + 9}, {ox + 4, top + 9}}, true);
    // With a unit below 2 only the axes and arrows are drawn, so a zero or tiny unit cannot
    // produce endless ticks.
    if (unit < 2) {
        return;
    }
    std::vector<ADPoint> ticks;
    const int32_t savedSize = textSize;
    const bool savedBold = bold;
    // Axis numbers use a size between 10 and 13 and are never bold. The settings are restored
    // after the loops, so commands that follow keep their own style.
    textSize = std::max(10, std::min(textSize, 13));
    bold = false;
    int32_t numbers = 0;
    auto number = [&](int32_t x, int32_t y, int32_t value, bool centred) {
        if (++numbers > kMaxAxisNumbers) {
            return;
        }
        ADDrawCommand label;
        label.numbers = {x, y};
        label.text = std::to_string(value);
        AddText(label, centred, 0, 0);
    };
    int32_t count = 0;
    for (int32_t direction : {1, -1}) {
        // count is shared by all four loops, capping the ticks at kMaxGridLines in total. Ticks
        // stop 10 pixels short of the right end and of the top, leaving room for the arrow heads.
        for (int32_t i = 1; count < kMaxGridLines; ++i, ++count) {
            const int32_t x = ox + direction * i * unit;
            if (x < left || x > right - 10) {
                break;
            }
            ticks.push_back({x, oy - 4});
            ticks.push_back({x, oy + 5});
            // With every = 2, only the even ticks (2, 4, ...) get a number; a left or lower tick
            // is numbered with a negative value.
            if (every > 0 && i % every == 0) {
                number(x, oy + 14, direction * i, true);
            }
        }
        for (int32_t i = 1; count < kMaxGridLines; ++i, ++count) {
            const int32_t y = oy - direction * i * unit;
            if (y < top + 10 || y > bottom) {
                break;
            }
            ticks.push_back({ox - 4, y});
            ticks.push_back({ox + 5, y});
            // Numbers on the y axis count toward the same kMaxAxisNumbers cap. Each is placed to
            // end about 8 pixels left of the axis, taking a character's width as three fifths of
            // the size. For "-3" at size 13 that is 2 * 13 * 3 / 5 = 15, giving x = ox - 23.
            if (every > 0 && i % every == 0 && ++numbers <= kMaxAxisNumbers) {
                const std::string text = std::to_string(direction * i);
                ADDrawCommand label;
                label.numbers = {ox - 8 - static_cast<int32_t>(text.size()) * textSize * 3 / 5,
                                 y - textSize * 3 / 5};
                label.text = text;
                AddText(label, false, 0, 0);
            }
        }
    }
    if (every > 0) {
        // The origin is numbered 0 once, below and left of the crossing. It comes last, so it is
        // dropped when the cap is already used up.
        number(ox - 9, oy + 14, 0, true);
    }
    textSize = savedSize;
    bold = savedBold;
    if (!ticks.empty()) {
        // All ticks become one segments shape.
        shape(ADShape::Form::Segments, std::move(ticks), false);
    }
}

uint32_t ADDrawingRunner::Run(const ADDrawCommand& command, uint32_t at) {
    switch (command.op) {
    case ADDrawOp::Colour:
    case ADDrawOp::Fill:
    case ADDrawOp::NoFill:
    case ADDrawOp::Pen:
    case ADDrawOp::Size:
    case ADDrawOp::Bold:
    case ADDrawOp::Wrap:
        SetStyle(command);
        break;
    case ADDrawOp::Line:
    case ADDrawOp::Polyline:
    case ADDrawOp::Polygon:
    case ADDrawOp::Rect:
    case ADDrawOp::Circle:
    case ADDrawOp::Ellipse:
    case ADDrawOp::Arc:
    case ADDrawOp::Sector:
    case ADDrawOp::Grid:
        AddShape(command);
        break;
    case ADDrawOp::Text:
    case ADDrawOp::Label:
        AddText(command, command.op == ADDrawOp::Label, at, 0);
        break;
    case ADDrawOp::Axes:
        AddAxes(command);
        break;
    case ADDrawOp::Diagram:
    case ADDrawOp::Table:
    case ADDrawOp::Cell:
    case ADDrawOp::Fixed:
    case ADDrawOp::CellStyle:
        RunTableCommand(command);
        break;
    case ADDrawOp::Wait:
        break;
    case ADDrawOp::Ticker:
        // Only tickers hold a script; every other command returns 0.
        return AddTicker(command, at);
    }
    return 0;
}

void ADDrawingRunner::SetStyle(const ADDrawCommand& command) {
    const std::vector<int32_t>& n = command.numbers;
    switch (command.op) {
    case ADDrawOp::Colour:
        colour = command.colour;
        break;
    case ADDrawOp::Fill:
        filled = true;
        fillColour = command.colour;
        break;
    case ADDrawOp::NoFill:
        filled = false;
        break;
    case ADDrawOp::Pen:
        // The pen width is kept between 1 and 40. Any text other than "dash" or "dot" gives a
        // solid pen.
        penWidth = std::clamp(n[0], 1, 40);
        penStyle = command.text == "dash"  ? ADPenStyle::Dash
                   : command.text == "dot" ? ADPenStyle::Dot
                                           : ADPenStyle::Solid;
        break;
    case ADDrawOp::Size:
        textSize = std::clamp(n[0], 6, 200);
        break;
    case ADDrawOp::Bold:
        // Bold is switched on only by the exact word "on".
        bold = command.text == "on";
        break;
    case ADDrawOp::Wrap:
        wrap = std::clamp(n[0], 0, 10000);
        break;
    default:
        break;
    }
}

void ADDrawingRunner::AddShape(const ADDrawCommand& command) {
    const std::vector<int32_t>& n = command.numbers;
    auto shape = [&](ADShape::Form form, std::vector<ADPoint> points, bool fill) {
        engine.Adopt(
            std::make_unique<ADShape>(form, std::move(points), colour, penWidth, penStyle, fill, fillColour));
    };
    switch (command.op) {
    case ADDrawOp::Line:
        // Lines and polylines are never filled; polygons, rectangles, circles and ellipses follow
        // the fill setting.
        shape(ADShape::Form::Segments, {{n[0], n[1]}, {n[2], n[3]}}, false);
        break;
    case ADDrawOp::Polyline:
        shape(ADShape::Form::Polyline, PointPairs(n), false);
        break;
    case ADDrawOp::Polygon:
        shape(ADShape::Form::Polygon, PointPairs(n), filled);
        break;
    case ADDrawOp::Rect:
        shape(ADShape::Form::Rectangle, Box(n), filled);
        break;
    case ADDrawOp::Circle:
        shape(ADShape::Form::Ellipse, CircleBox(n), filled);
        break;
    case ADDrawOp::Ellipse:
        shape(ADShape::Form::Ellipse, Box(n), filled);
        break;
    case ADDrawOp::Arc:
    case ADDrawOp::Sector: {
        const bool sector = command.op == ADDrawOp::Sector;
        // numbers[3] and numbers[4] are the start and end angles in degrees. They go to the shape
        // as two far points on their rays, after the circle's box. Only a sector can be filled.
        std::vector<ADPoint> points = CircleBox(n);
        points.push_back(RayPoint(n[0], n[1], n[3]));
        points.push_back(RayPoint(n[0], n[1], n[4]));
        shape(sector ? ADShape::Form::Sector : ADShape::Form::Arc, std::move(points), sector && filled);
        break;
    }
    case ADDrawOp::Grid:
        shape(ADShape::Form::Segments, GridSegments(n), false);
        break;
    default:
        break;
    }
}

void ADDrawingRunner::RunTableCommand(const ADDrawCommand& command) {
    const std::vector<int32_t>& n = command.numbers;
    switch (command.op) {
    case ADDrawOp::Diagram:
        // The seventh number is optional and defaults to 1.
        engine.Diagram().SetUpDiagram(n[0], n[1], n[2], n[3], n[4], n[5], n.size() > 6 ? n[6] : 1);
        engine.ShowDiagram();
        break;
    case ADDrawOp::Table: {
        auto table = std::make_unique<ADInputGrid>();
        table->SetUpGrid(n[0], n[1], n[2], n[3], n[4], n[5], 0);
        // The pointer is kept before the table is moved into the engine, since after the move
        // table no longer holds it.
        lastTable = table.get();
        engine.Adopt(std::move(table));
        break;
    }
    case ADDrawOp::Cell:
    case ADDrawOp::Fixed:
        if (ADInputGrid* table = LastTable()) {
            table->SetCellText(n[0], n[1], command.text);
            if (command.op == ADDrawOp::Fixed) {
                // Size 0 keeps the cell's size. A fixed cell shows its text in the current colour.
                table->StyleCell(n[0], n[1], 0, colour, kNavy, CK_FIXED);
            }
        }
        break;
    case ADDrawOp::CellStyle:
        if (ADInputGrid* table = LastTable()) {
            // numbers[2] is the style and numbers[3] an optional size. Fixed cells take the
            // current colour, and every other style gets a white first colour.
            const bool fixed = n[2] == CK_FIXED;
            table->StyleCell(n[0], n[1], n.size() > 3 ? n[3] : 0, fixed ? colour : 0xFFFFFF, kNavy, n[2]);
        }
        break;
    default:
        break;
    }
}

uint32_t ADDrawingRunner::AddTicker(const ADDrawCommand& command, uint32_t at) {
    // The time per character is kept between 1 and 10000 ms.
    const uint32_t ms = static_cast<uint32_t>(std::clamp(command.numbers[2], 1, 10000));
    ADDrawCommand text = command;
    // Only the x and y reach AddText, so the speed number is not read as a position.
    text.numbers.resize(2);
    AddText(text, false, at, ms);
    // The holding time is characters times speed: 20 characters at 50 ms give 1000 ms. Text is one
    // byte per character in Windows-1252.
    return static_cast<uint32_t>(command.text.size()) * ms;
}
