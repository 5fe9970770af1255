/*
 * Draws the book's everyday-maths pictures with the ADBookPen helpers and gives them out by
 * chapter. Chapter 4 gets tallies, a table, a bar chart and a mean, and chapter 7 gets a clock, a
 * timeline, money and speed. Any other chapter gets an empty list. Each drawing function paints a
 * framed picture at fixed coordinates for the 200 x 150 page. The order of each returned list
 * decides the section numbers the pictures are saved under.
 */
#include <cmath>
#include <string>

#include "ADBookPen.h"
#include "ADBookPictures.h"

using namespace ADBookPen;

namespace {

// Tally marks in bundles of five and a small table of a fruit count.
void Tally(cairo_t* cr) {
    Frame(cr, kCream);
    const auto bundle = [&](double x, double y, int marks) {
        // At most four upright strokes are drawn, 10 pixels apart and each slanted 2 pixels. A
        // count of exactly 5 adds the red cross-stroke as the fifth mark, so bundle(136, 18, 3)
        // draws three strokes and no cross.
        for (int i = 0; i < std::min(marks, 4); ++i) {
            Line(cr, x + i * 10, y, x + i * 10 + 2, y + 36, 3);
        }
        if (marks == 5) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 6, y + 30);
            cairo_line_to(cr, x + 38, y + 6);
            ADArtSet(cr, kRed);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
    };
    bundle(24, 18, 5);
    bundle(80, 18, 5);
    bundle(136, 18, 3);
    Label(cr, "5 + 5 + 3 = 13", 22, 100, 64);
    // The small table is split at y 118 and x 80: the left column holds the fruit dots and the
    // right the counts, 13 and 8.
    ADArtRoundedBox(cr, 30, 98, 140, 40, 4);
    Filled(cr, kWhite, 2);
    Line(cr, 30, 118, 170, 118, 1.5);
    Line(cr, 80, 98, 80, 138, 1.5);
    Dot(cr, 55, 108, 6, kRed);
    Dot(cr, 55, 128, 6, kSun);
    Label(cr, "13", 16, 125, 99);
    Label(cr, "8", 16, 125, 119);
}

// Boys and girls of classes 5A and 5B, with the totals.
void Table(cairo_t* cr) {
    Frame(cr, kCream);
    const double x = 16;
    const double y = 14;
    // The column widths add up to the box width of 164, and the four rows of 30 make it 120 tall.
    // a and b are the centres of the two data columns, at 90 and 150.
    const double widths[] = {44, 60, 60};
    const double row = 30;
    ADArtRoundedBox(cr, x, y, 164, 4 * row, 4);
    Filled(cr, kWhite, 2);
    Line(cr, x, y + row, x + 164, y + row, 1.5);
    Line(cr, x, y + 2 * row, x + 164, y + 2 * row, 1.5);
    // The line above the totals row is thicker. The totals, 12 + 13 = 25 and 14 + 10 = 24, are
    // drawn in red.
    Line(cr, x, y + 3 * row, x + 164, y + 3 * row, 3);
    Line(cr, x + widths[0], y, x + widths[0], y + 4 * row, 1.5);
    Line(cr, x + widths[0] + widths[1], y, x + widths[0] + widths[1], y + 4 * row, 1.5);
    const double a = x + widths[0] + widths[1] / 2;
    const double b = a + widths[1];
    Label(cr, "5A", 15, a, y + 6);
    Label(cr, "5B", 15, b, y + 6);
    Dot(cr, x + 22, y + row * 1.5, 7, kBlue);
    Dot(cr, x + 22, y + row * 2.5, 7, kRed);
    Label(cr, "12", 15, a, y + row + 6);
    Label(cr, "14", 15, b, y + row + 6);
    Label(cr, "13", 15, a, y + 2 * row + 6);
    Label(cr, "10", 15, b, y + 2 * row + 6);
    Label(cr, "25", 15, a, y + 3 * row + 6, kRed);
    Label(cr, "24", 15, b, y + 3 * row + 6, kRed);
}

// Favourite colours: bars of 8, 6, 3 and 5 on a scale in steps of 2.
void BarChart(cairo_t* cr) {
    Frame(cr, kWhite);
    const double ox = 36;
    const double oy = 130;
    // At 10.5 pixels per vote, the scale from 0 to 10 rises 105 pixels, from y 130 to 25. Grid
    // lines go first, the bars over them, and the axes last on top.
    const double unit = 10.5;
    for (int v = 0; v <= 10; v += 2) {
        Line(cr, ox, oy - v * unit, 186, oy - v * unit, 0.6);
        Label(cr, std::to_string(v), 11, ox - 14, oy - v * unit - 7);
    }
    const int values[] = {8, 6, 3, 5};
    const ADArtColour colours[] = {kBlue, kRed, kGreen, kSun};
    for (int i = 0; i < 4; ++i) {
        Box(cr, 48 + i * 34, oy - values[i] * unit, 24, values[i] * unit, colours[i], 1.5);
    }
    Line(cr, ox, oy, 186, oy, 2);
    Line(cr, ox, oy, ox, 12, 2);
}

// Stacks of 2, 7, 3, 5 and 3 cubes and their mean, 4.
void Mean(cairo_t* cr) {
    Frame(cr, kCream);
    const int heights[] = {2, 7, 3, 5, 3};
    const double s = 14;
    const double base = 134;
    for (int i = 0; i < 5; ++i) {
        for (int h = 0; h < heights[i]; ++h) {
            // Cubes in the first four layers are sky-coloured and those above are sun-coloured, so
            // the part over the mean line at 4 stands out. The mean is (2 + 7 + 3 + 5 + 3) / 5 =
            // 4, and the dashed line sits at 134 - 56 = 78.
            Box(cr, 24 + i * 30, base - (h + 1) * s, s + 6, s, h < 4 ? kSky : kSun, 1.2);
        }
    }
    Dashed(cr, 16, base - 4 * s, 170, base - 4 * s, kRed);
    Label(cr, "4", 18, 182, base - 4 * s - 11, kRed);
}

// A clock at three and the same time on the 24-hour clock in the afternoon.
void Clock(cairo_t* cr) {
    Frame(cr, kSky);
    const double cx = 64;
    const double cy = 75;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 58, 0, 2 * kPi);
    Filled(cr, kRed, 3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 50, 0, 2 * kPi);
    Filled(cr, kWhite, 1.5);
    // Angles run clockwise from twelve, with x from sin and y from -cos. The quarter hours get
    // numbers instead of ticks.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        if (i % 3 != 0) {
            Line(cr, cx + std::sin(a) * 42, cy - std::cos(a) * 42, cx + std::sin(a) * 48,
                 cy - std::cos(a) * 48, 2);
        }
    }
    Label(cr, "12", 14, cx, cy - 48);
    Label(cr, "3", 14, cx + 38, cy - 8);
    Label(cr, "6", 14, cx, cy + 32);
    Label(cr, "9", 14, cx - 38, cy - 8);
    // The long hand points up to twelve and the short hand right to three.
    Line(cr, cx, cy, cx, cy - 34, 4);
    Line(cr, cx, cy, cx + 24, cy, 5);
    Dot(cr, cx, cy, 4, kInk);
    ADArtRoundedBox(cr, 128, 56, 64, 36, 6);
    Filled(cr, kInk, 2);
    Label(cr, "15:00", 18, 160, 62, kSun);
}

// From 09:40 to 11:15 in three jumps: 20, 60 and 15 minutes.
void Timeline(cairo_t* cr) {
    Frame(cr, kCream);
    const double y = 100;
    const double perMinute = 1.75;
    const double start = 16;
    const double marks[] = {0, 20, 80, 95};
    const char* times[] = {"09:40", "10:00", "11:00", "11:15"};
    Line(cr, 10, y, 190, y, 2.5);
    for (int i = 0; i < 4; ++i) {
        // At 1.75 pixels per minute, the marks 0, 20, 80 and 95 land at x 16, 51, 156 and 182.25.
        const double x = start + marks[i] * perMinute;
        Line(cr, x, y - 6, x, y + 6, 2);
        // Clamping keeps the first and last labels inside the frame. The 11:15 label drops 16
        // pixels because it is only 26 pixels from 11:00.
        Label(cr, times[i], 11, std::clamp(x, 22.0, 178.0), y + 10 + (i == 3 ? 16 : 0));
        if (i < 3) {
            const double next = start + marks[i + 1] * perMinute;
            // Each hop is labelled with the gap to the next mark: +20, +60 and +15.
            Hop(cr, x, next, y - 8, "+" + std::to_string(static_cast<int>(marks[i + 1] - marks[i])));
        }
    }
}

// Norwegian money: notes of 50 and 100 kroner, coins of 1, 5, 10 and 20 kroner.
void Money(cairo_t* cr) {
    Frame(cr, kCream);
    const struct {
        double x, y;
        const char* value;
        ADArtColour colour;
    } notes[] = {{56, 38, "50", kGreen}, {140, 38, "100", kRed}};
    for (const auto& note : notes) {
        ADArtRoundedBox(cr, note.x - 40, note.y - 22, 80, 44, 5);
        Filled(cr, note.colour, 2);
        ADArtRoundedBox(cr, note.x - 34, note.y - 16, 68, 32, 4);
        Filled(cr, kCream, 1);
        Label(cr, note.value, 20, note.x, note.y - 13);
    }
    // 1 and 5 kroner are silver with a hole; 10 and 20 kroner are golden.
    const struct {
        double x, r;
        const char* value;
        bool hole;
    } coins[] = {{28, 14, "1", true}, {70, 18, "5", true}, {116, 16, "10", false}, {164, 20, "20", false}};
    const double y = 112;
    for (const auto& coin : coins) {
        // Silver coins get a hole near the top with the value centred below it; golden coins show
        // the value higher up.
        Dot(cr, coin.x, y, coin.r, coin.hole ? kSilver : kSun);
        cairo_new_path(cr);
        cairo_arc(cr, coin.x, y, coin.r - 3, 0, 2 * kPi);
        Outline(cr, 1);
        if (coin.hole) {
            Dot(cr, coin.x, y - coin.r * 0.35, coin.r * 0.22, kCream);
            Label(cr, coin.value, coin.r * 0.8, coin.x, y);
        } else {
            Label(cr, coin.value, coin.r * 0.95, coin.x, y - coin.r * 0.6);
        }
    }
}

// A bike on a road with a post every 15 km, one jump for each hour.
void Speed(cairo_t* cr) {
    Frame(cr, kMint);
    const double y = 110;
    Box(cr, 8, y - 4, 184, 10, kGrey, 1.5);
    for (int i = 0; i <= 3; ++i) {
        // The posts stand at x 22, 74, 126 and 178 for 0, 15, 30 and 45 km. min keeps the last
        // label at 176 so it stays inside the frame.
        const double x = 22 + i * 52;
        Line(cr, x, y - 14, x, y + 8, 2.5);
        Label(cr, std::to_string(i * 15) + " km", 11, std::min(x, 176.0), y + 10);
        if (i < 3) {
            Hop(cr, x, x + 52, y - 16, "");
        }
    }
    // The bike at the start.
    cairo_new_path(cr);
    cairo_arc(cr, 16, 62, 9, 0, 2 * kPi);
    Outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_arc(cr, 44, 62, 9, 0, 2 * kPi);
    Outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 62);
    cairo_line_to(cr, 26, 46);
    cairo_line_to(cr, 40, 46);
    cairo_line_to(cr, 44, 62);
    cairo_move_to(cr, 26, 46);
    cairo_line_to(cr, 30, 62);
    cairo_line_to(cr, 40, 46);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace

std::vector<ADArtPainter> ADBookEverydayPictures(int chapter) {
    // Any chapter other than 4 or 7 gets an empty list, so those chapters get no everyday
    // pictures.
    switch (chapter) {
    case 4:
        return {Tally, Table, BarChart, Mean};
    case 7:
        return {Clock, Timeline, Money, Speed};
    default:
        return {};
    }
}
