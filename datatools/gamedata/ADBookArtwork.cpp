/*
 * Fills the files map with the book's pictures. It writes the contents picture first. Then, for
 * each chapter, it writes the number, measure and everyday pictures joined in that order, and the
 * last chapter also gets the test picture. Each painter is painted transparent at 200 x 150 and
 * encoded with the palette.
 */
#include "ADBookArtwork.h"

#include <cmath>
#include <string>
#include <vector>

#include "ADArtwork.h"
#include "ADBookPen.h"
#include "ADBookPictures.h"
#include "ADGamePalette.h"

using namespace ADBookPen;

namespace {

// The contents page: Vollo beside a pile of books.
void Contents(cairo_t* cr) {
    Frame(cr, kSky);
    cairo_rectangle(cr, 6, 118, 188, 26);
    ADArtSet(cr, kGreen);
    cairo_fill(cr);
    const ADArtColour covers[] = {kRed, kBlue, kSun, kPurple};
    for (int i = 0; i < 4; ++i) {
        // Four books are stacked upwards in steps of 18 pixels, each 4 pixels narrower than the
        // one below, from 74 wide at y 106 to 62 wide at y 52. Odd books shift 6 pixels right so
        // the pile looks uneven.
        ADArtRoundedBox(cr, 104 + (i % 2) * 6, 106 - i * 18, 74 - i * 4, 16, 3);
        Filled(cr, covers[i], 2);
        cairo_rectangle(cr, 108 + (i % 2) * 6, 110 - i * 18, 62 - i * 4, 8);
        ADArtSet(cr, kCream);
        cairo_fill(cr);
    }
    ADArtwork::DrawVollo(cr, 26, 22, 1.6);
}

// The test: a sheet of answers, each with its tick, and a gold star.
void Test(cairo_t* cr) {
    Frame(cr, kSky);
    // save and restore limit the translate and rotate to the sheet, so the star after it is drawn
    // in page coordinates.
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
    // Ten vertices alternate between radius 34 and 15 around (156, 56), starting straight up.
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
    const auto write = [&](const std::string& name, const ADArtPainter& paint) {
        files["Images/Book/" + name + ".bmp"] =
            ADArtPaint(palette, kWidth, kHeight, true, paint).EncodeBmp(palette);
    };
    write("Picture0", Contents);
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        std::vector<ADArtPainter> pictures = ADBookNumberPictures(chapter);
        // The order of appending sets the section numbers, so reordering these lists renames the
        // files.
        for (auto more : {ADBookMeasurePictures, ADBookEverydayPictures}) {
            for (ADArtPainter& paint : more(chapter)) {
                pictures.push_back(std::move(paint));
            }
        }
        if (chapter == kChapters) {
            pictures.push_back(Test);
        }
        // Sections count from 1; a chapter whose lists are all empty writes no files.
        for (size_t k = 0; k < pictures.size(); ++k) {
            write("Section" + std::to_string(chapter) + "_" + std::to_string(k + 1), pictures[k]);
        }
    }
}
