#include "ADQuizArtwork.h"

#include "ADArtPainter.h"
#include "ADArtwork.h"
#include "ADGamePalette.h"
#include "ADLevelArtwork.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

constexpr ADArtColour kPaper = ADArtRgb(255, 250, 235);
constexpr ADArtColour kGridLine = ADArtRgb(200, 220, 240);
constexpr ADArtColour kHeader = ADArtRgb(173, 216, 240);
constexpr ADArtColour kInk = ADArtRgb(30, 40, 80);
constexpr ADArtColour kWhite = ADArtRgb(255, 255, 255);
constexpr ADArtColour kOrange = ADArtRgb(255, 160, 40);
constexpr ADArtColour kSun = ADArtRgb(255, 200, 60);
constexpr ADArtColour kRed = ADArtRgb(220, 60, 60);
constexpr ADArtColour kWood = ADArtRgb(160, 110, 60);
constexpr ADArtColour kWoodDark = ADArtRgb(120, 80, 40);
// Dark enough that the white texts and the red line of a menu both stand out on it.
constexpr ADArtColour kBoard = ADArtRgb(0, 51, 51);
constexpr ADArtColour kChalk = ADArtRgb(240, 240, 240);
constexpr ADArtColour kGrass = ADArtRgb(90, 160, 60);
constexpr ADArtColour kPink = ADArtRgb(250, 200, 210);
constexpr ADArtColour kSky = ADArtRgb(135, 206, 235);

void Line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

// Squared paper with a light header band: the problem screens.
void Paper(cairo_t* cr) {
    ADArtSet(cr, kPaper);
    cairo_paint(cr);
    ADArtSet(cr, kGridLine);
    cairo_set_line_width(cr, 1);
    for (int x = 0; x < 640; x += 13) {
        Line(cr, x + 0.5, 80, x + 0.5, 480);
    }
    for (int y = 80; y < 480; y += 13) {
        Line(cr, 0, y + 0.5, 640, y + 0.5);
    }
    ADArtSet(cr, kHeader);
    cairo_rectangle(cr, 0, 0, 640, 80);
    cairo_fill(cr);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 2);
    Line(cr, 110, 80, 110, 480);
    ADArtSet(cr, kInk);
    Line(cr, 0, 80, 640, 80);
    ADArtwork::DrawVollo(cr, 16, 8, 1.0);
}

// An open book on a wooden table.
void Book(cairo_t* cr) {
    ADArtSet(cr, kWood);
    cairo_paint(cr);
    ADArtSet(cr, kWoodDark);
    cairo_set_line_width(cr, 3);
    for (int y = 30; y < 480; y += 60) {
        Line(cr, 0, y, 640, y + 10);
    }
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 40 : 322;
        ADArtRoundedBox(cr, x, 30, 278, 420, 10);
        ADArtSet(cr, kPaper);
        cairo_fill_preserve(cr);
        ADArtSet(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    ADArtSet(cr, kRed);
    cairo_rectangle(cr, 314, 26, 12, 428);
    cairo_fill(cr);
}

// A chalk board in a wooden frame with a chalk tray: results, scores and the game's messages. The board
// reaches down to 472, so the small print some screens put at 460 stays on it.
void Board(cairo_t* cr) {
    ADArtSet(cr, kWood);
    cairo_paint(cr);
    ADArtSet(cr, kBoard);
    cairo_rectangle(cr, 16, 14, 608, 458);
    cairo_fill(cr);
    ADArtSet(cr, kChalk);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
        Line(cr, 36 + i * 14, 444, 48 + i * 14, 456);
    }
    // The tray, with a stick of chalk on it.
    ADArtSet(cr, kWoodDark);
    cairo_rectangle(cr, 8, 472, 624, 8);
    cairo_fill(cr);
    ADArtSet(cr, kChalk);
    cairo_rectangle(cr, 560, 467, 30, 5);
    cairo_fill(cr);
}

// A card taped to the board, under the name and password form of the user screen (whose labels are
// black).
void Card(cairo_t* cr) {
    ADArtRoundedBox(cr, 3, 6, 234, 86, 8);
    ADArtSet(cr, kPaper);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (const double x : {14.0, 196.0}) {
        cairo_save(cr);
        cairo_translate(cr, x + 15, 8);
        cairo_rotate(cr, x < 100 ? -0.35 : 0.35);
        cairo_rectangle(cr, -16, -6, 32, 12);
        ADArtSet(cr, kSun);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void MenuButton(cairo_t* cr, double height) {
    ADArtRoundedBox(cr, 2, 2, 156, height - 4, 12);
    ADArtSet(cr, kOrange);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A tool button: a rounded tile with the tool's sign.
void ToolButton(cairo_t* cr, int tool) {
    ADArtRoundedBox(cr, 1, 1, 38, 48, 8);
    ADArtSet(cr, kSun);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (tool) {
    case 210: // protractor: a half disc with ticks
        cairo_arc(cr, 20, 34, 14, kPi, 2 * kPi);
        cairo_close_path(cr);
        cairo_stroke(cr);
        for (int i = 1; i < 6; ++i) {
            const double a = kPi + i * kPi / 6;
            Line(cr, 20 + std::cos(a) * 10, 34 + std::sin(a) * 10, 20 + std::cos(a) * 14,
                 34 + std::sin(a) * 14);
        }
        break;
    case 211: // pen: a slanted pencil with a wavy stroke
        Line(cr, 28, 10, 14, 32);
        cairo_move_to(cr, 8, 42);
        cairo_curve_to(cr, 14, 36, 20, 46, 32, 40);
        cairo_stroke(cr);
        break;
    case 212: // ruler
        cairo_rectangle(cr, 6, 18, 28, 14);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.5);
        for (int i = 1; i < 6; ++i) {
            Line(cr, 6 + i * 4.7, 18, 6 + i * 4.7, i % 2 == 0 ? 26 : 23);
        }
        break;
    case 213: // compass: two legs from a hinge
        Line(cr, 20, 8, 10, 42);
        Line(cr, 20, 8, 30, 42);
        cairo_arc(cr, 20, 8, 3, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    case 214: // eraser
        cairo_move_to(cr, 8, 32);
        cairo_line_to(cr, 22, 14);
        cairo_line_to(cr, 34, 24);
        cairo_line_to(cr, 20, 42);
        cairo_close_path(cr);
        ADArtSet(cr, kPink);
        cairo_fill_preserve(cr);
        ADArtSet(cr, kInk);
        cairo_stroke(cr);
        break;
    case 215: // straight-line pen: a pencil over a straight line
        Line(cr, 28, 8, 16, 28);
        Line(cr, 6, 40, 34, 40);
        break;
    case 216: // calculator
        cairo_rectangle(cr, 9, 7, 22, 36);
        cairo_stroke(cr);
        cairo_rectangle(cr, 12, 10, 16, 8);
        cairo_fill(cr);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                cairo_rectangle(cr, 12 + c * 6, 22 + r * 6, 3, 3);
                cairo_fill(cr);
            }
        }
        break;
    case 217: // text tool: a big letter A
        ADArtOutlinedText(cr, "A", 30, 20, 6, kInk, kInk, 1);
        break;
    default:
        break;
    }
}

// The help pages' forward arrow (40 x 55) and back arrow (80 x 55). The forward arrow is short and
// stands on a light tag: the screen writes the next page's cost in black over the tag's place.
void Arrow(cairo_t* cr, double width, bool forward) {
    const double h = forward ? 30 : 55;
    if (forward) {
        ADArtRoundedBox(cr, 1.5, 27.5, width - 3, 26, 5);
        ADArtSet(cr, kPaper);
        cairo_fill_preserve(cr);
        ADArtSet(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    if (forward) {
        cairo_move_to(cr, 2, 9);
        cairo_line_to(cr, width * 0.5, 9);
        cairo_line_to(cr, width * 0.5, 2);
        cairo_line_to(cr, width - 2, h / 2);
        cairo_line_to(cr, width * 0.5, h - 2);
        cairo_line_to(cr, width * 0.5, h - 9);
        cairo_line_to(cr, 2, h - 9);
    } else {
        cairo_move_to(cr, width - 2, 12);
        cairo_line_to(cr, width * 0.45, 12);
        cairo_line_to(cr, width * 0.45, 2);
        cairo_line_to(cr, 2, h / 2);
        cairo_line_to(cr, width * 0.45, h - 2);
        cairo_line_to(cr, width * 0.45, h - 12);
        cairo_line_to(cr, width - 2, h - 12);
    }
    cairo_close_path(cr);
    ADArtSet(cr, kOrange);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The panel behind a quick problem: a framed board with room for the question, the answers and the timer.
void QuickPanel(cairo_t* cr) {
    ADArtRoundedBox(cr, 2, 2, 328, 230, 18);
    ADArtSet(cr, kInk);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kSun);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // In the corner, clear of the question, which starts 36 pixels in for the wide layouts.
    ADArtOutlinedText(cr, "?", 30, 18, 6, kSun, kWhite, 2);
}

// A clock face whose coloured sector shrinks from full (frame 0) to empty (the last frame).
void TimerFrame(cairo_t* cr, int frame) {
    const double left = 1.0 - static_cast<double>(frame) / (ADQuizArtwork::kTimerFrames - 1);
    cairo_arc(cr, 20, 20, 18, 0, 2 * kPi);
    ADArtSet(cr, kWhite);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (left > 0) {
        cairo_move_to(cr, 20, 20);
        cairo_arc(cr, 20, 20, 15, -kPi / 2, -kPi / 2 + left * 2 * kPi);
        cairo_close_path(cr);
        ADArtSet(cr, left > 0.34 ? kGrass : kRed);
        cairo_fill(cr);
    }
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 2);
    Line(cr, 20, 20, 20, 7);
}

// The scene shown after the pupil chose a character.
void CutScene(cairo_t* cr, bool guda) {
    ADArtSet(cr, kSky);
    cairo_paint(cr);
    ADArtSet(cr, kGrass);
    cairo_rectangle(cr, 0, 180, 320, 60);
    cairo_fill(cr);
    ADArtSet(cr, kSun);
    cairo_arc(cr, 270, 45, 24, 0, 2 * kPi);
    cairo_fill(cr);
    if (guda) {
        ADLevelArtwork::DrawFigure(cr, true, 112, 20, 2.5);
    } else {
        ADArtwork::DrawVollo(cr, 112, 20, 2.5);
    }
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_rectangle(cr, 2, 2, 316, 236);
    cairo_stroke(cr);
}

void Add(const ADGamePalette& palette, ADGameFiles& files, const std::string& name,
         const ADIndexedPicture& picture) {
    files[name] = picture.EncodeBmp(palette);
}

} // namespace

bool ADQuizArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error) {
    Add(palette, files, "Images/Quiz/Paper.bmp", ADArtPaint(palette, 640, 480, false, Paper));
    Add(palette, files, "Images/Quiz/Book.bmp", ADArtPaint(palette, 640, 480, false, Book));
    Add(palette, files, "Images/Quiz/Board.bmp", ADArtPaint(palette, 640, 480, false, Board));
    Add(palette, files, "Images/Quiz/Card.bmp", ADArtPaint(palette, 240, 96, true, Card));
    Add(palette, files, "Images/Quiz/Button.bmp",
        ADArtPaint(palette, 160, 40, true, [](cairo_t* cr) { MenuButton(cr, 40); }));
    Add(palette, files, "Images/Quiz/TallButton.bmp",
        ADArtPaint(palette, 160, 52, true, [](cairo_t* cr) { MenuButton(cr, 52); }));
    for (int id = 210; id <= 217; ++id) {
        Add(palette, files, "Images/Quiz/Tool" + std::to_string(id) + ".bmp",
            ADArtPaint(palette, 40, 50, true, [id](cairo_t* cr) { ToolButton(cr, id); }));
    }
    Add(palette, files, "Images/Quiz/HelpForward.bmp",
        ADArtPaint(palette, 40, 55, true, [](cairo_t* cr) { Arrow(cr, 40, true); }));
    Add(palette, files, "Images/Quiz/HelpBack.bmp",
        ADArtPaint(palette, 80, 55, true, [](cairo_t* cr) { Arrow(cr, 80, false); }));
    Add(palette, files, "Images/Quiz/QuickPanel.bmp", ADArtPaint(palette, 332, 234, true, QuickPanel));
    for (int frame = 0; frame < kTimerFrames; ++frame) {
        Add(palette, files, "Images/Quiz/Timer" + std::to_string(frame + 1) + ".bmp",
            ADArtPaint(palette, 40, 40, true, [frame](cairo_t* cr) { TimerFrame(cr, frame); }));
    }
    Add(palette, files, "Images/Quiz/Guda.bmp", ADArtPaint(palette, 48, 64, true, [](cairo_t* cr) {
            ADLevelArtwork::DrawFigure(cr, true, 0, 0, 1.0);
        }));
    for (bool guda : {false, true}) {
        const std::vector<uint8_t> tiff = ADArtPaint(palette, 320, 240, false, [guda](cairo_t* cr) {
                                              CutScene(cr, guda);
                                          }).EncodeTiff(palette);
        if (tiff.empty()) {
            error = "cannot encode the cut scene";
            return false;
        }
        files[std::string("Graphics/cutscene/") + (guda ? "cs_guda.tif" : "cs_vollo.tif")] = tiff;
    }
    return true;
}
