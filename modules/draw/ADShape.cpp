/*
 * Implements a general shape item drawn from a list of points in one of several forms. Paint
 * shifts a copy of the points by the origin, sets the pen and brush, and then draws according to
 * the form. Segments and polylines go through ClipSegment, so points far outside the target are
 * first cut to a margin around it. The other forms are passed to the device context whole. The
 * brush is set back to none at the end.
 */
#include "ADShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Cuts the segment a-b to the box (Liang-Barsky); false when nothing of it is inside. Far-off
// coordinates of a drawing text would otherwise cost a pixel step each.
bool ClipSegment(ADPoint& a, ADPoint& b, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0.0;
    double t1 = 1.0;
    // Each point is a + t × (b − a) for t from 0 to 1. Each p, q pair stands for one box edge, and
    // t0 and t1 narrow to the part of the segment inside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(a.x - left), static_cast<double>(right - a.x),
                         static_cast<double>(a.y - top), static_cast<double>(bottom - a.y)};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge. If it lies outside the edge, no part is inside;
        // otherwise this edge sets no limit.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters through this edge, which raises the start; a
        // positive p means it leaves, which lowers the end.
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    // Both new ends are computed from the original a, since a may be moved first. For example, a =
    // (−100, 0), b = (100, 0) with left −10 gives t0 = 90 / 200 = 0.45, so a becomes (−10, 0).
    const ADPoint from = a;
    if (t0 > 0.0) {
        a = {from.x + static_cast<int32_t>(std::lround(t0 * dx)),
             from.y + static_cast<int32_t>(std::lround(t0 * dy))};
    }
    if (t1 < 1.0) {
        b = {from.x + static_cast<int32_t>(std::lround(t1 * dx)),
             from.y + static_cast<int32_t>(std::lround(t1 * dy))};
    }
    return true;
}

} // namespace

ADShape::ADShape(Form form, std::vector<ADPoint> points, uint32_t penColour, int32_t penWidth,
                 ADPenStyle penStyle, bool filled, uint32_t fillColour)
    : form(form), points(std::move(points)), penWidth(std::clamp(penWidth, 1, 40)), penStyle(penStyle),
      filled(filled), fillColour(fillColour & 0x00FFFFFFu) {
    colour = penColour & 0x00FFFFFFu;
}

void ADShape::MoveBy(int32_t dx, int32_t dy) {
    for (ADPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
    Touch();
}

void ADShape::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    std::vector<ADPoint> p(points);
    for (ADPoint& point : p) {
        point.x += ox;
        point.y += oy;
    }
    const int32_t count = static_cast<int32_t>(p.size());
    dc.SetPen(colour, penWidth, penStyle);
    if (filled) {
        dc.SetBrush(fillColour);
    } else {
        dc.SetNullBrush();
    }
    // Lines are cut to the frame with a margin for the pen; inside it they are drawn as they are.
    const int32_t margin = penWidth + 2;
    const int32_t left = -margin;
    const int32_t top = -margin;
    const int32_t right = dc.Width() + margin;
    const int32_t bottom = dc.Height() + margin;
    auto segment = [&](ADPoint a, ADPoint b) {
        if (ClipSegment(a, b, left, top, right, bottom)) {
            dc.MoveTo(a.x, a.y);
            dc.LineTo(b.x, b.y);
        }
    };
    // The whole polyline goes to the device only when every point lies within the margin;
    // otherwise it is drawn segment by segment with clipping.
    const bool inside = std::all_of(p.begin(), p.end(), [&](const ADPoint& point) {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    });
    switch (form) {
    case Form::Segments:
        // Points are taken in pairs, and an odd last point is ignored.
        for (size_t i = 0; i + 1 < p.size(); i += 2) {
            segment(p[i], p[i + 1]);
        }
        break;
    case Form::Polyline:
        if (count >= 2 && inside) {
            dc.Polyline(p.data(), count);
        } else {
            for (size_t i = 0; i + 1 < p.size(); ++i) {
                segment(p[i], p[i + 1]);
            }
        }
        break;
    case Form::Polygon:
        if (count >= 2) {
            dc.Polygon(p.data(), count);
        }
        break;
    case Form::Rectangle:
        if (count >= 2) {
            dc.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
        }
        break;
    case Form::Ellipse:
        if (count >= 2) {
            dc.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
        }
        break;
    case Form::Arc:
        if (count >= 4) {
            dc.Arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        }
        break;
    case Form::Sector:
        if (count >= 4) {
            dc.Pie(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        }
        break;
    }
    dc.SetNullBrush();
}
