/*
 * Paints the quiz's treasure pictures with cairo and stores them as palette BMPs: a 320 x 240 cave
 * scene and a lone 24 x 24 coin. TreasureScene layers shapes in painter's order, so each later
 * shape covers the earlier ones. Coin is shared by the chest's heap, the loose coins and the coin
 * picture.
 */
#include "ADTreasureArtwork.h"

#include "ADArtPainter.h"
#include "ADGamePalette.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

constexpr ADArtColour kCave = ADArtRgb(60, 50, 70);
constexpr ADArtColour kCaveLight = ADArtRgb(110, 90, 110);
constexpr ADArtColour kFloor = ADArtRgb(120, 90, 60);
constexpr ADArtColour kGlow = ADArtRgb(255, 230, 140);
constexpr ADArtColour kWood = ADArtRgb(160, 110, 60);
constexpr ADArtColour kWoodDark = ADArtRgb(110, 70, 35);
constexpr ADArtColour kIron = ADArtRgb(90, 90, 100);
constexpr ADArtColour kGold = ADArtRgb(255, 200, 40);
constexpr ADArtColour kGoldDark = ADArtRgb(200, 140, 20);
constexpr ADArtColour kRuby = ADArtRgb(220, 40, 60);
constexpr ADArtColour kInk = ADArtRgb(30, 40, 80);

// The lighter disc is offset by 0.12 r each way and has radius 0.78 r. Its far edge lies about
// 0.95 r from the centre, so it stays inside the dark disc and leaves a rim that is thickest at
// the bottom right.
void Coin(cairo_t* cr, double x, double y, double r) {
    ADArtSet(cr, kGoldDark);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    ADArtSet(cr, kGold);
    cairo_arc(cr, x - r * 0.12, y - r * 0.12, r * 0.78, 0, 2 * kPi);
    cairo_fill(cr);
}

// The open chest: its box, the lid thrown back, and the heap of coins and a jewel inside.
void Chest(cairo_t* cr, double x, double y) {
    ADArtSet(cr, kWoodDark);
    cairo_rectangle(cr, x + 10, y - 58, 140, 50); // the lid, standing open behind the box
    cairo_fill(cr);
    ADArtSet(cr, kIron);
    cairo_rectangle(cr, x + 10, y - 36, 140, 8);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        Coin(cr, x + 22 + 15 * i, y - 6 - 6 * (i % 3), 11);
    }
    for (int i = 0; i < 6; ++i) {
        Coin(cr, x + 35 + 18 * i, y - 20 - 5 * (i % 2), 10);
    }
    ADArtSet(cr, kRuby);
    cairo_move_to(cr, x + 80, y - 42);
    cairo_line_to(cr, x + 92, y - 30);
    cairo_line_to(cr, x + 80, y - 18);
    cairo_line_to(cr, x + 68, y - 30);
    cairo_close_path(cr);
    cairo_fill(cr);
    ADArtSet(cr, kWood);
    // The box comes after the coins and the ruby, so its front hides their lower parts. The lowest
    // coin centre is 6 above y with radius 11, so it reaches y + 5 and is cut at y.
    cairo_rectangle(cr, x, y, 160, 70);
    cairo_fill(cr);
    ADArtSet(cr, kIron);
    for (double band : {x + 20, x + 130}) {
        cairo_rectangle(cr, band, y, 10, 70);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x, y, 160, 8);
    cairo_fill(cr);
    ADArtSet(cr, kGold);
    cairo_rectangle(cr, x + 72, y + 20, 16, 20); // the lock
    cairo_fill(cr);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, x, y, 160, 70);
    cairo_stroke(cr);
}

void TreasureScene(cairo_t* cr) {
    ADArtSet(cr, kCave);
    cairo_paint(cr);
    ADArtSet(cr, kCaveLight);
    // Angles pi to 2 pi sweep over the top in cairo's downward y, so the fill closes the arc into
    // a half disc standing on the bottom edge.
    cairo_arc(cr, 160, 240, 200, kPi, 2 * kPi); // the cave's mouth
    cairo_fill(cr);
    ADArtSet(cr, kGlow);
    cairo_arc(cr, 160, 160, 95, 0, 2 * kPi);
    cairo_fill(cr);
    ADArtSet(cr, kFloor);
    cairo_rectangle(cr, 0, 200, 320, 40);
    cairo_fill(cr);
    // Rays of the glow.
    ADArtSet(cr, kGold);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 7; ++i) {
        // i = 3 gives 1.5 pi, straight up, from (160, 50) to (160, 20).
        const double angle = kPi + kPi * (i + 0.5) / 7;
        cairo_move_to(cr, 160 + 100 * std::cos(angle), 150 + 100 * std::sin(angle));
        cairo_line_to(cr, 160 + 130 * std::cos(angle), 150 + 130 * std::sin(angle));
        cairo_stroke(cr);
    }
    Chest(cr, 80, 140);
    Coin(cr, 50, 215, 9);
    Coin(cr, 270, 212, 9);
    Coin(cr, 255, 222, 8);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 4);
    // The stroke is centred on the path, so an inset of 2 with width 4 puts the frame's outer edge
    // on the picture's border.
    cairo_rectangle(cr, 2, 2, 316, 236);
    cairo_stroke(cr);
}

} // namespace

void ADTreasureArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files) {
    files["Images/Quiz/Treasure.bmp"] =
        ADArtPaint(palette, 320, 240, false, TreasureScene).EncodeBmp(palette);
    files["Images/Quiz/Coin.bmp"] =
        ADArtPaint(palette, 24, 24, true, [](cairo_t* cr) { Coin(cr, 12, 12, 11); }).EncodeBmp(palette);
}
