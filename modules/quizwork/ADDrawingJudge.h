#pragma once
// Judges the pupil's drawing against the figures a problem asks for (its "Figure" lines). Every asked
// figure must be drawn, and nothing more of the kinds asked: a circle of another size beside the
// right one, or a line too many beside the asked segment, makes the drawing wrong (the eraser takes a
// wrong try away). Circles are compass arcs that close (or nearly); open arcs are construction marks
// and never count against the pupil. Freehand strokes are not judged.
#include <cstddef>
#include <vector>

#include "ADAskedFigure.h"
#include "ADBaseDrawEngine.h"

class ADDrawingJudge {
public:
    // An arc covering this much of its circle is a circle.
    static constexpr double kClosedDegrees = 330.0;
    // Straight lines shorter than this (pixels) are slips of the pen, not segments.
    static constexpr double kShortestSegment = 5.0;
    // A rectangle's corners: line ends this close (pixels) meet, and two sides meet at 90 degrees
    // within this many degrees.
    static constexpr double kCornerReach = 8.0;
    static constexpr double kRightAngleSlack = 8.0;

    static bool Judge(const std::vector<ADAskedFigure>& asked, const std::vector<ADPupilFigure>& drawn);
};
