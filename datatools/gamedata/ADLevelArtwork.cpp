/*
 * Paints every level picture in code with Cairo and stores each one as an 8-bit BMP under
 * "Levels/Images/". DrawAll drives a Canvas; for each picture it creates a cleared ARGB32 surface
 * of the given size, runs one painter function on it and reduces the result through the palette,
 * so the painters only draw. The two far-hills backgrounds cover their whole area and are
 * dithered. Every other picture is a sprite whose uncovered pixels become index 11. DrawFigure and
 * the life icons reuse the same Player routine as the animation frames.
 */
#include "ADLevelArtwork.h"

#include <array>
#include <cairo.h>
#include <cmath>
#include <functional>
#include <numbers>

#include "ADArtPainter.h"
#include "ADGamePalette.h"
#include "ADIndexedPicture.h"

namespace {

constexpr double kPi = std::numbers::pi;

using Rgb = ADArtColour;
constexpr auto C = ADArtRgb; // NOLINT(readability-identifier-naming): short, for the colour tables

// These are the same values as the palette's ink entry, so solid ink pixels reduce exactly to
// index 252; kWhite instead reduces to cube index 227, its first exact match.
constexpr Rgb kInk = C(30, 40, 80);
constexpr Rgb kWhite = C(255, 255, 255);

// Like Shade for a path of overlapping shapes: only the outline of their union is drawn (a wide
// stroke under the fill), so the inner arcs of a tree's crown or a bush do not show.
void ShadeUnion(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double outline = 2.0) {
    ADArtSet(cr, kInk);
    // Half the stroke width lies outside the path: an outline of 2 gives a 4-pixel stroke, of
    // which 2 pixels stay visible once the fill covers the inner half.
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The fill comes after the stroke so that it hides the stroke along every inner arc where the
    // shapes overlap.
    ADArtVerticalGradient(cr, y0, y1, top, bottom);
    cairo_fill(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A new sub-path keeps the arc from being joined by a line to the point where the path ended
    // before.
    cairo_new_sub_path(cr);
    // Scaling a unit circle gives the ellipse. The path stays in device space after cairo_restore,
    // so later strokes use an unscaled line width while the shape is kept.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void Eye(cairo_t* cr, double x, double y, double r, double look) {
    // The white is 15 % taller than it is wide. The pupil below is shifted right by look * 0.35 r
    // and slightly down, so a look of 0 centres it.
    Ellipse(cr, x, y, r, r * 1.15);
    ADArtSet(cr, kWhite);
    cairo_fill_preserve(cr);
    // Ink remains the source after the stroke, so it also fills the pupil.
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Ellipse(cr, x + look * r * 0.35, y + r * 0.15, r * 0.5, r * 0.55);
    cairo_fill(cr);
}

using Painter = std::function<void(cairo_t*)>;

// Holds references to the palette and the file map; each Paint overwrites any earlier file of the
// same name.
struct Canvas {
    const ADGamePalette& palette;
    ADGameFiles& files;
    // Sprites are see-through around the figure (index 11); scenery is dithered for its gradients.
    void Paint(const std::string& name, int w, int h, bool sprite, const Painter& paint) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        // The context is destroyed before the reduction, and FromSurface flushes the surface
        // before reading it.
        cairo_t* cr = cairo_create(surface);
        paint(cr);
        cairo_destroy(cr);
        const ADIndexedPicture picture =
            ADIndexedPicture::FromSurface(surface, palette, !sprite, ADGamePalette::kEmpty);
        cairo_surface_destroy(surface);
        files["Levels/Images/" + name + ".bmp"] = picture.EncodeBmp(palette);
    }
};

// ---- Scenery ----------------------------------------------------------------------------------

void FarHills(cairo_t* cr, int variant) {
    // A sky gradient over the whole 640 x 480 area; cairo_paint covers every pixel, so nothing in
    // the background is see-through.
    ADArtVerticalGradient(cr, 0, 480, C(90, 150, 220), C(200, 230, 250));
    cairo_paint(cr);
    if (variant == 0) {
        Ellipse(cr, 520, 80, 36, 36);
        ADArtVerticalGradient(cr, 44, 116, C(255, 230, 120), C(255, 170, 40));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double cx = 70 + i * 200 + variant * 60; // whole clouds: tiles meet at the edges
        // Clouds alternate between heights 70 and 120, shifted by the variant. The first variant's
        // clouds sit at x 70, 270 and 470, and the second's sit 60 further right. Each cloud spans
        // cx - 22 to cx + 70 and is made of four overlapping ellipses filled as one path.
        const double cy = 70 + ((i + variant) % 2) * 50;
        for (const auto& p : {std::array<double, 3>{0, 0, 22}, {24, -10, 26}, {50, 0, 20}, {24, 8, 20}}) {
            Ellipse(cr, cx + p[0], cy + p[1], p[2], p[2] * 0.8);
        }
        ADArtSet(cr, kWhite);
        cairo_fill(cr);
    }
    const Rgb bands[][2] = {{C(150, 200, 170), C(120, 180, 140)}, {C(110, 180, 90), C(80, 150, 60)}};
    // Two hill bands with bases at 300 and 360; the nearer one is drawn last, over the farther
    // one.
    for (int b = 0; b < 2; ++b) {
        const double base = 300 + b * 60;
        cairo_move_to(cr, 0, 480);
        for (int x = 0; x <= 640; x += 8) {
            // Whole waves over the picture's width so that neighbouring copies join.
            const double phase = 2 * kPi * x / 640.0;
            // Both sines have whole-number frequencies, so each term is zero at x = 0 and x = 640
            // and both edges sit exactly on base for either variant; the variant's π shift inverts
            // the first wave.
            cairo_line_to(cr, x,
                          base - 40 * std::sin(phase * (b + 1) + variant * kPi) - 15 * std::sin(phase * 3));
        }
        cairo_line_to(cr, 640, 480);
        cairo_close_path(cr);
        ADArtVerticalGradient(cr, base - 60, 480, bands[b][0], bands[b][1]);
        cairo_fill(cr);
    }
}

void GroundBlock(cairo_t* cr) {
    // Earth fills rows 10 ... 80, beneath the grass strip that is drawn on top afterwards.
    cairo_rectangle(cr, 0, 10, 160, 70);
    ADArtVerticalGradient(cr, 10, 80, C(170, 110, 60), C(110, 70, 40));
    cairo_fill(cr);
    ADArtSet(cr, C(140, 100, 70));
    for (const auto& s : {std::array<double, 3>{30, 40, 7}, {90, 60, 9}, {130, 35, 6}, {60, 70, 5}}) {
        Ellipse(cr, s[0], s[1], s[2], s[2] * 0.7);
        cairo_fill(cr);
    }
    // Grass along the top, with a wavy lower edge.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 160, 0);
    cairo_line_to(cr, 160, 14);
    // Walks back along the lower edge every 10 pixels: odd multiples of 10 drop to 20 and even
    // ones stay at 14, which gives the wavy edge.
    for (int x = 160; x >= 0; x -= 10) {
        cairo_line_to(cr, x, 14 + ((x / 10) % 2) * 6);
    }
    cairo_close_path(cr);
    ADArtVerticalGradient(cr, 0, 20, C(120, 210, 80), C(60, 150, 50));
    cairo_fill(cr);
}

void Plank(cairo_t* cr) {
    // The board is inset 2 pixels from the left, right and top of the 160 x 24 picture.
    ADArtRoundedBox(cr, 2, 2, 156, 18, 6);
    ADArtShade(cr, 2, 20, C(220, 160, 90), C(150, 100, 50));
    ADArtSet(cr, C(120, 80, 40));
    for (double x : {40.0, 80.0, 120.0}) {
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x, 18);
        cairo_stroke(cr);
    }
    for (double x : {10.0, 150.0}) {
        Ellipse(cr, x, 11, 2, 2);
        ADArtSet(cr, kInk);
        cairo_fill(cr);
    }
}

void Ladder(cairo_t* cr) {
    // Rails at x 6 and 34, each 8 wide and the full 190 high.
    for (double x : {6.0, 34.0}) {
        ADArtRoundedBox(cr, x - 4, 0, 8, 190, 3);
        ADArtShade(cr, 0, 190, C(200, 140, 70), C(150, 100, 50), 1.5);
    }
    // Eight rungs, 23 apart starting at y 12; the last one ends at 179.
    for (int i = 0; i < 8; ++i) {
        ADArtRoundedBox(cr, 6, 12 + i * 23, 28, 6, 2);
        ADArtShade(cr, 12, 18, C(220, 170, 100), C(170, 110, 60), 1.5);
    }
}

void Tree(cairo_t* cr) {
    // The trunk is shaded first, so the crown drawn next covers its top end.
    cairo_move_to(cr, 60, 220);
    cairo_curve_to(cr, 62, 160, 58, 130, 62, 100);
    cairo_line_to(cr, 78, 100);
    cairo_curve_to(cr, 82, 130, 78, 160, 82, 220);
    cairo_close_path(cr);
    ADArtShade(cr, 100, 220, C(150, 100, 60), C(100, 60, 30));
    // The four crown circles go into one path, so ShadeUnion outlines only their joint edge.
    for (const auto& b : {std::array<double, 3>{70, 60, 50}, {35, 90, 34}, {105, 90, 34}, {70, 100, 38}}) {
        Ellipse(cr, b[0], b[1], b[2], b[2] * 0.85);
    }
    ShadeUnion(cr, 10, 140, C(110, 200, 80), C(40, 120, 40));
    ADArtSet(cr, C(220, 60, 60));
    for (const auto& a : {std::array<double, 2>{50, 60}, {95, 75}, {70, 105}, {30, 95}}) {
        Ellipse(cr, a[0], a[1], 5, 5);
        cairo_fill(cr);
    }
}

void Bush(cairo_t* cr) {
    for (const auto& b : {std::array<double, 3>{25, 32, 20}, {48, 24, 24}, {70, 32, 18}}) {
        Ellipse(cr, b[0], b[1], b[2], b[2] * 0.85);
    }
    ShadeUnion(cr, 4, 50, C(100, 190, 70), C(40, 120, 40));
}

void StoneWall(cairo_t* cr) {
    // Four rows of stones, 19.5 apart; odd rows start 10 pixels further left to stagger the
    // joints.
    for (int row = 0; row < 4; ++row) {
        const double y = 2 + row * 19.5;
        const double off = (row % 2) * 10;
        for (double x = -off; x < 40; x += 20) {
            // Each stone's left edge is clamped to 1 and its width to 39 minus that edge, so no
            // stone runs past the 40-pixel width; in row 0 the stones span 1 ... 20 and 21 ... 39.
            ADArtRoundedBox(cr, std::max(1.0, x + 1), y, std::min(19.0, 39 - std::max(1.0, x + 1)), 18, 4);
            ADArtShade(cr, y, y + 18, C(190, 190, 200), C(120, 120, 140), 1.5);
        }
    }
}

void Gate(cairo_t* cr) {
    for (double x : {8.0, 58.0}) {
        // Two posts, centred at x 8 and 58.
        ADArtRoundedBox(cr, x - 5, 20, 10, 120, 3);
        ADArtShade(cr, 20, 140, C(200, 140, 70), C(140, 90, 40));
    }
    // A trapezoid banner across the tops of the posts.
    cairo_move_to(cr, 10, 24);
    cairo_line_to(cr, 60, 24);
    cairo_line_to(cr, 56, 10);
    cairo_line_to(cr, 14, 10);
    cairo_close_path(cr);
    ADArtShade(cr, 10, 24, C(255, 210, 80), C(240, 150, 40));
    // A chequered finish flag between the posts.
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 3; ++j) {
            cairo_rectangle(cr, 13 + i * 9, 30 + j * 9, 9, 9);
            // The parity of i + j alternates ink and white across a 45 x 27 block that starts at
            // (13, 30).
            ADArtSet(cr, (i + j) % 2 == 0 ? kInk : kWhite);
            cairo_fill(cr);
        }
    }
}

void Brambles(cairo_t* cr) {
    // Six arches 18 pixels apart, each with three red thorns; colour and width are set again for
    // each arch because the thorns change the source.
    for (int i = 0; i < 6; ++i) {
        const double x = 8 + i * 18;
        cairo_move_to(cr, x - 10, 30);
        cairo_curve_to(cr, x - 6, 4, x + 6, 4, x + 10, 30);
        ADArtSet(cr, C(90, 60, 100));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int t = 0; t < 3; ++t) {
            const double tx = x - 6 + t * 6;
            cairo_move_to(cr, tx, 16);
            cairo_line_to(cr, tx + 3, 9);
            cairo_line_to(cr, tx + 5, 17);
            ADArtSet(cr, C(220, 60, 60));
            cairo_fill(cr);
        }
    }
}

void GrassFront(cairo_t* cr) {
    // Nine blades; their heights cycle 26, 34, 42, odd blades lean right and even ones lean left.
    for (int i = 0; i < 9; ++i) {
        const double x = 6 + i * 10;
        const double h = 26 + (i % 3) * 8;
        cairo_move_to(cr, x - 5, 44);
        cairo_curve_to(cr, x - 3, 44 - h * 0.6, x + (i % 2 ? 6 : -6), 44 - h, x + (i % 2 ? 8 : -8), 44 - h);
        cairo_curve_to(cr, x + 2, 44 - h * 0.5, x + 4, 44, x + 5, 44);
        cairo_close_path(cr);
        ADArtShade(cr, 44 - h, 44, C(110, 210, 80), C(40, 130, 40), 1.5);
    }
}

void FlowersFront(cairo_t* cr) {
    const Rgb petals[] = {C(250, 120, 160), C(255, 220, 80), C(180, 140, 240)};
    // Three flowers 22 pixels apart; the head of the middle one sits 6 pixels lower.
    for (int i = 0; i < 3; ++i) {
        const double x = 12 + i * 22;
        const double top = 10 + (i % 2) * 6;
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x, top);
        ADArtSet(cr, C(60, 140, 50));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Five petals of radius 4, spaced 72 degrees apart at distance 5, so the head reaches 9
        // from its centre, matching the top - 9 ... top + 9 range of the shade below.
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            Ellipse(cr, x + std::cos(a) * 5, top + std::sin(a) * 5, 4, 4);
        }
        ADArtShade(cr, top - 9, top + 9, petals[i], petals[i], 1);
        Ellipse(cr, x, top, 2.5, 2.5);
        ADArtSet(cr, C(255, 200, 60));
        cairo_fill(cr);
    }
}

void Sign(cairo_t* cr) {
    ADArtRoundedBox(cr, 26, 30, 8, 50, 2);
    ADArtShade(cr, 30, 80, C(170, 110, 60), C(120, 80, 40));
    // An arrow-shaped board pointing right, with a right-pointing arrow inked on it afterwards.
    cairo_move_to(cr, 4, 8);
    cairo_line_to(cr, 46, 8);
    cairo_line_to(cr, 58, 20);
    cairo_line_to(cr, 46, 32);
    cairo_line_to(cr, 4, 32);
    cairo_close_path(cr);
    ADArtShade(cr, 8, 32, C(240, 200, 120), C(200, 150, 80));
    cairo_move_to(cr, 12, 20);
    cairo_line_to(cr, 40, 20);
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 40, 20);
    cairo_line_to(cr, 32, 26);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// ---- The players --------------------------------------------------------------------------------

struct Look {
    // guda selects Guda's ears and cheek instead of Vollo's tuft.
    Rgb bodyTop, bodyBottom, tuft, feet;
    bool guda;
};
constexpr Look kVollo{C(255, 190, 80), C(240, 130, 40), C(220, 60, 60), C(160, 110, 60), false};
constexpr Look kGuda{C(210, 170, 250), C(150, 110, 220), C(255, 120, 180), C(120, 80, 160), true};

// The pose selects the branch in each frame function; phase selects the frame within a pose.
enum class Pose { Stand, Walk, Jump, Fall, Crouch, Crawl, Climb, Idle, Die };

// Legs and feet: a walk cycle swings them in opposite directions; climbing shows hands and feet on
// the ladder.
void PlayerFeet(cairo_t* cr, const Look& look, Pose pose, int phase) {
    // Walk phases 0 ... 3 give swings of 0, 8, 0 and -8. The two feet move in opposite directions
    // because one subtracts the swing and the other adds it.
    const double swing = pose == Pose::Walk    ? std::sin(phase * kPi / 2) * 8
                         : pose == Pose::Jump  ? 6
                         : pose == Pose::Crawl ? std::sin(phase * kPi / 2) * 5
                                               : 0;
    // Jump lifts the back foot by 4 and the front foot by 2; Fall lifts them by 2 and 1.
    const double lift = pose == Pose::Jump ? -4 : pose == Pose::Fall ? -2 : 0;
    if (pose == Pose::Climb) {
        // Climbing alternates with phase parity, and each hand moves opposite to the foot on its
        // side: phase 0 puts the left foot at y 62 and the left hand at 18, the right foot at 54
        // and the right hand at 26.
        const double up = phase % 2 == 0 ? -4 : 4;
        for (double side : {-1.0, 1.0}) {
            Ellipse(cr, 24 + side * 10, 58 + up * side, 7, 4.5);
            ADArtShade(cr, 52, 64, look.feet, look.feet, 1.5);
            Ellipse(cr, 24 + side * 17, 22 - up * side, 5, 5);
            ADArtShade(cr, 16, 28, look.bodyTop, look.bodyBottom, 1.5);
        }
        return;
    }
    Ellipse(cr, 17 - swing, 59 + lift, 8, 4.5);
    ADArtShade(cr, 54, 64, look.feet, look.feet, 1.5);
    Ellipse(cr, 31 + swing, 59 + lift * 0.5, 8, 4.5);
    ADArtShade(cr, 54, 64, look.feet, look.feet, 1.5);
}

// Tuft (Vollo) or two long upright ears (Guda) above the head's top line.
void PlayerHair(cairo_t* cr, const Look& look, double headTop) {
    if (look.guda) {
        for (double side : {-1.0, 1.0}) {
            // Ears at x 14 and 34 reach 14 above headTop; a narrower inner ear in the tuft colour
            // is filled on top of each.
            Ellipse(cr, 24 + side * 10, headTop - 1, 5.5, 13);
            ADArtShade(cr, headTop - 14, headTop + 12, look.bodyTop, look.bodyBottom, 2);
            Ellipse(cr, 24 + side * 10, headTop - 1, 2.5, 9);
            ADArtSet(cr, look.tuft);
            cairo_fill(cr);
        }
        return;
    }
    cairo_move_to(cr, 22, headTop + 4);
    cairo_curve_to(cr, 18, headTop - 8, 30, headTop - 10, 28, headTop - 2);
    cairo_curve_to(cr, 33, headTop - 8, 38, headTop, 27, headTop + 5);
    cairo_close_path(cr);
    ADArtShade(cr, headTop - 10, headTop + 5, look.tuft, look.tuft, 1.5);
}

// Arms: raised when jumping, forward when crawling, waving when idle.
void PlayerArms(cairo_t* cr, Pose pose, int phase, double bodyCy) {
    // Idle phases 0 ... 2 wave the arm at -1.3, -0.9 and -0.5 radians, Walk swings it by 0.5 times
    // the sine of the phase, and other poses rest at 0.3.
    const double armAngle = pose == Pose::Jump   ? -1.1
                            : pose == Pose::Fall ? -0.5
                            : pose == Pose::Idle ? -1.3 + phase * 0.4
                            : pose == Pose::Walk ? std::sin(phase * kPi / 2) * 0.5
                                                 : 0.3;
    for (double side : {-1.0, 1.0}) {
        const double ax = 24 + side * 18;
        const double ay = bodyCy + 2;
        // Only the right arm takes the full angle; the left gets -0.6 of it, so the two arms are
        // not mirror images.
        const double angle = side > 0 ? armAngle : -armAngle * 0.6;
        cairo_move_to(cr, ax, ay);
        // Each arm is a short, round-capped ink stroke from the side of the body at x 6 or 42.
        cairo_line_to(cr, ax + side * 7 * std::cos(angle), ay + 9 * std::sin(angle) + 4);
        ADArtSet(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Face, looking right: eyes (shut when blinking or dying), mouth, and Guda's cheek.
void PlayerFace(cairo_t* cr, const Look& look, Pose pose, int phase, double eyeY) {
    // Only the middle idle frame blinks; dying eyes are drawn as lines too.
    const bool blink = pose == Pose::Idle && phase == 1;
    for (double ex : {20.0, 32.0}) {
        if (blink || pose == Pose::Die) {
            cairo_move_to(cr, ex - 4, eyeY);
            cairo_line_to(cr, ex + 4, eyeY);
            ADArtSet(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else {
            Eye(cr, ex, eyeY, 5, 1);
        }
    }
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 2);
    // Die and Fall get an open round mouth. Other poses get a smile: an arc through the lower part
    // of the circle, since Cairo's y grows downwards.
    if (pose == Pose::Die || pose == Pose::Fall) {
        Ellipse(cr, 27, eyeY + 10, 3, 3.5);
        cairo_stroke(cr);
    } else {
        cairo_arc(cr, 27, eyeY + 5, 6, 0.15 * kPi, 0.85 * kPi);
        cairo_stroke(cr);
    }
    if (look.guda) {
        Ellipse(cr, 14, eyeY + 6, 3, 2);
        ADArtSet(cr, C(250, 140, 170));
        cairo_fill(cr);
    }
}

// Vollo or Guda in a 48 x 64 box, facing right; phase animates walking, climbing, idling and dying.
void Player(cairo_t* cr, const Look& look, Pose pose, int phase) {
    // The saved state keeps the die rotation from leaking past this figure.
    cairo_save(cr);
    // Dying frames rotate about the feet at (24, 60) by π/7, 2π/7 and 3π/7 for phases 0 ... 2, so
    // the figure tips over further in each frame.
    if (pose == Pose::Die) {
        cairo_translate(cr, 24, 60);
        cairo_rotate(cr, (phase + 1) * kPi / 7);
        cairo_translate(cr, -24, -60);
    }
    // Crouch and Crawl squash the body to 0.7 of its height and drop its centre from 36 to 46,
    // which moves the head top from 14 to about 30.6.
    const bool low = pose == Pose::Crouch || pose == Pose::Crawl;
    const double squash = low ? 0.7 : 1.0;
    const double bodyCy = low ? 46 : 36;
    // Feet and hair come first, so the body covers the places where they join it; the belly, arms
    // and face follow on top.
    PlayerFeet(cr, look, pose, phase);
    PlayerHair(cr, look, bodyCy - 22 * squash);
    // Body with a gradient and an outline.
    Ellipse(cr, 24, bodyCy, 19, 21 * squash);
    ADArtShade(cr, bodyCy - 21, bodyCy + 21, look.bodyTop, look.bodyBottom, 2.5);
    Ellipse(cr, 24, bodyCy + 8 * squash, 10, 9 * squash);
    ADArtSet(cr, C(255, 240, 210));
    cairo_fill(cr);
    if (pose != Pose::Climb) { // climbing is seen from behind
        PlayerArms(cr, pose, phase, bodyCy);
        PlayerFace(cr, look, pose, phase, bodyCy - 8 * squash);
    }
    cairo_restore(cr);
}

void LifeIcon(cairo_t* cr, const Look& look) {
    cairo_save(cr);
    // These three steps scale the figure by 0.62 about its point (24, 34) and move that point to
    // the icon's centre; only figure rows of about 8 ... 60 fall inside the 32-pixel icon.
    cairo_translate(cr, 16, 16);
    cairo_scale(cr, 0.62, 0.62);
    cairo_translate(cr, -24, -34);
    Player(cr, look, Pose::Stand, 0);
    cairo_restore(cr);
}

// ---- The level's characters -----------------------------------------------------------------------

void Coin(cairo_t* cr, int phase) {
    // |cos| over phases 0 ... 3 gives 1, 0.71, 0 and 0.71; the width is 13 times that value but at
    // least 2.6, so the coin appears to spin.
    const double squeeze = std::fabs(std::cos(phase * kPi / 4));
    Ellipse(cr, 16, 16, 13 * std::max(0.2, squeeze), 13);
    ADArtShade(cr, 3, 29, C(255, 230, 110), C(240, 160, 30));
    // The cross shows only when the face is wide enough, which is in phases 0, 1 and 3.
    if (squeeze > 0.5) {
        cairo_move_to(cr, 16, 8);
        cairo_line_to(cr, 16, 24);
        cairo_move_to(cr, 10, 16);
        cairo_line_to(cr, 22, 16);
        ADArtSet(cr, C(200, 120, 20));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void Sparkle(cairo_t* cr, int phase) {
    // Ray length grows 6, 10, 14 with the phase, and the star turns 0.3 radians per frame. Each
    // ray runs from 0.4 r to r, so phase 2 reaches x 30, still inside the 32-pixel box.
    const double r = 6 + phase * 4;
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + phase * 0.3;
        cairo_move_to(cr, 16 + std::cos(a) * r * 0.4, 16 + std::sin(a) * r * 0.4);
        cairo_line_to(cr, 16 + std::cos(a) * r, 16 + std::sin(a) * r);
    }
    ADArtSet(cr, C(255, 220, 60));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Hedgehog(cairo_t* cr, int phase, bool rolled) {
    if (rolled) {
        Ellipse(cr, 28, 24, 18, 15);
        ADArtShade(cr, 9, 39, C(150, 110, 80), C(90, 60, 40));
        return;
    }
    cairo_move_to(cr, 6, 32);
    // Nine points over the upper half circle alternate between radius 22 and 16 to form the
    // spines; angles π ... 2π lie above y 32 because Cairo's y grows downwards.
    for (int i = 0; i <= 8; ++i) {
        const double a = kPi + i * kPi / 8;
        const double r = i % 2 == 0 ? 22 : 16;
        cairo_line_to(cr, 26 + std::cos(a) * r, 32 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    ADArtShade(cr, 10, 32, C(150, 110, 80), C(90, 60, 40));
    Ellipse(cr, 42, 28, 11, 8);
    ADArtShade(cr, 20, 36, C(240, 200, 160), C(210, 160, 120));
    Eye(cr, 44, 25, 3, 1);
    Ellipse(cr, 53, 29, 2.5, 2.5);
    ADArtSet(cr, kInk);
    cairo_fill(cr);
    // The feet swap a 3-pixel step between the two frames.
    const double step = phase % 2 == 0 ? 3 : -3;
    for (double fx : {16.0 + step, 34.0 - step}) {
        Ellipse(cr, fx, 36, 5, 3);
        ADArtShade(cr, 33, 39, C(120, 80, 60), C(120, 80, 60), 1);
    }
}

void Bee(cairo_t* cr, int phase) {
    for (double side : {-1.0, 1.0}) {
        // Even frames raise the wings high and tall; odd frames drop them lower and flatter.
        Ellipse(cr, 20 + side * 6, phase % 2 == 0 ? 8 : 12, 7, phase % 2 == 0 ? 8 : 5);
        // Alpha 0.9 on a cleared surface stays above half, so the wings are kept and reduced from
        // their unpremultiplied pale blue.
        cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.9);
        cairo_fill_preserve(cr);
        ADArtSet(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    Ellipse(cr, 20, 22, 14, 10);
    ADArtShade(cr, 12, 32, C(255, 220, 60), C(240, 170, 30));
    for (double sx : {15.0, 22.0}) {
        cairo_rectangle(cr, sx, 13, 3.5, 18);
        ADArtSet(cr, kInk);
        cairo_fill(cr);
    }
    Eye(cr, 30, 20, 3.5, 1);
}

void Spider(cairo_t* cr) {
    // A white thread runs from the top down to y 60 and holds the spider.
    cairo_move_to(cr, 20, 0);
    cairo_line_to(cr, 20, 60);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Four legs per side, each of two segments, collected into one path and stroked together in
    // ink.
    for (int i = 0; i < 4; ++i) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 20, 70);
            cairo_line_to(cr, 20 + side * 14, 62 + i * 5);
            cairo_line_to(cr, 20 + side * 18, 72 + i * 5);
        }
    }
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, 20, 72, 11, 12);
    ADArtShade(cr, 60, 84, C(110, 80, 150), C(60, 40, 90));
    Eye(cr, 16, 70, 3, 0);
    Eye(cr, 24, 70, 3, 0);
}

void Snail(cairo_t* cr, int phase) {
    // Odd frames stretch the head forward by 3 pixels.
    const double stretch = phase % 2 == 0 ? 0 : 3;
    cairo_move_to(cr, 4, 38);
    cairo_line_to(cr, 46 + stretch, 38);
    cairo_curve_to(cr, 54 + stretch, 38, 54 + stretch, 22, 46 + stretch, 22);
    cairo_line_to(cr, 10, 30);
    cairo_close_path(cr);
    ADArtShade(cr, 22, 38, C(200, 230, 140), C(150, 190, 90));
    for (double side : {0.0, 6.0}) {
        cairo_move_to(cr, 44 + stretch + side, 24);
        cairo_line_to(cr, 46 + stretch + side, 10);
        ADArtSet(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Ellipse(cr, 46 + stretch + side, 9, 2.5, 2.5);
        cairo_fill(cr);
    }
    Ellipse(cr, 24, 22, 15, 14);
    ADArtShade(cr, 8, 36, C(240, 170, 100), C(190, 110, 60));
    // Two arcs with different radii draw the shell's spiral as one continuous stroke.
    cairo_arc(cr, 24, 22, 8, 0, 1.6 * kPi);
    cairo_arc(cr, 24, 22, 3, 1.6 * kPi, 3 * kPi);
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Puff(cairo_t* cr, int phase) {
    // Each frame spreads the five puffs wider (6, 11, 16), shrinks them (8, 7, 6) and turns them
    // by one radian.
    const double r = 6 + phase * 5;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 + phase;
        Ellipse(cr, 24 + std::cos(a) * r, 20 + std::sin(a) * r * 0.6, 8 - phase, 8 - phase);
    }
    ShadeUnion(cr, 4, 36, C(250, 250, 250), C(200, 210, 230), 1.5);
}

void Cactus(cairo_t* cr) {
    ADArtRoundedBox(cr, 15, 6, 14, 58, 7);
    ADArtShade(cr, 6, 64, C(110, 200, 90), C(50, 130, 50));
    ADArtRoundedBox(cr, 3, 22, 8, 22, 4);
    ADArtShade(cr, 22, 44, C(110, 200, 90), C(50, 130, 50));
    ADArtRoundedBox(cr, 33, 16, 8, 24, 4);
    ADArtShade(cr, 16, 40, C(110, 200, 90), C(50, 130, 50));
    ADArtSet(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    // Eight spines, 7 apart, alternate between the trunk's left and right edges.
    for (int i = 0; i < 8; ++i) {
        const double y = 10 + i * 7;
        cairo_move_to(cr, i % 2 == 0 ? 15 : 29, y);
        cairo_line_to(cr, i % 2 == 0 ? 11 : 33, y - 2);
    }
    cairo_stroke(cr);
    Ellipse(cr, 22, 5, 5, 4);
    ADArtSet(cr, C(250, 120, 160));
    cairo_fill(cr);
}

void SnapPlant(cairo_t* cr, bool shut) {
    cairo_move_to(cr, 28, 40);
    cairo_curve_to(cr, 26, 32, 30, 28, 28, 22);
    ADArtSet(cr, C(60, 140, 50));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The jaw opening in radians: 0.7 when open, 0.1 when shut.
    const double open = shut ? 0.1 : 0.7;
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 28, 22);
        cairo_rotate(cr, side * open - kPi / 2);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 4, side * 14, 18, side * 14, 22, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        // Called after cairo_restore, so the shade runs with the untransformed matrix while the
        // jaw path keeps its rotation.
        ADArtShade(cr, 0, 22, C(230, 80, 90), C(160, 40, 60));
    }
}

void Book(cairo_t* cr, int phase) {
    // The second frame draws a sparkle behind the open book.
    if (phase == 1) {
        Sparkle(cr, 0);
    }
    cairo_move_to(cr, 24, 14);
    cairo_curve_to(cr, 16, 8, 6, 10, 2, 12);
    cairo_line_to(cr, 2, 40);
    cairo_curve_to(cr, 8, 38, 16, 38, 24, 42);
    cairo_curve_to(cr, 32, 38, 40, 38, 46, 40);
    cairo_line_to(cr, 46, 12);
    cairo_curve_to(cr, 42, 10, 32, 8, 24, 14);
    cairo_close_path(cr);
    ADArtShade(cr, 8, 42, C(255, 250, 235), C(230, 220, 200));
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 24, 42);
    ADArtSet(cr, kInk);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 7, 20 + i * 6);
        cairo_line_to(cr, 19, 20 + i * 6);
        cairo_move_to(cr, 29, 20 + i * 6);
        cairo_line_to(cr, 41, 20 + i * 6);
    }
    cairo_stroke(cr);
}

void Question(cairo_t* cr, int phase) {
    // The second frame lifts the whole bubble by 3 pixels.
    const double bob = phase == 0 ? 0 : -3;
    Ellipse(cr, 22, 22 + bob, 19, 19);
    ADArtShade(cr, 3 + bob, 41 + bob, C(120, 200, 255), C(40, 120, 220), 2.5);
    cairo_move_to(cr, 18, 46 + bob);
    cairo_line_to(cr, 22, 40 + bob);
    cairo_line_to(cr, 26, 40 + bob);
    cairo_close_path(cr);
    ADArtSet(cr, C(40, 120, 220));
    cairo_fill(cr);
    cairo_move_to(cr, 15, 16 + bob);
    cairo_curve_to(cr, 15, 6 + bob, 30, 6 + bob, 29, 16 + bob);
    cairo_curve_to(cr, 28, 22 + bob, 22, 22 + bob, 22, 28 + bob);
    ADArtSet(cr, kWhite);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Ellipse(cr, 22, 34 + bob, 2.8, 2.8);
    cairo_fill(cr);
}

void Pit(cairo_t* cr) {
    Ellipse(cr, 50, 20, 46, 16);
    ADArtVerticalGradient(cr, 4, 36, C(30, 20, 20), C(70, 50, 40));
    cairo_fill_preserve(cr);
    ADArtSet(cr, C(110, 70, 40));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The energy bar of the overlay, full (a green gradient with a shine) or empty (a dark groove); the
// level shows the full one from the left in proportion to the energy, over the empty one.
void EnergyBar(cairo_t* cr, bool full) {
    // Both bars share the same rounded outline, so the full bar drawn from the left lines up with
    // the empty one beneath it.
    ADArtRoundedBox(cr, 1.5, 1.5, 117, 19, 8);
    if (full) {
        ADArtShade(cr, 1, 21, C(140, 230, 90), C(40, 150, 40), 3);
        ADArtRoundedBox(cr, 8, 5, 100, 4, 2);
        ADArtSet(cr, C(210, 250, 190));
        cairo_fill(cr);
    } else {
        ADArtShade(cr, 1, 21, C(70, 70, 90), C(110, 110, 130), 3);
    }
}

// A checkpoint: a pole with its flag lowered (grey, at the foot) or raised (red and yellow, waving at
// the top; phase 0 and 1 are the two frames of the wave).
void Flag(cairo_t* cr, bool raised, int phase) {
    Ellipse(cr, 24, 92, 14, 4);
    ADArtShade(cr, 88, 96, C(150, 150, 160), C(100, 100, 120), 1.5);
    ADArtRoundedBox(cr, 10, 4, 5, 88, 2);
    ADArtShade(cr, 4, 92, C(230, 230, 240), C(150, 150, 170), 1.5);
    Ellipse(cr, 12.5, 5, 4.5, 4.5);
    ADArtShade(cr, 0, 10, C(255, 230, 110), C(240, 160, 30), 1.5);
    // Raised flags hang from y 8 and wave by ±4 depending on the frame; the lowered one hangs at
    // 58 with no wave and droops 8 at its free end.
    const double top = raised ? 8 : 58;
    const double wave = raised ? (phase == 0 ? 4 : -4) : 0;
    const double droop = raised ? 0 : 8; // a lowered flag hangs limp
    cairo_move_to(cr, 15, top);
    cairo_curve_to(cr, 24, top - wave, 34, top + wave, 44, top + droop);
    cairo_line_to(cr, 44 - droop * 0.5, top + 26 + droop);
    cairo_curve_to(cr, 34, top + 26 + wave, 24, top + 26 - wave, 15, top + 26);
    cairo_close_path(cr);
    if (raised) {
        ADArtShade(cr, top, top + 26, C(240, 70, 70), C(190, 30, 50));
        // A yellow star on the raised flag.
        cairo_save(cr);
        cairo_translate(cr, 29, top + 13);
        cairo_move_to(cr, 0, -7);
        // The move_to sets the first outer point; the nine points that follow alternate between
        // radius 3 and 7 every 36 degrees, which makes a five-pointed star.
        for (int i = 1; i < 10; ++i) {
            const double a = -kPi / 2 + i * kPi / 5;
            const double r = i % 2 == 0 ? 7 : 3;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        ADArtSet(cr, C(255, 220, 60));
        cairo_fill(cr);
    } else {
        // Its shade range reaches top + 34, so it covers the 8-pixel droop.
        ADArtShade(cr, top, top + 34, C(210, 210, 215), C(160, 160, 170));
    }
}

} // namespace

// Draws the standing figure with its 48 x 64 box scaled by scale and its top left at (x, y); the
// saved state keeps the caller's matrix.
void ADLevelArtwork::DrawFigure(cairo_t* cr, bool guda, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    Player(cr, guda ? kGuda : kVollo, Pose::Stand, 0);
    cairo_restore(cr);
}

// Paints all 82 pictures into files in a fixed order; only the two far-hills backgrounds are
// dithered.
bool ADLevelArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string&) {
    Canvas canvas{palette, files};
    canvas.Paint("FarHills1", 640, 480, false, [](cairo_t* cr) { FarHills(cr, 0); });
    canvas.Paint("FarHills2", 640, 480, false, [](cairo_t* cr) { FarHills(cr, 1); });
    canvas.Paint("Ground", 160, 80, true, GroundBlock);
    canvas.Paint("Plank", 160, 24, true, Plank);
    canvas.Paint("Ladder", 40, 190, true, Ladder);
    canvas.Paint("Tree", 140, 220, true, Tree);
    canvas.Paint("Bush", 90, 50, true, Bush);
    canvas.Paint("Wall", 40, 80, true, StoneWall);
    canvas.Paint("Gate", 70, 140, true, Gate);
    canvas.Paint("Brambles", 110, 30, true, Brambles);
    canvas.Paint("GrassFront", 90, 44, true, GrassFront);
    canvas.Paint("FlowersFront", 70, 40, true, FlowersFront);
    canvas.Paint("Sign", 60, 80, true, Sign);

    const struct {
        const char* name;
        const Look& look;
    } players[] = {{"Vollo", kVollo}, {"Guda", kGuda}};
    for (const auto& p : players) {
        const std::string n = p.name;
        const Look& look = p.look;
        // The painter captures pose and phase by reference, which holds because Paint runs it
        // before returning.
        const auto pose = [&](const std::string& suffix, Pose pose, int phase) {
            canvas.Paint(n + suffix, 48, 64, true, [&](cairo_t* cr) { Player(cr, look, pose, phase); });
        };
        pose("Stand", Pose::Stand, 0);
        for (int i = 0; i < 4; ++i) {
            pose("Walk" + std::to_string(i + 1), Pose::Walk, i);
        }
        pose("Jump", Pose::Jump, 0);
        pose("Fall", Pose::Fall, 0);
        pose("Crouch", Pose::Crouch, 0);
        pose("Crawl1", Pose::Crawl, 0);
        pose("Crawl2", Pose::Crawl, 2);
        pose("Climb1", Pose::Climb, 0);
        pose("Climb2", Pose::Climb, 1);
        // Idle and die frames are numbered 1 ... 3 for phases 0 ... 2.
        for (int i = 0; i < 3; ++i) {
            pose("Idle" + std::to_string(i + 1), Pose::Idle, i);
            pose("Die" + std::to_string(i + 1), Pose::Die, i);
        }
        // The life icon is named Life followed by the player, whereas the frames put the player's
        // name first.
        canvas.Paint("Life" + n, 32, 32, true, [&](cairo_t* cr) { LifeIcon(cr, look); });
    }

    for (int i = 0; i < 4; ++i) {
        canvas.Paint("Coin" + std::to_string(i + 1), 32, 32, true, [i](cairo_t* cr) { Coin(cr, i); });
    }
    for (int i = 0; i < 3; ++i) {
        canvas.Paint("Sparkle" + std::to_string(i + 1), 32, 32, true, [i](cairo_t* cr) { Sparkle(cr, i); });
        canvas.Paint("Puff" + std::to_string(i + 1), 48, 40, true, [i](cairo_t* cr) { Puff(cr, i); });
    }
    for (int i = 0; i < 2; ++i) {
        const std::string k = std::to_string(i + 1);
        canvas.Paint("Hedgehog" + k, 56, 40, true, [i](cairo_t* cr) { Hedgehog(cr, i, false); });
        canvas.Paint("Bee" + k, 40, 36, true, [i](cairo_t* cr) { Bee(cr, i); });
        canvas.Paint("Snail" + k, 56, 40, true, [i](cairo_t* cr) { Snail(cr, i); });
        canvas.Paint("Book" + k, 48, 44, true, [i](cairo_t* cr) { Book(cr, i); });
        canvas.Paint("Question" + k, 44, 52, true, [i](cairo_t* cr) { Question(cr, i); });
        // Snap1 is the open plant and Snap2 the shut one.
        canvas.Paint("Snap" + k, 56, 44, true, [i](cairo_t* cr) { SnapPlant(cr, i == 1); });
    }
    canvas.Paint("HedgehogRolled", 56, 40, true, [](cairo_t* cr) { Hedgehog(cr, 0, true); });
    canvas.Paint("Spider", 40, 90, true, Spider);
    canvas.Paint("Cactus", 44, 64, true, Cactus);
    canvas.Paint("Pit", 100, 40, true, Pit);
    canvas.Paint("EnergyBar", 120, 22, true, [](cairo_t* cr) { EnergyBar(cr, true); });
    canvas.Paint("EnergyBarEmpty", 120, 22, true, [](cairo_t* cr) { EnergyBar(cr, false); });
    // One lowered checkpoint flag, followed by two frames of the raised one.
    canvas.Paint("FlagLowered", 48, 96, true, [](cairo_t* cr) { Flag(cr, false, 0); });
    for (int i = 0; i < 2; ++i) {
        canvas.Paint("FlagRaised" + std::to_string(i + 1), 48, 96, true,
                     [i](cairo_t* cr) { Flag(cr, true, i); });
    }
    return true;
}
