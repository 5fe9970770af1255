/*
 * Draws into a caller's 32-bit pixel buffer (0x00RRGGBB) through calls that take colours as
 * 0x00BBGGRR. Thin lines, rectangles, ellipses, arcs and 8-bit pictures are written straight into
 * the pixels between BeginDirect and EndDirect, which keep Cairo's view of the same memory in
 * step. Wide strokes, filled polygons and text go through Cairo, and ClearUnusedByte then zeroes
 * the top byte Cairo sets. Drawing calls report the box they touch to Mark, which joins boxes on
 * touching rows in pending and moves finished ones into changes until TakeChanges hands the list
 * over. Text is laid out through a shared layout cache, with fonts resolved by the game's own
 * fontconfig file.
 */
#include "ADCairoDeviceContext.h"
#include "ADTextLayoutCache.h"

#include "ADColourTable.h"
#include "ADIndexRow.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "Encoding.h"

namespace {

// Swaps the red and blue bytes: 0x00123456 becomes 0x00563412. FromRgb below does the same swap,
// so each undoes the other.
uint32_t ToRgb(ADColor colour) {
    // 0x00BBGGRR -> 0x00RRGGBB
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

ADColor FromRgb(uint32_t rgb) {
    return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

// Tries VOLLO_FONTS_CONF if it is set and not empty, then fonts.conf beside the running program
// (read through /proc/self/exe). Otherwise it returns an empty path, and MakeFontMap then leaves
// the font map's configuration as it was.
std::string FontsConfPath() {
    if (const char* env = std::getenv("VOLLO_FONTS_CONF"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = exe.parent_path() / "fonts.conf";
        if (std::filesystem::exists(beside, error)) {
            return beside.string();
        }
    }
    return {};
}

// Prefers a FreeType-backed Cairo font map and falls back to the default one. The game's
// configuration is applied only when a path was found and the map is fontconfig-based, and only if
// parsing and building the fonts both succeed.
PangoFontMap* MakeFontMap() {
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (map == nullptr) {
        map = pango_cairo_font_map_new();
    }
    const std::string path = FontsConfPath();
    if (!path.empty() && PANGO_IS_FC_FONT_MAP(map)) {
        // A configuration of our own (it includes the system's), so the game's font names resolve without
        // any change to the machine's or the user's fontconfig setup.
        FcConfig* config = FcConfigCreate();
        if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) &&
            FcConfigBuildFonts(config)) {
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        }
        FcConfigDestroy(config);
    }
    return map;
}

// Counter-clockwise angle (y up) of a direction given in pixel coordinates (y down), in [0, 2 pi).
double AngleOf(double dx, double dy) {
    // atan2 of the negated dy, because pixel y grows downwards. A direction of (0, -10), straight
    // up on screen, gives pi/2, and (-10, 0) gives pi.
    double a = std::atan2(-dy, dx);
    if (a < 0) {
        a += 2 * std::numbers::pi;
    }
    return a;
}

struct EllipseBox {
    double cx, cy, rx, ry;

    // Edges are right and bottom exclusive. For left 0 and right 10, cx is 5 and rx is 5, so the
    // pixel centres 0.5 to 9.5 all lie within the ellipse's width.
    EllipseBox(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : cx((left + right) / 2.0), cy((top + bottom) / 2.0), rx((right - left) / 2.0),
          ry((bottom - top) / 2.0) {}

    bool Empty() const { return rx <= 0 || ry <= 0; }

    // Whether the centre of pixel (x, y) lies inside the ellipse shrunk by inset on every side.
    bool Inside(int32_t x, int32_t y, double inset = 0) const {
        const double ax = rx - inset;
        const double ay = ry - inset;
        if (ax <= 0 || ay <= 0) {
            return false;
        }
        const double u = (x + 0.5 - cx) / ax;
        const double v = (y + 0.5 - cy) / ay;
        return u * u + v * v <= 1.0;
    }

    // With a wide pen, a pixel is on the outline when it lies inside the ellipse but outside the
    // one shrunk by penWidth. With a one-pixel pen, it is on the outline when it lies inside but
    // one of its four neighbours does not.
    bool Outline(int32_t x, int32_t y, int32_t penWidth) const {
        if (!Inside(x, y)) {
            return false;
        }
        if (penWidth > 1) {
            return !Inside(x, y, penWidth);
        }
        return !Inside(x - 1, y) || !Inside(x + 1, y) || !Inside(x, y - 1) || !Inside(x, y + 1);
    }

    // The outline pixel where the ray from the centre through (px, py) meets the ellipse. Measured on the
    // ellipse through the centres of the outermost pixels, so the point stays inside the box.
    ADPoint PointOnRay(int32_t px, int32_t py) const {
        // Radii of at least 0.5 keep q from dividing by zero for degenerate boxes. Worked through
        // for a box from 0 to 10 (cx 5, ax 4.5) and the point (20, 5): dx 15, q 3.33, x = 5 + 4.5
        // = 9.5, floored to column 9, the last one in the box. A point at the centre is treated as
        // a ray to the right.
        const double ax = std::max(rx - 0.5, 0.5);
        const double ay = std::max(ry - 0.5, 0.5);
        double dx = px - cx;
        double dy = py - cy;
        if (dx == 0 && dy == 0) {
            dx = 1;
        }
        const double q = std::sqrt((dx / ax) * (dx / ax) + (dy / ay) * (dy / ay));
        return {static_cast<int32_t>(std::floor(cx + dx / q)), static_cast<int32_t>(std::floor(cy + dy / q))};
    }
};

} // namespace

PangoFontMap* ADGameFontMap() {
    // Built once, on the first call, and then shared by every device context for the rest of the
    // program.
    static PangoFontMap* map = MakeFontMap();
    return map;
}

std::unique_ptr<ADDeviceContext> ADCreateDeviceContext(uint32_t* pixels, int32_t width, int32_t height,
                                                       int32_t stride) {
    // Row addresses pixels as whole uint32 rows, so the stride must be a multiple of 4 and hold at
    // least one full row. For example, a width of 640 needs a stride of at least 2560 bytes.
    if (pixels == nullptr || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0) {
        return nullptr;
    }
    return std::make_unique<ADCairoDeviceContext>(pixels, width, height, stride);
}

ADCairoDeviceContext::ADCairoDeviceContext(uint32_t* pixels, int32_t width, int32_t height, int32_t stride)
    : pixels(pixels), width(width), height(height), stride(stride), changes(width, height) {
    // Cairo's RGB24 format keeps each pixel in 32 bits with the top byte unused, the buffer's own
    // layout. Antialiasing is off, so Cairo's strokes and fills have hard edges like the pixels
    // written directly.
    surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                  CAIRO_FORMAT_RGB24, width, height, stride);
    cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

ADCairoDeviceContext::~ADCairoDeviceContext() {
    // The surface is flushed before it is destroyed, so that Cairo's pending drawing reaches the
    // caller's buffer.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

void ADCairoDeviceContext::SetPen(ADColor colour, int32_t width, ADPenStyle style) {
    penColour = colour;
    // A width below 1 is raised to 1, and a Null style stays Null at any width. styleStep is
    // reset, so the next line starts at the beginning of the dash or dot pattern.
    penWidth = std::max(1, width);
    // Styled pens wider than one pixel draw solid, as the classic drawing layer does.
    penStyle = (penWidth > 1 && style != ADPenStyle::Null) ? ADPenStyle::Solid : style;
    styleStep = 0;
}

void ADCairoDeviceContext::SetBrush(ADColor colour) {
    brushColour = colour;
    brushNull = false;
}

void ADCairoDeviceContext::SetNullBrush() {
    brushNull = true;
}

void ADCairoDeviceContext::SetFont(const std::string& family, int32_t pixelHeight, bool bold) {
    fontFamily = family;
    // A negative height counts by its size, and 0 becomes 1.
    fontPixelHeight = std::max(1, std::abs(pixelHeight));
    fontBold = bold;
}

void ADCairoDeviceContext::SetTextColor(ADColor colour) {
    textColour = colour;
}

uint32_t* ADCairoDeviceContext::Row(int32_t y) const {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixels) +
                                       static_cast<size_t>(y) * stride);
}

// Points outside the picture are dropped without a word. HorizontalSpan likewise clips [x0, x1) to
// the row and does nothing when the clipped span is empty.
void ADCairoDeviceContext::Plot(int32_t x, int32_t y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < width && y < height) {
        Row(y)[x] = rgb;
    }
}

void ADCairoDeviceContext::HorizontalSpan(int32_t x0, int32_t x1, int32_t y, uint32_t rgb) {
    if (y < 0 || y >= height) {
        return;
    }
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width);
    if (x0 < x1) {
        std::fill(Row(y) + x0, Row(y) + x1, rgb);
    }
}

ADDirtyRects ADCairoDeviceContext::TakeChanges() {
    // The figure still pending is added first, or its box would be lost. An empty list of the same
    // size then takes the place of the one returned.
    changes.Add(pending);
    pending = {};
    ADDirtyRects taken(width, height);
    std::swap(taken, changes);
    return taken;
}

void ADCairoDeviceContext::Mark(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    // Calls that draw on the same or the next rows (the runs and rows of one figure) are joined before
    // they reach the list: a rectangle somewhat too wide costs a little comparing, a long list more.
    const ADFrameRect marked = ADFrameRect::FromEdges(left, top, right, bottom, width, height);
    if (marked.Empty()) {
        return;
    }
    // True when the row ranges overlap or touch. For pending rows 10 to 12 (y 10, height 3), a
    // mark starting at y 13 still joins, while one at y 20 sends pending to the list and starts a
    // new box.
    const bool sameRows = marked.y <= pending.y + pending.height && pending.y <= marked.y + marked.height;
    if (pending.Empty() || sameRows) {
        pending = ADFrameRect::Union(pending, marked);
        return;
    }
    changes.Add(pending);
    pending = marked;
}

void ADCairoDeviceContext::ClearUnusedByte(double x0, double y0, double x1, double y1) {
    // Cairo sets the unused top byte of the pixels it paints; our pixels keep it 0 (0x00RRGGBB).
    cairo_surface_flush(surface);
    auto clampTo = [](double v, int32_t limit) {
        return static_cast<int32_t>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    // The box grows by a pixel on each side and is clamped to the picture, so partly covered edge
    // pixels are included too. The same box is also reported to Mark.
    const int32_t left = clampTo(std::floor(x0) - 1, width);
    const int32_t top = clampTo(std::floor(y0) - 1, height);
    const int32_t right = clampTo(std::ceil(x1) + 1, width);
    const int32_t bottom = clampTo(std::ceil(y1) + 1, height);
    Mark(left, top, right, bottom);
    for (int32_t y = top; y < bottom; ++y) {
        uint32_t* row = Row(y);
        for (int32_t x = left; x < right; ++x) {
            row[x] &= 0x00FFFFFFu;
        }
    }
}

void ADCairoDeviceContext::BeginDirect() {
    // BeginDirect flushes Cairo before pixels are written directly, and EndDirect tells Cairo its
    // memory changed. Every direct write sits between the two, so Cairo never works from
    // out-of-date pixels.
    cairo_surface_flush(surface);
}

void ADCairoDeviceContext::EndDirect() {
    cairo_surface_mark_dirty(surface);
}

void ADCairoDeviceContext::SetCairoColour(ADColor colour) {
    // Red is the low byte of an ADColor, and Cairo takes each channel as a value from 0 to 1.
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         ((colour >> 16) & 0xFF) / 255.0);
}

namespace {
// Dash 18 on, 6 off; dot 3 on, 3 off: both patterns repeat every 24 steps.
constexpr std::array<int32_t, 2> kDash{18, 6};
constexpr std::array<int32_t, 2> kDot{3, 3};
constexpr int64_t kStylePeriod = 24;
// Lines whose ends lie this far outside the picture are cut to it before any pixel is walked.
constexpr int64_t kGuard = 1 << 14;
} // namespace

void ADCairoDeviceContext::AdvanceStyle(int64_t steps) {
    // Taking steps modulo the period first keeps the sum small even for 64-bit step counts. The
    // result always lies in [0, 24).
    styleStep = static_cast<int32_t>((styleStep + steps % kStylePeriod) % kStylePeriod);
}

void ADCairoDeviceContext::ThinLine(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    // The box includes both end points, hence the +1 on the exclusive right and bottom edges.
    Mark(std::min(ax, bx), std::min(ay, by), int64_t{std::max(ax, bx)} + 1, int64_t{std::max(ay, by)} + 1);
    // 64 bits throughout: the span of two int32 coordinates does not fit into an int32.
    const int64_t steps = std::max(std::abs(int64_t{bx} - ax), std::abs(int64_t{by} - ay));
    // When every end lies within kGuard (16384) pixels of the picture, the whole line is walked
    // and WalkLine skips the pixels off the picture. Only ends farther out are cut first.
    auto far = [](int64_t v, int64_t limit) { return v < -kGuard || v > limit + kGuard; };
    if (!far(ax, width) && !far(bx, width) && !far(ay, height) && !far(by, height)) {
        WalkLine(ax, ay, bx, by);
        return;
    }
    // Cut the segment to the picture with a pixel of margin (Liang-Barsky), walk only that part and
    // keep the pen style's phase as if the whole line had been walked.
    const int32_t startStep = styleStep;
    const double x0 = ax;
    const double y0 = ay;
    const double dx = static_cast<double>(bx) - ax;
    const double dy = static_cast<double>(by) - ay;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    // Each p[i]·t ≤ q[i] keeps the point on the inner side of one edge with the margin: x ≥ -1, x
    // ≤ width, y ≥ -1, y ≤ height. t0 becomes the latest entry and t1 the earliest exit. An edge
    // the line runs parallel to hides the line when q is negative.
    const double q[4] = {x0 + 1.0, width - x0, y0 + 1.0, height - y0};
    bool visible = true;
    for (int i = 0; i < 4 && visible; ++i) {
        if (p[i] == 0.0) {
            visible = q[i] >= 0.0;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0.0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
            visible = t0 <= t1;
        }
    }
    if (visible) {
        // The pattern is advanced by the steps that lie before t0, so the dashes fall where a full
        // walk would put them. Afterwards the phase is set to the start plus the whole line's
        // steps, however much of it was walked.
        AdvanceStyle(std::llround(t0 * static_cast<double>(steps)));
        WalkLine(std::llround(x0 + t0 * dx), std::llround(y0 + t0 * dy), std::llround(x0 + t1 * dx),
                 std::llround(y0 + t1 * dy));
    }
    styleStep = startStep;
    AdvanceStyle(steps);
}

// Bresenham's walk with the error starting at dx + dy (dy is negative). Each pass plots the
// current point and then steps towards the end, so the end point itself is never plotted: (0,0) to
// (3,0) sets x 0, 1 and 2. The style advances for every step, on the picture or off it.
void ADCairoDeviceContext::WalkLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    const uint32_t rgb = ToRgb(penColour);
    const int64_t dx = std::abs(x1 - x0);
    const int64_t dy = -std::abs(y1 - y0);
    const int64_t stepX = x0 < x1 ? 1 : -1;
    const int64_t stepY = y0 < y1 ? 1 : -1;
    int64_t error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        bool on = true;
        if (penStyle == ADPenStyle::Dash || penStyle == ADPenStyle::Dot) {
            const auto& pattern = penStyle == ADPenStyle::Dash ? kDash : kDot;
            // Dash is on for steps 0 to 17 and off for 18 to 23. Dot has a period of 6, on for 0
            // to 2 and off for 3 to 5. Both divide 24, so styleStep's wrap at 24 never breaks
            // either pattern.
            on = styleStep % (pattern[0] + pattern[1]) < pattern[0];
            AdvanceStyle(1);
        }
        if (on && x0 >= 0 && y0 >= 0 && x0 < width && y0 < height) {
            Row(static_cast<int32_t>(y0))[x0] = rgb;
        }
        const int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void ADCairoDeviceContext::StrokeWide(bool closed) {
    if (closed) {
        cairo_close_path(cr);
    }
    SetCairoColour(penColour);
    cairo_set_line_width(cr, penWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Round caps and joins keep the stroke within half the pen's width of the path: the path's own
    // box grown by that much is a cheap bound (the exact stroke extents cost half a stroke).
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The extents are read before cairo_stroke, which uses up the path.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double reach = penWidth / 2.0;
    cairo_stroke(cr);
    ClearUnusedByte(x0 - reach, y0 - reach, x1 + reach, y1 + reach);
}

void ADCairoDeviceContext::MoveTo(int32_t x, int32_t y) {
    position = {x, y};
    styleStep = 0;
}

void ADCairoDeviceContext::LineTo(int32_t x, int32_t y) {
    if (PenVisible()) {
        if (ThinPen()) {
            BeginDirect();
            ThinLine(position.x, position.y, x, y);
            EndDirect();
        } else {
            // The +0.5 puts the path through pixel centres, the same pixels the thin walk sets.
            cairo_move_to(cr, position.x + 0.5, position.y + 0.5);
            cairo_line_to(cr, x + 0.5, y + 0.5);
            StrokeWide(false);
        }
    }
    position = {x, y};
}

void ADCairoDeviceContext::Polyline(const ADPoint* points, int32_t count) {
    if (points == nullptr || count < 2 || !PenVisible()) {
        return;
    }
    if (ThinPen()) {
        BeginDirect();
        // The phase is reset once per polyline, so the dashes run on across its segments. Each
        // segment leaves its end point to the next, which starts there, so the polyline's final
        // point is not set.
        styleStep = 0;
        for (int32_t i = 1; i < count; ++i) {
            ThinLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        }
        EndDirect();
        return;
    }
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int32_t i = 1; i < count; ++i) {
        cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
    }
    StrokeWide(false);
}

void ADCairoDeviceContext::Polygon(const ADPoint* points, int32_t count) {
    if (points == nullptr || count < 2) {
        return;
    }
    // A fill needs at least three points. The even-odd rule leaves the overlaps of a self-crossing
    // polygon empty, and the fill extents are read before cairo_fill uses up the path.
    if (!brushNull && count >= 3) {
        cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
        for (int32_t i = 1; i < count; ++i) {
            cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
        }
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        SetCairoColour(brushColour);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
        cairo_fill(cr);
        ClearUnusedByte(x0, y0, x1, y1);
    }
    if (!PenVisible()) {
        return;
    }
    if (ThinPen()) {
        BeginDirect();
        styleStep = 0;
        for (int32_t i = 0; i < count; ++i) {
            const ADPoint& a = points[i];
            // The modulo adds the closing edge from the last point back to the first.
            const ADPoint& b = points[(i + 1) % count];
            ThinLine(a.x, a.y, b.x, b.y);
        }
        EndDirect();
        return;
    }
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int32_t i = 1; i < count; ++i) {
        cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
    }
    StrokeWide(true);
}

void ADCairoDeviceContext::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    // The edges are put in order first. A box less than one pixel wide or tall then draws nothing,
    // and the 64-bit differences cannot overflow. The fill covers [left, right) by [top, bottom),
    // and the thin frame lies on the last column and row inside it.
    if (int64_t{right} - left < 1 || int64_t{bottom} - top < 1) {
        return;
    }
    BeginDirect();
    if (!brushNull) {
        Mark(left, top, right, bottom);
        const uint32_t fill = ToRgb(brushColour);
        for (int32_t y = std::max(top, 0); y < std::min(bottom, height); ++y) {
            HorizontalSpan(left, right, y, fill);
        }
    }
    if (PenVisible() && ThinPen()) {
        styleStep = 0;
        ThinLine(left, top, right - 1, top);
        ThinLine(right - 1, top, right - 1, bottom - 1);
        ThinLine(right - 1, bottom - 1, left, bottom - 1);
        ThinLine(left, bottom - 1, left, top);
    }
    EndDirect();
    if (PenVisible() && !ThinPen()) {
        // A wide pen stays inside the box so that the right and bottom edges are still excluded.
        const double inset = penWidth / 2.0;
        // A 4-pixel pen on a box from 0 to 20 strokes a rectangle from 2 to 18, and the stroke's
        // 2-pixel reach covers exactly 0 to 20.
        cairo_rectangle(cr, left + inset, top + inset, static_cast<double>(right) - left - penWidth,
                        static_cast<double>(bottom) - top - penWidth);
        SetCairoColour(penColour);
        cairo_set_line_width(cr, penWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
        ClearUnusedByte(left, top, right, bottom);
    }
}

void ADCairoDeviceContext::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ArcShape(left, top, right, bottom, 0, 0, 0, 0, ArcKind::Chord);
}

void ADCairoDeviceContext::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX,
                               int32_t startY, int32_t endX, int32_t endY) {
    ArcShape(left, top, right, bottom, startX, startY, endX, endY, ArcKind::Open);
}

void ADCairoDeviceContext::Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX,
                               int32_t startY, int32_t endX, int32_t endY) {
    ArcShape(left, top, right, bottom, startX, startY, endX, endY, ArcKind::Pie);
}

void ADCairoDeviceContext::Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX,
                                 int32_t startY, int32_t endX, int32_t endY) {
    ArcShape(left, top, right, bottom, startX, startY, endX, endY, ArcKind::Chord);
}

void ADCairoDeviceContext::ArcShape(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX,
                                    int32_t startY, int32_t endX, int32_t endY, ArcKind kind) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    const EllipseBox box(left, top, right, bottom);
    if (box.Empty()) {
        return;
    }
    // The same start and end ray (and so the plain ellipse, which passes 0, 0, 0, 0) is the whole ellipse.
    const double a0 = AngleOf(startX - box.cx, startY - box.cy);
    const double a1 = AngleOf(endX - box.cx, endY - box.cy);
    // The sweep runs counter-clockwise from a0 to a1 and lies in (0, 2 pi]. Equal angles make a
    // whole ellipse rather than an empty arc.
    const bool whole = (startX == endX && startY == endY) || a0 == a1;
    double sweep = a1 - a0;
    if (sweep <= 0) {
        sweep += 2 * std::numbers::pi;
    }
    const ADPoint p0 = box.PointOnRay(startX, startY);
    const ADPoint p1 = box.PointOnRay(endX, endY);
    auto inSweep = [&](int32_t x, int32_t y) {
        if (whole) {
            return true;
        }
        // Each pixel centre's angle is measured counter-clockwise from a0, within [0, 2 pi), and
        // compared with the sweep.
        double a = AngleOf(x + 0.5 - box.cx, y + 0.5 - box.cy) - a0;
        if (a < 0) {
            a += 2 * std::numbers::pi;
        }
        return a <= sweep;
    };
    // The chord keeps the side of the line p0 -> p1 that the counter-clockwise arc lies on.
    auto chordSide = [&](int32_t x, int32_t y) {
        if (whole) {
            return true;
        }
        const double cross = static_cast<double>(p1.x - p0.x) * (y + 0.5 - (p0.y + 0.5)) -
                             static_cast<double>(p1.y - p0.y) * (x + 0.5 - (p0.x + 0.5));
        return cross >= 0;
    };
    const uint32_t pen = ToRgb(penColour);
    const uint32_t fill = ToRgb(brushColour);
    const int32_t y0 = std::max(top, 0);
    const int32_t y1 = std::min(bottom, height);
    const int32_t x0 = std::max(left, 0);
    const int32_t x1 = std::min(right, width);
    Mark(x0, y0, x1, y1);
    BeginDirect();
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            if (!box.Inside(x, y)) {
                continue;
            }
            // Pixels on the outline and within the sweep take the pen colour. Otherwise a pie
            // fills within the sweep and a chord fills on its side of p0 to p1, while an open arc
            // never fills. For the whole ellipse, chordSide is true everywhere, so Ellipse fills
            // all of it.
            const bool inside =
                kind == ArcKind::Pie ? inSweep(x, y) : (kind == ArcKind::Chord && chordSide(x, y));
            const bool outline = PenVisible() && box.Outline(x, y, penWidth) && inSweep(x, y);
            if (outline) {
                Row(y)[x] = pen;
            } else if (inside && !brushNull) {
                Row(y)[x] = fill;
            }
        }
    }
    if (PenVisible() && !whole) {
        if (kind == ArcKind::Pie) {
            // The straight edges use ThinLine whatever penWidth is. A pie's two radii start at the
            // floored centre, and a chord's edge joins the two ray points.
            const ADPoint c{static_cast<int32_t>(std::floor(box.cx)),
                            static_cast<int32_t>(std::floor(box.cy))};
            ThinLine(c.x, c.y, p0.x, p0.y);
            ThinLine(c.x, c.y, p1.x, p1.y);
        } else if (kind == ArcKind::Chord) {
            ThinLine(p0.x, p0.y, p1.x, p1.y);
        }
    }
    EndDirect();
}

void ADCairoDeviceContext::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    ADColor colour) {
    const uint32_t rgb = ToRgb(colour);
    Mark(left, top, right, bottom);
    // The edges are not put in order here. When right is at or left of left, each span is empty
    // and nothing is drawn.
    for (int32_t y = std::max(top, 0); y < std::min(bottom, height); ++y) {
        HorizontalSpan(left, right, y, rgb);
    }
}

void ADCairoDeviceContext::FrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                     ADColor colour) {
    if (right <= left || bottom <= top) {
        return;
    }
    const uint32_t rgb = ToRgb(colour);
    Mark(left, top, right, bottom);
    // A one-row box draws the same row twice. Corner pixels are written again by the Plot calls in
    // the same colour, which does no harm for plain writes.
    HorizontalSpan(left, right, top, rgb);
    HorizontalSpan(left, right, bottom - 1, rgb);
    for (int32_t y = top; y < bottom; ++y) {
        Plot(left, y, rgb);
        Plot(right - 1, y, rgb);
    }
}

void ADCairoDeviceContext::DrawFocusRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    // A dotted frame drawn by inverting every other pixel, so drawing it twice removes it. In 64 bits
    // and only along the visible part of each edge, whatever the coordinates.
    const int64_t l = left;
    const int64_t t = top;
    const int64_t r = right;
    const int64_t b = bottom;
    Mark(l, t, r + 1, b + 1); // the bottom edge's dots may sit one pixel to the right
    auto invert = [&](int64_t x, int64_t y) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            Row(static_cast<int32_t>(y))[x] ^= 0x00FFFFFFu;
        }
    };
    // The first of start, start + 2, ... that is not below from.
    auto firstFrom = [](int64_t start, int64_t from) {
        // Keeps start's parity, so clipped dots land where unclipped dots would. For start -7 and
        // from -1, it gives -7 + 6 = -1; for start -8, it gives 0.
        return start >= from ? start : start + (from - start + 1) / 2 * 2;
    };
    for (int64_t x = firstFrom(l, -1); x < std::min<int64_t>(r, width + 1); x += 2) {
        invert(x, t);
        if (b - 1 != t) {
            // Shifting by the parity of the height gives every dot the same parity of x + y as the
            // corner (left, top), so the frame is a checkerboard; this is why Mark reaches one
            // column further. A one-row frame skips the bottom edge, since a second inversion
            // would undo the first.
            invert(x + ((b - 1 - t) & 1), b - 1);
        }
    }
    // The side dots start at t + 2 because (l, t) is already on the top row and (l, t + 1) has the
    // other parity. They stop before b - 1, which the bottom row covers. No pixel is inverted
    // twice.
    for (int64_t y = firstFrom(t + 2, -1); y < std::min<int64_t>(b - 1, height + 1); y += 2) {
        invert(l, y);
        if (r - 1 != l) {
            invert(r - 1, y + ((r - 1 - l) & 1));
        }
    }
}

void ADCairoDeviceContext::SetPixel(int32_t x, int32_t y, ADColor colour) {
    Mark(x, y, int64_t{x} + 1, int64_t{y} + 1);
    Plot(x, y, ToRgb(colour));
}

void ADCairoDeviceContext::SetPixels(int32_t x, int32_t y, const uint32_t* rgb, int32_t count) {
    if (rgb == nullptr || y < 0 || y >= height) {
        return;
    }
    const int64_t from = std::max<int64_t>(x, 0);
    // A zero or negative count, or a run wholly off the row, gives from ≥ to and draws nothing.
    // from - x skips the values clipped off the left.
    const int64_t to = std::min<int64_t>(int64_t{x} + count, width);
    if (from >= to) {
        return;
    }
    Mark(from, y, to, int64_t{y} + 1);
    std::copy(rgb + (from - x), rgb + (to - x), Row(y) + from);
}

ADColor ADCairoDeviceContext::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0xFFFFFFFFu; // outside: the classic "invalid colour"
    }
    // The top byte is masked off before conversion, so a pixel whose top byte Cairo set still
    // reads as a colour.
    return FromRgb(Row(y)[x] & 0x00FFFFFFu);
}

const ADLaidOutText& ADCairoDeviceContext::Laid(const std::string& text) {
    // Layouts come from one cache shared by all contexts and are looked up by text, family, pixel
    // height and boldness.
    return ADTextLayoutCache::Shared().Find(cr, text, fontFamily, fontPixelHeight, fontBold);
}

void ADCairoDeviceContext::TextOut(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const ADLaidOutText& laid = Laid(text);
    cairo_save(cr);
    // Smoothing is switched on only between save and restore, so text is antialiased while every
    // other shape stays hard-edged.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    SetCairoColour(textColour);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, laid.layout);
    cairo_restore(cr);
    // The cleared box covers both the ink and the logical rectangles, placed at the text's
    // position, because glyphs can reach outside the logical box.
    const int32_t x0 = std::min(laid.ink.x, laid.logical.x);
    const int32_t y0 = std::min(laid.ink.y, laid.logical.y);
    const int32_t x1 = std::max(laid.ink.x + laid.ink.width, laid.logical.x + laid.logical.width);
    const int32_t y1 = std::max(laid.ink.y + laid.ink.height, laid.logical.y + laid.logical.height);
    ClearUnusedByte(x + x0, y + y0, x + x1, y + y1);
}

ADSize ADCairoDeviceContext::TextExtent(const std::string& text) {
    const ADLaidOutText& laid = Laid(text);
    return {laid.width, laid.height};
}

const ADColourTable& ADCairoDeviceContext::ColoursOf(const uint8_t* palette) {
    // The table is rebuilt only when the palette's bytes differ from the last one seen, so drawing
    // repeatedly with one palette converts it once.
    if (std::memcmp(palette, lastPalette.data(), lastPalette.size()) != 0) {
        std::memcpy(lastPalette.data(), palette, lastPalette.size());
        lastColours = ADColourTableFromBgrx(palette);
    }
    return lastColours;
}

int32_t ADCairoDeviceContext::DrawPicture8(int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                                           const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                                           int32_t sourceStride, bool bottomUp, int32_t sx, int32_t sy,
                                           int32_t sw, int32_t sh, const uint8_t* palette, bool transparent) {
    // Returns -1 for a malformed source and 0 for an empty draw, with nothing drawn and nothing
    // marked.
    if (source == nullptr || palette == nullptr || sourceWidth < 0 || sourceHeight < 0 ||
        sourceStride < sourceWidth) {
        return -1;
    }
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) {
        return 0;
    }
    const ADColourTable& colours = ColoursOf(palette);
    Mark(dx, dy, int64_t{dx} + dw, int64_t{dy} + dh);
    BeginDirect();
    // In 64 bits and cut to the picture first: only visible pixels are walked, whatever the
    // coordinates. (y - dy) < dh and (x - dx) < dw, so the products stay below 2^62.
    const int64_t yEnd = std::min<int64_t>(int64_t{dy} + dh, height);
    const int64_t xEnd = std::min<int64_t>(int64_t{dx} + dw, width);
    for (int64_t y = std::max<int64_t>(dy, 0); y < yEnd; ++y) {
        // Rows are picked by nearest neighbour: with dh 20 and sh 10, each source row fills two
        // target rows. For bottomUp data the row's place in memory is counted from the end.
        const int64_t row = sy + (y - dy) * sh / dh;
        if (row < 0 || row >= sourceHeight) {
            continue;
        }
        const int64_t stored = bottomUp ? sourceHeight - 1 - row : row;
        const uint8_t* sourceRow = source + stored * sourceStride;
        uint32_t* target = Row(static_cast<int32_t>(y));
        const int64_t xStart = std::max<int64_t>(dx, 0);
        if (sw == dw) {
            // Not stretched across: column = sx + (x - dx), cut to the source's columns.
            const int64_t from = std::max<int64_t>(xStart, int64_t{dx} - sx);
            const int64_t to = std::min<int64_t>(xEnd, int64_t{dx} - sx + sourceWidth);
            if (from < to) {
                ADMapIndexRow(sourceRow + (sx + from - dx), target + from, static_cast<int32_t>(to - from),
                              colours, transparent ? 0 : -1);
            }
            continue;
        }
        // column = sx + (x - dx) * sw / dw, walked as a whole step and a remainder: no division per
        // pixel, the same columns.
        const int64_t scaled = (xStart - dx) * sw;
        // A trace for sw 3, dw 2: stepWhole 1, stepPart 1, columns sx, sx+1, sx+3, the same as
        // floor(k·3/2) for k = 0, 1, 2. xStart ≥ dx, so scaled never goes negative. Index 0 is
        // skipped when transparent.
        int64_t column = sx + scaled / dw;
        int64_t remainder = scaled % dw;
        const int64_t stepWhole = sw / dw;
        const int64_t stepPart = sw % dw;
        for (int64_t x = xStart; x < xEnd; ++x) {
            if (column >= 0 && column < sourceWidth) {
                const uint8_t index = sourceRow[column];
                if (!transparent || index != 0) {
                    target[x] = colours[index];
                }
            }
            column += stepWhole;
            remainder += stepPart;
            if (remainder >= dw) {
                remainder -= dw;
                ++column;
            }
        }
    }
    EndDirect();
    return 0;
}
