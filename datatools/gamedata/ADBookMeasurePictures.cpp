#include <cmath>
#include <string>

#include "ADBookPen.h"
#include "ADBookPictures.h"

using namespace ADBookPen;

namespace {

// The same metre as stairs: 1 m, 10 dm, 100 cm, 1000 mm.
void UnitStairs(cairo_t* cr) {
    Frame(cr, kCream);
    const char* steps[] = {"1 m", "10 dm", "100 cm", "1000 mm"};
    const ADArtColour colours[] = {kSun, kMint, kSky, kLavender};
    for (int i = 0; i < 4; ++i) {
        const double x = 10 + i * 30;
        const double y = 12 + i * 32;
        ADArtRoundedBox(cr, x, y, 76, 26, 5);
        Filled(cr, colours[i], 1.5);
        Label(cr, steps[i], 14, x + 38, y + 4);
        if (i < 3) {
            Hop(cr, x + 78, x + 108, y + 40, "");
        }
    }
}

// A ruler in centimetres and millimetres and a red line from 0 to 6.4 cm.
void Ruler(cairo_t* cr) {
    Frame(cr, kCream);
    const double zero = 18;
    const double cm = 15.5;
    Box(cr, 8, 62, 184, 52, kSun, 2.5);
    for (int mm = 0; mm <= 100; ++mm) {
        const double x = zero + mm * cm / 10;
        const double length = mm % 10 == 0 ? 16 : (mm % 5 == 0 ? 11 : 6);
        Line(cr, x, 62, x, 62 + length, mm % 10 == 0 ? 1.6 : 0.8);
        if (mm % 10 == 0) {
            Label(cr, std::to_string(mm / 10), 11, x, 82);
        }
    }
    Label(cr, "cm", 11, 180, 98);
    cairo_new_path(cr);
    cairo_move_to(cr, zero, 46);
    cairo_line_to(cr, zero + 6.4 * cm, 46);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (const double x : {zero, zero + 6.4 * cm}) {
        Dashed(cr, x, 30, x, 62, kRed);
    }
}

// A rectangle 5 cm by 3 cm with its sides named and a path round it.
void Perimeter(cairo_t* cr) {
    Frame(cr, kCream);
    const double left = 55;
    const double top = 42;
    const double width = 90;
    const double height = 54;
    Box(cr, left, top, width, height, kSky, 2.5);
    Label(cr, "5 cm", 14, left + width / 2, top - 28);
    Label(cr, "5 cm", 14, left + width / 2, top + height + 12);
    Label(cr, "3 cm", 14, left + width + 28, top + height / 2 - 9);
    Label(cr, "3 cm", 14, left - 28, top + height / 2 - 9);
    ADArtRoundedBox(cr, left - 7, top - 7, width + 14, height + 14, 6);
    const double dashes[] = {5, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A rectangle 4 by 2 on centimetre squares with its right angles marked.
void DrawRectangle(cairo_t* cr) {
    Frame(cr, kWhite);
    Grid(cr, 14, 14, 8, 5, 22, kSky);
    const double left = 36;
    const double top = 58;
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, 88, 44);
    Outline(cr, 3);
    const double s = 8;
    for (const auto& corner :
         {std::pair{left, top}, {left + 88 - s, top}, {left, top + 44 - s}, {left + 88 - s, top + 44 - s}}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, corner.first, corner.second, s, s);
        ADArtSet(cr, kRed);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    Label(cr, "4 cm", 14, left + 44, 104, kBlue);
    Label(cr, "2 cm", 14, 154, 72, kBlue);
}

// A bike ride in three stages.
void Trip(cairo_t* cr) {
    Frame(cr, kMint);
    const double points[][2] = {{18, 118}, {70, 50}, {126, 100}, {182, 34}};
    cairo_new_path(cr);
    cairo_move_to(cr, points[0][0], points[0][1]);
    for (int i = 1; i < 4; ++i) {
        cairo_line_to(cr, points[i][0], points[i][1]);
    }
    ADArtSet(cr, kCrust);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    for (const auto& p : points) {
        Dot(cr, p[0], p[1], 5, kRed);
    }
    Label(cr, "1200 m", 13, 30, 70);
    Label(cr, "800 m", 13, 112, 54);
    Label(cr, "1500 m", 13, 164, 96);
}

// A protractor on an angle of 120 degrees: one arm on the zero line, the inner scale read in red.
void Protractor(cairo_t* cr) {
    Frame(cr, kCream);
    const double cx = 100;
    const double cy = 132;
    const double r = 88;
    cairo_new_path(cr);
    cairo_arc_negative(cr, cx, cy, r, 0, kPi);
    cairo_close_path(cr);
    ADArtSet(cr, kMint);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    for (int degree = 0; degree <= 180; degree += 10) {
        const double a = degree * kPi / 180;
        const double inner = degree % 30 == 0 ? r - 12 : r - 7;
        Line(cr, cx + std::cos(a) * inner, cy - std::sin(a) * inner, cx + std::cos(a) * r,
             cy - std::sin(a) * r, 1);
        if (degree % 30 == 0 && degree != 0 && degree != 180) {
            const double outer = r - 20;
            const double in = r - 38;
            Label(cr, std::to_string(180 - degree), 11, cx + std::cos(a) * outer,
                  cy - std::sin(a) * outer - 6, kInk);
            Label(cr, std::to_string(degree), 11, cx + std::cos(a) * in, cy - std::sin(a) * in - 6, kRed);
        }
    }
    const double arm = 120 * kPi / 180;
    cairo_new_path(cr);
    cairo_arc_negative(cr, cx, cy, 20, 0, -arm);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Line(cr, cx, cy, cx + r + 6, cy, 4);
    Line(cr, cx, cy, cx + std::cos(arm) * (r + 8), cy - std::sin(arm) * (r + 8), 4);
    Dot(cr, cx, cy, 3.5, kRed);
}

// A triangle with angles of 50 and 60 degrees and the third to find.
void Triangle(cairo_t* cr) {
    Frame(cr, kCream);
    const double left = 20;
    const double right = 180;
    const double base = 132;
    const double t50 = std::tan(50 * kPi / 180);
    const double t60 = std::tan(60 * kPi / 180);
    const double apexX = (t50 * left + t60 * right) / (t50 + t60);
    const double apexY = base - t50 * (apexX - left) * 0.9;
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_line_to(cr, right, base);
    cairo_line_to(cr, apexX, apexY);
    cairo_close_path(cr);
    Filled(cr, kSky, 2.5);
    Label(cr, "50°", 13, left + 34, base - 20, kRed);
    Label(cr, "60°", 13, right - 30, base - 20, kRed);
    Label(cr, "?", 16, apexX, apexY + 18, kRed);
}

// A circle drawn with a compass: its point on the centre, its pencil on the circle; radius and diameter.
void Circle(cairo_t* cr) {
    Frame(cr, kCream);
    const double cx = 84;
    const double cy = 90;
    const double r = 46;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    ADArtSet(cr, kBlue);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The radius down to the left, the diameter across.
    const double a = 0.75 * kPi;
    Line(cr, cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, 2);
    Label(cr, "r", 18, cx - 26, cy + 2, kRed);
    Dashed(cr, cx, cy - r, cx, cy + r, kGreen);
    Label(cr, "d", 18, cx + 10, cy + 14, kGreen);
    Dot(cr, cx, cy, 3.5, kRed);
    // The compass: the hinge above, the point leg on the centre, the pencil leg on the circle.
    const double hx = cx + r / 2;
    const double hy = cy - 70;
    Line(cr, hx, hy, cx, cy, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, cx + r, cy);
    ADArtSet(cr, kGrey);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r - 5, cy - 12);
    cairo_line_to(cr, cx + r, cy);
    ADArtSet(cr, kSun);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 6, 0, 2 * kPi);
    Filled(cr, kRed, 2);
}

// A grid with A at (4, 2), reached along then up, and B at (1, 3).
void Coordinates(cairo_t* cr) {
    Frame(cr, kWhite);
    const double ox = 30;
    const double oy = 124;
    const double unit = 24;
    Grid(cr, ox, oy - 4 * unit, 6, 4, unit, kSky);
    Line(cr, ox, oy, ox + 6 * unit + 8, oy, 2);
    Line(cr, ox, oy, ox, oy - 4 * unit - 8, 2);
    for (int i = 0; i <= 6; ++i) {
        Label(cr, std::to_string(i), 10, ox + i * unit, oy + 2);
    }
    for (int i = 1; i <= 4; ++i) {
        Label(cr, std::to_string(i), 10, ox - 10, oy - i * unit - 6);
    }
    Label(cr, "x", 12, ox + 6 * unit + 4, oy - 18);
    Label(cr, "y", 12, ox + 10, oy - 4 * unit - 12);
    Dashed(cr, ox, oy - 2, ox + 4 * unit, oy - 2, kRed);
    Dashed(cr, ox + 4 * unit, oy, ox + 4 * unit, oy - 2 * unit, kRed);
    Dot(cr, ox + 4 * unit, oy - 2 * unit, 5, kRed);
    Label(cr, "A", 13, ox + 4 * unit + 11, oy - 2 * unit - 18, kRed);
    Dot(cr, ox + unit, oy - 3 * unit, 5, kBlue);
    Label(cr, "B", 13, ox + unit + 11, oy - 3 * unit - 18, kBlue);
}

// A house that is the same on both sides of its dashed line of symmetry.
void Symmetry(cairo_t* cr) {
    Frame(cr, kSky);
    Box(cr, 56, 66, 88, 62, kCheese, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 68);
    cairo_line_to(cr, 100, 22);
    cairo_line_to(cr, 154, 68);
    cairo_close_path(cr);
    Filled(cr, kRed, 2);
    Box(cr, 66, 80, 20, 18, kWhite, 1.5);
    Box(cr, 114, 80, 20, 18, kWhite, 1.5);
    Box(cr, 90, 100, 20, 28, kCrust, 1.5);
    Dashed(cr, 100, 10, 100, 140, kPurple);
}

// An L shape covering ten centimetre squares.
void CountSquares(cairo_t* cr) {
    Frame(cr, kWhite);
    const double cell = 20;
    const double x = 20;
    const double y = 18;
    Grid(cr, x, y, 8, 5, cell, kSky);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            Box(cr, x + cell + c * cell, y + cell + r * cell, cell, cell, kSun, 1);
        }
    }
    for (int c = 0; c < 4; ++c) {
        Box(cr, x + cell + c * cell, y + 4 * cell, cell, cell, kSun, 1);
    }
    Label(cr, "10 cm²", 18, 150, 40, kRed);
}

// A rectangle of 6 by 4 squares cut by its diagonal.
void RectangleArea(cairo_t* cr) {
    Frame(cr, kCream);
    const double cell = 18;
    const double x = 28;
    const double y = 20;
    Box(cr, x, y, 6 * cell, 4 * cell, kMint, 2.5);
    Grid(cr, x, y, 6, 4, cell, kGreen);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, 6 * cell, 4 * cell);
    Outline(cr, 2.5);
    Dashed(cr, x, y + 4 * cell, x + 6 * cell, y, kRed);
    Label(cr, "6 cm", 14, x + 3 * cell, y + 4 * cell + 6);
    Label(cr, "4 cm", 14, x + 6 * cell + 26, y + 2 * cell - 8);
}

// One cube of the box, its front face at x, y (top left), s wide; d the slant of its depth.
void Cube(cairo_t* cr, double x, double y, double s, double d, const ADArtColour& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + d, y - d * 0.8);
    cairo_line_to(cr, x + s + d, y - d * 0.8);
    cairo_line_to(cr, x + s, y);
    cairo_close_path(cr);
    Filled(cr, kWhite, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x + s, y);
    cairo_line_to(cr, x + s + d, y - d * 0.8);
    cairo_line_to(cr, x + s + d, y + s - d * 0.8);
    cairo_line_to(cr, x + s, y + s);
    cairo_close_path(cr);
    Filled(cr, kSilver, 1.2);
    Box(cr, x, y, s, s, colour, 1.2);
}

// A box of 4 x 3 x 2 centimetre cubes.
void Volume(cairo_t* cr) {
    Frame(cr, kCream);
    const double s = 24;
    const double d = 12;
    for (int height = 0; height < 2; ++height) {
        for (int depth = 2; depth >= 0; --depth) {
            for (int length = 0; length < 4; ++length) {
                Cube(cr, 30 + length * s + depth * d, 100 - height * s - depth * d * 0.8, s, d,
                     height == 0 ? kSky : kSun);
            }
        }
    }
    Label(cr, "4", 14, 78, 126, kRed);
    Label(cr, "3", 14, 172, 98, kRed);
    Label(cr, "2", 14, 20, 88, kRed);
}

// A cube 1 dm along each edge holds a litre; beside it a cube of 1 cm.
void Litre(cairo_t* cr) {
    Frame(cr, kCream);
    Cube(cr, 22, 48, 80, 26, kSky);
    Label(cr, "1 L", 22, 62, 72, kBlue);
    Label(cr, "1 dm", 14, 62, 130);
    Cube(cr, 150, 104, 8, 3, kSun);
    Label(cr, "1 cm", 12, 156, 116);
    Label(cr, "1 mL", 12, 156, 82, kRed);
}

} // namespace

std::vector<ADArtPainter> ADBookMeasurePictures(int chapter) {
    switch (chapter) {
    case 2:
        return {UnitStairs, Ruler, Perimeter, DrawRectangle, Trip};
    case 3:
        return {Protractor, Triangle, Circle, Coordinates, Symmetry};
    case 6:
        return {CountSquares, RectangleArea, Volume, Litre};
    default:
        return {};
    }
}
