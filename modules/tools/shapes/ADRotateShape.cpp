/*
 * Parses a shape line into polygons and hot spots, then serves them turned about the pivot. The
 * rotation lives only in handle, so SetAngle must run again after the pivot changes, as Refit
 * does. Drawing, bounds and hot spot lookups all rotate the stored unturned points by Turn. Hot
 * spot lookups return a shared scratch copy that the next lookup overwrites.
 */
#include "ADRotateShape.h"

#include "ADBaseFileSystem.h"
#include "ADDeviceContext.h"
#include "ADToolGeometry.h"
#include "FieldOf.h"
#include "ParseInt.h"
#include "TextLines.h"

using namespace ADToolGeometry;

namespace {

int32_t NumberOrZero(const std::string& field) {
    return ParseInt(field, 0);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;
}

// RRGGBB into 0x00BBGGRR; missing digits of a short field count as 0.
ADColor ColourOf(const std::string& field) {
    int digits[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < 6 && i < field.size(); ++i) {
        digits[i] = HexDigit(field[i]);
    }
    const uint32_t r = static_cast<uint32_t>(digits[0] * 16 + digits[1]);
    const uint32_t g = static_cast<uint32_t>(digits[2] * 16 + digits[3]);
    const uint32_t b = static_cast<uint32_t>(digits[4] * 16 + digits[5]);
    // Red lands in the low byte: "FF8000" gives r 255, g 128 and b 0, so the result is 0x000080FF.
    return r | (g << 8) | (b << 16);
}

ADPoly2 PolygonOf(const std::string& entry) {
    const std::vector<std::string> fields = FieldsOf(entry, ',');
    auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    ADPoly2 polygon;
    polygon.filled = NumberOrZero(field(0)) != 0;
    polygon.penColour = ColourOf(field(1));
    polygon.fillColour = ColourOf(field(2));
    // Points start at field 3 as x,y pairs and stop at the first empty x, and a missing y reads as
    // 0. For example, "1,000000,FFFFFF,0,0,10,0,10,10" is a filled triangle with a black pen and a
    // white fill.
    for (size_t i = 3; i < fields.size() && !fields[i].empty(); i += 2) {
        polygon.points.push_back({NumberOrZero(fields[i]), NumberOrZero(field(i + 1))});
    }
    return polygon;
}

ADHotSpot HotSpotOf(const std::string& entry) {
    ADHotSpot spot;
    // Missing fields read as 0, so a short entry gives a zero-radius spot with id 0.
    spot.centre = {NumberOrZero(FieldOf(entry, 0, ',')), NumberOrZero(FieldOf(entry, 1, ','))};
    spot.radius = NumberOrZero(FieldOf(entry, 2, ','));
    spot.id = NumberOrZero(FieldOf(entry, 3, ','));
    return spot;
}

} // namespace

bool ADRotateShape::LoadShapeFile(ADBaseFileSystem* files, const std::string& name) {
    if (files == nullptr || !files->FileExists(name)) {
        return false;
    }
    ADStream* stream = files->OpenFile(name);
    if (stream == nullptr) {
        return false;
    }
    const std::vector<std::string> lines = SplitLines(stream->Bytes());
    files->CloseFile(stream);
    // Clearing here empties the outline when the file has no lines; ParseLine also clears.
    Clear();
    if (!lines.empty()) {
        ParseLine(lines.front());
    }
    return true;
}

void ADRotateShape::ParseLine(const std::string& line) {
    Clear();
    // Text before the first '@' holds polygons and the next part holds hot spots; an empty entry,
    // as in the middle of "a||b", ends each list.
    for (const std::string& entry : FieldsOf(FieldOf(line, 0, '@'), '|')) {
        if (entry.empty()) {
            break;
        }
        polygons.push_back(PolygonOf(entry));
    }
    for (const std::string& entry : FieldsOf(FieldOf(line, 1, '@'), '|')) {
        if (entry.empty()) {
            break;
        }
        hotSpots.push_back(HotSpotOf(entry));
    }
}

void ADRotateShape::Clear() {
    polygons.clear();
    hotSpots.clear();
}

void ADRotateShape::SetAngle(double angle) {
    // The handle sits 100 pixels from the pivot in the direction angle, so an angle of pi/2 makes
    // Turn return 0.
    handle = PolarPoint(pivot, angle, 100);
}

double ADRotateShape::Turn() const {
    return Direction(pivot, handle) - kPi / 2;
}

ADToolPoint ADRotateShape::Turned(ADToolPoint p) const {
    // Rotation works on absolute points, so p is shifted by the pivot, turned about it and shifted
    // back.
    const ADToolPoint turned = RotateAbout({pivot.x + p.x, pivot.y + p.y}, pivot, Turn());
    return {turned.x - pivot.x, turned.y - pivot.y};
}

void ADRotateShape::DrawShape(ADDeviceContext& dc, int32_t toolX, int32_t toolY) const {
    const double turn = Turn();
    const int32_t offsetX = toolX + pivot.x;
    const int32_t offsetY = toolY + pivot.y;
    std::vector<ADPoint> points;
    for (const ADPoly2& polygon : polygons) {
        points.clear();
        for (const ADToolPoint& p : polygon.points) {
            const ADToolPoint t = RotateAbout({pivot.x + p.x, pivot.y + p.y}, pivot, turn);
            points.push_back({t.x - pivot.x + offsetX, t.y - pivot.y + offsetY});
        }
        dc.SetPen(polygon.penColour, 1);
        dc.SetBrush(polygon.fillColour);
        // One point draws a pixel and two draw a line. Three or more draw a filled polygon or,
        // when unfilled, a polyline closed by repeating the first point. A polygon without points
        // draws nothing.
        if (points.size() == 1) {
            dc.SetPixel(points[0].x, points[0].y, polygon.penColour);
        } else if (points.size() == 2) {
            dc.MoveTo(points[0].x, points[0].y);
            dc.LineTo(points[1].x, points[1].y);
        } else if (points.size() >= 3) {
            if (polygon.filled) {
                dc.Polygon(points.data(), static_cast<int32_t>(points.size()));
            } else {
                points.push_back(points.front());
                dc.Polyline(points.data(), static_cast<int32_t>(points.size()));
            }
        }
    }
}

ADToolBounds ADRotateShape::ShapeBounds() const {
    ADToolBounds b;
    const double turn = Turn();
    for (const ADPoly2& polygon : polygons) {
        for (const ADToolPoint& p : polygon.points) {
            const ADToolPoint t = RotateAbout({pivot.x + p.x, pivot.y + p.y}, pivot, turn);
            const int32_t x = t.x - pivot.x;
            const int32_t y = t.y - pivot.y;
            b.minX = x < b.minX ? x : b.minX;
            b.minY = y < b.minY ? y : b.minY;
            b.maxX = x > b.maxX ? x : b.maxX;
            b.maxY = y > b.maxY ? y : b.maxY;
        }
    }
    // The extremes are pivot-relative until here; adding the pivot makes them relative to the
    // tool's corner.
    b.minX += pivot.x;
    b.maxX += pivot.x;
    b.minY += pivot.y;
    b.maxY += pivot.y;
    return b;
}

bool ADRotateShape::HasPoints() const {
    for (const ADPoly2& polygon : polygons) {
        if (!polygon.points.empty()) {
            return true;
        }
    }
    return false;
}

const ADHotSpot* ADRotateShape::TurnedCopy(const ADHotSpot& spot, double turn) {
    const ADToolPoint t = RotateAbout({pivot.x + spot.centre.x, pivot.y + spot.centre.y}, pivot, turn);
    scratch = spot;
    // The returned pointer addresses scratch, so it stays valid only until the next HotSpotAt or
    // HotSpotById call.
    scratch.centre = {t.x - pivot.x, t.y - pivot.y};
    return &scratch;
}

const ADHotSpot* ADRotateShape::HotSpotAt(ADToolPoint p) {
    const double turn = Turn();
    for (const ADHotSpot& spot : hotSpots) {
        const ADToolPoint t = RotateAbout({pivot.x + spot.centre.x, pivot.y + spot.centre.y}, pivot, turn);
        const ADToolPoint centre{t.x - pivot.x, t.y - pivot.y};
        // The radius is inclusive and hot spots are tried in file order, so the first one listed
        // wins where they overlap.
        if (Distance(centre, p) <= spot.radius) {
            return TurnedCopy(spot, turn);
        }
    }
    return nullptr;
}

const ADHotSpot* ADRotateShape::HotSpotById(int32_t id) {
    for (const ADHotSpot& spot : hotSpots) {
        if (spot.id == id) {
            return TurnedCopy(spot, Turn());
        }
    }
    return nullptr;
}

void ADRotateShape::Refit(ADBaseTool& tool, ADToolPoint& toolPivot, double angle) {
    // Without points, ShapeBounds keeps its ±1000000 extremes, which would give a negative canvas
    // size.
    if (!HasPoints()) {
        return;
    }
    const ADToolBounds b = ShapeBounds();
    tool.SetCanvasSize(b.maxX - b.minX + 1, b.maxY - b.minY + 1);
    // For example, a turned outline reaching 5 pixels left of the corner gives minX -5: the pivot
    // moves 5 pixels right within the tool and x moves 5 pixels left, so the pivot's screen
    // position, x plus pivot, is unchanged.
    toolPivot.x -= b.minX;
    toolPivot.y -= b.minY;
    tool.x += b.minX;
    tool.y += b.minY;
    pivot = toolPivot;
    // The handle was placed around the old pivot, so the angle is set again about the new pivot;
    // otherwise Turn would change.
    SetAngle(angle);
}
