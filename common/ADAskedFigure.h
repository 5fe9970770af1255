#pragma once
// A figure a problem asks the pupil to draw, as a "Figure<n>" line of the problems file writes it:
//
//   circle 2 cm ±0,2            a compass circle of radius 2 cm
//   segment 5,5 cm +-0.1        a straight line 5.5 cm long
//   rectangle 4 x 3 cm ±0,2     four straight lines making a 4 cm by 3 cm rectangle
//   points (1, 1) (6, 1)        exactly these points marked on the diagram grid
//
// Words are compared without regard to case; numbers take a decimal comma or point; the unit is cm or
// mm; the tolerance ("±" or "+-", in the figure's own unit, grid units for points) may be left out.
// The problem screens judge the pupil's drawing against it and vollo-check reads it the same way.
#include <cstdint>
#include <string>
#include <vector>

enum class ADFigureKind { CIRCLE, SEGMENT, RECTANGLE, POINTS };

struct ADGridPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const ADGridPoint& other) const { return x == other.x && y == other.y; }
};

struct ADAskedFigure {
    // The ruler's scale: 26 pixels a centimetre.
    static constexpr double kPixelsPerCm = 26.0;
    // A length drawn by hand may be off by 2 mm when the line does not say.
    static constexpr double kDefaultToleranceCm = 0.2;

    ADFigureKind kind = ADFigureKind::CIRCLE;
    // In centimetres: the radius, the length, or the rectangle's two sides.
    std::vector<double> sizes;
    std::vector<ADGridPoint> points;
    // Centimetres for lengths, grid units for points.
    double tolerance = 0;
    // The sizes as written in the line ("2 cm", "4 x 3 cm", "(1, 1) (6, 1)"), for the pupil to read.
    std::string sizeText;

    // Reads one line; false with a message for the writer of the file when it is not a figure.
    static bool Parse(const std::string& line, ADAskedFigure& goal, std::string& error);
    // The figure's kind word as written in the files.
    static const char* KindWord(ADFigureKind kind);
};
