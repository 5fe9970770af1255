/*
 * Paints the three 640 by 480 quiz maps (an island, a forest and a mountain range) with cairo
 * through the shared art helpers, then encodes each one as a BMP with the game palette and stores
 * it under Images/Quiz. Each scene paints from back to front: it fills the background, adds the
 * scenery, and then draws the title banner, the menu sign board and the two level flags last so
 * they sit on top. Shared shapes such as outlines, trees and paths are small free functions that
 * build a cairo path and then fill or stroke it. A seeded Scatter makes wave and tree placement
 * repeat exactly between builds, and Along and Free work together to keep the forest's trees off
 * its paths and river.
 */
#include "ADMapArtwork.h"

#include "ADArtPainter.h"
#include "ADGamePalette.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Angles are in radians. With y growing downwards, an arc from kPi to 2 * kPi is the upper half of
// a circle, which gives the parasol and mushroom domes.
constexpr double kPi = std::numbers::pi;

constexpr ADArtColour kInk = ADArtRgb(30, 40, 80);
constexpr ADArtColour kWhite = ADArtRgb(255, 255, 255);
constexpr ADArtColour kSeaDeep = ADArtRgb(70, 130, 200);
constexpr ADArtColour kSeaShallow = ADArtRgb(100, 160, 220);
constexpr ADArtColour kFoam = ADArtRgb(173, 216, 240);
constexpr ADArtColour kSand = ADArtRgb(255, 220, 180);
constexpr ADArtColour kMeadow = ADArtRgb(120, 190, 80);
constexpr ADArtColour kGrass = ADArtRgb(90, 160, 60);
constexpr ADArtColour kLeaves = ADArtRgb(60, 130, 50);
constexpr ADArtColour kLeavesDark = ADArtRgb(40, 100, 40);
constexpr ADArtColour kPath = ADArtRgb(200, 160, 100);
constexpr ADArtColour kWood = ADArtRgb(160, 110, 60);
constexpr ADArtColour kWoodDark = ADArtRgb(120, 80, 40);
constexpr ADArtColour kRed = ADArtRgb(220, 60, 60);
constexpr ADArtColour kSun = ADArtRgb(255, 200, 60);
constexpr ADArtColour kCream = ADArtRgb(255, 240, 200);
constexpr ADArtColour kSky = ADArtRgb(173, 216, 240);
constexpr ADArtColour kRock = ADArtRgb(153, 153, 153);
constexpr ADArtColour kRockDark = ADArtRgb(102, 102, 102);
constexpr ADArtColour kRockLight = ADArtRgb(204, 204, 204);
constexpr ADArtColour kPink = ADArtRgb(250, 200, 210);

// Where the path ends and the flag of the map's first level stands; the second level's flag stands
// further along, down to the right (the screens' click areas 380,160 - 460,250 and 500,250 - 580,340).
constexpr double kFlagX = 400;
constexpr double kFlagY = 242;
// Marker uses the gap to the first flag, (520 - 400, 334 - 242) = (120, 92), as the translation
// that moves the second flag's drawing into place.
constexpr double kSecondFlagX = 520;
constexpr double kSecondFlagY = 334;

// Picture coordinates in pixels, with y growing downwards.
struct Point {
    double x, y;
};

// A fixed sequence of numbers in 0 .. 1, so that scattered trees and waves stand in the same places in
// every build.
class Scatter {
public:
    // The same seed always yields the same sequence. Waves uses 7 and Forest uses 2024.
    explicit Scatter(uint32_t seed) : state(seed) {}
    double Next() {
        // Unsigned overflow wraps modulo 2^32, so this step is well defined.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits and scales the remaining 24 by 2^24, so the result lies in [0, 1).
        // The largest value, 16777215 / 16777216, stays below 1.
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    }

private:
    uint32_t state;
};

// Strokes and clears the current path in ink. Callers fill with cairo_fill_preserve first so that
// the same path gets both a fill and an outline. The line width stays set on the context
// afterwards.
void Outline(cairo_t* cr, double width) {
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A closed, rounded outline through the points (each corner becomes a curve through the midpoints).
void Blob(cairo_t* cr, const std::vector<Point>& points, double scale = 1, Point centre = {0, 0}) {
    // The index wraps modulo the point count, so the points must not be empty. Each point is
    // scaled about centre; for example, {90, 250} at scale 1.08 about {340, 250} becomes {340 -
    // 250 * 1.08, 250} = {70, 250}.
    const auto at = [&](size_t i) {
        const Point& p = points[i % points.size()];
        return Point{centre.x + (p.x - centre.x) * scale, centre.y + (p.y - centre.y) * scale};
    };
    const auto mid = [&](size_t i) {
        const Point a = at(i);
        const Point b = at(i + 1);
        return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    cairo_new_path(cr);
    const Point start = mid(0);
    cairo_move_to(cr, start.x, start.y);
    // Each corner becomes a quadratic curve from the midpoint before it to the midpoint after it,
    // written as a cubic whose controls lie 2/3 of the way towards the corner. The last pass uses
    // i == size, where mid(size) equals mid(0), so the outline ends where it started.
    for (size_t i = 1; i <= points.size(); ++i) {
        const Point corner = at(i);
        const Point from = mid(i - 1);
        const Point to = mid(i);
        cairo_curve_to(cr, from.x + (corner.x - from.x) * 2 / 3, from.y + (corner.y - from.y) * 2 / 3,
                       to.x + (corner.x - to.x) * 2 / 3, to.y + (corner.y - to.y) * 2 / 3, to.x, to.y);
    }
    cairo_close_path(cr);
}

// A trodden path: an ink edge, the earth, and a dashed middle line of footsteps.
void Path(cairo_t* cr, const std::vector<Point>& points) {
    // The path is rebuilt before each stroke because cairo_stroke clears it. After the first
    // point, the points come in threes (control, control, end), and any leftover one or two points
    // are ignored. For example, Island's 7 points make two curves.
    const auto trace = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i + 2 < points.size(); i += 3) {
            cairo_curve_to(cr, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                           points[i + 2].y);
        }
    };
    // The widest stroke goes down first: the 18 px dark band under the 13 px earth leaves a 2.5 px
    // edge on each side, and the 3 px dashes go on top.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace();
    ADArtSet(cr, kWoodDark);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    trace();
    ADArtSet(cr, kPath);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    trace();
    const double dashes[] = {4, 9};
    cairo_set_dash(cr, dashes, 2, 0);
    ADArtSet(cr, kCream);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Resets to a solid line so that later strokes in the same context are not dashed. The round
    // cap set above stays in effect.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A level's flag with its number on a round badge, its foot at (kFlagX, kFlagY) moved by the translation.
void FlagAt(cairo_t* cr, int level) {
    // Drawn only at the fixed kFlagX and kFlagY. From the foot upwards it is the base oval, a 72
    // px pole, the pennant, and the round badge centred 40 right of and 16 above the foot, with
    // the level number.
    ADArtOval(cr, kFlagX, kFlagY, 22, 9);
    ADArtSet(cr, kSun);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_rectangle(cr, kFlagX - 2.5, kFlagY - 72, 5, 72);
    ADArtSet(cr, kWoodDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, kFlagX + 2, kFlagY - 70);
    cairo_curve_to(cr, kFlagX + 20, kFlagY - 78, kFlagX + 30, kFlagY - 62, kFlagX + 50, kFlagY - 68);
    cairo_line_to(cr, kFlagX + 44, kFlagY - 54);
    cairo_line_to(cr, kFlagX + 50, kFlagY - 40);
    cairo_curve_to(cr, kFlagX + 30, kFlagY - 34, kFlagX + 20, kFlagY - 50, kFlagX + 2, kFlagY - 42);
    cairo_close_path(cr);
    ADArtSet(cr, kRed);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_arc(cr, kFlagX + 40, kFlagY - 16, 14, 0, 2 * kPi);
    ADArtSet(cr, kWhite);
    cairo_fill_preserve(cr);
    Outline(cr, 2.5);
    ADArtOutlinedText(cr, std::to_string(level), 22, kFlagX + 40, kFlagY - 30, kRed, kInk, 1);
}

// The flags of the map's two levels, and the path on from the first to the second.
void Marker(cairo_t* cr, int firstLevel) {
    // A single cubic, four points long, from just right of the first flag's foot to the second
    // flag's foot.
    Path(cr, {{kFlagX + 20, kFlagY + 6},
              {460, 300},
              {kSecondFlagX - 20, kSecondFlagY - 4},
              {kSecondFlagX, kSecondFlagY}});
    FlagAt(cr, firstLevel);
    // The save and restore keep the translation from reaching anything drawn after the markers.
    cairo_save(cr);
    cairo_translate(cr, kSecondFlagX - kFlagX, kSecondFlagY - kFlagY);
    FlagAt(cr, firstLevel + 1);
    cairo_restore(cr);
}

// A dark banner behind the map's title, which the screen writes in white at 180, 20.
void Banner(cairo_t* cr) {
    ADArtRoundedBox(cr, 150, 10, 340, 52, 14);
    ADArtSet(cr, kInk);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kSun);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Two triangles at either end. x < 320 picks the direction, so the left one's tip lands at 152
    // and the right one's at 488, both pointing inwards.
    for (const double x : {136.0, 504.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x + (x < 320 ? 16 : -16), 36);
        cairo_line_to(cr, x, 48);
        cairo_close_path(cr);
        ADArtSet(cr, kRed);
        cairo_fill_preserve(cr);
        Outline(cr, 2);
    }
}

// The board under the map's menu of four lines (white, the chosen one red, from 40, 346).
void SignBoard(cairo_t* cr) {
    ADArtSignBoard(cr, 22, 334, 296, 140, 480);
}

// A round leafy tree seen from the side, its foot at (x, y).
void RoundTree(cairo_t* cr, double x, double y, double size) {
    // The trunk runs from the foot up to 0.6 of size. The three crown circles are stroked before
    // they are filled, so the fill covers the inner half of every stroke, including where the
    // circles overlap, and only the outer rim of ink shows.
    cairo_rectangle(cr, x - size * 0.12, y - size * 0.6, size * 0.24, size * 0.6);
    ADArtSet(cr, kWoodDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, x, y - size * 0.9, size * 0.45, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - size * 0.3, y - size * 0.7, size * 0.3, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size * 0.3, y - size * 0.7, size * 0.3, 0, 2 * kPi);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    ADArtSet(cr, kLeaves);
    cairo_fill(cr);
    // cairo_fill left no current point, so this arc starts a fresh highlight circle and is not
    // joined to anything earlier.
    cairo_arc(cr, x - size * 0.12, y - size * 1.02, size * 0.14, 0, 2 * kPi);
    ADArtSet(cr, kGrass);
    cairo_fill(cr);
}

// A fir tree: three green tiers on a short trunk, its foot at (x, y).
void Fir(cairo_t* cr, double x, double y, double size, const ADArtColour& green) {
    cairo_rectangle(cr, x - size * 0.08, y - size * 0.2, size * 0.16, size * 0.2);
    ADArtSet(cr, kWoodDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    for (int tier = 0; tier < 3; ++tier) {
        // For size 44, the tier bases sit 6.6, 18.9 and 31.2 above the foot, the half widths are
        // 17.6, 13.6 and 9.7, and each tier is 19.8 tall. The lowest tier is drawn first so each
        // higher one overlaps it, and the whole tree reaches 1.16 of size.
        const double base = y - size * (0.15 + tier * 0.28);
        const double half = size * (0.4 - tier * 0.09);
        cairo_new_path(cr);
        cairo_move_to(cr, x - half, base);
        cairo_line_to(cr, x, base - size * 0.45);
        cairo_line_to(cr, x + half, base);
        cairo_close_path(cr);
        ADArtSet(cr, green);
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
    }
}

// The trunk curves to the right, and its crown point is at (x + 0.24 size, y - size).
void Palm(cairo_t* cr, double x, double y, double size) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - size * 0.06, y);
    cairo_curve_to(cr, x, y - size * 0.4, x + size * 0.1, y - size * 0.7, x + size * 0.2, y - size);
    cairo_line_to(cr, x + size * 0.28, y - size);
    cairo_curve_to(cr, x + size * 0.16, y - size * 0.7, x + size * 0.1, y - size * 0.4, x + size * 0.08, y);
    cairo_close_path(cr);
    ADArtSet(cr, kWood);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    const double tx = x + size * 0.24;
    const double ty = y - size;
    for (int i = 0; i < 5; ++i) {
        // The five angles π, 1.25π, 1.5π, 1.75π and 2π fan the fronds from left over the top to
        // right. Each frond's tip is pushed 0.2 of size down, so the fronds droop.
        const double a = kPi + i * kPi / 4;
        cairo_new_path(cr);
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + std::cos(a) * size * 0.3, ty + std::sin(a) * size * 0.3 - size * 0.1,
                       tx + std::cos(a) * size * 0.5, ty + std::sin(a) * size * 0.4,
                       tx + std::cos(a) * size * 0.55, ty + std::sin(a) * size * 0.3 + size * 0.2);
        cairo_curve_to(cr, tx + std::cos(a) * size * 0.4, ty + std::sin(a) * size * 0.3, tx, ty + size * 0.05,
                       tx, ty);
        ADArtSet(cr, kLeaves);
        cairo_fill_preserve(cr);
        Outline(cr, 1.2);
    }
}

void House(cairo_t* cr, double x, double y) {
    // (x, y) is the wall's top left corner, and the wall is 54 by 38. The roof reaches 26 above
    // it, and the chimney is drawn after the roof so it shows in front.
    cairo_rectangle(cr, x, y, 54, 38);
    ADArtSet(cr, kCream);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 8, y + 2);
    cairo_line_to(cr, x + 27, y - 26);
    cairo_line_to(cr, x + 62, y + 2);
    cairo_close_path(cr);
    ADArtSet(cr, kRed);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_rectangle(cr, x + 21, y + 16, 13, 22);
    ADArtSet(cr, kWood);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    for (const double wx : {x + 6, x + 39}) {
        cairo_rectangle(cr, wx, y + 10, 10, 10);
        ADArtSet(cr, kSky);
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
    }
    cairo_rectangle(cr, x + 38, y - 22, 8, 14);
    ADArtSet(cr, kWoodDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
}

// Centres fall in x 20 .. 620 and y 20 .. 460. The second cairo_arc joins the end of the first
// with a straight line, so each wave is one stroked line with two crests 12 apart.
void Waves(cairo_t* cr, uint32_t seed, int count) {
    Scatter scatter(seed);
    ADArtSet(cr, kFoam);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = scatter.Next() * 600 + 20;
        const double y = scatter.Next() * 440 + 20;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 7, 1.15 * kPi, 1.85 * kPi);
        cairo_arc(cr, x + 12, y, 7, 1.15 * kPi, 1.85 * kPi);
        cairo_stroke(cr);
    }
}

// The hull's top edge is at y. The sail rises 40 above it.
void Boat(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 26, y);
    cairo_line_to(cr, x + 26, y);
    cairo_line_to(cr, x + 18, y + 12);
    cairo_line_to(cr, x - 18, y + 12);
    cairo_close_path(cr);
    ADArtSet(cr, kWood);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 2, y - 4);
    cairo_line_to(cr, x + 2, y - 40);
    cairo_line_to(cr, x + 24, y - 6);
    cairo_close_path(cr);
    ADArtSet(cr, kWhite);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
}

// True when a point is clear of the banner, the sign board, the flag and the given path points.
bool Free(double x, double y, const std::vector<Point>& path) {
    // The three rectangles are the banner area, the sign board corner at the bottom left, and the
    // first flag. Any point closer than 34 px to a path sample is also rejected.
    if ((x > 130 && x < 510 && y < 80) || (x < 330 && y > 330) ||
        (x > 360 && x < 470 && y > 150 && y < 275)) {
        return false;
    }
    for (const Point& p : path) {
        if (std::hypot(p.x - x, p.y - y) < 34) {
            return false;
        }
    }
    return true;
}

// Points along a path's curves, for keeping trees off it.
std::vector<Point> Along(const std::vector<Point>& path) {
    std::vector<Point> points;
    // Reads the points in the layout Path uses, with each curve's end shared as the next curve's
    // start. It samples 11 points (t = 0, 0.1 .. 1) per cubic. Forest's 10-point path gives 3
    // curves and 33 points, and fewer than 4 points give none.
    for (size_t i = 0; i + 3 < path.size(); i += 3) {
        for (int s = 0; s <= 10; ++s) {
            const double t = s / 10.0;
            const double u = 1 - t;
            points.push_back({u * u * u * path[i].x + 3 * u * u * t * path[i + 1].x +
                                  3 * u * t * t * path[i + 2].x + t * t * t * path[i + 3].x,
                              u * u * u * path[i].y + 3 * u * u * t * path[i + 1].y +
                                  3 * u * t * t * path[i + 2].y + t * t * t * path[i + 3].y});
        }
    }
    return points;
}

// The first map: an island with a beach, palms, a house and the path from the jetty to the flag.
void Island(cairo_t* cr) {
    ADArtSet(cr, kSeaDeep);
    cairo_paint(cr);
    const std::vector<Point> coast = {{90, 250},  {130, 140}, {250, 95},  {400, 90},  {540, 130}, {600, 230},
                                      {580, 340}, {480, 410}, {330, 420}, {200, 390}, {110, 330}};
    const Point centre{340, 250};
    // At 1.08 about the same centre the coast forms a shallow ring around the island. The waves go
    // on before the sand, so any that fall on land are covered.
    Blob(cr, coast, 1.08, centre);
    ADArtSet(cr, kSeaShallow);
    cairo_fill(cr);
    Waves(cr, 7, 26);
    Blob(cr, coast, 1.0, centre);
    ADArtSet(cr, kSand);
    cairo_fill_preserve(cr);
    Outline(cr, 3);
    // The meadow shrinks about a point up and to the right of the coast's centre, so the sand is
    // wider on the bottom and left.
    Blob(cr, coast, 0.86, {360, 230});
    ADArtSet(cr, kMeadow);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    // The jetty on the left, where the path begins.
    for (int i = 0; i < 4; ++i) {
        // The planks span x 58 .. 105, next to where the path starts at 110.
        cairo_rectangle(cr, 58 + i * 12, 262, 11, 22);
        ADArtSet(cr, kWood);
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
    }
    // One start point and two curves, ending at the first flag's foot.
    const std::vector<Point> path = {{110, 272}, {170, 270}, {190, 200},      {250, 196},
                                     {310, 192}, {320, 260}, {kFlagX, kFlagY}};
    Path(cr, path);
    House(cr, 228, 140);
    // A parasol and a towel on the beach at the bottom right.
    cairo_rectangle(cr, 470, 358, 30, 16);
    ADArtSet(cr, kPink);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    ADArtSet(cr, kWoodDark);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 520, 380);
    cairo_line_to(cr, 520, 344);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 520, 346, 22, kPi, 2 * kPi);
    cairo_close_path(cr);
    ADArtSet(cr, kRed);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    Palm(cr, 555, 300, 60);
    Palm(cr, 150, 180, 50);
    for (const Point tree : {Point{330, 150}, Point{365, 135}, Point{470, 170}, Point{500, 230},
                             Point{470, 300}, Point{260, 330}, Point{350, 340}, Point{200, 310}}) {
        RoundTree(cr, tree.x, tree.y, 40);
    }
    Boat(cr, 560, 440);
    // The village by the second flag.
    House(cr, 580, 250);
    House(cr, 600, 300);
    // The banner, the board and the markers are drawn last so that no scenery covers them.
    Banner(cr);
    SignBoard(cr);
    // The flags are numbered 1 and 2.
    Marker(cr, 1);
}

// A dark cave mouth in the rock, its foot centred on (x, y).
void CaveMouth(cairo_t* cr, double x, double y) {
    // The outer arch is 68 wide and 42 tall. The inner opening is 40 wide.
    cairo_move_to(cr, x - 34, y);
    cairo_curve_to(cr, x - 34, y - 56, x + 34, y - 56, x + 34, y);
    cairo_close_path(cr);
    ADArtSet(cr, kRockDark);
    cairo_fill_preserve(cr);
    Outline(cr, 3);
    cairo_move_to(cr, x - 20, y);
    cairo_curve_to(cr, x - 20, y - 36, x + 20, y - 36, x + 20, y);
    cairo_close_path(cr);
    ADArtSet(cr, kInk);
    cairo_fill(cr);
}

// The second map: a forest of firs and round trees, a river with a bridge and a clearing by the flag.
void Forest(cairo_t* cr) {
    ADArtSet(cr, kMeadow);
    cairo_paint(cr);
    // The river from the top right down past the right of the flag.
    cairo_new_path(cr);
    // Starts above the top edge and ends below the bottom edge, so no end of the river shows. The
    // 40 px ink under 34 px water leaves 3 px banks.
    cairo_move_to(cr, 560, -10);
    cairo_curve_to(cr, 520, 120, 600, 200, 520, 300);
    cairo_curve_to(cr, 460, 380, 520, 440, 480, 500);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 40);
    cairo_stroke_preserve(cr);
    ADArtSet(cr, kSeaShallow);
    cairo_set_line_width(cr, 34);
    cairo_stroke(cr);
    // The clearing around the flag.
    ADArtOval(cr, kFlagX + 10, kFlagY - 20, 80, 60);
    ADArtSet(cr, kGrass);
    cairo_fill(cr);
    // Enters from beyond the left edge and, with three curves, ends at the flag's foot.
    const std::vector<Point> path = {{-10, 200}, {60, 190},  {110, 120}, {190, 140}, {270, 160},
                                     {240, 260}, {320, 270}, {350, 275}, {370, 250}, {kFlagX, kFlagY}};
    Path(cr, path);
    // A little path over the river to the east, with its bridge.
    Path(cr, {{kFlagX + 30, kFlagY + 10}, {480, 270}, {560, 250}, {650, 270}});
    cairo_rectangle(cr, 508, 244, 40, 30);
    ADArtSet(cr, kWood);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    ADArtSet(cr, kWoodDark);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, 508 + i * 8, 244);
        cairo_line_to(cr, 508 + i * 8, 274);
        cairo_stroke(cr);
    }
    // The keep-clear samples come from the main path, the river and the east path. The river's
    // points repeat the curve drawn above, so the two must be changed together.
    std::vector<Point> keepClear = Along(path);
    const std::vector<Point> river =
        Along({{560, -10}, {520, 120}, {600, 200}, {520, 300}, {460, 380}, {520, 440}, {480, 500}});
    keepClear.insert(keepClear.end(), river.begin(), river.end());
    for (const Point& p : Along({{kFlagX + 30, kFlagY + 10}, {480, 270}, {560, 250}, {650, 270}})) {
        keepClear.push_back(p);
    }
    // Trees on a loose grid, drawn from the back (top) to the front.
    Scatter scatter(2024);
    // A grid of 12 by 16 gives 192 candidates. Next is called three times for every cell, even for
    // skipped ones, so each cell keeps the same numbers whenever others change. Rows go top to
    // bottom, so nearer trees overlap farther ones.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 16; ++column) {
            const double x = column * 42 + 10 + scatter.Next() * 26;
            const double y = row * 42 + 30 + scatter.Next() * 20;
            // Below 0.3 gives a dark fir, 0.3 .. 0.6 a light fir, and anything else a round tree.
            // Fir sizes run from 44 to 56.
            const double kind = scatter.Next();
            // Tests 15 px above the foot, inside the tree's body, rather than the foot itself.
            if (!Free(x, y - 15, keepClear)) {
                continue;
            }
            if (kind < 0.6) {
                Fir(cr, x, y, 44 + kind * 20, kind < 0.3 ? kLeavesDark : kLeaves);
            } else {
                RoundTree(cr, x, y, 36);
            }
        }
    }
    // Red mushrooms in the clearing.
    for (const Point m : {Point{352, 218}, Point{455, 230}, Point{440, 200}}) {
        // The stalk is filled without an outline, and the cap's outline is drawn over its top.
        cairo_rectangle(cr, m.x - 2, m.y - 4, 4, 8);
        ADArtSet(cr, kCream);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, m.x, m.y - 4, 7, kPi, 2 * kPi);
        cairo_close_path(cr);
        ADArtSet(cr, kRed);
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
    }
    Banner(cr);
    SignBoard(cr);
    // The flags are numbered 3 and 4.
    Marker(cr, 3);
}

// The sides run straight from the base corners to 14 px either side of the peak, joined by a small
// rounded top.
void Mountain(cairo_t* cr, double peakX, double peakY, double halfWidth, double baseY) {
    cairo_new_path(cr);
    cairo_move_to(cr, peakX - halfWidth, baseY);
    cairo_line_to(cr, peakX - 14, peakY + 6);
    cairo_curve_to(cr, peakX - 6, peakY - 2, peakX + 6, peakY - 2, peakX + 14, peakY + 6);
    cairo_line_to(cr, peakX + halfWidth, baseY);
    cairo_close_path(cr);
    ADArtSet(cr, kRock);
    cairo_fill_preserve(cr);
    Outline(cr, 2.5);
    // The shaded side.
    cairo_new_path(cr);
    cairo_move_to(cr, peakX, peakY + 2);
    cairo_line_to(cr, peakX + halfWidth - 4, baseY - 1);
    cairo_line_to(cr, peakX + halfWidth * 0.3, baseY - 1);
    cairo_close_path(cr);
    ADArtSet(cr, kRockDark);
    cairo_fill(cr);
    // The snow cap.
    const double cap = (baseY - peakY) * 0.28;
    const double capHalf = halfWidth * cap / (baseY - peakY);
    cairo_new_path(cr);
    cairo_move_to(cr, peakX - capHalf, peakY + cap);
    cairo_line_to(cr, peakX - 12, peakY + 6);
    cairo_curve_to(cr, peakX - 5, peakY, peakX + 5, peakY, peakX + 12, peakY + 6);
    cairo_line_to(cr, peakX + capHalf, peakY + cap);
    cairo_line_to(cr, peakX + capHalf * 0.4, peakY + cap * 0.75);
    cairo_line_to(cr, peakX, peakY + cap);
    cairo_line_to(cr, peakX - capHalf * 0.5, peakY + cap * 0.7);
    cairo_close_path(cr);
    ADArtSet(cr, kWhite);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
}

// The third map: snowy mountains over green foothills, a lake, and a zigzag path up to the flag.
void Mountains(cairo_t* cr) {
    ADArtSet(cr, kSky);
    cairo_paint(cr);
    ADArtSet(cr, kSun);
    cairo_arc(cr, 585, 110, 26, 0, 2 * kPi);
    cairo_fill(cr);
    // The central, tallest peak is drawn last so it overlaps its neighbours. The foothills drawn
    // after them cover the mountains' bases at 330.
    Mountain(cr, 90, 110, 150, 330);
    Mountain(cr, 250, 130, 140, 330);
    Mountain(cr, 560, 150, 150, 330);
    Mountain(cr, 415, 90, 190, 330);
    // A ledge of grass where the flag stands.
    ADArtOval(cr, kFlagX + 8, kFlagY + 2, 62, 18);
    ADArtSet(cr, kMeadow);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    // The foothills.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 480);
    cairo_line_to(cr, 0, 320);
    cairo_curve_to(cr, 120, 290, 220, 340, 330, 310);
    cairo_curve_to(cr, 440, 285, 540, 330, 640, 300);
    cairo_line_to(cr, 640, 480);
    cairo_close_path(cr);
    ADArtSet(cr, kMeadow);
    cairo_fill_preserve(cr);
    Outline(cr, 2.5);
    // The lake.
    ADArtOval(cr, 520, 410, 80, 32);
    ADArtSet(cr, kSeaShallow);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    ADArtSet(cr, kFoam);
    cairo_set_line_width(cr, 2);
    for (const Point w : {Point{490, 405}, Point{540, 418}}) {
        cairo_move_to(cr, w.x, w.y);
        cairo_line_to(cr, w.x + 22, w.y);
        cairo_stroke(cr);
    }
    // Climbs from the bottom edge to the flag's foot in three curves.
    Path(cr, {{360, 480},
              {340, 420},
              {420, 400},
              {400, 360},
              {380, 320},
              {300, 310},
              {330, 290},
              {350, 275},
              {380, 270},
              {kFlagX, kFlagY}});
    for (const Point fir : {Point{440, 330}, Point{470, 345}, Point{600, 340}, Point{620, 360},
                            Point{330, 360}, Point{300, 340}, Point{430, 470}, Point{600, 470}}) {
        Fir(cr, fir.x, fir.y, 46, kLeavesDark);
    }
    for (const Point rock : {Point{270, 300}, Point{470, 310}}) {
        ADArtOval(cr, rock.x, rock.y, 14, 9);
        ADArtSet(cr, kRockLight);
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
    }
    // A cloud drifting past the peaks.
    ADArtSet(cr, kWhite);
    for (const Point puff : {Point{196, 96}, Point{216, 84}, Point{238, 96}, Point{216, 100}}) {
        cairo_arc(cr, puff.x, puff.y, 14, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Sits 70 right of the second flag's foot, at (590, 328).
    CaveMouth(cr, kSecondFlagX + 70, kSecondFlagY - 6);
    Banner(cr);
    SignBoard(cr);
    // The flags are numbered 5 and 6.
    Marker(cr, 5);
}

} // namespace

// Each map is painted at 640 by 480 by one scene function and encoded with the same palette it was
// painted with.
void ADMapArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files) {
    files["Images/Quiz/Map.bmp"] = ADArtPaint(palette, 640, 480, false, Island).EncodeBmp(palette);
    files["Images/Quiz/Map2.bmp"] = ADArtPaint(palette, 640, 480, false, Forest).EncodeBmp(palette);
    files["Images/Quiz/Map3.bmp"] = ADArtPaint(palette, 640, 480, false, Mountains).EncodeBmp(palette);
}
