#pragma once
// The tools' plane geometry. Angles are radians; angle 0 points down the screen (+y), pi/2 to the
// right (+x), pi up; larger angles turn counter-clockwise as seen on the screen. Differences between
// two points are widened by half a unit away from 0 before they are used, and points made from reals
// are truncated toward zero: the instruments' read-outs depend on exactly these roundings.
#include <cstdint>

#include "ADBaseTool.h"

namespace ADToolGeometry {

constexpr double kPi = 3.14159265358979323846;

// The real truncated toward zero, kept inside the int32 range (NaN gives 0).
int32_t Truncate(double value);

// The direction from one point to another, in (-pi/2, 3pi/2]; pi/2 for two equal points.
double Direction(ADToolPoint from, ADToolPoint to);
// sqrt(dx^2 + dy^2) of the widened differences: 0 for equal points, 1.5 for neighbouring pixels.
double Distance(ADToolPoint a, ADToolPoint b);
// The point at distance r from centre in direction angle, each coordinate truncated.
ADToolPoint PolarPoint(ADToolPoint centre, double angle, double r);
// p turned about pivot by turn.
ADToolPoint RotateAbout(ADToolPoint p, ADToolPoint pivot, double turn);
// The angle in degrees with 0 to the right, counted counter-clockwise, in [0, 360) for angles of the
// usual range.
double ToDegrees(double angle);

// Whether f lies on the segment from s to e: s itself, or in the segment's direction (within 30 degrees
// either way round the circle) and not beyond e.
bool OnSegment(ADToolPoint s, ADToolPoint e, ADToolPoint f);
// The crossing of the line through p1 and p2 with the line through p3 and p4; false for parallel lines
// and for two vertical ones.
bool LineCrossing(ADToolPoint p1, ADToolPoint p2, ADToolPoint p3, ADToolPoint p4, ADToolPoint& crossing);

} // namespace ADToolGeometry
