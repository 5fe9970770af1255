/*
 * Implements the art helpers the picture generator draws with. ADArtPaint runs a caller's painter
 * on a fresh Cairo surface and reduces the result to the game palette, while the other functions
 * build paths, set sources and stroke or fill them on the caller's context. ADArtOval and
 * ADArtRoundedBox only add paths, so the caller fills or strokes them afterwards, or hands them to
 * ADArtShade. ADArtSignBoard and ADArtOutlinedText do their own filling and stroking.
 */
#include "ADArtPainter.h"

#include "ADGamePalette.h"

#include <numbers>

#include <pango/pangocairo.h>

namespace {
constexpr const char* kArtFont = "Comic Neue Bold";
constexpr ADArtColour kBoardWood = ADArtRgb(160, 110, 60);
constexpr ADArtColour kBoardWoodDark = ADArtRgb(120, 80, 40);
constexpr ADArtColour kBoardInk = ADArtRgb(30, 40, 80);
} // namespace

ADIndexedPicture ADArtPaint(const ADGamePalette& palette, int width, int height, bool transparent,
                            const ADArtPainter& paint, bool dither) {
    // Opaque pictures use RGB24, so any alpha the painter draws is ignored there.
    cairo_surface_t* surface =
        cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    // The context is released before the reduction reads the surface; the surface itself stays
    // alive until after FromSurface.
    cairo_destroy(cr);
    // Sprites and buttons are shown through the screen engine, whose transparent index is 11.
    ADIndexedPicture picture = ADIndexedPicture::FromSurface(surface, palette, dither, ADGamePalette::kEmpty);
    cairo_surface_destroy(surface);
    return picture;
}

void ADArtSet(cairo_t* cr, const ADArtColour& c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void ADArtOval(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The unit circle is scaled into the ellipse, and the restore comes before any stroke, so the
    // line width stays unscaled.
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

void ADArtVerticalGradient(cairo_t* cr, double y0, double y1, const ADArtColour& top,
                           const ADArtColour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context keeps its own reference to the pattern, so releasing it here leaves the source
    // intact.
    cairo_pattern_destroy(p);
}

void ADArtRoundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kPi = std::numbers::pi;
    cairo_new_sub_path(cr);
    // The corners go clockwise from the top right, one quarter arc each.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void ADArtSignBoard(cairo_t* cr, double x, double y, double w, double h, double groundY) {
    const auto outline = [cr](double width) {
        ADArtSet(cr, kBoardInk);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    // The posts are drawn first so the board covers their tops. For example, with y=100, h=60 and
    // groundY=300, each post is 10 wide and runs from 150 down 150 pixels.
    for (const double post : {x + 38, x + w - 68}) {
        cairo_rectangle(cr, post, y + h - 10, 10, groundY - (y + h - 10));
        ADArtSet(cr, kBoardWood);
        cairo_fill_preserve(cr);
        outline(2);
    }
    ADArtRoundedBox(cr, x, y, w, h, 10);
    ADArtSet(cr, kBoardWood);
    cairo_fill_preserve(cr);
    outline(2.5);
    // An inset of 8 with radius 6, filled in ink, gives the dark face inside the wooden rim.
    ADArtRoundedBox(cr, x + 8, y + 8, w - 16, h - 16, 6);
    ADArtSet(cr, kBoardInk);
    cairo_fill(cr);
    ADArtSet(cr, kBoardWoodDark);
    // Four nails sit 4 pixels in from each corner.
    for (const double nx : {x + 4, x + w - 4}) {
        for (const double ny : {y + 4, y + h - 4}) {
            cairo_arc(cr, nx, ny, 2, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        }
    }
}

void ADArtOutlinedText(cairo_t* cr, const std::string& text, double pixelSize, double cx, double top,
                       const ADArtColour& fill, const ADArtColour& outline, double outlineWidth) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(kArtFont);
    pango_font_description_set_absolute_size(description, pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Centring uses the logical width, not the ink extents.
    cairo_move_to(cr, cx - logical.width / 2.0, top);
    pango_cairo_layout_path(cr, layout);
    ADArtSet(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking before filling lets the fill cover the inner half of the outline.
    cairo_stroke_preserve(cr);
    ADArtSet(cr, fill);
    cairo_fill(cr);
    g_object_unref(layout);
}

void ADArtShade(cairo_t* cr, double y0, double y1, const ADArtColour& top, const ADArtColour& bottom,
                double outline) {
    ADArtVerticalGradient(cr, y0, y1, top, bottom);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kArtInk);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

double ADArtScatter(int n) {
    // The product wraps modulo 2^32. For example, n=1 keeps 889 after the shift and modulo, giving
    // 0.889, while n=0 gives 0.
    const unsigned h = static_cast<unsigned>(n) * 2654435761u;
    return static_cast<double>((h >> 8) % 1000) / 1000.0;
}
