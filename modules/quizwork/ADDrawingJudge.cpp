/*
 * Judges a drawing by first sorting the drawn figures into circles, segments and grid points. Each
 * asked figure, in the asked order, then claims the drawn figures it needs. A claim takes the
 * first unclaimed figure that fits, in drawing order, and is never undone, so an earlier asked
 * figure can hold one that a later one needed. Once all asked figures are found, every circle,
 * segment or point must be claimed for each kind the problem asks, and rectangles count as asking
 * for segments.
 */
#include "ADDrawingJudge.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRightAngle = 90.0;
constexpr double kDegreesPerRadian = 180.0 / kPi;
// Lengths compared in centimetres may differ by a rounding of the last digit.
constexpr double kSlack = 1e-9;

// A line end or corner, in the drawing's pixel coordinates.
struct End {
    double x = 0;
    double y = 0;
};

// What the pupil drew, sorted by what it can stand for, each with whether an asked figure took it.
struct Figures {
    std::vector<ADPupilFigure> circles;
    std::vector<ADPupilFigure> segments;
    std::vector<ADPupilFigure> points;
    // Parallel to circles: entry i turns true once an asked figure has claimed circles[i]. The two
    // lists below work the same way for segments and points.
    std::vector<bool> circleTaken;
    std::vector<bool> segmentTaken;
    std::vector<bool> pointTaken;
};

// The pixel distance between the segment's ends, divided by the scale.
double LengthCm(const ADPupilFigure& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1) / ADAskedFigure::kPixelsPerCm;
}

// Inclusive: a 3.5 cm line fits an asked 3 cm with tolerance 0.5.
bool Fits(double drawnCm, double askedCm, double tolerance) {
    return std::fabs(drawnCm - askedCm) <= tolerance + kSlack;
}

// Open arcs under kClosedDegrees, segments under kShortestSegment pixels and other kinds go into
// no list, so they are neither matched nor counted as extra. The segment test turns the centimetre
// length back into pixels because that limit is in pixels.
Figures Sort(const std::vector<ADPupilFigure>& drawn) {
    Figures f;
    for (const ADPupilFigure& figure : drawn) {
        if (figure.kind == ADPupilFigureKind::ARC && figure.degrees >= ADDrawingJudge::kClosedDegrees) {
            f.circles.push_back(figure);
        } else if (figure.kind == ADPupilFigureKind::SEGMENT &&
                   LengthCm(figure) * ADAskedFigure::kPixelsPerCm >= ADDrawingJudge::kShortestSegment) {
            f.segments.push_back(figure);
        } else if (figure.kind == ADPupilFigureKind::GRID_POINT) {
            f.points.push_back(figure);
        }
    }
    // The taken flags are sized only after sorting, one per kept figure, and all start unclaimed.
    f.circleTaken.assign(f.circles.size(), false);
    f.segmentTaken.assign(f.segments.size(), false);
    f.pointTaken.assign(f.points.size(), false);
    return f;
}

// The first figure not yet taken that fits; taken now.
template <class Fit> bool Take(const std::vector<ADPupilFigure>& list, std::vector<bool>& taken, Fit fits) {
    // Figures already taken are skipped, so one drawn figure never serves two asked figures.
    for (size_t i = 0; i < list.size(); ++i) {
        if (!taken[i] && fits(list[i])) {
            taken[i] = true;
            return true;
        }
    }
    return false;
}

// Each asked grid point needs its own unclaimed drawn point within tolerance on both axes, a
// square around it rather than a circle. The first asked point without one fails the figure, and
// points claimed before it stay claimed. A figure with no points succeeds.
bool TakePoints(const ADAskedFigure& goal, Figures& f) {
    for (const ADGridPoint& asked : goal.points) {
        const bool found = Take(f.points, f.pointTaken, [&](const ADPupilFigure& p) {
            return std::fabs(p.x1 - asked.x) <= goal.tolerance + kSlack &&
                   std::fabs(p.y1 - asked.y) <= goal.tolerance + kSlack;
        });
        if (!found) {
            return false;
        }
    }
    return true;
}

// Whether one end of the segment lies at p; other is then its far end.
bool EndAt(const ADPupilFigure& s, End p, End& other) {
    if (std::hypot(s.x1 - p.x, s.y1 - p.y) <= ADDrawingJudge::kCornerReach) {
        other = {s.x2, s.y2};
        return true;
    }
    if (std::hypot(s.x2 - p.x, s.y2 - p.y) <= ADDrawingJudge::kCornerReach) {
        other = {s.x1, s.y1};
        return true;
    }
    return false;
}

// The directions from the corner to a and to b are subtracted and wrapped by remainder into [-pi,
// pi], so the absolute angle is 0 to 180 degrees either way round. Example: a along +x and b along
// +y give 0 - pi/2, that is 90 degrees, which passes.
bool RightAngle(End corner, End a, End b) {
    const double angle = std::fabs(std::remainder(
        std::atan2(a.y - corner.y, a.x - corner.x) - std::atan2(b.y - corner.y, b.x - corner.x), 2 * kPi));
    return std::fabs(angle * kDegreesPerRadian - kRightAngle) <= ADDrawingJudge::kRightAngleSlack;
}

// Four segments not yet taken: s[0] and s[2] of one asked side, s[1] and s[3] of the other, joined end
// to end around the rectangle with a right angle at the first corner.
class RectangleSearch {
public:
    RectangleSearch(const ADAskedFigure& goal, Figures& f) : goal(goal), f(f) {}

    // Every segment is tried as the first side, with each of its ends as the corner, until one
    // completes a rectangle.
    bool Find() {
        for (size_t a = 0; a < f.segments.size(); ++a) {
            for (int end = 0; end < 2; ++end) {
                const ADPupilFigure& s = f.segments[a];
                const End corner = end == 0 ? End{s.x1, s.y1} : End{s.x2, s.y2};
                const End far = end == 0 ? End{s.x2, s.y2} : End{s.x1, s.y1};
                if (Usable(a, 0) && FromCorner(a, corner, far)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    // Side 0 is checked against sizes[0] and side 1 against sizes[1]. A segment already claimed by
    // an earlier asked figure is not usable.
    bool Usable(size_t i, int side) const {
        return !f.segmentTaken[i] && Fits(LengthCm(f.segments[i]), goal.sizes[side % 2], goal.tolerance);
    }

    // The second side must leave the same corner at a right angle, and the third must leave the
    // first side's far end. The fourth must leave the second side's far end and end within
    // kCornerReach of the third's far end. Only the first corner's angle is tested. Nothing is
    // marked until all four are found, so a failed search claims nothing. The nested loops may try
    // n^4 combinations.
    bool FromCorner(size_t first, End corner, End firstFar) {
        for (size_t second = 0; second < f.segments.size(); ++second) {
            End secondFar;
            if (second == first || !Usable(second, 1) || !EndAt(f.segments[second], corner, secondFar) ||
                !RightAngle(corner, firstFar, secondFar)) {
                continue;
            }
            for (size_t third = 0; third < f.segments.size(); ++third) {
                End opposite;
                if (third == first || third == second || !Usable(third, 1) ||
                    !EndAt(f.segments[third], firstFar, opposite)) {
                    continue;
                }
                for (size_t fourth = 0; fourth < f.segments.size(); ++fourth) {
                    End back;
                    if (fourth != first && fourth != second && fourth != third && Usable(fourth, 0) &&
                        EndAt(f.segments[fourth], secondFar, back) &&
                        std::hypot(back.x - opposite.x, back.y - opposite.y) <=
                            ADDrawingJudge::kCornerReach) {
                        for (size_t taken : {first, second, third, fourth}) {
                            f.segmentTaken[taken] = true;
                        }
                        return true;
                    }
                }
            }
        }
        return false;
    }

    const ADAskedFigure& goal;
    Figures& f;
};

// A circle fits by radius and a segment by length. A rectangle needs exactly two sizes, its side
// lengths, and otherwise fails. A kind not listed here fails.
bool TakeFigure(const ADAskedFigure& goal, Figures& f) {
    switch (goal.kind) {
    case ADFigureKind::CIRCLE:
        return Take(f.circles, f.circleTaken, [&](const ADPupilFigure& c) {
            return Fits(c.radius / ADAskedFigure::kPixelsPerCm, goal.sizes[0], goal.tolerance);
        });
    case ADFigureKind::SEGMENT:
        return Take(f.segments, f.segmentTaken,
                    [&](const ADPupilFigure& s) { return Fits(LengthCm(s), goal.sizes[0], goal.tolerance); });
    case ADFigureKind::RECTANGLE:
        return goal.sizes.size() == 2 && RectangleSearch(goal, f).Find();
    case ADFigureKind::POINTS:
        return TakePoints(goal, f);
    }
    return false;
}

// True for an empty list, so a kind with no drawn figures passes.
bool AllTaken(const std::vector<bool>& taken) {
    return std::all_of(taken.begin(), taken.end(), [](bool t) { return t; });
}
} // namespace

// An empty asked list returns true without looking at the drawing.
bool ADDrawingJudge::Judge(const std::vector<ADAskedFigure>& asked, const std::vector<ADPupilFigure>& drawn) {
    Figures f = Sort(drawn);
    bool circles = false;
    bool segments = false;
    bool points = false;
    for (const ADAskedFigure& goal : asked) {
        // An asked figure with no sizes fails the whole drawing at once, unless it is a set of
        // points.
        if (goal.sizes.empty() && goal.kind != ADFigureKind::POINTS) {
            return false;
        }
        if (!TakeFigure(goal, f)) {
            return false;
        }
        circles = circles || goal.kind == ADFigureKind::CIRCLE;
        // Rectangles claim segments, so they too demand that no other segment was drawn.
        segments = segments || goal.kind == ADFigureKind::SEGMENT || goal.kind == ADFigureKind::RECTANGLE;
        points = points || goal.kind == ADFigureKind::POINTS;
    }
    // A kind the problem never asks is not checked, so stray figures of that kind do not make the
    // drawing wrong.
    return (!circles || AllTaken(f.circleTaken)) && (!segments || AllTaken(f.segmentTaken)) &&
           (!points || AllTaken(f.pointTaken));
}
