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

// A fixed scatter in 0 .. 1 for the n-th shape, the same on every build.
double Scatter(int n) {
    const unsigned h = static_cast<unsigned>(n) * 2654435761u;
    return static_cast<double>((h >> 8) % 1000) / 1000.0;
}

// A band of ground along a wave whose period divides the picture's width, so copies join.
void WaveBand(cairo_t* cr, double base, double amplitude, int waves, double shift) {
    cairo_move_to(cr, 0, kHeight);
    for (int x = 0; x <= kWidth; x += 8) {
        const double phase = 2 * kPi * x / kWidth;
        cairo_line_to(cr, x, base - amplitude * std::sin(phase * waves + shift) - 6 * std::sin(phase * 5));
    }
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
}

// A fir tree: three stacked triangles on a short trunk, its foot at (x, foot).
void Fir(cairo_t* cr, double x, double foot, double height, const ADArtColour& top,
         const ADArtColour& bottom) {
    const double w = height * 0.42;
    cairo_rectangle(cr, x - w * 0.08, foot - height * 0.14, w * 0.16, height * 0.14);
    ADArtSet(cr, ADArtRgb(110, 70, 40));
    cairo_fill(cr);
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
    const double spacing = static_cast<double>(kWidth) / count;
    for (int i = 0; i < count; ++i) {
        const double h = height * (0.8 + 0.4 * Scatter(seed + 100 + i));
        const double half = h * 0.21 + 2;
        const double x =
            std::clamp(spacing * (i + 0.5) + (Scatter(seed + i) - 0.5) * spacing * 0.6, half, kWidth - half);
        Fir(cr, x, foot + 10 * Scatter(seed + 200 + i), h, top, bottom);
    }
}

void Clouds(cairo_t* cr, int variant, double y) {
    ADArtSet(cr, ADArtRgb(255, 255, 255));
    for (int i = 0; i < 2; ++i) {
        const double cx = 130 + i * 320 + variant * 90;
        const double cy = y + ((i + variant) % 2) * 40;
        ADArtOval(cr, cx, cy, 28, 18);
        ADArtOval(cr, cx + 30, cy - 8, 32, 22);
        ADArtOval(cr, cx + 60, cy, 24, 16);
        cairo_fill(cr);
    }
}

void FarForest(cairo_t* cr, int variant) {
    ADArtVerticalGradient(cr, 0, kHeight, ADArtRgb(120, 180, 210), ADArtRgb(215, 235, 225));
    cairo_paint(cr);
    Clouds(cr, variant, 60);
    // Three bands of forest, lighter and smaller further away.
    WaveBand(cr, 290, 20, 2, variant * kPi);
    ADArtVerticalGradient(cr, 250, kHeight, ADArtRgb(150, 190, 160), ADArtRgb(120, 165, 130));
    cairo_fill(cr);
    FirRow(cr, 16, 300, 70, 10 + variant * 37, ADArtRgb(120, 170, 140), ADArtRgb(100, 150, 120));
    WaveBand(cr, 340, 15, 3, variant * kPi);
    ADArtVerticalGradient(cr, 320, kHeight, ADArtRgb(90, 150, 90), ADArtRgb(60, 120, 60));
    cairo_fill(cr);
    FirRow(cr, 10, 355, 110, 50 + variant * 37, ADArtRgb(60, 130, 70), ADArtRgb(30, 90, 50));
    WaveBand(cr, 400, 10, 4, variant * kPi);
    ADArtVerticalGradient(cr, 380, kHeight, ADArtRgb(60, 120, 50), ADArtRgb(40, 90, 40));
    cairo_fill(cr);
}

// The height of a ridge at x: two peaks per picture, the same at both edges of every variant, so
// the pictures join in any order; the variant only changes the peaks away from the edges.
double RidgeY(int x, int ridge, int variant) {
    const double base = 330 + ridge * 40;
    const double edgeFade = std::pow(std::sin(kPi * x / kWidth), 2);
    const double peak = 120 + ridge * 70 + edgeFade * (variant == 0 ? -15 : 30) * (ridge == 0 ? 1 : -1);
    const double offset = ridge * 160;
    const double along = std::fmod(x + offset, kWidth / 2.0) / (kWidth / 4.0); // 0 .. 2 over a peak
    const double tent = 1 - std::fabs(along - 1);
    const double jag = 7 * std::sin(2 * kPi * (x + offset) * 7 / kWidth) * tent;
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
    ADArtVerticalGradient(cr, 110, 330, ADArtRgb(150, 150, 180), ADArtRgb(110, 120, 150));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0, 0);
    for (int x = 0; x <= kWidth; x += 8) {
        cairo_line_to(cr, x,
                      195 + 10 * std::sin(2 * kPi * x * 9 / kWidth) + 6 * std::sin(2 * kPi * x * 4 / kWidth));
    }
    cairo_line_to(cr, kWidth, 0);
    cairo_close_path(cr);
    ADArtSet(cr, ADArtRgb(245, 245, 255));
    cairo_fill(cr);
    cairo_restore(cr);
    RidgePath(cr, 1, variant);
    ADArtVerticalGradient(cr, 190, 370, ADArtRgb(120, 115, 135), ADArtRgb(85, 95, 105));
    cairo_fill(cr);
    WaveBand(cr, 410, 12, 3, variant * kPi);
    ADArtVerticalGradient(cr, 390, kHeight, ADArtRgb(120, 160, 90), ADArtRgb(80, 130, 60));
    cairo_fill(cr);
}

} // namespace

bool ADLevelThemes::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string&) {
    for (int variant = 0; variant < 2; ++variant) {
        const std::string n = std::to_string(variant + 1);
        files["Levels/Images/FarForest" + n + ".bmp"] =
            ADArtPaint(
                palette, kWidth, kHeight, false, [variant](cairo_t* cr) { FarForest(cr, variant); }, true)
                .EncodeBmp(palette);
        files["Levels/Images/FarMountains" + n + ".bmp"] =
            ADArtPaint(
                palette, kWidth, kHeight, false, [variant](cairo_t* cr) { FarMountains(cr, variant); }, true)
                .EncodeBmp(palette);
    }
    return true;
}
