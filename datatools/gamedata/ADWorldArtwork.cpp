#include "ADWorldArtwork.h"

#include <array>
#include <cairo.h>
#include <cmath>
#include <functional>
#include <numbers>

#include "ADArtPainter.h"
#include "ADGamePalette.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kFarWidth = 640;
constexpr int kFarHeight = 480;

using Rgb = ADArtColour;
constexpr auto C = ADArtRgb; // NOLINT(readability-identifier-naming): short, for the colour tables

constexpr Rgb kInk = C(30, 40, 80);
constexpr Rgb kWhite = C(255, 255, 255);
constexpr Rgb kBark = C(130, 85, 45);
constexpr Rgb kBarkDark = C(90, 55, 30);

// Fills the current path with a vertical gradient and outlines it in ink.
void Fill(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double outline = 2.0) {
    ADArtVerticalGradient(cr, y0, y1, top, bottom);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A fixed scatter in 0 .. 1 for the n-th shape, the same on every build.
double Jitter(int n) {
    const unsigned h = static_cast<unsigned>(n) * 2246822519u;
    return static_cast<double>((h >> 9) % 1000) / 1000.0;
}

// ---- Far backgrounds: each pair joins edge to edge in any order -------------------------------

// A band from the bottom up to a wave whose periods divide the width, so copies join.
void Band(cairo_t* cr, double base, double amplitude, int waves, double shift) {
    cairo_move_to(cr, 0, kFarHeight);
    for (int x = 0; x <= kFarWidth; x += 8) {
        const double phase = 2 * kPi * x / kFarWidth;
        cairo_line_to(cr, x, base - amplitude * std::sin(phase * waves + shift) - 5 * std::sin(phase * 6));
    }
    cairo_line_to(cr, kFarWidth, kFarHeight);
    cairo_close_path(cr);
}

void Sky(cairo_t* cr, const Rgb& top, const Rgb& bottom, int variant) {
    ADArtVerticalGradient(cr, 0, kFarHeight, top, bottom);
    cairo_paint(cr);
    ADArtSet(cr, kWhite);
    for (int i = 0; i < 2; ++i) {
        const double cx = 120 + i * 300 + variant * 70;
        const double cy = 70 + ((i + variant) % 2) * 36;
        ADArtOval(cr, cx, cy, 26, 16);
        ADArtOval(cr, cx + 28, cy - 8, 30, 20);
        ADArtOval(cr, cx + 56, cy, 22, 14);
        cairo_fill(cr);
    }
}

// The sea to the horizon, a small island far out, a sail, and the beach in front.
void FarSea(cairo_t* cr, int variant) {
    Sky(cr, C(80, 150, 230), C(210, 235, 250), variant);
    cairo_rectangle(cr, 0, 250, kFarWidth, kFarHeight - 250);
    ADArtVerticalGradient(cr, 250, 400, C(60, 140, 210), C(110, 190, 230));
    cairo_fill(cr);
    ADArtSet(cr, C(200, 235, 250));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 14; ++i) {
        const double x = 20 + i * 45 + 20 * Jitter(i + variant * 31);
        const double y = 270 + 110 * Jitter(i * 7 + variant);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 18, y);
    }
    cairo_stroke(cr);
    if (variant == 0) {
        ADArtOval(cr, 420, 252, 70, 18);
        ADArtSet(cr, C(120, 170, 120));
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 300, 300);
        cairo_line_to(cr, 300, 250);
        cairo_line_to(cr, 330, 296);
        cairo_close_path(cr);
        ADArtSet(cr, kWhite);
        cairo_fill(cr);
        cairo_rectangle(cr, 284, 300, 52, 8);
        ADArtSet(cr, C(160, 90, 60));
        cairo_fill(cr);
    }
    Band(cr, 400, 8, 3, variant * kPi);
    ADArtVerticalGradient(cr, 390, kFarHeight, C(250, 225, 170), C(225, 195, 140));
    cairo_fill(cr);
}

// Hills with little red houses and their roofs, a church tower on one picture.
void FarVillage(cairo_t* cr, int variant) {
    Sky(cr, C(100, 160, 230), C(215, 235, 250), variant);
    Band(cr, 320, 30, 1, variant * kPi);
    ADArtVerticalGradient(cr, 280, kFarHeight, C(150, 200, 140), C(110, 170, 100));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 100 + 30 * Jitter(i + variant * 13);
        const double foot = 345 + 20 * Jitter(i * 3 + variant);
        cairo_rectangle(cr, x, foot - 28, 40, 28);
        ADArtSet(cr, i % 3 == 1 ? C(240, 230, 200) : C(190, 60, 50));
        cairo_fill(cr);
        cairo_move_to(cr, x - 6, foot - 28);
        cairo_line_to(cr, x + 20, foot - 48);
        cairo_line_to(cr, x + 46, foot - 28);
        cairo_close_path(cr);
        ADArtSet(cr, C(90, 70, 70));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 14, foot - 20, 10, 10);
        ADArtSet(cr, C(255, 230, 140));
        cairo_fill(cr);
    }
    if (variant == 1) {
        cairo_rectangle(cr, 300, 250, 30, 80);
        ADArtSet(cr, kWhite);
        cairo_fill(cr);
        cairo_move_to(cr, 296, 250);
        cairo_line_to(cr, 315, 210);
        cairo_line_to(cr, 334, 250);
        cairo_close_path(cr);
        ADArtSet(cr, C(90, 70, 70));
        cairo_fill(cr);
    }
    Band(cr, 400, 10, 2, variant * kPi);
    ADArtVerticalGradient(cr, 380, kFarHeight, C(110, 180, 80), C(80, 150, 60));
    cairo_fill(cr);
}

// A wide river across the picture between green banks, with round trees on the far bank.
void FarRiver(cairo_t* cr, int variant) {
    Sky(cr, C(110, 170, 220), C(220, 240, 240), variant);
    Band(cr, 300, 20, 2, variant * kPi);
    ADArtVerticalGradient(cr, 260, kFarHeight, C(120, 180, 120), C(90, 150, 90));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + i * 72 + 20 * Jitter(i + variant * 17);
        const double r = 18 + 10 * Jitter(i * 5 + variant);
        ADArtOval(cr, x, 300 - r, r, r * 1.2);
        ADArtSet(cr, C(60, 130, 70));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 330, kFarWidth, 60);
    ADArtVerticalGradient(cr, 330, 390, C(80, 150, 200), C(120, 190, 220));
    cairo_fill(cr);
    ADArtSet(cr, C(220, 240, 250));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 12; ++i) {
        const double x = 10 + i * 52 + 20 * Jitter(i + 40 + variant);
        const double y = 340 + 40 * Jitter(i * 11 + variant);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 6, y - 3, x + 12, y + 3, x + 18, y);
    }
    cairo_stroke(cr);
    Band(cr, 410, 8, 4, variant * kPi);
    ADArtVerticalGradient(cr, 390, kFarHeight, C(100, 170, 70), C(70, 140, 50));
    cairo_fill(cr);
}

// The inside of a cave: dark rock, hanging stalactites and a glow of crystals.
void FarCave(cairo_t* cr, int variant) {
    ADArtVerticalGradient(cr, 0, kFarHeight, C(40, 35, 60), C(80, 70, 90));
    cairo_paint(cr);
    for (int i = 0; i < 10; ++i) {
        const double x = 20 + i * 64 + 20 * Jitter(i + variant * 23);
        const double length = 40 + 90 * Jitter(i * 3 + 5 + variant);
        cairo_move_to(cr, x - 14, 0);
        cairo_line_to(cr, x, length);
        cairo_line_to(cr, x + 14, 0);
        cairo_close_path(cr);
        ADArtSet(cr, C(70, 60, 85));
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        const double x = 50 + i * 90 + 20 * Jitter(i + 60 + variant);
        const double y = 200 + 120 * Jitter(i * 13 + variant);
        ADArtOval(cr, x, y, 5, 9);
        ADArtSet(cr, i % 2 == 0 ? C(120, 220, 230) : C(200, 140, 240));
        cairo_fill(cr);
    }
    Band(cr, 380, 20, 2, variant * kPi);
    ADArtVerticalGradient(cr, 350, kFarHeight, C(90, 80, 100), C(60, 55, 70));
    cairo_fill(cr);
}

// ---- Ground strips (160 x 80, like the grass strip of the first level) --------------------------

void GroundStrip(cairo_t* cr, const Rgb& top, const Rgb& bottom, const Rgb& crust, const Rgb& dots) {
    cairo_rectangle(cr, 0, 6, 160, 74);
    ADArtVerticalGradient(cr, 6, 80, top, bottom);
    cairo_fill(cr);
    ADArtSet(cr, dots);
    for (int i = 0; i < 9; ++i) {
        ADArtOval(cr, 8 + i * 18, 24 + 46 * Jitter(i + 3), 3 + 4 * Jitter(i), 2 + 3 * Jitter(i + 1));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, 160, 8);
    ADArtSet(cr, crust);
    cairo_fill(cr);
}

// ---- Props ----------------------------------------------------------------------------------------

void Palm(cairo_t* cr) {
    cairo_move_to(cr, 66, 220);
    cairo_curve_to(cr, 70, 160, 84, 110, 92, 60);
    cairo_line_to(cr, 102, 62);
    cairo_curve_to(cr, 96, 112, 84, 162, 82, 220);
    cairo_close_path(cr);
    Fill(cr, 60, 220, C(190, 140, 80), kBark);
    for (int i = 0; i < 6; ++i) {
        const double a = kPi * (1.05 + i * 0.18);
        const double ex = 97 + std::cos(a) * 62;
        const double ey = 60 + std::sin(a) * 30 + 20;
        cairo_move_to(cr, 97, 58);
        cairo_curve_to(cr, 97 + std::cos(a) * 30, 30, ex, ey - 20, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * 10, ey - 12, 97 + std::cos(a) * 20, 50, 97, 64);
        cairo_close_path(cr);
        Fill(cr, 20, 100, C(110, 200, 80), C(40, 130, 50), 1.5);
    }
    for (const double x : {90.0, 104.0}) {
        ADArtOval(cr, x, 66, 7, 7);
        Fill(cr, 59, 73, C(150, 100, 50), C(100, 60, 30), 1.2);
    }
}

void ShellRock(cairo_t* cr) {
    ADArtOval(cr, 40, 36, 34, 14);
    Fill(cr, 22, 50, C(180, 170, 160), C(120, 110, 110));
    cairo_move_to(cr, 62, 48);
    cairo_curve_to(cr, 62, 30, 86, 30, 86, 48);
    cairo_close_path(cr);
    Fill(cr, 30, 48, C(255, 200, 210), C(240, 140, 160), 1.5);
    ADArtOval(cr, 22, 44, 8, 5);
    Fill(cr, 39, 49, C(255, 240, 200), C(230, 200, 150), 1.2);
}

void BeachGrass(cairo_t* cr) {
    for (int i = 0; i < 7; ++i) {
        const double x = 10 + i * 12;
        const double lean = (i % 2 == 0 ? 1 : -1) * (6 + 4 * Jitter(i));
        cairo_move_to(cr, x - 3, 44);
        cairo_curve_to(cr, x, 30, x + lean, 14, x + lean * 1.6, 4 + 8 * Jitter(i + 9));
        cairo_curve_to(cr, x + lean * 0.5, 20, x + 2, 32, x + 3, 44);
        cairo_close_path(cr);
        Fill(cr, 4, 44, C(200, 210, 120), C(140, 160, 70), 1.2);
    }
}

void House(cairo_t* cr) {
    cairo_rectangle(cr, 20, 70, 120, 80);
    Fill(cr, 70, 150, C(210, 70, 60), C(160, 40, 40));
    cairo_move_to(cr, 8, 72);
    cairo_line_to(cr, 80, 14);
    cairo_line_to(cr, 152, 72);
    cairo_close_path(cr);
    Fill(cr, 14, 72, C(110, 90, 90), C(70, 55, 60));
    cairo_rectangle(cr, 66, 104, 28, 46);
    Fill(cr, 104, 150, C(150, 100, 60), C(110, 70, 40));
    for (const double x : {32.0, 108.0}) {
        cairo_rectangle(cr, x, 88, 22, 22);
        Fill(cr, 88, 110, C(255, 240, 170), C(240, 200, 110), 2);
        cairo_move_to(cr, x + 11, 88);
        cairo_line_to(cr, x + 11, 110);
        cairo_move_to(cr, x, 99);
        cairo_line_to(cr, x + 22, 99);
        cairo_stroke(cr);
    }
}

void Fence(cairo_t* cr) {
    for (const double y : {20.0, 36.0}) {
        cairo_rectangle(cr, 2, y, 86, 6);
        Fill(cr, y, y + 6, C(240, 240, 240), C(200, 200, 210), 1.2);
    }
    for (int i = 0; i < 5; ++i) {
        const double x = 6 + i * 19;
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x, 10);
        cairo_line_to(cr, x + 5, 4);
        cairo_line_to(cr, x + 10, 10);
        cairo_line_to(cr, x + 10, 50);
        cairo_close_path(cr);
        Fill(cr, 4, 50, kWhite, C(210, 210, 220), 1.5);
    }
}

// A tall conifer; snow on its tiers for the mountain.
void Conifer(cairo_t* cr, bool snow) {
    cairo_rectangle(cr, 62, 186, 16, 34);
    Fill(cr, 186, 220, kBark, kBarkDark);
    for (int tier = 0; tier < 4; ++tier) {
        const double foot = 196 - tier * 44;
        const double half = 62 - tier * 12;
        cairo_move_to(cr, 70 - half, foot);
        cairo_line_to(cr, 70, foot - 70);
        cairo_line_to(cr, 70 + half, foot);
        cairo_close_path(cr);
        Fill(cr, foot - 70, foot, C(60, 140, 80), C(30, 90, 50));
        if (snow) {
            cairo_move_to(cr, 70 - half * 0.35, foot - 46);
            cairo_line_to(cr, 70, foot - 70);
            cairo_line_to(cr, 70 + half * 0.35, foot - 46);
            cairo_close_path(cr);
            Fill(cr, foot - 70, foot - 46, kWhite, C(220, 230, 245), 1.2);
        }
    }
}

void Fern(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (1.15 + i * 0.175);
        const double ex = 45 + std::cos(a) * 44;
        const double ey = 48 + std::sin(a) * 40;
        cairo_move_to(cr, 45, 50);
        cairo_curve_to(cr, 45 + std::cos(a) * 20, 40, ex - 6, ey, ex, ey);
        cairo_curve_to(cr, ex + 8, ey + 6, 45 + std::cos(a) * 10, 46, 47, 50);
        cairo_close_path(cr);
        Fill(cr, 4, 50, C(100, 190, 80), C(40, 120, 50), 1.2);
    }
}

void Mushrooms(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        const double x = 14 + i * 22;
        const double top = 14 + (i % 2) * 8;
        cairo_rectangle(cr, x - 3, top, 6, 40 - top);
        Fill(cr, top, 40, C(250, 245, 230), C(220, 210, 190), 1.2);
        cairo_move_to(cr, x - 11, top + 2);
        cairo_curve_to(cr, x - 11, top - 10, x + 11, top - 10, x + 11, top + 2);
        cairo_close_path(cr);
        Fill(cr, top - 8, top + 2, C(200, 140, 80), C(150, 90, 50), 1.5);
    }
}

void Willow(cairo_t* cr) {
    cairo_move_to(cr, 60, 220);
    cairo_curve_to(cr, 64, 170, 60, 130, 66, 90);
    cairo_line_to(cr, 80, 90);
    cairo_curve_to(cr, 82, 130, 78, 170, 84, 220);
    cairo_close_path(cr);
    Fill(cr, 90, 220, C(150, 120, 90), C(100, 80, 60));
    ADArtOval(cr, 72, 80, 62, 56);
    Fill(cr, 24, 136, C(150, 200, 100), C(80, 150, 70));
    ADArtSet(cr, C(60, 120, 60));
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 9; ++i) {
        const double x = 22 + i * 12.5;
        cairo_move_to(cr, x, 100);
        cairo_curve_to(cr, x - 2, 130, x + 2, 150, x, 150 + 20 * Jitter(i));
    }
    cairo_stroke(cr);
}

void Reeds(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + i * 14;
        const double top = 6 + 14 * Jitter(i + 21);
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x + 2, top + 12);
        ADArtSet(cr, C(90, 150, 60));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ADArtRoundedBox(cr, x - 2, top, 8, 16, 4);
        Fill(cr, top, top + 16, C(150, 100, 60), C(100, 60, 30), 1.2);
    }
}

void Boulder(cairo_t* cr) {
    cairo_move_to(cr, 6, 50);
    cairo_curve_to(cr, 4, 20, 30, 6, 50, 8);
    cairo_curve_to(cr, 76, 10, 88, 30, 86, 50);
    cairo_close_path(cr);
    Fill(cr, 6, 50, C(170, 170, 180), C(110, 110, 125));
    ADArtSet(cr, C(130, 130, 145));
    ADArtOval(cr, 32, 30, 8, 5);
    cairo_fill(cr);
}

void Stalagmite(cairo_t* cr) {
    for (const auto& s : {std::array<double, 3>{30, 14, 24}, {62, 40, 18}, {14, 70, 10}}) {
        cairo_move_to(cr, s[0] - s[2], 120);
        cairo_line_to(cr, s[0], s[1]);
        cairo_line_to(cr, s[0] + s[2], 120);
        cairo_close_path(cr);
        Fill(cr, s[1], 120, C(160, 150, 170), C(100, 90, 110));
    }
}

void Crystals(cairo_t* cr) {
    const Rgb colours[][2] = {{C(170, 240, 250), C(80, 170, 210)}, {C(230, 180, 250), C(150, 90, 210)}};
    for (int i = 0; i < 4; ++i) {
        const double x = 14 + i * 20;
        const double top = 8 + 18 * Jitter(i + 31);
        cairo_move_to(cr, x - 7, 50);
        cairo_line_to(cr, x - 7, top + 10);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + 7, top + 10);
        cairo_line_to(cr, x + 7, 50);
        cairo_close_path(cr);
        Fill(cr, top, 50, colours[i % 2][0], colours[i % 2][1], 1.5);
    }
}

// ---- Standing hazards (44 x 64, the cactus's size) and the bat --------------------------------

void Crab(cairo_t* cr) {
    ADArtOval(cr, 22, 54, 21, 10);
    Fill(cr, 44, 64, C(170, 160, 150), C(120, 110, 110));
    ADArtOval(cr, 22, 36, 16, 10);
    Fill(cr, 26, 46, C(250, 110, 80), C(200, 60, 50));
    for (const double side : {-1.0, 1.0}) {
        ADArtOval(cr, 22 + side * 16, 22, 6, 8);
        Fill(cr, 14, 30, C(250, 110, 80), C(200, 60, 50), 1.5);
        cairo_move_to(cr, 22 + side * 6, 28);
        cairo_line_to(cr, 22 + side * 7, 20);
        ADArtSet(cr, kInk);
        cairo_stroke(cr);
        ADArtOval(cr, 22 + side * 7, 18, 3, 3);
        ADArtSet(cr, kWhite);
        cairo_fill_preserve(cr);
        ADArtSet(cr, kInk);
        cairo_stroke(cr);
    }
}

void Nettle(cairo_t* cr) {
    cairo_move_to(cr, 22, 64);
    cairo_line_to(cr, 22, 6);
    ADArtSet(cr, C(60, 120, 50));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double y = 12 + i * 10;
        const double side = i % 2 == 0 ? -1 : 1;
        cairo_move_to(cr, 22, y + 4);
        cairo_line_to(cr, 22 + side * 18, y);
        cairo_line_to(cr, 22 + side * 14, y + 6);
        cairo_line_to(cr, 22 + side * 20, y + 8);
        cairo_line_to(cr, 22, y + 10);
        cairo_close_path(cr);
        Fill(cr, y, y + 10, C(110, 180, 70), C(50, 120, 40), 1.2);
    }
}

void Toadstool(cairo_t* cr) {
    cairo_rectangle(cr, 16, 30, 12, 34);
    Fill(cr, 30, 64, C(250, 245, 235), C(220, 210, 200));
    cairo_move_to(cr, 2, 34);
    cairo_curve_to(cr, 2, 4, 42, 4, 42, 34);
    cairo_close_path(cr);
    Fill(cr, 8, 34, C(240, 70, 60), C(190, 40, 40));
    ADArtSet(cr, kWhite);
    for (const auto& d : {std::array<double, 2>{12, 22}, {24, 14}, {33, 25}, {20, 28}}) {
        ADArtOval(cr, d[0], d[1], 3, 2.5);
        cairo_fill(cr);
    }
}

void Spikes(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        const double x = 6 + i * 11;
        const double top = 10 + (i % 2) * 16;
        cairo_move_to(cr, x - 6, 64);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + 6, 64);
        cairo_close_path(cr);
        Fill(cr, top, 64, C(200, 200, 215), C(110, 110, 130), 1.5);
    }
}

void Bat(cairo_t* cr, int phase) {
    const double lift = phase == 0 ? -10 : 6;
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 20, 18);
        cairo_curve_to(cr, 20 + side * 8, 8 + lift, 20 + side * 16, 6 + lift, 20 + side * 19, 12 + lift);
        cairo_line_to(cr, 20 + side * 14, 18 + lift * 0.3);
        cairo_line_to(cr, 20 + side * 9, 20);
        cairo_close_path(cr);
        Fill(cr, 0, 24, C(110, 80, 130), C(70, 50, 90), 1.2);
    }
    ADArtOval(cr, 20, 20, 7, 8);
    Fill(cr, 12, 28, C(120, 90, 140), C(80, 60, 100), 1.5);
    ADArtSet(cr, C(255, 230, 90));
    ADArtOval(cr, 17, 18, 1.8, 1.8);
    ADArtOval(cr, 23, 18, 1.8, 1.8);
    cairo_fill(cr);
}

} // namespace

bool ADWorldArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string&) {
    const auto paint = [&](const std::string& name, int w, int h, bool sprite, const ADArtPainter& painter) {
        files["Levels/Images/" + name + ".bmp"] =
            ADArtPaint(palette, w, h, sprite, painter, !sprite).EncodeBmp(palette);
    };
    const struct {
        const char* name;
        void (*draw)(cairo_t*, int);
    } fars[] = {{"FarSea", FarSea}, {"FarVillage", FarVillage}, {"FarRiver", FarRiver}, {"FarCave", FarCave}};
    for (const auto& far : fars) {
        for (int variant = 0; variant < 2; ++variant) {
            paint(far.name + std::to_string(variant + 1), kFarWidth, kFarHeight, false,
                  [&far, variant](cairo_t* cr) { far.draw(cr, variant); });
        }
    }
    paint("Sand", 160, 80, true, [](cairo_t* cr) {
        GroundStrip(cr, C(250, 225, 170), C(220, 185, 120), C(255, 240, 200), C(200, 170, 110));
    });
    paint("Rock", 160, 80, true, [](cairo_t* cr) {
        GroundStrip(cr, C(150, 145, 150), C(95, 90, 100), C(235, 240, 250), C(120, 115, 125));
    });
    paint("CaveFloor", 160, 80, true, [](cairo_t* cr) {
        GroundStrip(cr, C(100, 90, 110), C(60, 55, 70), C(140, 130, 150), C(80, 75, 95));
    });
    paint("Palm", 160, 220, true, Palm);
    paint("ShellRock", 90, 50, true, ShellRock);
    paint("BeachGrass", 90, 44, true, BeachGrass);
    paint("House", 160, 150, true, House);
    paint("Fence", 90, 50, true, Fence);
    paint("Spruce", 140, 220, true, [](cairo_t* cr) { Conifer(cr, false); });
    paint("SnowPine", 140, 220, true, [](cairo_t* cr) { Conifer(cr, true); });
    paint("Fern", 90, 50, true, Fern);
    paint("Mushrooms", 70, 40, true, Mushrooms);
    paint("Willow", 140, 220, true, Willow);
    paint("Reeds", 90, 50, true, Reeds);
    paint("Boulder", 90, 50, true, Boulder);
    paint("Stalagmite", 90, 120, true, Stalagmite);
    paint("Crystals", 90, 50, true, Crystals);
    paint("Crab", 44, 64, true, Crab);
    paint("Nettle", 44, 64, true, Nettle);
    paint("Toadstool", 44, 64, true, Toadstool);
    paint("Spikes", 44, 64, true, Spikes);
    for (int i = 0; i < 2; ++i) {
        paint("Bat" + std::to_string(i + 1), 40, 36, true, [i](cairo_t* cr) { Bat(cr, i); });
    }
    return true;
}
