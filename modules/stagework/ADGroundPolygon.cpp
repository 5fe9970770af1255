/*
 * Holds one ground polygon's editable points and keeps its ADPolygon shape as a copy of them,
 * rebuilt by BuildPolygon. Points are loaded and saved as parallel X and Y coordinate lists in the
 * polygon's own section, and DrawOutline draws the polyline with a square handle on each point.
 */
#include "ADGroundPolygon.h"

#include "ADDeviceContext.h"

uint32_t ADGroundTypeColour(int32_t type) {
    static const uint32_t kColours[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0x800000,
                                        0xFF00FF, 0xFFFF00, 0x008000, 0x000080};
    // Types 1 to 8 pick a colour in table order; any other type gets 0.
    return type >= 1 && type <= 8 ? kColours[type - 1] : 0;
}

ADGPolygonItem& ADGroundPolygon::AddPoint(int32_t x, int32_t y) {
    // AddPointMerged returns the index of the point that stands for (x, y), whether merged or
    // newly added.
    return points[Adpolygons::AddPointMerged(points, x, y)];
}

void ADGroundPolygon::BuildPolygon() {
    // The shape is rebuilt from scratch, so it lags behind `points` until this runs after a
    // change.
    polygon.Clear();
    for (const ADGPolygonItem& p : points) {
        polygon.AddPoint(p.x, p.y);
    }
}

void ADGroundPolygon::Load(const std::string& section, const ADIniTable& ini) {
    points.clear();
    // A missing Type reads as -1, outside 1 to 8, so it draws in colour 0.
    type = ini.ReadInteger(section, "Type", -1);
    const int32_t count = ini.ReadInteger(section, "PolyCount", 0);
    const std::string xs = ini.ReadString(section, "XDATA", "");
    const std::string ys = ini.ReadString(section, "YDATA", "");
    // A count beyond the fields gives points at 0; a count beyond any sensible ground is cut, so a
    // broken file cannot make the level allocate without end.
    constexpr int32_t kMaxPoints = 100000;
    // Points pass through AddPoint, so close neighbours merge and fewer points than PolyCount can
    // remain.
    for (int32_t i = 0; i < count && i < kMaxPoints; ++i) {
        AddPoint(Adpolygons::CoordinateAt(xs, i), Adpolygons::CoordinateAt(ys, i));
    }
}

void ADGroundPolygon::Save(ADIniTable& ini) const {
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    for (const ADGPolygonItem& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    ini.WriteInteger(name, "Type", type);
    // PolyCount is the count actually held, so a later Load reads back the same number.
    ini.WriteInteger(name, "PolyCount", static_cast<int32_t>(points.size()));
    ini.WriteString(name, "XDATA", Adpolygons::CoordinateList(xs));
    ini.WriteString(name, "YDATA", Adpolygons::CoordinateList(ys));
}

ADGPolygonItem* ADGroundPolygon::PointNear(int32_t x, int32_t y) {
    for (ADGPolygonItem& p : points) {
        if (Adpolygons::Near(p.x, p.y, x, y)) {
            return &p;
        }
    }
    return nullptr;
}

void ADGroundPolygon::DrawOutline(ADDeviceContext* dc, int32_t ox, int32_t oy) const {
    // A null context or a polygon without points draws nothing.
    if (dc == nullptr || points.empty()) {
        return;
    }
    const ADColor colour = ADGroundTypeColour(type);
    dc->SetPen(colour);
    dc->SetBrush(colour);
    // The line stays open: the last point is not joined back to the first, though TopAt closes
    // three or more points.
    dc->MoveTo(points[0].x - ox, points[0].y - oy);
    for (size_t i = 1; i < points.size(); ++i) {
        dc->LineTo(points[i].x - ox, points[i].y - oy);
    }
    for (const ADGPolygonItem& p : points) {
        // Each handle is a 6-pixel square around the point: (100, 50) with offset (0, 0) spans 97
        // to 103 and 47 to 53; selected points are filled, the rest framed.
        const int32_t l = p.x - ox - 3;
        const int32_t t = p.y - oy - 3;
        if (p.selected) {
            dc->FillRect(l, t, l + 6, t + 6, colour);
        } else {
            dc->FrameRect(l, t, l + 6, t + 6, colour);
        }
    }
}
