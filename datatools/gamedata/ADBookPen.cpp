/*
 * Implements the pen helpers the book pictures are drawn with. Each helper builds a path and ends
 * in a stroke, so no path is left for the next call. Filled and Frame keep their path with the
 * preserve calls, so the fill and the outline follow the same shape.
 */
#include "ADBookPen.h"

#include <string>

#include "ADBookArtwork.h"

namespace ADBookPen {

void Outline(cairo_t* cr, double width) {
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, width);
    // Round joins and caps soften the corners and ends of thick strokes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Filled(cairo_t* cr, const ADArtColour& colour, double outline) {
    ADArtSet(cr, colour);
    // Keeps the path after filling so Outline can stroke the same shape in ink.
    cairo_fill_preserve(cr);
    Outline(cr, outline);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    Outline(cr, width);
}

void Dashed(cairo_t* cr, double x1, double y1, double x2, double y2, const ADArtColour& colour) {
    const double dashes[] = {4, 3};
    cairo_new_path(cr);
    // Dashes of 4 on and 3 off. The dash is kept in the context, so it is cleared after the
    // stroke; otherwise every later stroke would be dashed.
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    ADArtSet(cr, colour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Label(cairo_t* cr, const std::string& text, double size, double cx, double top,
           const ADArtColour& fill) {
    ADArtOutlinedText(cr, text, size, cx, top, fill, kInk, 1);
}

void Fraction(cairo_t* cr, int numerator, int denominator, double size, double cx, double top,
              const ADArtColour& fill) {
    Label(cr, std::to_string(numerator), size, cx, top, fill);
    // The bar sits 1.15 size below the top and is 1.1 size wide, and the denominator starts at
    // 1.25 size. For size 20 that gives a bar at top + 23 from cx - 11 to cx + 11, and the
    // denominator at top + 25.
    Line(cr, cx - size * 0.55, top + size * 1.15, cx + size * 0.55, top + size * 1.15, 2.5);
    Label(cr, std::to_string(denominator), size, cx, top + size * 1.25, fill);
}

void Frame(cairo_t* cr, const ADArtColour& ground) {
    // The frame is inset 2 pixels from each canvas edge.
    ADArtRoundedBox(cr, 2, 2, ADBookArtwork::kWidth - 4, ADBookArtwork::kHeight - 4, 14);
    ADArtSet(cr, ground);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kFrame);
    cairo_set_line_width(cr, 5);
    // Keeps the path after the wide orange stroke, so a thin ink line is drawn on the same
    // outline.
    cairo_stroke_preserve(cr);
    Outline(cr, 1.5);
}

void Dot(cairo_t* cr, double x, double y, double r, const ADArtColour& colour) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    Filled(cr, colour, 1.5);
}

void Box(cairo_t* cr, double x, double y, double w, double h, const ADArtColour& colour, double outline) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    Filled(cr, colour, outline);
}

// Draws columns + 1 upright lines and rows + 1 level lines in one path with a single stroke.
void Grid(cairo_t* cr, double x, double y, int columns, int rows, double cell, const ADArtColour& colour) {
    cairo_new_path(cr);
    for (int c = 0; c <= columns; ++c) {
        cairo_move_to(cr, x + c * cell, y);
        cairo_line_to(cr, x + c * cell, y + rows * cell);
    }
    for (int r = 0; r <= rows; ++r) {
        cairo_move_to(cr, x, y + r * cell);
        cairo_line_to(cr, x + columns * cell, y + r * cell);
    }
    ADArtSet(cr, colour);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Hop(cairo_t* cr, double x1, double x2, double y, const std::string& label) {
    const double middle = (x1 + x2) / 2;
    // Both control points sit at y - height, so the curve peaks 0.75 height above y. For a
    // 30-pixel hop, height is 13.5, the peak is about 10.1 above y, and the label's top is 16
    // above that.
    const double height = (x2 - x1) * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y);
    cairo_curve_to(cr, x1, y - height, x2, y - height, x2, y);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The arrow head at the end of the hop.
    cairo_new_path(cr);
    // The arrow head uses two strokes meeting at (x2, y), in the same red and width as the arc.
    cairo_move_to(cr, x2 - 5, y - 7);
    cairo_line_to(cr, x2, y);
    cairo_line_to(cr, x2 + 4, y - 8);
    cairo_stroke(cr);
    Label(cr, label, 13, middle, y - height * 0.75 - 16, kRed);
}

} // namespace ADBookPen
