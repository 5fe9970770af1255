#include "ADShape.h"

#include <algorithm>
#include <utility>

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
    switch (form) {
    case Form::Segments:
        for (size_t i = 0; i + 1 < p.size(); i += 2) {
            dc.MoveTo(p[i].x, p[i].y);
            dc.LineTo(p[i + 1].x, p[i + 1].y);
        }
        break;
    case Form::Polyline:
        if (count >= 2) {
            dc.Polyline(p.data(), count);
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
