/*
 * Paints the spreadsheet's pictures with cairo and stores each one as a BMP under its file name.
 * DrawAll lists every picture with its size and a painter lambda, paints each through ADArtPaint
 * with the shared palette, checks the result and encodes it into files. Slice draws the three 60
 * by 20 strips, Button the four 40 by 24 sum and sort buttons, and InputLine the two 100 by 24
 * input lines. DrawAll stops at the first picture that fails, and the pictures already added stay
 * in files.
 */
#include "ADSpreadsheetArt.h"

#include "ADArtPainter.h"
#include "ADGamePalette.h"
#include "ADToolCatalogue.h"

namespace {

constexpr ADArtColour kHeader = ADArtRgb(70, 90, 130);
constexpr ADArtColour kHeaderLight = ADArtRgb(120, 140, 180);
constexpr ADArtColour kHeaderDark = ADArtRgb(40, 50, 80);
constexpr ADArtColour kCell = ADArtRgb(30, 60, 90);
constexpr ADArtColour kGrid = ADArtRgb(90, 120, 150);
constexpr ADArtColour kSelected = ADArtRgb(255, 240, 170);
constexpr ADArtColour kSelectedEdge = ADArtRgb(255, 160, 40);
constexpr ADArtColour kButton = ADArtRgb(100, 160, 220);
constexpr ADArtColour kButtonDown = ADArtRgb(60, 110, 170);
constexpr ADArtColour kInk = ADArtRgb(30, 40, 80);
constexpr ADArtColour kWhite = ADArtRgb(255, 255, 255);
constexpr ADArtColour kInput = ADArtRgb(40, 50, 70);
constexpr ADArtColour kInputEdge = ADArtRgb(20, 24, 36);

void Fill(cairo_t* cr, const ADArtColour& colour, double x, double y, double w, double h) {
    ADArtSet(cr, colour);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A slice: the left 15 pixels start it, the right 15 end it, the middle repeats.
void Slice(cairo_t* cr, const ADArtColour& face, const ADArtColour& light, const ADArtColour& dark) {
    // The face fills the slice, then a 1-pixel light row goes on top and a dark row along the
    // bottom and down column 59. Column 59 falls in the 15-pixel end part, so a stretched slice
    // shows its right-hand line once, at its end. For the plain cell the light colour equals the
    // face, so only the bottom and right grid lines show.
    Fill(cr, face, 0, 0, 60, 20);
    Fill(cr, light, 0, 0, 60, 1);
    Fill(cr, dark, 0, 19, 60, 1);
    Fill(cr, dark, 59, 0, 1, 20);
}

void Button(cairo_t* cr, bool pressed, bool sum) {
    Fill(cr, kInputEdge, 0, 0, 40, 24);
    // A pressed button loses its top highlight and shifts its sign 1 pixel right and down, so it
    // looks pushed in.
    Fill(cr, pressed ? kButtonDown : kButton, 1, 1, 38, 22);
    if (!pressed) {
        Fill(cr, kHeaderLight, 1, 1, 38, 1);
    }
    const double shift = pressed ? 1 : 0;
    if (sum) {
        ADArtOutlinedText(cr, "\xCE\xA3", 18, 20 + shift, 1 + shift, kWhite, kInk, 2);
        return;
    }
    ADArtOutlinedText(cr, "AZ", 11, 15 + shift, 5 + shift, kWhite, kInk, 1.5);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 2);
    // The sort sign's down arrow: a shaft from y 5 to 18, then a head through 27,14, 31,19 and
    // 35,14.
    cairo_move_to(cr, 31 + shift, 5 + shift);
    cairo_line_to(cr, 31 + shift, 18 + shift);
    cairo_stroke(cr);
    cairo_move_to(cr, 27 + shift, 14 + shift);
    cairo_line_to(cr, 31 + shift, 19 + shift);
    cairo_line_to(cr, 35 + shift, 14 + shift);
    cairo_stroke(cr);
}

void InputLine(cairo_t* cr, bool active) {
    Fill(cr, kInputEdge, 0, 0, 100, 24);
    // When idle, the field covers rows 2 to 21, which leaves edge colour on rows 0, 1, 22 and 23.
    // When active, rows 1 and 22 get the button colour instead, so the field gets a coloured rim
    // inside the edge.
    Fill(cr, active ? kWhite : kInput, 1, 2, 98, 20);
    if (active) {
        Fill(cr, kButton, 1, 1, 98, 1);
        Fill(cr, kButton, 1, 22, 98, 1);
    }
}

} // namespace

bool ADSpreadsheetArt::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error) {
    struct Picture {
        const char* name;
        int width, height;
        ADArtPainter paint;
    };
    const Picture pictures[] = {
        {kSpreadsheetHeaderFile, 60, 20, [](cairo_t* cr) { Slice(cr, kHeader, kHeaderLight, kHeaderDark); }},
        {kSpreadsheetCellFile, 60, 20, [](cairo_t* cr) { Slice(cr, kCell, kCell, kGrid); }},
        {kSpreadsheetSelectedCellFile, 60, 20,
         [](cairo_t* cr) { Slice(cr, kSelected, kSelectedEdge, kSelectedEdge); }},
        {"excelsum.bmp", 40, 24, [](cairo_t* cr) { Button(cr, false, true); }},
        {"excelsumdn.bmp", 40, 24, [](cairo_t* cr) { Button(cr, true, true); }},
        {"excelsort.bmp", 40, 24, [](cairo_t* cr) { Button(cr, false, false); }},
        {"excelsortdn.bmp", 40, 24, [](cairo_t* cr) { Button(cr, true, false); }},
        {"excelinput.bmp", 100, 24, [](cairo_t* cr) { InputLine(cr, false); }},
        {"excelinputa.bmp", 100, 24, [](cairo_t* cr) { InputLine(cr, true); }},
    };
    for (const Picture& picture : pictures) {
        const ADIndexedPicture drawn =
            ADArtPaint(palette, picture.width, picture.height, false, picture.paint);
        // The width is the only check made on the painted picture. A mismatch ends DrawAll with an
        // error that names the file.
        if (drawn.Width() != picture.width) {
            error = std::string("cannot draw ") + picture.name;
            return false;
        }
        // Assigning through the name replaces any earlier entry that has the same name.
        files[picture.name] = drawn.EncodeBmp(palette);
    }
    return true;
}
