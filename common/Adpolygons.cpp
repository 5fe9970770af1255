/*
 * Segment and polyline collision tests on integer coordinates. SegmentsIntersect normalises the
 * edge into a box and asks LineCrossesBox whether the probe reaches it. It then uses Side against
 * the edge's Bearing to see whether the probe's two ends fall on opposite sides. ADPolygon exposes
 * its ordered points as edges for FirstHit and AnyEdgeCrossesBox.
 */
#include "Adpolygons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "FieldOf.h"
#include "ParseInt.h"

namespace Adpolygons {

void Normalize(Segment& s) {
    if (s.x2 < s.x1) {
        std::swap(s.x1, s.x2);
    }
    if (s.y2 < s.y1) {
        std::swap(s.y1, s.y2);
    }
}

bool BoxesOverlap(Segment& a, Segment& b) {
    Normalize(a);
    Normalize(b);
    return !(a.x2 < b.x1 || b.x2 < a.x1 || a.y2 < b.y1 || b.y2 < a.y1);
}

double Bearing(const Segment& s) {
    // Differences in 64 bits: coordinates read from files may span the whole int32 range.
    const int64_t dx = static_cast<int64_t>(s.x2) - s.x1;
    const int64_t dy = static_cast<int64_t>(s.y2) - s.y1;
    if (dx == 0) {
        // Vertical: 0 when dy is 0 or negative (up, or zero length), 180 when down.
        return dy < 1 ? 0.0 : 180.0;
    }
    // atan lies between -90 and 90 degrees, and adding 90 maps rightward lines into 0 to 180;
    // leftward ones get 180 more. (0,0)-(10,10) gives 45 + 90 = 135.
    const double degrees =
        (std::atan(static_cast<double>(dy) / static_cast<double>(dx)) + std::numbers::pi / 2) * 180.0 /
        std::numbers::pi;
    return dx > 0 ? degrees : degrees + 180.0;
}

int Side(const Segment& s, double reference) {
    double a = Bearing(s);
    // a is shifted by 360 to lie within 180 of the reference. For reference 350 and bearing 10, a
    // becomes 370, which lies above the reference, so the result is -1.
    if (reference > 180 && a < reference - 180) {
        a += 360;
    } else if (reference <= 180 && a > reference + 180) {
        a -= 360;
    }
    if (reference < a) {
        return -1;
    }
    return reference > a ? 1 : 0;
}

bool LineCrossesBox(Segment& box, const Segment& s) {
    // A copy is used because BoxesOverlap normalises both arguments.
    Segment c = s;
    if (!BoxesOverlap(box, c)) {
        return false;
    }
    const double r = Bearing(s);
    const ADPolyPoint corners[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
    int sides[4];
    for (int k = 0; k < 4; ++k) {
        sides[k] = Side({s.x1, s.y1, corners[k].x, corners[k].y}, r);
    }
    // The line misses only when all four corners, seen from s's start, lie on one nonzero side; a
    // 0 or any mix counts as a crossing.
    const bool allOneSide =
        sides[0] != 0 && sides[0] == sides[1] && sides[1] == sides[2] && sides[2] == sides[3];
    return !allOneSide;
}

bool SegmentsIntersect(const Segment& probe, const Segment& edge) {
    Segment box = edge;
    Normalize(box);
    if (!LineCrossesBox(box, probe)) {
        return false;
    }
    const double r = Bearing(edge);
    const int s1 = Side({edge.x1, edge.y1, probe.x1, probe.y1}, r);
    const int s2 = Side({edge.x1, edge.y1, probe.x2, probe.y2}, r);
    return !(s1 == s2 && s1 != 0);
}

bool Near(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    // The 64-bit differences cannot overflow. Points 2 apart are near; points 3 apart are not.
    return std::llabs(static_cast<int64_t>(ax) - bx) < 3 && std::llabs(static_cast<int64_t>(ay) - by) < 3;
}

int32_t CoordinateAt(const std::string& list, int index) {
    return ParseInt(FieldOf(list, index, ','), 0);
}

std::string CoordinateList(const std::vector<int32_t>& values) {
    std::string text;
    for (int32_t v : values) {
        text += std::to_string(v);
        text += ',';
    }
    return text;
}

} // namespace Adpolygons

const ADPolyPoint* ADPolygon::PointAt(int i) const {
    if (i < 0 || i >= PointCount()) {
        return nullptr;
    }
    return &points[static_cast<size_t>(i)];
}

int ADPolygon::EdgeCount() const {
    const int n = PointCount();
    if (n < 2) {
        return 0;
    }
    // Three points give three edges when closed and two when open.
    return closed ? n : n - 1;
}

Segment ADPolygon::Edge(int i) const {
    const int n = PointCount();
    if (closed && n >= 2 && i == n - 1) {
        return {points[static_cast<size_t>(n - 1)].x, points[static_cast<size_t>(n - 1)].y, points[0].x,
                points[0].y};
    }
    if (i >= 0 && i < n - 1) {
        const ADPolyPoint& a = points[static_cast<size_t>(i)];
        const ADPolyPoint& b = points[static_cast<size_t>(i + 1)];
        return {a.x, a.y, b.x, b.y};
    }
    return {};
}

std::optional<Segment> ADPolygon::FirstHit(const Segment& probe) const {
    const int count = EdgeCount();
    for (int i = 0; i < count; ++i) {
        const Segment edge = Edge(i);
        if (Adpolygons::SegmentsIntersect(probe, edge)) {
            // The edge's x1 and y1 are raised to the probe's, and x2 and y2 lowered to it, each
            // coordinate on its own.
            Segment h = edge;
            h.x1 = std::max(h.x1, probe.x1);
            h.y1 = std::max(h.y1, probe.y1);
            h.x2 = std::min(h.x2, probe.x2);
            h.y2 = std::min(h.y2, probe.y2);
            return h;
        }
    }
    return std::nullopt;
}

bool ADPolygon::AnyEdgeCrossesBox(const Segment& box) const {
    const int count = EdgeCount();
    for (int i = 0; i < count; ++i) {
        // A fresh copy is made for each edge, since LineCrossesBox normalises the box in place.
        Segment b = box;
        if (Adpolygons::LineCrossesBox(b, Edge(i))) {
            return true;
        }
    }
    return false;
}
