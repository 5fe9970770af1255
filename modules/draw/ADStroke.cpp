#include "ADStroke.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFullTurn = 2 * kPi;
constexpr double kRadiansPerDegree = kPi / 180.0;

int32_t ClampWidth(int32_t width) {
    return std::clamp(width, 1, 40);
}
} // namespace

ADStroke::ADStroke() {
    colour = kNavy;
    erasable = true;
}

void ADStroke::AddPoint(int32_t x, int32_t y) {
    if (hasCentre && !points.empty()) {
        AddArcTo({x, y});
    }
    if (points.size() >= kMaxPoints) {
        return;
    }
    points.push_back({x, y});
    TouchGrowth();
}

void ADStroke::SetCentre(int32_t x, int32_t y) {
    hasCentre = true;
    centre = {x, y};
    Touch();
}

// The points between the last one and the next, along the circle around the centre the shorter way,
// so that a quick swing of the compass draws an arc and not a chord.
void ADStroke::AddArcTo(ADPoint to) {
    const ADPoint from = points.back();
    const double fromAngle = std::atan2(from.y - centre.y, from.x - centre.x);
    const double toAngle = std::atan2(to.y - centre.y, to.x - centre.x);
    const double sweep = std::remainder(toAngle - fromAngle, kFullTurn);
    const double radius = std::hypot(to.x - centre.x, to.y - centre.y);
    const int steps = static_cast<int>(std::fabs(sweep) / (kArcStepDegrees * kRadiansPerDegree));
    for (int i = 1; i < steps && points.size() < kMaxPoints; ++i) {
        const double angle = fromAngle + sweep * i / steps;
        points.push_back({centre.x + static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                          centre.y + static_cast<int32_t>(std::lround(radius * std::sin(angle)))});
    }
}

void ADStroke::SetPenWidth(int32_t width) {
    penWidth = ClampWidth(width);
    Touch();
}

void ADStroke::MoveBy(int32_t dx, int32_t dy) {
    ADShiftPoints(points, dx, dy);
    centre.x += dx;
    centre.y += dy;
    Touch();
}

void ADStroke::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    if (points.empty()) {
        return;
    }
    dc.SetPen(colour, penWidth);
    if (points.size() == 1) {
        // A click without a move leaves a dot of the pen's size.
        const ADPoint p{points[0].x + ox, points[0].y + oy};
        const int32_t half = penWidth / 2;
        dc.FillRect(p.x - half, p.y - half, p.x - half + penWidth, p.y - half + penWidth, colour);
        return;
    }
    std::vector<ADPoint> shifted(points);
    ADShiftPoints(shifted, ox, oy);
    dc.Polyline(shifted.data(), static_cast<int32_t>(shifted.size()));
}
