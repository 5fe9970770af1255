/*
 * Paints the game's pictures with Cairo and stores each one in the files map, reduced to the
 * palette and encoded as BMP under its file name. Small helpers for sky bands, sun, clouds, hills,
 * trees, flowers, stars and a button draw straight onto the context they are given, and each sets
 * its own colour first. The scene functions call them back to front, so later shapes cover earlier
 * ones. Paint passes a scene to ADArtPaint with the picture size and transparency flag, and Encode
 * writes the result. DrawAll goes through the language table for the title pictures and buttons,
 * then adds the shared pictures.
 */
#include "ADArtwork.h"

#include "ADArtPainter.h"
#include "ADGamePalette.h"
#include "ADLevelArtwork.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Texts the pictures carry, per language.
struct LanguageArt {
    // Logo matches this against the caller's language, and DrawAll puts it into file names. A
    // duplicate would make Logo return the first entry's picture, and DrawAll would overwrite the
    // same files.
    const char* language;
    const char* subtitle;
    // Button text; Button adds a space and further characters after it.
    const char* next;
};

// Each entry gives one title picture and one Next button in DrawAll, and Logo searches the entries
// in order.
constexpr LanguageArt kLanguages[] = {
    {"Norwegian", "et matteeventyr", "Neste"},
    {"English", "a maths adventure", "Next"},
};

constexpr const char* kTitle = "Vollo";

using Colour = ADArtColour;

// Must be constexpr so the colour constants below can be compile-time constants; it only forwards
// to ADArtRgb.
constexpr Colour Rgb(int r, int g, int b) {
    return ADArtRgb(r, g, b);
}
// Listed top to bottom; Sky gives each colour an equal horizontal stripe, getting lighter towards
// the horizon.
constexpr Colour kSkyBands[] = {Rgb(70, 130, 200), Rgb(100, 160, 220), Rgb(135, 206, 235),
                                Rgb(173, 216, 240)};
constexpr Colour kSun = Rgb(255, 200, 60);
constexpr Colour kSunRay = Rgb(255, 160, 40);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kInk = Rgb(30, 40, 80);
constexpr Colour kHillFar = Rgb(120, 190, 80);
constexpr Colour kHillNear = Rgb(90, 160, 60);
constexpr Colour kGrassDark = Rgb(60, 130, 50);
constexpr Colour kPath = Rgb(200, 160, 100);
constexpr Colour kTrunk = Rgb(120, 80, 40);
constexpr Colour kLeaves = Rgb(40, 100, 40);
constexpr Colour kOrange = Rgb(255, 160, 40);
constexpr Colour kRed = Rgb(220, 60, 60);
constexpr Colour kPink = Rgb(250, 200, 210);
constexpr Colour kLavender = Rgb(200, 180, 240);
constexpr Colour kMint = Rgb(180, 230, 220);

void Set(cairo_t* cr, const Colour& c) {
    ADArtSet(cr, c);
}

ADIndexedPicture Paint(const ADGamePalette& palette, int width, int height, bool transparent,
                       const ADArtPainter& paint) {
    return ADArtPaint(palette, width, height, transparent, paint);
}

void OutlinedText(cairo_t* cr, const std::string& text, double pixelSize, double cx, double top,
                  const Colour& fill, const Colour& outline, double outlineWidth) {
    ADArtOutlinedText(cr, text, pixelSize, cx, top, fill, outline, outlineWidth);
}

void Sky(cairo_t* cr, double width, double height) {
    // Each band is one pixel taller than its share. For the logo, 281 / 4 = 70.25, so without the
    // extra pixel a fractional band edge could leave an unpainted line between stripes.
    const double band = height / std::size(kSkyBands);
    for (size_t i = 0; i < std::size(kSkyBands); ++i) {
        Set(cr, kSkyBands[i]);
        cairo_rectangle(cr, 0, i * band, width, band + 1);
        cairo_fill(cr);
    }
}

// Twelve rays, one every 30 degrees, run from 1.25 to 1.6 radii out with a width of 0.18 radii.
// The disc is filled after the rays, so it is painted over them. With radius 24, the rays reach
// 38.4 pixels from the centre, plus their round caps.
void Sun(cairo_t* cr, double cx, double cy, double radius) {
    Set(cr, kSunRay);
    cairo_set_line_width(cr, radius * 0.18);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6.0;
        cairo_move_to(cr, cx + std::cos(a) * radius * 1.25, cy + std::sin(a) * radius * 1.25);
        cairo_line_to(cr, cx + std::cos(a) * radius * 1.6, cy + std::sin(a) * radius * 1.6);
        cairo_stroke(cr);
    }
    Set(cr, kSun);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

// Four overlapping circles are placed around (x, y) with offsets and radii in unscaled units. At
// scale 1 the cloud spans from x - 18 to x + 64 and from y - 32 to y + 24.
void Cloud(cairo_t* cr, double x, double y, double scale) {
    Set(cr, kWhite);
    const double puffs[][3] = {{0, 0, 18}, {22, -10, 22}, {46, 0, 18}, {22, 6, 18}};
    for (const auto& p : puffs) {
        cairo_arc(cr, x + p[0] * scale, y + p[1] * scale, p[2] * scale, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
}

// Fills a polygon that starts at the bottom left, follows a sine ridge sampled every 4 pixels and
// ends at the bottom right. The ridge has 2.2 periods across the width and peaks amplitude pixels
// above base. When the width is not a multiple of 4, as with 458, the last stretch goes straight
// from the final sample to the corner.
void Hill(cairo_t* cr, double width, double height, double base, double amplitude, double phase,
          const Colour& colour) {
    Set(cr, colour);
    cairo_move_to(cr, 0, height);
    for (int x = 0; x <= static_cast<int>(width); x += 4) {
        cairo_line_to(cr, x, base - amplitude * std::sin(x / width * 2.2 * std::numbers::pi + phase));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// groundY is the foot of the trunk. The trunk is 0.2 size wide and 0.7 size tall, and the crown is
// a circle of radius 0.45 size centred 0.95 size above the ground. For size 46 the trunk is 9.2 by
// 32.2 pixels.
void Tree(cairo_t* cr, double x, double groundY, double size) {
    Set(cr, kTrunk);
    cairo_rectangle(cr, x - size * 0.1, groundY - size * 0.7, size * 0.2, size * 0.7);
    cairo_fill(cr);
    Set(cr, kLeaves);
    cairo_arc(cr, x, groundY - size * 0.95, size * 0.45, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    Set(cr, kGrassDark);
    cairo_arc(cr, x - size * 0.15, groundY - size * 1.05, size * 0.18, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

// Five petals of radius 3.2 sit 4 pixels from the centre, so every flower has the same size
// whatever the scene.
void Flower(cairo_t* cr, double x, double y, const Colour& petals) {
    Set(cr, petals);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5;
        cairo_arc(cr, x + std::cos(a) * 4, y + std::sin(a) * 4, 3.2, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
    Set(cr, kSun);
    cairo_arc(cr, x, y, 2.5, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void Star(cairo_t* cr, double cx, double cy, double radius, double angle) {
    // Clears any current point so the first line_to starts the star rather than joining an earlier
    // path.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten vertices alternate between the outer radius and 0.45 of it. The angle starts at
        // angle - pi/2, so angle 0 puts a point straight up.
        const double r = (i % 2 == 0) ? radius : radius * 0.45;
        const double a = angle - std::numbers::pi / 2 + i * std::numbers::pi / 5;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    Set(cr, kSun);
    // fill_preserve keeps the path so the same outline can be stroked in ink afterwards.
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Every coordinate is fixed for the 458 x 281 logo, so changing kLogoWidth or kLogoHeight only
// stretches the sky and hills.
void LogoScene(cairo_t* cr, const LanguageArt& art) {
    const double w = ADArtwork::kLogoWidth;
    const double h = ADArtwork::kLogoHeight;
    Sky(cr, w, h);
    Sun(cr, 398, 52, 24);
    Cloud(cr, 40, 40, 0.8);
    Cloud(cr, 300, 120, 0.6);
    Hill(cr, w, h, 222, 14, 0.6, kHillFar);
    Hill(cr, w, h, 252, 10, 2.4, kHillNear);
    Tree(cr, 390, 238, 46);
    Tree(cr, 430, 246, 34);
    // Numbers and signs floating over the hills.
    const struct {
        const char* text;
        double x, y, size;
        Colour colour;
    } symbols[] = {{"+", 56, 100, 46, kRed},          {"3", 104, 160, 34, kLavender},
                   {"\xC3\x97", 346, 138, 46, kPink}, {"7", 300, 186, 30, kMint},
                   {"=", 232, 196, 40, kWhite},       {"\xC3\xB7", 30, 176, 46, kSun}};
    // x is the centre and y the top of each symbol, in the order OutlinedText takes them.
    for (const auto& s : symbols) {
        OutlinedText(cr, s.text, s.size, s.x, s.y, s.colour, kInk, 4);
    }
    // The title and subtitle are drawn after the symbols, so they cover any symbol they overlap.
    // The subtitle's top at 112 clears the 92-pixel title that starts at 4.
    OutlinedText(cr, kTitle, 92, w / 2, 4, kSun, kInk, 10);
    OutlinedText(cr, art.subtitle, 28, w / 2, 112, kWhite, kInk, 6);
    ADLevelArtwork::DrawFigure(cr, false, 150, 196, 1.0);
    // Odd flowers move 9 pixels right, the height steps up 0, 4 and 8 pixels, and the petals
    // alternate pink and white. For example, i = 1 gives (81, 264).
    for (int i = 0; i < 9; ++i) {
        Flower(cr, 24 + i * 48 + (i % 2) * 9, 268 - (i % 3) * 4, i % 2 == 0 ? kPink : kWhite);
    }
}

void BackgroundScene(cairo_t* cr) {
    const double w = 640;
    const double h = 480;
    Sky(cr, w, h);
    // The sun and the clouds keep clear of the titles and lines screens write across the sky.
    Sun(cr, 592, 52, 28);
    Cloud(cr, 60, 60, 1.0);
    Cloud(cr, 140, 26, 0.8);
    Cloud(cr, 420, 130, 0.6);
    Hill(cr, w, h, 360, 22, 0.3, kHillFar);
    Hill(cr, w, h, 410, 16, 2.0, kHillNear);
    // A path winding towards the horizon, narrowing as it goes.
    Set(cr, kPath);
    // The path is wide at the bottom edge, from 230 to 400, and narrows to a 12-pixel cap between
    // 336 and 348 at y 392 before coming back down.
    cairo_move_to(cr, 230, h);
    cairo_curve_to(cr, 280, 450, 380, 430, 336, 392);
    cairo_curve_to(cr, 340, 388, 346, 388, 348, 392);
    cairo_curve_to(cr, 410, 430, 330, 450, 400, h);
    cairo_close_path(cr);
    cairo_fill(cr);
    Tree(cr, 80, 420, 70);
    Tree(cr, 560, 410, 80);
    Tree(cr, 610, 430, 50);
    // The petals cycle pink, white and lavender. The last flower, i = 13, lands at x = 20 + 585 +
    // 7 = 612.
    for (int i = 0; i < 14; ++i) {
        Flower(cr, 20 + i * 45 + (i % 3) * 7, 455 + (i % 2) * 12,
               i % 3 == 0 ? kPink : (i % 3 == 1 ? kWhite : kLavender));
    }
}

// The landscape with a sign board behind the main menu's lines (from 200, 110, ten lines).
void MenuScene(cairo_t* cr) {
    BackgroundScene(cr);
    // The board is added after the whole landscape, so it covers the path and trees behind it.
    ADArtSignBoard(cr, 176, 96, 270, 316, 444);
}

// w and h must match the 120 x 40 size DrawAll paints buttons at.
void Button(cairo_t* cr, const std::string& text) {
    const double w = 120;
    const double h = 40;
    const double r = 12;
    cairo_new_path(cr);
    // The rounded rectangle is inset 2 pixels, and its four corner arcs are traced clockwise from
    // the top right. The 3-pixel stroke reaches 1.5 pixels outside the path, so it stays inside
    // the picture.
    cairo_arc(cr, w - r - 2, r + 2, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, w - r - 2, h - r - 2, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, r + 2, h - r - 2, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, r + 2, r + 2, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
    Set(cr, kOrange);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    OutlinedText(cr, text + " \xE2\x96\xB6", 20, w / 2, 8, kWhite, kInk, 3);
}

void Encode(const ADGamePalette& palette, const ADIndexedPicture& picture, ADGameFiles& files,
            const std::string& name) {
    // Plain assignment, so a repeated name replaces the earlier picture.
    files[name] = picture.EncodeBmp(palette);
}

} // namespace

void ADArtwork::DrawVollo(cairo_t* cr, double x, double y, double scale) {
    ADLevelArtwork::DrawFigure(cr, false, x, y, scale);
}

// Searches the table in order; picture is left untouched when false is returned.
bool ADArtwork::Logo(const ADGamePalette& palette, const std::string& language, ADIndexedPicture& picture) {
    for (const LanguageArt& art : kLanguages) {
        if (language == art.language) {
            picture =
                Paint(palette, kLogoWidth, kLogoHeight, false, [&](cairo_t* cr) { LogoScene(cr, art); });
            return true;
        }
    }
    return false;
}

bool ADArtwork::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error) {
    for (const LanguageArt& art : kLanguages) {
        ADIndexedPicture logo;
        // On failure error names the language, and the files added before it stay in the map.
        if (!Logo(palette, art.language, logo)) {
            error = std::string("no title picture for ") + art.language;
            return false;
        }
        Encode(palette, logo, files, std::string("windowlogo_") + art.language + ".bmp");
        // The button is painted transparent at 120 x 40, the box Button draws in.
        Encode(palette, Paint(palette, 120, 40, true, [&](cairo_t* cr) { Button(cr, art.next); }), files,
               std::string("Images/Next_") + art.language + ".bmp");
    }
    Encode(palette, Paint(palette, 640, 480, false, BackgroundScene), files, "Images/Background.bmp");
    Encode(palette, Paint(palette, 640, 480, false, MenuScene), files, "Images/Menu.bmp");
    // The sprite uses the 48 x 64 box DrawVollo is documented for, with its corner at the origin.
    Encode(palette, Paint(palette, 48, 64, true, [](cairo_t* cr) { DrawVollo(cr, 0, 0, 1.0); }), files,
           "Images/Vollo.bmp");
    // Frames 0 to 3 turn 0, 18, 36 and 54 degrees. The radius alternates 14, 13, 14 and 13 for a
    // pulse. Files are numbered from 1, Star1 to Star4. An outer radius of 14 plus a 1-pixel
    // half-stroke stays inside the 32-pixel square around (16, 16).
    for (int frame = 0; frame < kStarFrames; ++frame) {
        // A quarter of the star's 72-degree symmetry per frame, so the loop turns without a jump.
        const double angle = frame * (2 * std::numbers::pi / 5) / kStarFrames;
        const double radius = 14 - (frame % 2);
        Encode(palette, Paint(palette, 32, 32, true, [&](cairo_t* cr) { Star(cr, 16, 16, radius, angle); }),
               files, "Images/Star" + std::to_string(frame + 1) + ".bmp");
    }
    return true;
}
