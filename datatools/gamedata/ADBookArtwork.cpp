#include "ADBookArtwork.h"

#include "ADArtPainter.h"
#include "ADArtwork.h"
#include "ADGamePalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

constexpr ADArtColour kInk = ADArtRgb(30, 40, 80);
constexpr ADArtColour kWhite = ADArtRgb(255, 255, 255);
constexpr ADArtColour kCream = ADArtRgb(255, 240, 200);
constexpr ADArtColour kFrame = ADArtRgb(255, 160, 40);
constexpr ADArtColour kRed = ADArtRgb(220, 60, 60);
constexpr ADArtColour kBlue = ADArtRgb(70, 130, 200);
constexpr ADArtColour kSky = ADArtRgb(173, 216, 240);
constexpr ADArtColour kSun = ADArtRgb(255, 200, 60);
constexpr ADArtColour kGreen = ADArtRgb(90, 160, 60);
constexpr ADArtColour kLavender = ADArtRgb(200, 180, 240);
constexpr ADArtColour kPurple = ADArtRgb(130, 80, 180);
constexpr ADArtColour kCrust = ADArtRgb(200, 140, 100);
constexpr ADArtColour kCheese = ADArtRgb(255, 220, 180);
constexpr ADArtColour kSilver = ADArtRgb(204, 204, 204);
constexpr ADArtColour kGrey = ADArtRgb(102, 102, 102);
constexpr ADArtColour kMint = ADArtRgb(180, 230, 220);

void Outline(cairo_t* cr, double width) {
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Filled(cairo_t* cr, const ADArtColour& colour, double outline) {
    ADArtSet(cr, colour);
    cairo_fill_preserve(cr);
    Outline(cr, outline);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    Outline(cr, width);
}

void Label(cairo_t* cr, const std::string& text, double size, double cx, double top,
           const ADArtColour& fill = kInk) {
    ADArtOutlinedText(cr, text, size, cx, top, fill, kInk, 1);
}

// The frame every picture sits in: a rounded orange border around a light ground.
void Frame(cairo_t* cr, const ADArtColour& ground) {
    ADArtRoundedBox(cr, 2, 2, ADBookArtwork::kWidth - 4, ADBookArtwork::kHeight - 4, 14);
    ADArtSet(cr, ground);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kFrame);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    Outline(cr, 1.5);
}

void Dot(cairo_t* cr, double x, double y, double r, const ADArtColour& colour) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    Filled(cr, colour, 1.5);
}

// The contents page: Vollo beside a pile of books.
void Contents(cairo_t* cr) {
    Frame(cr, kSky);
    cairo_rectangle(cr, 6, 118, 188, 26);
    ADArtSet(cr, kGreen);
    cairo_fill(cr);
    const ADArtColour covers[] = {kRed, kBlue, kSun, kPurple};
    for (int i = 0; i < 4; ++i) {
        ADArtRoundedBox(cr, 104 + (i % 2) * 6, 106 - i * 18, 74 - i * 4, 16, 3);
        Filled(cr, covers[i], 2);
        cairo_rectangle(cr, 108 + (i % 2) * 6, 110 - i * 18, 62 - i * 4, 8);
        ADArtSet(cr, kCream);
        cairo_fill(cr);
    }
    ADArtwork::DrawVollo(cr, 26, 22, 1.6);
}

// Adding: seven red and five blue counters make twelve.
void Adding(cairo_t* cr) {
    Frame(cr, kCream);
    for (int i = 0; i < 7; ++i) {
        Dot(cr, 26 + (i % 4) * 18, 30 + (i / 4) * 18, 7, kRed);
    }
    Label(cr, "+", 30, 108, 18);
    for (int i = 0; i < 5; ++i) {
        Dot(cr, 136 + (i % 3) * 18, 30 + (i / 3) * 18, 7, kBlue);
    }
    Label(cr, "7 + 5 = 12", 32, 100, 86);
}

// Lengths: a pencil measured on a ruler in centimetres.
void Lengths(cairo_t* cr) {
    Frame(cr, kCream);
    // The pencil, 7 cm long from the end of its eraser to its point, over the ruler from 0: the eraser
    // starts at the zero mark, nothing of the pencil lies left of it.
    const double left = 22;
    const double cm = 15.5;
    const double eraser = 8;
    cairo_rectangle(cr, left + eraser, 34, cm * 6 - eraser, 16);
    Filled(cr, kSun, 2);
    cairo_rectangle(cr, left, 34, eraser, 16);
    Filled(cr, kLavender, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, left + cm * 6, 34);
    cairo_line_to(cr, left + cm * 7, 42);
    cairo_line_to(cr, left + cm * 6, 50);
    cairo_close_path(cr);
    Filled(cr, kCheese, 2);
    Dot(cr, left + cm * 7 - 2, 42, 2, kInk);
    // The ruler.
    cairo_rectangle(cr, 10, 70, 180, 50);
    Filled(cr, kSun, 2.5);
    for (int mm = 0; mm <= 100; ++mm) {
        const double x = left + mm * cm / 10;
        const double length = mm % 10 == 0 ? 16 : (mm % 5 == 0 ? 11 : 6);
        Line(cr, x, 70, x, 70 + length, mm % 10 == 0 ? 1.6 : 0.8);
        if (mm % 10 == 0) {
            Label(cr, std::to_string(mm / 10), 12, x, 90);
        }
    }
    Label(cr, "cm", 12, 176, 104);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 1.5);
    const double dashes[] = {3, 3};
    cairo_set_dash(cr, dashes, 2, 0);
    for (const double x : {left, left + cm * 7}) {
        cairo_move_to(cr, x, 28);
        cairo_line_to(cr, x, 70);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Angles: a right angle with its square and a wider angle with its arc.
void Angles(cairo_t* cr) {
    Frame(cr, kCream);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 20);
    cairo_line_to(cr, 24, 120);
    cairo_line_to(cr, 100, 120);
    Outline(cr, 4);
    cairo_rectangle(cr, 24, 104, 16, 16);
    Filled(cr, kSky, 2);
    Label(cr, "90\xC2\xB0", 20, 64, 76, kRed);
    const double cx = 116;
    const double cy = 120;
    const double a = -2.2; // about 126 degrees up from the ground line
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc_negative(cr, cx, cy, 26, 0, a);
    cairo_close_path(cr);
    Filled(cr, kMint, 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 70, cy);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * 80, cy + std::sin(a) * 80);
    Outline(cr, 4);
    Dot(cr, cx, cy, 3, kInk);
}

// Counting: tally marks in bundles of five and the count they make.
void Counting(cairo_t* cr) {
    Frame(cr, kCream);
    const auto bundle = [&](double x, double y, int marks) {
        for (int i = 0; i < std::min(marks, 4); ++i) {
            Line(cr, x + i * 10, y, x + i * 10 + 2, y + 36, 3);
        }
        if (marks == 5) {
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
    // A small table: two rows of a fruit count.
    ADArtRoundedBox(cr, 30, 98, 140, 40, 4);
    Filled(cr, kWhite, 2);
    Line(cr, 30, 118, 170, 118, 1.5);
    Line(cr, 80, 98, 80, 138, 1.5);
    Dot(cr, 55, 108, 6, kRed);
    Dot(cr, 55, 128, 6, kSun);
    Label(cr, "13", 16, 125, 99);
    Label(cr, "8", 16, 125, 119);
}

// Fractions: a pizza in quarters with one slice taken out.
void Fractions(cairo_t* cr) {
    Frame(cr, kCream);
    const double cx = 70;
    const double cy = 78;
    const double r = 52;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, 0, 1.5 * kPi);
    cairo_close_path(cr);
    Filled(cr, kCrust, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r - 7, 0, 1.5 * kPi);
    cairo_close_path(cr);
    ADArtSet(cr, kCheese);
    cairo_fill(cr);
    Line(cr, cx - r, cy, cx + r, cy, 2);
    Line(cr, cx, cy - r + 6, cx, cy + r, 2);
    // The quarter that was taken, a little apart.
    const double ox = cx + 14;
    const double oy = cy - 14;
    cairo_new_path(cr);
    cairo_move_to(cr, ox, oy);
    cairo_arc(cr, ox, oy, r, 1.5 * kPi, 2 * kPi);
    cairo_close_path(cr);
    Filled(cr, kCrust, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, ox, oy);
    cairo_arc(cr, ox, oy, r - 7, 1.5 * kPi, 2 * kPi);
    cairo_close_path(cr);
    ADArtSet(cr, kCheese);
    cairo_fill(cr);
    for (const auto& spot :
         {std::array<double, 2>{45, 95}, {55, 60}, {92, 100}, {40, 70}, {100, 45}, {78, 112}}) {
        Dot(cr, spot[0], spot[1], 5, kRed);
    }
    Label(cr, "1", 26, 164, 30, kRed);
    Line(cr, 150, 62, 178, 62, 3);
    Label(cr, "4", 26, 164, 64, kRed);
}

// Time: a clock at three o'clock.
void Time(cairo_t* cr) {
    Frame(cr, kSky);
    const double cx = 100;
    const double cy = 75;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 60, 0, 2 * kPi);
    Filled(cr, kRed, 3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 52, 0, 2 * kPi);
    Filled(cr, kWhite, 1.5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const double inner = i % 3 == 0 ? 42 : 46;
        if (i % 3 != 0) {
            Line(cr, cx + std::sin(a) * inner, cy - std::cos(a) * inner, cx + std::sin(a) * 50,
                 cy - std::cos(a) * 50, 2);
        }
    }
    Label(cr, "12", 16, cx, cy - 50);
    Label(cr, "3", 16, cx + 40, cy - 9);
    Label(cr, "6", 16, cx, cy + 32);
    Label(cr, "9", 16, cx - 40, cy - 9);
    Line(cr, cx, cy, cx, cy - 36, 4);
    Line(cr, cx, cy, cx + 25, cy, 5);
    Dot(cr, cx, cy, 4, kInk);
}

// Money as it is in Norway: coins of 1, 5, 10 and 20 kroner and a note of 50.
void Money(cairo_t* cr) {
    Frame(cr, kCream);
    cairo_save(cr);
    cairo_translate(cr, 100, 44);
    cairo_rotate(cr, -0.12);
    ADArtRoundedBox(cr, -70, -26, 140, 52, 6);
    Filled(cr, kMint, 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 18, 0, 2 * kPi);
    Filled(cr, kWhite, 1.5);
    Label(cr, "50", 20, 0, -12);
    Label(cr, "50", 14, -52, -22);
    Label(cr, "50", 14, 52, 6);
    cairo_restore(cr);
    const struct {
        double x, y, r;
        const char* value;
        ADArtColour metal;
    } coins[] = {{34, 108, 16, "1", kSilver},
                 {74, 112, 19, "5", kSilver},
                 {120, 108, 22, "10", kSun},
                 {166, 104, 24, "20", kSun}};
    for (const auto& coin : coins) {
        Dot(cr, coin.x, coin.y, coin.r, coin.metal);
        cairo_new_path(cr);
        cairo_arc(cr, coin.x, coin.y, coin.r - 4, 0, 2 * kPi);
        Outline(cr, 1);
        Label(cr, coin.value, coin.r, coin.x, coin.y - coin.r * 0.62);
    }
}

// Circles: a compass drawing a circle, its centre and its radius.
void Circles(cairo_t* cr) {
    Frame(cr, kCream);
    const double cx = 72;
    const double cy = 92;
    const double r = 44;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    ADArtSet(cr, kBlue);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Line(cr, cx, cy, cx + r, cy, 2);
    Label(cr, "r", 20, cx + r / 2, cy, kRed);
    Dot(cr, cx, cy, 3.5, kRed);
    // The compass: its hinge above, one leg on the centre and the pencil leg on the circle.
    const double hx = cx + r / 2;
    const double hy = cy - 70;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, cx, cy);
    Outline(cr, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, cx + r, cy);
    ADArtSet(cr, kGrey);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r - 6, cy - 12);
    cairo_line_to(cr, cx + r, cy);
    ADArtSet(cr, kSun);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 6, 0, 2 * kPi);
    Filled(cr, kRed, 2);
    cairo_rectangle(cr, hx - 2, hy - 14, 4, 8);
    Filled(cr, kGrey, 1);
    Label(cr, "d = 2 \xC2\xB7 r", 16, 160, 116);
}

// The test: a sheet of answers, each with its tick, and a gold star.
void Test(cairo_t* cr) {
    Frame(cr, kSky);
    cairo_save(cr);
    cairo_translate(cr, 82, 76);
    cairo_rotate(cr, -0.08);
    cairo_rectangle(cr, -50, -62, 100, 124);
    Filled(cr, kWhite, 2);
    for (int row = 0; row < 7; ++row) {
        const double y = -48 + row * 16;
        Line(cr, -40, y, 14, y, 2);
        cairo_new_path(cr);
        cairo_move_to(cr, 24, y - 2);
        cairo_line_to(cr, 29, y + 3);
        cairo_line_to(cr, 38, y - 7);
        ADArtSet(cr, kGreen);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    const double sx = 156;
    const double sy = 56;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 34 : 15;
        const double a = -kPi / 2 + i * kPi / 5;
        cairo_line_to(cr, sx + std::cos(a) * r, sy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    Filled(cr, kSun, 2.5);
    Label(cr, "7/10", 20, 156, 104, kRed);
}

} // namespace

void ADBookArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files) {
    const ADArtPainter pictures[] = {Contents,  Adding, Lengths, Angles,  Counting,
                                     Fractions, Time,   Money,   Circles, Test};
    static_assert(std::size(pictures) == kChapters + 1);
    for (size_t n = 0; n < std::size(pictures); ++n) {
        files["Images/Book/Picture" + std::to_string(n) + ".bmp"] =
            ADArtPaint(palette, kWidth, kHeight, true, pictures[n]).EncodeBmp(palette);
    }
}
