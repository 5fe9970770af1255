/*
 * Checks ADDrawingJudge::Judge, which takes the figures asked for and the figures a pupil drew and
 * returns whether the drawing answers the question. Asked figures come from text lines such as
 * "circle 2 cm +-0,2". Pupil figures are arcs, segments or grid points, with lengths given in
 * centimetres and turned into pixels by kPixelsPerCm. Each test sets drawings on both sides of a
 * boundary, such as tolerance, closure, extra or missing figures and several asked figures, and
 * expects a yes or a no.
 */
#include "ADDrawingJudge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every centimetre length below is multiplied by this before it goes into a pupil figure.
constexpr double kCm = ADAskedFigure::kPixelsPerCm;

// A parse failure is reported with the line and the parser's message, but the default goal is
// still returned, so the test goes on.
ADAskedFigure Asked(const std::string& line) {
    ADAskedFigure goal;
    std::string error;
    EXPECT_TRUE(ADAskedFigure::Parse(line, goal, error)) << line << ": " << error;
    return goal;
}

// An arc centred on (cx, cy), with its radius in centimetres and its sweep in degrees; a sweep of
// 360 gives a full circle.
ADPupilFigure Arc(double radiusCm, double degrees, double cx = 300, double cy = 240) {
    ADPupilFigure f;
    f.kind = ADPupilFigureKind::ARC;
    f.x1 = cx;
    f.y1 = cy;
    f.radius = radiusCm * kCm;
    f.degrees = degrees;
    return f;
}

ADPupilFigure Segment(double x1, double y1, double x2, double y2) {
    ADPupilFigure f;
    f.kind = ADPupilFigureKind::SEGMENT;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    return f;
}

// Grid points hold grid coordinates, not pixels, and are compared with the pairs in the asked
// line.
ADPupilFigure Point(int x, int y) {
    ADPupilFigure f;
    f.kind = ADPupilFigureKind::GRID_POINT;
    f.x1 = x;
    f.y1 = y;
    return f;
}

// Four sides of a rectangle a by b centimetres from (100, 100), corners off by the given pixels.
std::vector<ADPupilFigure> Rectangle(double a, double b, double slip = 0) {
    // With slip 5, the second side starts 5 pixels right of where the first ends, and the third
    // ends 5 pixels below where the fourth starts, so two corners gap by the slip.
    const double w = a * kCm;
    const double h = b * kCm;
    return {Segment(100, 100, 100 + w, 100), Segment(100 + w + slip, 100, 100 + w, 100 + h),
            Segment(100 + w, 100 + h, 100, 100 + h + slip), Segment(100, 100 + h, 100, 100)};
}

TEST(ADDrawingJudge, CircleMustCloseAndFitItsRadius) {
    // The tolerance 0,2 uses a decimal comma and allows radii from 1,8 to 2,2 cm: 2,15 fits and
    // 2,3 does not.
    const std::vector<ADAskedFigure> circle{Asked("circle 2 cm +-0,2")};
    struct Case {
        std::vector<ADPupilFigure> drawn;
        bool right;
        const char* what;
    };
    // A sweep of 340 degrees passes as closed, 200 does not. An open arc or a line beside the
    // circle is ignored, but a second full circle counts as an unasked figure and fails the
    // drawing.
    const Case cases[] = {
        {{}, false, "nothing drawn"},
        {{Arc(2.0, 360)}, true, "the circle"},
        {{Arc(2.15, 340)}, true, "nearly closed, within the tolerance"},
        {{Arc(2.3, 360)}, false, "too big"},
        {{Arc(2.0, 200)}, false, "only an arc"},
        {{Arc(2.0, 360), Arc(3.0, 90)}, true, "an open construction arc beside it"},
        {{Arc(2.0, 360), Arc(3.0, 360)}, false, "a second circle of another size"},
        {{Arc(2.0, 360), Segment(10, 10, 100, 10)}, true, "a line is not a circle"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ADDrawingJudge::Judge(circle, c.drawn), c.right) << c.what;
    }
}

TEST(ADDrawingJudge, SegmentsAndRectangles) {
    const std::vector<ADAskedFigure> segment{Asked("segment 5 cm")};
    // With no tolerance given, a 5 cm segment accepts 5,1 cm and refuses 5,3 cm.
    EXPECT_TRUE(ADDrawingJudge::Judge(segment, {Segment(100, 100, 100 + 5.1 * kCm, 100)}));
    EXPECT_FALSE(ADDrawingJudge::Judge(segment, {Segment(100, 100, 100 + 5.3 * kCm, 100)}));
    EXPECT_FALSE(
        ADDrawingJudge::Judge(segment, {Segment(100, 100, 100 + 5 * kCm, 100), Segment(0, 0, 0, 50)}))
        << "a line too many";
    // A 50-pixel line counts as an extra figure, while the segment from (0, 0) to (2, 2), under 3
    // pixels long, is ignored.
    EXPECT_TRUE(ADDrawingJudge::Judge(segment, {Segment(100, 100, 100 + 5 * kCm, 100), Segment(0, 0, 2, 2)}))
        << "a slip of the pen is no line";

    const std::vector<ADAskedFigure> rectangle{Asked("rectangle 4 x 3 cm")};
    EXPECT_TRUE(ADDrawingJudge::Judge(rectangle, Rectangle(4, 3)));
    // The sides may be swapped: a 3 by 4 drawing answers a 4 by 3 rectangle.
    EXPECT_TRUE(ADDrawingJudge::Judge(rectangle, Rectangle(3, 4))) << "standing up";
    EXPECT_TRUE(ADDrawingJudge::Judge(rectangle, Rectangle(4, 3, 5))) << "corners a little apart";
    // Corner gaps of 5 pixels pass and gaps of 20 pixels fail.
    EXPECT_FALSE(ADDrawingJudge::Judge(rectangle, Rectangle(4, 3, 20))) << "corners that do not meet";
    EXPECT_FALSE(ADDrawingJudge::Judge(rectangle, Rectangle(4, 2)));
    std::vector<ADPupilFigure> open = Rectangle(4, 3);
    open.pop_back();
    EXPECT_FALSE(ADDrawingJudge::Judge(rectangle, open)) << "three sides";
    // Four sides of the right lengths that do not close at right angles.
    const double w = 4 * kCm;
    const double h = 3 * kCm;
    // Lengths w, h, w and h laid end to end on one line: the lengths fit, but the figure neither
    // turns nor closes.
    const std::vector<ADPupilFigure> zigzag{Segment(0, 0, w, 0), Segment(w, 0, w + h, 0),
                                            Segment(w + h, 0, 2 * w + h, 0),
                                            Segment(2 * w + h, 0, 2 * w + 2 * h, 0)};
    EXPECT_FALSE(ADDrawingJudge::Judge(rectangle, zigzag));
}

TEST(ADDrawingJudge, GridPointsMustBeExactlyTheAskedOnes) {
    const std::vector<ADAskedFigure> points{Asked("points (1, 1) (6, 1) (6, 4)")};
    // The points are compared as a set. Order is free, but a missing, extra or shifted point
    // fails, unless "+-1" covers a shift of one grid unit.
    EXPECT_TRUE(ADDrawingJudge::Judge(points, {Point(6, 4), Point(1, 1), Point(6, 1)})) << "in any order";
    EXPECT_FALSE(ADDrawingJudge::Judge(points, {Point(1, 1), Point(6, 1)})) << "one missing";
    EXPECT_FALSE(ADDrawingJudge::Judge(points, {Point(1, 1), Point(6, 1), Point(6, 4), Point(2, 2)}))
        << "one too many";
    EXPECT_FALSE(ADDrawingJudge::Judge(points, {Point(1, 1), Point(6, 1), Point(6, 5)})) << "one off";
    EXPECT_TRUE(ADDrawingJudge::Judge({Asked("points (1, 1) (6, 1) (6, 4) +-1")},
                                      {Point(1, 1), Point(6, 1), Point(6, 5)}))
        << "within the tolerance";
}

TEST(ADDrawingJudge, SeveralFiguresEachNeedTheirOwn) {
    // Each asked figure needs a drawn figure of its own, so one 2 cm circle cannot stand for two
    // asked 2 cm circles.
    const std::vector<ADAskedFigure> two{Asked("circle 2 cm"), Asked("circle 3 cm")};
    EXPECT_TRUE(ADDrawingJudge::Judge(two, {Arc(3, 360), Arc(2, 360)}));
    EXPECT_FALSE(ADDrawingJudge::Judge(two, {Arc(2, 360)}));
    const std::vector<ADAskedFigure> twice{Asked("circle 2 cm"), Asked("circle 2 cm")};
    EXPECT_FALSE(ADDrawingJudge::Judge(twice, {Arc(2, 360)})) << "one circle does not stand for two";
}

} // namespace
