#pragma once
// The drawing helpers every picture of the generator uses: painting a picture with Cairo and reducing
// it to the game palette, palette colours, ellipses and outlined text.
#include <functional>
#include <string>

#include <cairo.h>

#include "ADIndexedPicture.h"

class ADGamePalette;

struct ADArtColour {
    double r, g, b;
};

// Every colour the art uses should be an entry of the game palette, so flat areas reduce unchanged.
constexpr ADArtColour ADArtRgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

// The dark ink of every outline.
inline constexpr ADArtColour kArtInk = ADArtRgb(30, 40, 80);

using ADArtPainter = std::function<void(cairo_t*)>;

// Paints a width x height picture. transparent: an ARGB surface whose see-through parts become index 11,
// the screen engine's transparent index. dither: gradients are dithered in the reduction to the
// palette (for large scenery, where bands would show).
ADIndexedPicture ADArtPaint(const ADGamePalette& palette, int width, int height, bool transparent,
                            const ADArtPainter& paint, bool dither = false);

void ADArtSet(cairo_t* cr, const ADArtColour& colour);
// An ellipse path around (cx, cy) with radii rx and ry; the line width stays unscaled.
void ADArtOval(cairo_t* cr, double cx, double cy, double rx, double ry);
// A vertical gradient from the top colour at y0 to the bottom colour at y1 as the current source.
void ADArtVerticalGradient(cairo_t* cr, double y0, double y1, const ADArtColour& top,
                           const ADArtColour& bottom);
// Fills the current path with the vertical gradient top (at y0) to bottom (at y1) and outlines it in
// the art's dark ink, outline pixels wide; the path is used up.
void ADArtShade(cairo_t* cr, double y0, double y1, const ADArtColour& top, const ADArtColour& bottom,
                double outline = 2.0);
// A fixed scatter in 0 .. 1 for the n-th shape of a picture, the same on every build.
double ADArtScatter(int n);
// A new sub-path: the rectangle at (x, y), w x h, with corners rounded to radius r.
void ADArtRoundedBox(cairo_t* cr, double x, double y, double w, double h, double r);
// A dark board in a wooden frame on two posts that reach down to groundY: a menu's white lines and its
// red chosen line both read on it. The board's outer edge is the rectangle x, y, w, h.
void ADArtSignBoard(cairo_t* cr, double x, double y, double w, double h, double groundY);
// Text in the art font with an outline, centred on cx, its top at top.
void ADArtOutlinedText(cairo_t* cr, const std::string& text, double pixelSize, double cx, double top,
                       const ADArtColour& fill, const ADArtColour& outline, double outlineWidth);
