/*
 * Provides plane geometry for the tools on integer screen points. Differences are widened by
 * Widened before angles and lengths are taken, and results are converted back to points through
 * Truncate. Direction and Distance together give polar coordinates, which PolarPoint and
 * RotateAbout turn back into points. OnSegment compares directions in degrees from ToDegrees, and
 * LineCrossing intersects two lines from their slopes.
 */
#include "ADToolGeometry.h"

#include <cmath>
#include <limits>

namespace ADToolGeometry {

namespace {
// Example: from 3 to 4 gives 1.5, from 4 to 3 gives -1.5, and equal values give 0.
double Widened(int32_t from, int32_t to) {
    const double d = static_cast<double>(to) - static_cast<double>(from);
    if (d > 0) {
        return d + 0.5;
    }
    if (d < 0) {
        return d - 0.5;
    }
    return 0.0;
}
} // namespace

int32_t Truncate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

double Direction(ADToolPoint from, ADToolPoint to) {
    const double dx = Widened(from.x, to.x);
    const double dy = Widened(from.y, to.y);
    // A horizontal step gives exactly pi/2 or -pi/2 and avoids dividing by zero.
    if (dy == 0) {
        return dx < 0 ? -kPi / 2 : kPi / 2;
    }
    if (dy > 0) {
        return std::atan(dx / dy);
    }
    // An upward point lies behind the atan range, so pi is added. Straight up gives atan(-0) + pi
    // = pi.
    return std::atan(dx / dy) + kPi;
}

double Distance(ADToolPoint a, ADToolPoint b) {
    const double dx = Widened(a.x, b.x);
    const double dy = Widened(a.y, b.y);
    return std::sqrt(dx * dx + dy * dy);
}

ADToolPoint PolarPoint(ADToolPoint centre, double angle, double r) {
    return {Truncate(centre.x + r * std::sin(angle)), Truncate(centre.y + r * std::cos(angle))};
}

ADToolPoint RotateAbout(ADToolPoint p, ADToolPoint pivot, double turn) {
    return PolarPoint(pivot, Direction(pivot, p) + turn, Distance(pivot, p));
}

double ToDegrees(double angle) {
    // Moves the zero from downward to rightward. pi/2 gives 0 and pi (up) gives 90.
    double degrees = (angle - kPi / 2) * 180.0 / kPi;
    if (degrees < 0) {
        degrees += 360.0;
    }
    return degrees;
}

bool OnSegment(ADToolPoint s, ADToolPoint e, ADToolPoint f) {
    if (Distance(s, f) > Distance(s, e)) {
        return false;
    }
    // The start itself has no direction of its own, and lies on the segment.
    if (s == f) {
        return true;
    }
    // The two directions are compared around the circle: a segment pointing right (0 degrees) must
    // accept a point at 10 degrees as well as one at 350.
    double difference = std::fmod(ToDegrees(Direction(s, f)) - ToDegrees(Direction(s, e)), 360.0);
    if (difference > 180.0) {
        difference -= 360.0;
    } else if (difference < -180.0) {
        difference += 360.0;
    }
    return std::fabs(difference) <= 30.0;
}

bool LineCrossing(ADToolPoint p1, ADToolPoint p2, ADToolPoint p3, ADToolPoint p4, ADToolPoint& crossing) {
    const bool hasS1 = p2.x != p1.x;
    const bool hasS2 = p4.x != p3.x;
    const double s1 = hasS1 ? static_cast<double>(p2.y - p1.y) / static_cast<double>(p2.x - p1.x) : 0.0;
    const double s2 = hasS2 ? static_cast<double>(p4.y - p3.y) / static_cast<double>(p4.x - p3.x) : 0.0;
    double x = 0;
    double y = 0;
    if (hasS1 && hasS2) {
        if (s1 == s2) {
            return false;
        }
        // This is b2 - b1 over s1 - s2, where each intercept b = y - Truncate(x * s) is truncated
        // to an integer.
        x = (p3.y + Truncate(p1.x * s1) - Truncate(s2 * p3.x) - p1.y) / (s1 - s2);
        y = s1 * x + (p1.y - Truncate(p1.x * s1));
    } else if (hasS1) {
        // When only the second line is vertical, the crossing lies at its x. Example: p1 (0,0), p2
        // (10,10), p3 (5,0), p4 (5,20) gives (5,5).
        x = p3.x;
        y = p1.y - Truncate(p1.x * s1) + s1 * x;
    } else if (hasS2) {
        x = p1.x;
        y = s2 * x + (p3.y - Truncate(p3.x * s2));
    } else {
        return false;
    }
    crossing = {Truncate(x), Truncate(y)};
    return true;
}

} // namespace ADToolGeometry
