#include "ADStroke.h"

#include <algorithm>

namespace {
int32_t ClampWidth(int32_t width) {
    return std::clamp(width, 1, 40);
}
} // namespace

ADStroke::ADStroke() {
    colour = kNavy;
    erasable = true;
}

void ADStroke::AddPoint(int32_t x, int32_t y) {
    if (points.size() >= kMaxPoints) {
        return;
    }
    points.push_back({x, y});
    TouchGrowth();
}

void ADStroke::SetPenWidth(int32_t width) {
    penWidth = ClampWidth(width);
    Touch();
}

void ADStroke::MoveBy(int32_t dx, int32_t dy) {
    for (ADPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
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
    for (ADPoint& p : shifted) {
        p.x += ox;
        p.y += oy;
    }
    dc.Polyline(shifted.data(), static_cast<int32_t>(shifted.size()));
}
