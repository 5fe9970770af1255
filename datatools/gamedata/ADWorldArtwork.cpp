/*
 * Paints each level's ground strips, props, standing hazards and bat frames with cairo, storing
 * each as "Levels/Images/<name>.bmp" through the shared palette. DrawAll gives ADArtPaint one
 * drawing function and size per picture. The functions share a few colours, the short C colour
 * maker and the art helpers for ovals, shading and scatter values. Each shape is built as a cairo
 * path and then shaded, filled or stroked before the next begins. Later shapes cover earlier ones.
 */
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

using Rgb = ADArtColour;
constexpr auto C = ADArtRgb; // NOLINT(readability-identifier-naming): short, for the colour tables

constexpr Rgb kWhite = C(255, 255, 255);
constexpr Rgb kBark = C(130, 85, 45);
constexpr Rgb kBarkDark = C(90, 55, 30);

// ---- Ground strips (160 x 80, like the grass strip of the first level) --------------------------

void GroundStrip(cairo_t* cr, const Rgb& top, const Rgb& bottom, const Rgb& crust, const Rgb& dots) {
    // The gradient starts at row 6, under the 8-row crust painted last, so the two overlap by two
    // rows and leave no gap.
    cairo_rectangle(cr, 0, 6, 160, 74);
    ADArtVerticalGradient(cr, 6, 80, top, bottom);
    cairo_fill(cr);
    ADArtSet(cr, dots);
    // Nine dots 18 apart, from x = 8 to 152. Scatter values at three offsets of i set each dot's
    // height and its two radii.
    for (int i = 0; i < 9; ++i) {
        ADArtOval(cr, 8 + i * 18, 24 + 46 * ADArtScatter(i + 3), 3 + 4 * ADArtScatter(i),
                  2 + 3 * ADArtScatter(i + 1));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, 160, 8);
    ADArtSet(cr, crust);
    cairo_fill(cr);
}

// ---- Props ----------------------------------------------------------------------------------------

void Palm(cairo_t* cr) {
    // The trunk rises from a base 66 to 82 wide at y = 220 and narrows to 92 to 102 near y = 60,
    // where the fronds meet.
    cairo_move_to(cr, 66, 220);
    cairo_curve_to(cr, 70, 160, 84, 110, 92, 60);
    cairo_line_to(cr, 102, 62);
    cairo_curve_to(cr, 96, 112, 84, 162, 82, 220);
    cairo_close_path(cr);
    ADArtShade(cr, 60, 220, C(190, 140, 80), kBark);
    // Six fronds at angles 1.05 pi to 1.95 pi, mirrored about straight up. Tip i = 0 falls near
    // (35.7, 75.3) and i = 5 near (158.3, 75.3), just inside the 160-wide picture.
    for (int i = 0; i < 6; ++i) {
        const double a = kPi * (1.05 + i * 0.18);
        const double ex = 97 + std::cos(a) * 62;
        const double ey = 60 + std::sin(a) * 30 + 20;
        cairo_move_to(cr, 97, 58);
        cairo_curve_to(cr, 97 + std::cos(a) * 30, 30, ex, ey - 20, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * 10, ey - 12, 97 + std::cos(a) * 20, 50, 97, 64);
        cairo_close_path(cr);
        ADArtShade(cr, 20, 100, C(110, 200, 80), C(40, 130, 50), 1.5);
    }
    // Painted after the fronds, so the two coconuts sit in front of them under the crown.
    for (const double x : {90.0, 104.0}) {
        ADArtOval(cr, x, 66, 7, 7);
        ADArtShade(cr, 59, 73, C(150, 100, 50), C(100, 60, 30), 1.2);
    }
}

void ShellRock(cairo_t* cr) {
    ADArtOval(cr, 40, 36, 34, 14);
    ADArtShade(cr, 22, 50, C(180, 170, 160), C(120, 110, 110));
    cairo_move_to(cr, 62, 48);
    cairo_curve_to(cr, 62, 30, 86, 30, 86, 48);
    cairo_close_path(cr);
    ADArtShade(cr, 30, 48, C(255, 200, 210), C(240, 140, 160), 1.5);
    ADArtOval(cr, 22, 44, 8, 5);
    ADArtShade(cr, 39, 49, C(255, 240, 200), C(230, 200, 150), 1.2);
}

void BeachGrass(cairo_t* cr) {
    for (int i = 0; i < 7; ++i) {
        const double x = 10 + i * 12;
        // Even blades lean right and odd ones left, by 6 plus a scattered amount. Each tip lands
        // 1.6 times the lean away from the blade's base.
        const double lean = (i % 2 == 0 ? 1 : -1) * (6 + 4 * ADArtScatter(i));
        cairo_move_to(cr, x - 3, 44);
        cairo_curve_to(cr, x, 30, x + lean, 14, x + lean * 1.6, 4 + 8 * ADArtScatter(i + 9));
        cairo_curve_to(cr, x + lean * 0.5, 20, x + 2, 32, x + 3, 44);
        cairo_close_path(cr);
        ADArtShade(cr, 4, 44, C(200, 210, 120), C(140, 160, 70), 1.2);
    }
}

void House(cairo_t* cr) {
    cairo_rectangle(cr, 20, 70, 120, 80);
    ADArtShade(cr, 70, 150, C(210, 70, 60), C(160, 40, 40));
    // The roof is painted over the walls. Its base at y = 72 covers the walls' top two rows, and
    // its eaves (8 to 152) overhang the walls (20 to 140) by 12 on each side.
    cairo_move_to(cr, 8, 72);
    cairo_line_to(cr, 80, 14);
    cairo_line_to(cr, 152, 72);
    cairo_close_path(cr);
    ADArtShade(cr, 14, 72, C(110, 90, 90), C(70, 55, 60));
    cairo_rectangle(cr, 66, 104, 28, 46);
    ADArtShade(cr, 104, 150, C(150, 100, 60), C(110, 70, 40));
    for (const double x : {32.0, 108.0}) {
        cairo_rectangle(cr, x, 88, 22, 22);
        ADArtShade(cr, 88, 110, C(255, 240, 170), C(240, 200, 110), 2);
        // The window's cross runs through its centre, (x + 11, 99).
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
        ADArtShade(cr, y, y + 6, C(240, 240, 240), C(200, 200, 210), 1.2);
    }
    // Five pickets 19 apart (x = 6 to 82, each 10 wide and pointed at x + 5) are painted over the
    // two rails.
    for (int i = 0; i < 5; ++i) {
        const double x = 6 + i * 19;
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x, 10);
        cairo_line_to(cr, x + 5, 4);
        cairo_line_to(cr, x + 10, 10);
        cairo_line_to(cr, x + 10, 50);
        cairo_close_path(cr);
        ADArtShade(cr, 4, 50, kWhite, C(210, 210, 220), 1.5);
    }
}

// A tall conifer; snow on its tiers for the mountain.
void Conifer(cairo_t* cr, bool snow) {
    cairo_rectangle(cr, 62, 186, 16, 34);
    ADArtShade(cr, 186, 220, kBark, kBarkDark);
    // Four tiers from the bottom up: feet at 196, 152, 108 and 64, half widths 62, 50, 38 and 26,
    // each 70 tall. Each tier overlaps the one below and is painted over it. The widest spans x =
    // 8 to 132.
    for (int tier = 0; tier < 4; ++tier) {
        const double foot = 196 - tier * 44;
        const double half = 62 - tier * 12;
        cairo_move_to(cr, 70 - half, foot);
        cairo_line_to(cr, 70, foot - 70);
        cairo_line_to(cr, 70 + half, foot);
        cairo_close_path(cr);
        ADArtShade(cr, foot - 70, foot, C(60, 140, 80), C(30, 90, 50));
        if (snow) {
            // The cap covers the tier's top 24 rows. At that depth the tier's own half width is
            // 24/70 of half, so 0.35 nearly keeps its slope: about 21.7 each side at y = 150 for
            // the bottom tier.
            cairo_move_to(cr, 70 - half * 0.35, foot - 46);
            cairo_line_to(cr, 70, foot - 70);
            cairo_line_to(cr, 70 + half * 0.35, foot - 46);
            cairo_close_path(cr);
            ADArtShade(cr, foot - 70, foot - 46, kWhite, C(220, 230, 245), 1.2);
        }
    }
}

void Fern(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        // Five fronds from 1.15 pi to 1.85 pi, mirrored about 1.5 pi. The middle one (i = 2)
        // reaches (45, 8).
        const double a = kPi * (1.15 + i * 0.175);
        const double ex = 45 + std::cos(a) * 44;
        const double ey = 48 + std::sin(a) * 40;
        cairo_move_to(cr, 45, 50);
        cairo_curve_to(cr, 45 + std::cos(a) * 20, 40, ex - 6, ey, ex, ey);
        cairo_curve_to(cr, ex + 8, ey + 6, 45 + std::cos(a) * 10, 46, 47, 50);
        cairo_close_path(cr);
        ADArtShade(cr, 4, 50, C(100, 190, 80), C(40, 120, 50), 1.2);
    }
}

void Mushrooms(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        const double x = 14 + i * 22;
        // The caps stand at x = 14, 36 and 58. The middle one starts at 22 instead of 14, so it is
        // shorter. Each cap's curve peaks about 7 rows above top.
        const double top = 14 + (i % 2) * 8;
        cairo_rectangle(cr, x - 3, top, 6, 40 - top);
        ADArtShade(cr, top, 40, C(250, 245, 230), C(220, 210, 190), 1.2);
        cairo_move_to(cr, x - 11, top + 2);
        cairo_curve_to(cr, x - 11, top - 10, x + 11, top - 10, x + 11, top + 2);
        cairo_close_path(cr);
        ADArtShade(cr, top - 8, top + 2, C(200, 140, 80), C(150, 90, 50), 1.5);
    }
}

void Willow(cairo_t* cr) {
    cairo_move_to(cr, 60, 220);
    cairo_curve_to(cr, 64, 170, 60, 130, 66, 90);
    cairo_line_to(cr, 80, 90);
    cairo_curve_to(cr, 82, 130, 78, 170, 84, 220);
    cairo_close_path(cr);
    ADArtShade(cr, 90, 220, C(150, 120, 90), C(100, 80, 60));
    ADArtOval(cr, 72, 80, 62, 56);
    // The shaded rows 24 to 136 are the oval's own top and bottom, 80 minus and plus 56.
    ADArtShade(cr, 24, 136, C(150, 200, 100), C(80, 150, 70));
    ADArtSet(cr, C(60, 120, 60));
    cairo_set_line_width(cr, 2.5);
    // Each move_to starts a separate strand, from x = 22 to 122. All nine are stroked together
    // once after the loop, at the 2.5 width set above.
    for (int i = 0; i < 9; ++i) {
        const double x = 22 + i * 12.5;
        cairo_move_to(cr, x, 100);
        cairo_curve_to(cr, x - 2, 130, x + 2, 150, x, 150 + 20 * ADArtScatter(i));
    }
    cairo_stroke(cr);
}

void Reeds(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + i * 14;
        const double top = 6 + 14 * ADArtScatter(i + 21);
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x + 2, top + 12);
        // Colour and width are set again on each pass, because the previous head's shading ran in
        // between.
        ADArtSet(cr, C(90, 150, 60));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The head spans top to top + 16, so it covers the stalk's upper end at top + 12.
        ADArtRoundedBox(cr, x - 2, top, 8, 16, 4);
        ADArtShade(cr, top, top + 16, C(150, 100, 60), C(100, 60, 30), 1.2);
    }
}

void Boulder(cairo_t* cr) {
    // A flat base along y = 50 from x = 6 to 86, rising to about y = 8. The darker speck is added
    // after shading.
    cairo_move_to(cr, 6, 50);
    cairo_curve_to(cr, 4, 20, 30, 6, 50, 8);
    cairo_curve_to(cr, 76, 10, 88, 30, 86, 50);
    cairo_close_path(cr);
    ADArtShade(cr, 6, 50, C(170, 170, 180), C(110, 110, 125));
    ADArtSet(cr, C(130, 130, 145));
    ADArtOval(cr, 32, 30, 8, 5);
    cairo_fill(cr);
}

void Stalagmite(cairo_t* cr) {
    // Each triple is centre x, tip y and half base width. {30, 14, 24} stands from x = 6 to 54
    // with its tip at (30, 14). Later spires are painted in front.
    for (const auto& s : {std::array<double, 3>{30, 14, 24}, {62, 40, 18}, {14, 70, 10}}) {
        cairo_move_to(cr, s[0] - s[2], 120);
        cairo_line_to(cr, s[0], s[1]);
        cairo_line_to(cr, s[0] + s[2], 120);
        cairo_close_path(cr);
        ADArtShade(cr, s[1], 120, C(160, 150, 170), C(100, 90, 110));
    }
}

void Crystals(cairo_t* cr) {
    const Rgb colours[][2] = {{C(170, 240, 250), C(80, 170, 210)}, {C(230, 180, 250), C(150, 90, 210)}};
    // Columns at x = 14, 34, 54 and 74, each 14 wide, with a point 10 rows above the shoulders.
    // The two colour pairs alternate by i % 2.
    for (int i = 0; i < 4; ++i) {
        const double x = 14 + i * 20;
        const double top = 8 + 18 * ADArtScatter(i + 31);
        cairo_move_to(cr, x - 7, 50);
        cairo_line_to(cr, x - 7, top + 10);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + 7, top + 10);
        cairo_line_to(cr, x + 7, 50);
        cairo_close_path(cr);
        ADArtShade(cr, top, 50, colours[i % 2][0], colours[i % 2][1], 1.5);
    }
}

// ---- Standing hazards (44 x 64, the cactus's size) and the bat --------------------------------

void Crab(cairo_t* cr) {
    // The grey oval fills rows 44 to 64 and x = 1 to 43. The body, claws and eyes are painted over
    // it.
    ADArtOval(cr, 22, 54, 21, 10);
    ADArtShade(cr, 44, 64, C(170, 160, 150), C(120, 110, 110));
    ADArtOval(cr, 22, 36, 16, 10);
    ADArtShade(cr, 26, 46, C(250, 110, 80), C(200, 60, 50));
    // Side -1 and 1 mirror each claw, eye stalk and eye about x = 22.
    for (const double side : {-1.0, 1.0}) {
        ADArtOval(cr, 22 + side * 16, 22, 6, 8);
        ADArtShade(cr, 14, 30, C(250, 110, 80), C(200, 60, 50), 1.5);
        cairo_move_to(cr, 22 + side * 6, 28);
        cairo_line_to(cr, 22 + side * 7, 20);
        ADArtSet(cr, kArtInk);
        cairo_stroke(cr);
        ADArtOval(cr, 22 + side * 7, 18, 3, 3);
        ADArtSet(cr, kWhite);
        // Keeping the path lets the same eye circle be outlined in ink after its white fill.
        cairo_fill_preserve(cr);
        ADArtSet(cr, kArtInk);
        cairo_stroke(cr);
    }
}

void Nettle(cairo_t* cr) {
    cairo_move_to(cr, 22, 64);
    cairo_line_to(cr, 22, 6);
    ADArtSet(cr, C(60, 120, 50));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Leaves every 10 rows from y = 12 to 52, left for even i and right for odd. Each edge is
    // notched: out to 18, back to 14, out to 20.
    for (int i = 0; i < 5; ++i) {
        const double y = 12 + i * 10;
        const double side = i % 2 == 0 ? -1 : 1;
        cairo_move_to(cr, 22, y + 4);
        cairo_line_to(cr, 22 + side * 18, y);
        cairo_line_to(cr, 22 + side * 14, y + 6);
        cairo_line_to(cr, 22 + side * 20, y + 8);
        cairo_line_to(cr, 22, y + 10);
        cairo_close_path(cr);
        ADArtShade(cr, y, y + 10, C(110, 180, 70), C(50, 120, 40), 1.2);
    }
}

void Toadstool(cairo_t* cr) {
    cairo_rectangle(cr, 16, 30, 12, 34);
    ADArtShade(cr, 30, 64, C(250, 245, 235), C(220, 210, 200));
    cairo_move_to(cr, 2, 34);
    cairo_curve_to(cr, 2, 4, 42, 4, 42, 34);
    cairo_close_path(cr);
    ADArtShade(cr, 8, 34, C(240, 70, 60), C(190, 40, 40));
    ADArtSet(cr, kWhite);
    // Each pair is the (x, y) of a white spot on the cap, which spans x = 2 to 42.
    for (const auto& d : {std::array<double, 2>{12, 22}, {24, 14}, {33, 25}, {20, 28}}) {
        ADArtOval(cr, d[0], d[1], 3, 2.5);
        cairo_fill(cr);
    }
}

void Spikes(cairo_t* cr) {
    // Four spikes 11 apart at x = 6 to 39, each 12 wide at the base. Even ones reach row 10 and
    // odd ones row 26.
    for (int i = 0; i < 4; ++i) {
        const double x = 6 + i * 11;
        const double top = 10 + (i % 2) * 16;
        cairo_move_to(cr, x - 6, 64);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + 6, 64);
        cairo_close_path(cr);
        ADArtShade(cr, top, 64, C(200, 200, 215), C(110, 110, 130), 1.5);
    }
}

void Bat(cairo_t* cr, int phase) {
    // Phase 0 raises the wing tips 10 rows; any other phase lowers them 6.
    const double lift = phase == 0 ? -10 : 6;
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 20, 18);
        cairo_curve_to(cr, 20 + side * 8, 8 + lift, 20 + side * 16, 6 + lift, 20 + side * 19, 12 + lift);
        cairo_line_to(cr, 20 + side * 14, 18 + lift * 0.3);
        cairo_line_to(cr, 20 + side * 9, 20);
        cairo_close_path(cr);
        ADArtShade(cr, 0, 24, C(110, 80, 130), C(70, 50, 90), 1.2);
    }
    ADArtOval(cr, 20, 20, 7, 8);
    ADArtShade(cr, 12, 28, C(120, 90, 140), C(80, 60, 100), 1.5);
    ADArtSet(cr, C(255, 230, 90));
    // Both eyes go into one path and are filled once in the yellow set above.
    ADArtOval(cr, 17, 18, 1.8, 1.8);
    ADArtOval(cr, 23, 18, 1.8, 1.8);
    cairo_fill(cr);
}

} // namespace

bool ADWorldArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string&) {
    // Every call below passes sprite as true, so the final argument to ADArtPaint is false for all
    // of them.
    const auto paint = [&](const std::string& name, int w, int h, bool sprite, const ADArtPainter& painter) {
        files["Levels/Images/" + name + ".bmp"] =
            ADArtPaint(palette, w, h, sprite, painter, !sprite).EncodeBmp(palette);
    };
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
    // Bat1 is phase 0 (wings up) and Bat2 is phase 1 (wings down).
    for (int i = 0; i < 2; ++i) {
        paint("Bat" + std::to_string(i + 1), 40, 36, true, [i](cairo_t* cr) { Bat(cr, i); });
    }
    // error is never written, and the result is always true.
    return true;
}
