#pragma once
// Reads drawing texts and drawing scripts (the format is described in README.md) into commands.
// Nothing here draws; bad commands are reported and left out.
#include <cstdint>
#include <string>
#include <vector>

enum class ADDrawOp {
    Colour,
    Fill,
    NoFill,
    Pen,
    Size,
    Bold,
    Wrap,
    Line,
    Polyline,
    Polygon,
    Rect,
    Circle,
    Ellipse,
    Arc,
    Sector,
    Text,
    Label,
    Grid,
    Axes,
    Diagram,
    Table,
    Cell,
    Fixed,
    CellStyle,
    Wait,
    Ticker,
};

struct ADDrawCommand {
    ADDrawOp op = ADDrawOp::Line;
    std::vector<int32_t> numbers;
    std::string text;    // Windows-1252, line breaks as CR LF
    uint32_t colour = 0; // Colour and Fill: 0x00BBGGRR
    int32_t line = 0;    // line of the source text, from 1
};

struct ADDrawing {
    std::vector<ADDrawCommand> commands;
    std::vector<std::string> errors; // "line N: ..." for each command left out
};

// Limits that keep hostile input small.
inline constexpr size_t kMaxDrawingBytes = 1 << 20;
inline constexpr size_t kMaxDrawCommands = 20000;
inline constexpr size_t kMaxDrawNumbers = 4000; // per command (2000 points)
inline constexpr int32_t kMaxCoordinate = 10000;
inline constexpr size_t kMaxDrawText = 5000;

ADDrawing ADReadDrawing(const std::string& text);

// A colour word: a name ("navy"), "#RRGGBB" or three numbers "R G B"; false when it is none.
bool ADParseColour(const std::string& words, uint32_t& colour);
