/*
 * Paints the far-plane pictures of the platform levels with cairo: two variants each of forest,
 * mountains, sea, village, river and cave, 640 by 480, stored as BMPs named like FarSea1.bmp and
 * FarSea2.bmp under Levels/Images/. Each scene paints back to front: a sky or rock gradient over
 * the whole picture, clouds or hanging shapes, then the distant shapes, and last a wavy ground
 * band along the foot. Every shape that reaches a side edge has the same height at x = 0 and x =
 * 640 in both variants, so the pictures join side by side in any order. The variant moves the
 * clouds, changes the scatter seeds and the wave phase, and picks a landmark.
 */
#include "ADLevelThemes.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <numbers>

#include "ADArtPainter.h"
#include "ADGamePalette.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A band of ground along a wave whose period divides the picture's width, so copies join.
void WaveBand(cairo_t* cr, double base, double amplitude, int waves, double shift) {
    // The path starts and ends at the bottom corners, so filling it covers everything below the
    // wave.
    cairo_move_to(cr, 0, kHeight);
    for (int x = 0; x <= kWidth; x += 8) {
        const double phase = 2 * kPi * x / kWidth;
        // Both sines run a whole number of periods across the width. With the shifts 0 and π that
        // every caller passes, both edges land exactly on base. A shift of π mirrors the wave
        // about base but still meets the other variant at the edges.
        cairo_line_to(cr, x, base - amplitude * std::sin(phase * waves + shift) - 6 * std::sin(phase * 5));
    }
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
}

// A fir tree: three stacked triangles on a short trunk, its foot at (x, foot).
void Fir(cairo_t* cr, double x, double foot, double height, const ADArtColour& top,
         const ADArtColour& bottom) {
    // The lowest tier is w wide and the tiers narrow by a quarter each. The top tier's apex ends
    // at foot − 1.04 × height, a little above the gradient's start.
    const double w = height * 0.42;
    cairo_rectangle(cr, x - w * 0.08, foot - height * 0.14, w * 0.16, height * 0.14);
    ADArtSet(cr, ADArtRgb(110, 70, 40));
    cairo_fill(cr);
    // All three triangles build one path, so they are filled together with one gradient and their
    // overlaps show no seams.
    for (int tier = 0; tier < 3; ++tier) {
        const double tierFoot = foot - height * (0.1 + 0.26 * tier);
        const double tierWidth = w * (1.0 - 0.25 * tier);
        cairo_move_to(cr, x - tierWidth / 2, tierFoot);
        cairo_line_to(cr, x + tierWidth / 2, tierFoot);
        cairo_line_to(cr, x, tierFoot - height * 0.42);
        cairo_close_path(cr);
    }
    ADArtVerticalGradient(cr, foot - height, foot, top, bottom);
    cairo_fill(cr);
}

// A row of firs spaced evenly over the width, each whole inside the picture so that neighbouring
// copies of either picture join without cut trees.
void FirRow(cairo_t* cr, int count, double foot, double height, int seed, const ADArtColour& top,
            const ADArtColour& bottom) {
    // Each tree sits near the middle of its own slot, moved by up to 30 % of the slot either way.
    // The seeds offset by 0, 100 and 200 give separate scatter values for position, height and
    // foot.
    const double spacing = static_cast<double>(kWidth) / count;
    for (int i = 0; i < count; ++i) {
        const double h = height * (0.8 + 0.4 * ADArtScatter(seed + 100 + i));
        // This is half of the lowest tier's width (0.42h / 2 = 0.21h) plus a 2 px margin. Clamping
        // the centre to [half, width − half] keeps the whole tree inside the picture.
        const double half = h * 0.21 + 2;
        const double x = std::clamp(spacing * (i + 0.5) + (ADArtScatter(seed + i) - 0.5) * spacing * 0.6,
                                    half, kWidth - half);
        // The feet drop by up to 10 px so that the row does not stand on one straight line.
        Fir(cr, x, foot + 10 * ADArtScatter(seed + 200 + i), h, top, bottom);
    }
}

// WaveBand filled with a vertical gradient from top at gradientTop to bottom at the picture's foot.
void FilledBand(cairo_t* cr, double base, double amplitude, int waves, double shift, double gradientTop,
                const ADArtColour& top, const ADArtColour& bottom) {
    WaveBand(cr, base, amplitude, waves, shift);
    ADArtVerticalGradient(cr, gradientTop, kHeight, top, bottom);
    cairo_fill(cr);
}

void Clouds(cairo_t* cr, int variant, double y) {
    ADArtSet(cr, ADArtRgb(255, 255, 255));
    for (int i = 0; i < 2; ++i) {
        // Variant 0 puts the clouds at x 130 and 450, variant 1 at 220 and 540. The vertical drop
        // of 40 falls on the other cloud in each variant.
        const double cx = 130 + i * 320 + variant * 90;
        const double cy = y + ((i + variant) % 2) * 40;
        ADArtOval(cr, cx, cy, 28, 18);
        ADArtOval(cr, cx + 30, cy - 8, 32, 22);
        ADArtOval(cr, cx + 60, cy, 24, 16);
        cairo_fill(cr);
    }
}

// The forest bands use whole wave counts and the clamped fir rows, so both forest pictures join at
// their edges.
void FarForest(cairo_t* cr, int variant) {
    ADArtVerticalGradient(cr, 0, kHeight, ADArtRgb(120, 180, 210), ADArtRgb(215, 235, 225));
    cairo_paint(cr);
    Clouds(cr, variant, 60);
    // Three bands of forest, lighter and smaller further away.
    FilledBand(cr, 290, 20, 2, variant * kPi, 250, ADArtRgb(150, 190, 160), ADArtRgb(120, 165, 130));
    // The seeds differ by 37 between variants, so the two pictures get different trees from the
    // same code.
    FirRow(cr, 16, 300, 70, 10 + variant * 37, ADArtRgb(120, 170, 140), ADArtRgb(100, 150, 120));
    FilledBand(cr, 340, 15, 3, variant * kPi, 320, ADArtRgb(90, 150, 90), ADArtRgb(60, 120, 60));
    FirRow(cr, 10, 355, 110, 50 + variant * 37, ADArtRgb(60, 130, 70), ADArtRgb(30, 90, 50));
    FilledBand(cr, 400, 10, 4, variant * kPi, 380, ADArtRgb(60, 120, 50), ADArtRgb(40, 90, 40));
}

// The height of a ridge at x: two peaks per picture, the same at both edges of every variant, so
// the pictures join in any order; the variant only changes the peaks away from the edges.
double RidgeY(int x, int ridge, int variant) {
    // Ridge 0 runs along base 330, ridge 1 along 370.
    const double base = 330 + ridge * 40;
    // edgeFade is 0 at both edges and 1 in the middle. So the variant's change to the peak
    // vanishes where pictures meet.
    const double edgeFade = std::pow(std::sin(kPi * x / kWidth), 2);
    const double peak = 120 + ridge * 70 + edgeFade * (variant == 0 ? -15 : 30) * (ridge == 0 ? 1 : -1);
    const double offset = ridge * 160;
    // The period of 320 gives two tents per picture. The offset of 160 puts ridge 1's peaks at x =
    // 0, 320 and 640, between ridge 0's peaks at 160 and 480.
    const double along = std::fmod(x + offset, kWidth / 2.0) / (kWidth / 4.0); // 0 .. 2 over a peak
    const double tent = 1 - std::fabs(along - 1);
    // The seven jag waves fit the width exactly, so x and x + 640 give the same jag.
    const double jag = 7 * std::sin(2 * kPi * (x + offset) * 7 / kWidth) * tent;
    // Example, ridge 0, variant 0, x = 160. edgeFade = 0.5 and peak = 120 − 7.5 = 112.5, tent = 1,
    // and jag = 7 sin(3.5π) = −7. The result is 330 − 217.5 − 7 = 105.5.
    return base - (base - peak) * std::pow(tent, 1.25) + jag;
}

void RidgePath(cairo_t* cr, int ridge, int variant) {
    cairo_move_to(cr, 0, kHeight);
    for (int x = 0; x <= kWidth; x += 4) {
        cairo_line_to(cr, x, RidgeY(x, ridge, variant));
    }
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
}

void FarMountains(cairo_t* cr, int variant) {
    ADArtVerticalGradient(cr, 0, kHeight, ADArtRgb(70, 120, 200), ADArtRgb(210, 225, 245));
    cairo_paint(cr);
    Clouds(cr, variant, 50);
    // The far ridge with snow above a ragged snow line, then the nearer, darker ridge.
    RidgePath(cr, 0, variant);
    // The gradient spans from the highest peaks down to ridge 0's base.
    ADArtVerticalGradient(cr, 110, 330, ADArtRgb(150, 150, 180), ADArtRgb(110, 120, 150));
    // The ridge path is kept after filling so that it can become the clip for the snow.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The snow polygon runs from the top edge down to a wavy line near y 195. The clip trims it to
    // the far ridge, so only the peaks above that line turn white.
    cairo_move_to(cr, 0, 0);
    for (int x = 0; x <= kWidth; x += 8) {
        cairo_line_to(cr, x,
                      195 + 10 * std::sin(2 * kPi * x * 9 / kWidth) + 6 * std::sin(2 * kPi * x * 4 / kWidth));
    }
    cairo_line_to(cr, kWidth, 0);
    cairo_close_path(cr);
    ADArtSet(cr, ADArtRgb(245, 245, 255));
    cairo_fill(cr);
    // Restoring drops the clip before the nearer ridge is painted over the foot of the far one.
    cairo_restore(cr);
    RidgePath(cr, 1, variant);
    ADArtVerticalGradient(cr, 190, 370, ADArtRgb(120, 115, 135), ADArtRgb(85, 95, 105));
    cairo_fill(cr);
    // The grass band at the foot covers the bottoms of both ridges.
    FilledBand(cr, 410, 12, 3, variant * kPi, 390, ADArtRgb(120, 160, 90), ADArtRgb(80, 130, 60));
}

void Sky(cairo_t* cr, const ADArtColour& top, const ADArtColour& bottom, int variant) {
    ADArtVerticalGradient(cr, 0, kHeight, top, bottom);
    cairo_paint(cr);
    Clouds(cr, variant, 70);
}

// The sea to the horizon, a small island far out, a sail, and the beach in front.
void FarSea(cairo_t* cr, int variant) {
    Sky(cr, ADArtRgb(80, 150, 230), ADArtRgb(210, 235, 250), variant);
    cairo_rectangle(cr, 0, 250, kWidth, kHeight - 250);
    ADArtVerticalGradient(cr, 250, 400, ADArtRgb(60, 140, 210), ADArtRgb(110, 190, 230));
    cairo_fill(cr);
    ADArtSet(cr, ADArtRgb(200, 235, 250));
    cairo_set_line_width(cr, 2);
    // Fourteen short horizontal strokes make glints on the water. They are gathered into one path
    // and stroked at once.
    for (int i = 0; i < 14; ++i) {
        const double x = 20 + i * 45 + 20 * ADArtScatter(i + variant * 31);
        const double y = 270 + 110 * ADArtScatter(i * 7 + variant);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 18, y);
    }
    cairo_stroke(cr);
    // Variant 0 gets a green island on the horizon and variant 1 gets a sail with a brown hull.
    if (variant == 0) {
        ADArtOval(cr, 420, 252, 70, 18);
        ADArtSet(cr, ADArtRgb(120, 170, 120));
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 300, 300);
        cairo_line_to(cr, 300, 250);
        cairo_line_to(cr, 330, 296);
        cairo_close_path(cr);
        ADArtSet(cr, ADArtRgb(255, 255, 255));
        cairo_fill(cr);
        cairo_rectangle(cr, 284, 300, 52, 8);
        ADArtSet(cr, ADArtRgb(160, 90, 60));
        cairo_fill(cr);
    }
    FilledBand(cr, 400, 8, 3, variant * kPi, 390, ADArtRgb(250, 225, 170), ADArtRgb(225, 195, 140));
}

// Hills with little red houses and their roofs, a church tower on one picture.
void FarVillage(cairo_t* cr, int variant) {
    Sky(cr, ADArtRgb(100, 160, 230), ADArtRgb(215, 235, 250), variant);
    FilledBand(cr, 320, 30, 1, variant * kPi, 280, ADArtRgb(150, 200, 140), ADArtRgb(110, 170, 100));
    // The houses are spaced 100 apart with up to 30 px of scatter. Their feet vary by up to 20 px
    // on the hill.
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 100 + 30 * ADArtScatter(i + variant * 13);
        const double foot = 345 + 20 * ADArtScatter(i * 3 + variant);
        cairo_rectangle(cr, x, foot - 28, 40, 28);
        // Houses 1 and 4 are cream; the other four are red.
        ADArtSet(cr, i % 3 == 1 ? ADArtRgb(240, 230, 200) : ADArtRgb(190, 60, 50));
        cairo_fill(cr);
        // The roof overhangs each wall by 6 px and peaks 20 px above the wall top.
        cairo_move_to(cr, x - 6, foot - 28);
        cairo_line_to(cr, x + 20, foot - 48);
        cairo_line_to(cr, x + 46, foot - 28);
        cairo_close_path(cr);
        ADArtSet(cr, ADArtRgb(90, 70, 70));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 14, foot - 20, 10, 10);
        ADArtSet(cr, ADArtRgb(255, 230, 140));
        cairo_fill(cr);
    }
    // Only the second village picture has the white church tower with its roof.
    if (variant == 1) {
        cairo_rectangle(cr, 300, 250, 30, 80);
        ADArtSet(cr, ADArtRgb(255, 255, 255));
        cairo_fill(cr);
        cairo_move_to(cr, 296, 250);
        cairo_line_to(cr, 315, 210);
        cairo_line_to(cr, 334, 250);
        cairo_close_path(cr);
        ADArtSet(cr, ADArtRgb(90, 70, 70));
        cairo_fill(cr);
    }
    FilledBand(cr, 400, 10, 2, variant * kPi, 380, ADArtRgb(110, 180, 80), ADArtRgb(80, 150, 60));
}

// A wide river across the picture between green banks, with round trees on the far bank.
void FarRiver(cairo_t* cr, int variant) {
    Sky(cr, ADArtRgb(110, 170, 220), ADArtRgb(220, 240, 240), variant);
    FilledBand(cr, 300, 20, 2, variant * kPi, 260, ADArtRgb(120, 180, 120), ADArtRgb(90, 150, 90));
    // The round trees are placed at y 300 − r, with r growing with the scatter, so that they sit
    // on the far bank.
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + i * 72 + 20 * ADArtScatter(i + variant * 17);
        const double r = 18 + 10 * ADArtScatter(i * 5 + variant);
        ADArtOval(cr, x, 300 - r, r, r * 1.2);
        ADArtSet(cr, ADArtRgb(60, 130, 70));
        cairo_fill(cr);
    }
    // The river is a band from y 330 to 390 across the whole width, so it joins between pictures.
    // The wavy front bank at 410 overlaps its lower edge.
    cairo_rectangle(cr, 0, 330, kWidth, 60);
    ADArtVerticalGradient(cr, 330, 390, ADArtRgb(80, 150, 200), ADArtRgb(120, 190, 220));
    cairo_fill(cr);
    ADArtSet(cr, ADArtRgb(220, 240, 250));
    cairo_set_line_width(cr, 2);
    // The ripples are short S curves, stroked together after the loop.
    for (int i = 0; i < 12; ++i) {
        const double x = 10 + i * 52 + 20 * ADArtScatter(i + 40 + variant);
        const double y = 340 + 40 * ADArtScatter(i * 11 + variant);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 6, y - 3, x + 12, y + 3, x + 18, y);
    }
    cairo_stroke(cr);
    FilledBand(cr, 410, 8, 4, variant * kPi, 390, ADArtRgb(100, 170, 70), ADArtRgb(70, 140, 50));
}

// The inside of a cave: dark rock, hanging stalactites and a glow of crystals.
void FarCave(cairo_t* cr, int variant) {
    ADArtVerticalGradient(cr, 0, kHeight, ADArtRgb(40, 35, 60), ADArtRgb(80, 70, 90));
    cairo_paint(cr);
    for (int i = 0; i < 10; ++i) {
        const double x = 20 + i * 64 + 20 * ADArtScatter(i + variant * 23);
        // The stalactite length is 40 plus 90 times the scatter value. The tips hang down from the
        // top edge.
        const double length = 40 + 90 * ADArtScatter(i * 3 + 5 + variant);
        cairo_move_to(cr, x - 14, 0);
        cairo_line_to(cr, x, length);
        cairo_line_to(cr, x + 14, 0);
        cairo_close_path(cr);
        ADArtSet(cr, ADArtRgb(70, 60, 85));
        cairo_fill(cr);
    }
    // Seven crystals alternate between cyan and violet.
    for (int i = 0; i < 7; ++i) {
        const double x = 50 + i * 90 + 20 * ADArtScatter(i + 60 + variant);
        const double y = 200 + 120 * ADArtScatter(i * 13 + variant);
        ADArtOval(cr, x, y, 5, 9);
        ADArtSet(cr, i % 2 == 0 ? ADArtRgb(120, 220, 230) : ADArtRgb(200, 140, 240));
        cairo_fill(cr);
    }
    FilledBand(cr, 380, 20, 2, variant * kPi, 350, ADArtRgb(90, 80, 100), ADArtRgb(60, 55, 70));
}

} // namespace

bool ADLevelThemes::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string&) {
    const struct {
        const char* name;
        void (*draw)(cairo_t*, int);
    } others[] = {
        {"FarSea", FarSea}, {"FarVillage", FarVillage}, {"FarRiver", FarRiver}, {"FarCave", FarCave}};
    // Variant 0 is written with suffix 1 and variant 1 with suffix 2, six pictures each.
    for (int variant = 0; variant < 2; ++variant) {
        const std::string n = std::to_string(variant + 1);
        for (const auto& other : others) {
            // Every picture goes through the same ADArtPaint call, is encoded as a BMP with the
            // palette, and is stored under its name in files.
            files["Levels/Images/" + std::string(other.name) + n + ".bmp"] =
                ADArtPaint(
                    palette, kWidth, kHeight, false,
                    [&other, variant](cairo_t* cr) { other.draw(cr, variant); }, true)
                    .EncodeBmp(palette);
        }
        files["Levels/Images/FarForest" + n + ".bmp"] =
            ADArtPaint(
                palette, kWidth, kHeight, false, [variant](cairo_t* cr) { FarForest(cr, variant); }, true)
                .EncodeBmp(palette);
        files["Levels/Images/FarMountains" + n + ".bmp"] =
            ADArtPaint(
                palette, kWidth, kHeight, false, [variant](cairo_t* cr) { FarMountains(cr, variant); }, true)
                .EncodeBmp(palette);
    }
    // The error string is never written, and the function returns true in every case.
    return true;
}
