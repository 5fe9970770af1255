#pragma once
// The pen of the book's pictures: their colours and the few strokes they are all made of. Every
// picture is 200 x 150 in a rounded frame (ADBookArtwork) and carries only digits, signs and unit
// symbols, so that both languages show the same pictures.
#include <numbers>
#include <string>

#include "ADArtPainter.h"

namespace ADBookPen {

inline constexpr double kPi = std::numbers::pi;

inline constexpr ADArtColour kInk = kArtInk;
inline constexpr ADArtColour kWhite = ADArtRgb(255, 255, 255);
inline constexpr ADArtColour kCream = ADArtRgb(255, 240, 200);
inline constexpr ADArtColour kFrame = ADArtRgb(255, 160, 40);
inline constexpr ADArtColour kRed = ADArtRgb(220, 60, 60);
inline constexpr ADArtColour kBlue = ADArtRgb(70, 130, 200);
inline constexpr ADArtColour kSky = ADArtRgb(173, 216, 240);
inline constexpr ADArtColour kSun = ADArtRgb(255, 200, 60);
inline constexpr ADArtColour kGreen = ADArtRgb(90, 160, 60);
inline constexpr ADArtColour kLavender = ADArtRgb(200, 180, 240);
inline constexpr ADArtColour kPurple = ADArtRgb(130, 80, 180);
inline constexpr ADArtColour kCrust = ADArtRgb(200, 140, 100);
inline constexpr ADArtColour kCheese = ADArtRgb(255, 220, 180);
inline constexpr ADArtColour kSilver = ADArtRgb(204, 204, 204);
inline constexpr ADArtColour kGrey = ADArtRgb(102, 102, 102);
inline constexpr ADArtColour kMint = ADArtRgb(180, 230, 220);

// Strokes the current path in ink, width pixels wide; the path is used up.
void Outline(cairo_t* cr, double width);
// Fills the current path with colour and outlines it in ink.
void Filled(cairo_t* cr, const ADArtColour& colour, double outline);
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width);
// A dashed line in colour.
void Dashed(cairo_t* cr, double x1, double y1, double x2, double y2, const ADArtColour& colour);
// Text centred on cx with its top at top.
void Label(cairo_t* cr, const std::string& text, double size, double cx, double top,
           const ADArtColour& fill = kInk);
// A fraction numerator over denominator, centred on cx, its top at top.
void Fraction(cairo_t* cr, int numerator, int denominator, double size, double cx, double top,
              const ADArtColour& fill = kRed);
// The frame every picture sits in: a rounded orange border around a light ground.
void Frame(cairo_t* cr, const ADArtColour& ground);
void Dot(cairo_t* cr, double x, double y, double r, const ADArtColour& colour);
// A filled, outlined rectangle.
void Box(cairo_t* cr, double x, double y, double w, double h, const ADArtColour& colour, double outline);
// Thin lines of a grid of columns x rows cells of cell pixels, its top left at x, y.
void Grid(cairo_t* cr, double x, double y, int columns, int rows, double cell, const ADArtColour& colour);
// A hop from x1 to x2 above the line at y, with its label over the middle.
void Hop(cairo_t* cr, double x1, double x2, double y, const std::string& label);

} // namespace ADBookPen
