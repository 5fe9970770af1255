#pragma once
// The polygon geometry every collision test of a level rests on: segments, bearings in degrees
// (0 straight up, 90 right, 180 down, 270 left; y grows downwards), side tests, box and segment
// intersection and the first edge of a polyline that a probe meets. Integers throughout, with a few
// double-precision arctangents; bounding boxes are tested before any angle is computed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A line from (x1, y1) to (x2, y2); once normalised, also a box (left, top, right, bottom).
struct Segment {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    bool operator==(const Segment&) const = default;
};

struct ADPolyPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const ADPolyPoint&) const = default;
};

namespace Adpolygons {
// Swaps x1/x2 when x2 < x1 and y1/y2 when y2 < y1, each pair on its own.
void Normalize(Segment& s);
// Normalises both in place; touching boxes overlap.
bool BoxesOverlap(Segment& a, Segment& b);
double Bearing(const Segment& s);
// -1, 0 or 1: where the bearing of s lies against the reference bearing, seen across the 0/360 seam.
int Side(const Segment& s, double reference);
// Whether the line through s crosses the box (normalised in place), or touches it.
bool LineCrossesBox(Segment& box, const Segment& s);
bool SegmentsIntersect(const Segment& probe, const Segment& edge);

// Whether two points lie closer than 3 pixels on both axes (the ground's merge and pick distance).
bool Near(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// Appends (x, y) unless a point already held is Near it; the index of the point that stands for
// (x, y). Point is any record with x and y.
template <class Point> size_t AddPointMerged(std::vector<Point>& points, int32_t x, int32_t y) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (Near(points[i].x, points[i].y, x, y)) {
            return i;
        }
    }
    Point p{};
    p.x = x;
    p.y = y;
    points.push_back(p);
    return points.size() - 1;
}
// Coordinate lists of the ground files ("XDATA"/"YDATA"): field i split at ","; a missing, empty
// or non-numeric field gives 0.
int32_t CoordinateAt(const std::string& list, int index);
// Each value followed by ",": 10,20,35,
std::string CoordinateList(const std::vector<int32_t>& values);
} // namespace Adpolygons

class ADPolygon {
public:
    void AddPoint(int32_t x, int32_t y) { points.push_back({x, y}); }
    void Clear() { points.clear(); }
    const ADPolyPoint* PointAt(int i) const;
    int PointCount() const { return static_cast<int>(points.size()); }
    int EdgeCount() const;
    // 0, 0, 0, 0 outside the edges.
    Segment Edge(int i) const;
    // The first edge in point order that the probe meets, clipped to the probe's box; none without.
    std::optional<Segment> FirstHit(const Segment& probe) const;
    bool AnyEdgeCrossesBox(const Segment& box) const;

    bool closed = false;

private:
    std::vector<ADPolyPoint> points;
};
