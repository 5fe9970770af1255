#include "ADToolShapes.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "ADToolCatalogue.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// One polygon entry: filled flag, pen colour, fill colour (RRGGBB), points.
struct Shape {
    std::string polygons;
    std::string hotSpots;

    void Polygon(bool filled, const char* pen, const char* fill, const Points& points) {
        if (!polygons.empty()) {
            polygons += '|';
        }
        polygons += std::string(filled ? "1" : "0") + "," + pen + "," + fill;
        for (const auto& [x, y] : points) {
            polygons += "," + std::to_string(x) + "," + std::to_string(y);
        }
    }
    void Line(const char* pen, int x1, int y1, int x2, int y2) {
        Polygon(false, pen, "FFFFFF", {{x1, y1}, {x2, y2}});
    }
    void HotSpot(int x, int y, int radius, int id) {
        if (!hotSpots.empty()) {
            hotSpots += '|';
        }
        hotSpots += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(radius) + "," +
                    std::to_string(id);
    }
    std::string Text() const { return polygons + "@" + hotSpots + "\r\n"; }
};

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

// Digits as the segments of a small display, w wide and h high with the top-left corner at x, y. Each
// digit is one outline that walks every segment there and back, so its closing line adds nothing: shape
// lines must stay short (a list is cut after 5000 characters). The digits turn with the tool.
void Digit(Shape& shape, const char* pen, int digit, int x, int y, int w, int h) {
    // Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle, as pairs of
    // the corners 0 top left, 1 top right, 2 middle left, 3 middle right, 4 bottom left, 5 bottom right.
    static const unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    static const int kEnds[7][2] = {{0, 1}, {1, 3}, {3, 5}, {4, 5}, {2, 4}, {0, 2}, {2, 3}};
    const int m = h / 2;
    const std::pair<int, int> corners[6] = {{x, y},         {x + w, y}, {x, y + m},
                                            {x + w, y + m}, {x, y + h}, {x + w, y + h}};
    bool used[7] = {};
    for (int s = 0; s < 7; ++s) {
        used[s] = ((kSegments[digit] >> s) & 1) == 0;
    }
    Points tour;
    // Depth first over the segments: every segment out and back again.
    std::function<void(int)> walk = [&](int corner) {
        for (int s = 0; s < 7; ++s) {
            if (used[s] || (kEnds[s][0] != corner && kEnds[s][1] != corner)) {
                continue;
            }
            used[s] = true;
            const int other = kEnds[s][0] == corner ? kEnds[s][1] : kEnds[s][0];
            tour.push_back(corners[other]);
            walk(other);
            tour.push_back(corners[corner]);
        }
    };
    int start = 0;
    for (int s = 0; s < 7; ++s) {
        if (!used[s]) {
            start = kEnds[s][0];
            break;
        }
    }
    tour.push_back(corners[start]);
    walk(start);
    shape.Polygon(false, pen, "FFFFFF", tour);
}

void Number(Shape& shape, const char* pen, int value, int centreX, int top, int w, int h) {
    const std::string text = std::to_string(value);
    const int gap = 2;
    const int total = static_cast<int>(text.size()) * (w + gap) - gap;
    int x = centreX - total / 2;
    for (char c : text) {
        Digit(shape, pen, c - '0', x, top, w, h);
        x += w + gap;
    }
}

// A regular polygon standing in for a circle.
Points Circle(int cx, int cy, int r, int corners = 12) {
    Points points;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * std::numbers::pi * i / corners;
        points.push_back({cx + Round(r * std::cos(a)), cy + Round(r * std::sin(a))});
    }
    return points;
}

// A point at a distance along the ray of angle degrees (0 to the right, counter-clockwise, y down).
std::pair<int, int> OnRay(double degrees, double r) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {Round(r * std::cos(a)), Round(-r * std::sin(a))};
}

constexpr const char* kEdge = "2C4A78";   // dark blue edges of the clear plastic
constexpr const char* kGlass = "A8CCEC";  // the light inner edge that makes it look clear
constexpr const char* kScale = "1A1A3A";  // scale marks and numbers
constexpr const char* kHandle = "5A8CC8"; // turning handles
constexpr const char* kHandleRim = "24406C";

} // namespace

std::string ADToolShapes::Ruler() {
    // The pivot is the zero mark on the top edge; the scale runs to the right along that edge.
    Shape shape;
    const int length = kRulerCentimetres * kPixelsPerCentimetre;
    const int left = -44;
    const int right = length + 44;
    const int bottom = 52;
    shape.Polygon(false, kEdge, "FFFFFF", {{left, 0}, {right, 0}, {right, bottom}, {left, bottom}});
    shape.Polygon(false, kGlass, "FFFFFF",
                  {{left + 3, 3}, {right - 3, 3}, {right - 3, bottom - 3}, {left + 3, bottom - 3}});
    // The two turning handles, one at each end.
    for (int cx : {-26, length + 26}) {
        shape.Polygon(true, kHandleRim, kHandle, Circle(cx, 34, 12));
    }
    // The millimetre marks as one comb along the top edge: down each mark and back up.
    Points comb;
    for (int mm = 0; mm <= kRulerCentimetres * 10; ++mm) {
        const int x = Round(mm * kPixelsPerCentimetre / 10.0);
        const int tick = mm % 10 == 0 ? 12 : (mm % 5 == 0 ? 8 : 4);
        comb.insert(comb.end(), {{x, 0}, {x, tick}, {x, 0}});
    }
    shape.Polygon(false, kScale, "FFFFFF", comb);
    for (int cm = 0; cm <= kRulerCentimetres; ++cm) {
        Number(shape, kScale, cm, cm * kPixelsPerCentimetre, 16, 5, 9);
    }

    // Hot spots: the handles (4 turns directly, 5 from the far end), the scale's zero mark (6) and end
    // (7), and the body (2) to drag by, kept clear of the scale edge where lengths are read.
    shape.HotSpot(length + 26, 34, 13, 4);
    shape.HotSpot(-26, 34, 13, 5);
    shape.HotSpot(0, 0, 1, 6);
    shape.HotSpot(length, 0, 1, 7);
    for (int x = 14; x < length - 10; x += 28) {
        shape.HotSpot(x, 38, 14, 2);
    }
    return shape.Text();
}

std::string ADToolShapes::Protractor() {
    // The pivot is the centre of the half circle; 0 degrees points right, 90 up, 180 left.
    Shape shape;
    const int r = kProtractorRadius;
    // The base strip below the straight edge.
    shape.Polygon(false, kEdge, "FFFFFF", {{-r - 10, 0}, {r + 10, 0}, {r + 10, 12}, {-r - 10, 12}});
    // The arc with its degree marks as one outline: along the arc, down each mark and back; the outline
    // closes along the straight edge. A mark every 2 degrees, longer ones every 10.
    Points arc;
    for (int degrees = 0; degrees <= 180; degrees += 2) {
        const int tick = degrees % 10 == 0 ? 14 : 6;
        const auto outer = OnRay(degrees, r);
        arc.insert(arc.end(), {outer, OnRay(degrees, r - tick), outer});
    }
    shape.Polygon(false, kEdge, "FFFFFF", arc);
    Points window;
    for (int degrees = 0; degrees <= 180; degrees += 9) {
        window.push_back(OnRay(degrees, 84));
    }
    shape.Polygon(false, kGlass, "FFFFFF", window);
    for (int degrees = 0; degrees <= 180; degrees += 30) {
        const auto at = OnRay(degrees, r - 30);
        Number(shape, kScale, degrees, at.first, at.second - (degrees % 180 == 0 ? 14 : 4), 4, 8);
    }
    // The centre mark.
    shape.Line(kScale, -6, 0, 7, 0);
    shape.Line(kScale, 0, -6, 0, 1);
    // Handles: right end (4), left end (5), top (6); the grip to drag by (1).
    for (const auto& [x, y] : Points{{r, 0}, {-r, 0}, {0, -r}}) {
        shape.Polygon(true, kHandleRim, kHandle, Circle(x, y, 8));
    }
    shape.Polygon(true, kHandleRim, "D8E4F8", Circle(0, -40, 14));
    shape.HotSpot(r, 0, 9, 4);
    shape.HotSpot(-r, 0, 9, 5);
    shape.HotSpot(0, -r, 9, 6);
    shape.HotSpot(0, -40, 15, 1);
    return shape.Text();
}

std::string ADToolShapes::CompassBody() {
    // The needle leg, needle at the pivot, hinge 140 pixels to the left.
    Shape shape;
    shape.Polygon(true, "404850", "B8C0C8", {{-140, -6}, {-24, -3}, {-24, 3}, {-140, 6}});
    shape.Line("E8ECF0", -136, -3, -30, -1);
    shape.Polygon(true, "303438", "707880", {{-30, -4}, {-22, -4}, {-22, 4}, {-30, 4}});
    shape.Polygon(true, "202020", "404040", {{-22, -2}, {0, 0}, {-22, 2}});
    return shape.Text();
}

std::string ADToolShapes::CompassLeg() {
    // The pencil leg, pencil point at the pivot, hinge 140 pixels to the left.
    Shape shape;
    shape.Polygon(true, "404850", "B8C0C8", {{-140, -6}, {-52, -4}, {-52, 4}, {-140, 6}});
    shape.Line("E8ECF0", -136, -3, -56, -1);
    shape.Polygon(true, "303438", "707880", {{-56, -7}, {-44, -7}, {-44, 7}, {-56, 7}});
    shape.Polygon(true, "806010", "F8C830", {{-44, -5}, {-14, -5}, {-14, 5}, {-44, 5}});
    shape.Line("C89818", -44, 0, -14, 0);
    shape.Polygon(true, "A07848", "F0D0A0", {{-14, -5}, {-4, -1}, {-4, 1}, {-14, 5}});
    shape.Polygon(true, "202020", "303030", {{-4, -1}, {0, 0}, {-4, 1}});
    return shape.Text();
}

std::string ADToolShapes::Eraser() {
    // The pivot is the tip: the bottom-right corner of the square that is rubbed out. The eraser stands
    // on that square: a pink rubber under a blue paper sleeve.
    Shape shape;
    shape.Polygon(true, "B04860", "F4A8B8", {{-15, -34}, {0, -34}, {0, -15}, {-15, -15}});
    shape.Polygon(true, "203068", "4868C8", {{-16, -70}, {1, -70}, {1, -34}, {-16, -34}});
    shape.Line("E0E8FF", -12, -64, -12, -38);
    shape.Line("E0E8FF", -8, -64, -8, -38);
    return shape.Text();
}

std::string ADToolShapes::Pen() {
    // The tip at the pivot; the pen lies up-left to down-right, so after fitting its box the tip is the
    // box's top-left corner, which follows the pointer 10 pixels up and left of it.
    Shape shape;
    const double ux = std::sqrt(0.5);
    auto at = [ux](double along, double across) {
        return std::make_pair(Round(along * ux - across * ux), Round(along * ux + across * ux));
    };
    shape.Polygon(true, "101830", "203060", {at(0, 0), at(12, -3), at(12, 3)});
    shape.Polygon(true, "303848", "A0A8B8", {at(12, -3), at(18, -4), at(18, 4), at(12, 3)});
    shape.Polygon(true, "102060", "2850B0",
                  {at(18, -5), at(70, -5), at(72, -3), at(72, 3), at(70, 5), at(18, 5)});
    shape.Line("A8C0F0", at(22, -2).first, at(22, -2).second, at(66, -2).first, at(66, -2).second);
    shape.Polygon(true, "806018", "E0B838", {at(26, 5), at(50, 5), at(50, 8), at(30, 8)});
    return shape.Text();
}

bool ADToolShapes::WriteAll(ADGameFiles& files, std::string& error) {
    const std::pair<const char*, std::string> shapes[] = {
        {kRulerShapeFile, Ruler()},         {kProtractorShapeFile, Protractor()},
        {kCompassShapeFile, CompassBody()}, {kCompassLegShapeFile, CompassLeg()},
        {kEraserShapeFile, Eraser()},       {kPenShapeFile, Pen()},
    };
    for (const auto& [name, text] : shapes) {
        // The tools read each part of the line as one field, which is cut after 5000 characters.
        const size_t at = text.find('@');
        if (at > 5000 || text.size() - at > 5000) {
            error = std::string(name) + ": a part of the shape line is longer than 5000 characters";
            return false;
        }
        files[name] = std::vector<uint8_t>(text.begin(), text.end());
    }
    return true;
}
