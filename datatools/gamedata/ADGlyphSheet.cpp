#include "ADGlyphSheet.h"

#include "ADGamePalette.h"
#include "Encoding.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <pango/pangocairo.h>

namespace {

constexpr const char* kFontFamily = "Comic Neue Bold";
constexpr const char* kFamily = "Comic Neue";
constexpr int kPixelSize = 18;
constexpr int kOutline = 1; // a light halo around every glyph keeps text readable on any background

constexpr ADRgb kInk{30, 40, 80};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct ObjectDeleter {
    void operator()(void* o) const { g_object_unref(o); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using LayoutPtr = std::unique_ptr<PangoLayout, ObjectDeleter>;

struct Glyph {
    int code = 0;
    std::string text; // UTF-8
    PangoRectangle ink{};
    PangoRectangle logical{};
    int left = 0;  // leftmost column used, relative to the pen position
    int width = 0; // cell width, which is also the advance
    int x = 0;     // cell position in the sheet, from the top left
    int y = 0;
};

// True when the font that the description resolves to belongs to that family.
bool HasFamily(PangoContext* context, const PangoFontDescription* description, const char* family) {
    PangoFont* font = pango_context_load_font(context, description);
    if (font == nullptr) {
        return false;
    }
    PangoFontDescription* loaded = pango_font_describe(font);
    const char* name = pango_font_description_get_family(loaded);
    const bool same = name != nullptr && g_ascii_strcasecmp(name, family) == 0;
    pango_font_description_free(loaded);
    g_object_unref(font);
    return same;
}

std::string GlyphText(int code) {
    // The soft hyphen shows nothing when it is not at a line break; a game font wants to see it.
    if (code == 0xAD) {
        return "-";
    }
    return Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
}

// The character field of the table: readable letters and digits quoted, everything else by its code
// (a quoted comma would split the line, a quoted quote would confuse the reader).
std::string CharacterField(int code) {
    const bool ascii =
        (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    const bool norwegian =
        code == 0xC5 || code == 0xC6 || code == 0xD8 || code == 0xE5 || code == 0xE6 || code == 0xF8;
    if (ascii || norwegian) {
        return std::string("'") + static_cast<char>(code) + "'";
    }
    return std::to_string(code);
}

// A layout in the game font with the game's hinting, made on the measuring context; null with the
// error when the font is not installed.
LayoutPtr GameFontLayout(cairo_t* measure, std::string& error) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    LayoutPtr layout(pango_cairo_create_layout(measure));
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    pango_layout_context_changed(layout.get());
    cairo_font_options_destroy(options);
    PangoFontDescription* description = pango_font_description_from_string(kFontFamily);
    pango_font_description_set_absolute_size(description, kPixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    // Fontconfig quietly substitutes a missing font; the game's font would then change with the machine.
    const bool installed = HasFamily(pango_layout_get_context(layout.get()), description, kFamily);
    pango_font_description_free(description);
    if (!installed) {
        error =
            std::string("the font ") + kFontFamily + " is not installed (Debian package fonts-comic-neue)";
        return nullptr;
    }
    return layout;
}

// Every glyph measured, and the highest top and lowest bottom line over all of them.
std::vector<Glyph> MeasureGlyphs(PangoLayout* layout, int& top, int& bottom) {
    std::vector<Glyph> glyphs;
    top = 0;
    bottom = 0;
    for (int code = 0; code < 256; ++code) {
        if (!ADGlyphSheet::HasGlyph(code)) {
            continue;
        }
        Glyph g;
        g.code = code;
        g.text = GlyphText(code);
        pango_layout_set_text(layout, g.text.c_str(), -1);
        pango_layout_get_pixel_extents(layout, &g.ink, &g.logical);
        top = std::min({top, g.logical.y, g.ink.width > 0 ? g.ink.y : 0});
        bottom = std::max({bottom, g.logical.y + g.logical.height, g.ink.y + g.ink.height});
        const int right = std::max(g.logical.width, g.ink.x + g.ink.width);
        g.left = std::min(0, g.ink.width > 0 ? g.ink.x : 0);
        g.width = right - g.left + 2 * kOutline;
        glyphs.push_back(g);
    }
    return glyphs;
}

// The glyphs in white on a transparent surface, each in its cell.
SurfacePtr DrawGlyphs(PangoLayout* layout, const std::vector<Glyph>& glyphs, int width, int height, int top) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    CairoPtr cr(cairo_create(surface.get()));
    pango_cairo_update_layout(cr.get(), layout);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    for (const Glyph& g : glyphs) {
        pango_layout_set_text(layout, g.text.c_str(), -1);
        cairo_move_to(cr.get(), g.x + kOutline - g.left, g.y + kOutline - top);
        pango_cairo_show_layout(cr.get(), layout);
    }
    cairo_surface_flush(surface.get());
    return surface;
}

// Turns the drawn coverage into ink, and the uncovered pixels next to it into halo.
void InkAndHalo(cairo_surface_t* surface, const std::vector<Glyph>& glyphs, int cellHeight, uint8_t ink,
                uint8_t halo, ADIndexedPicture& sheet) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto covered = [&](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        return (row[x] >> 24) >= 128;
    };
    for (const Glyph& g : glyphs) {
        // Stay inside the cell so that no glyph's halo bleeds into its neighbour.
        auto nearInk = [&](int x, int y) {
            for (int dy = -kOutline; dy <= kOutline; ++dy) {
                for (int dx = -kOutline; dx <= kOutline; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= g.x && nx < g.x + g.width && ny >= g.y && ny < g.y + cellHeight &&
                        covered(nx, ny)) {
                        return true;
                    }
                }
            }
            return false;
        };
        for (int y = g.y; y < g.y + cellHeight; ++y) {
            for (int x = g.x; x < g.x + g.width; ++x) {
                if (covered(x, y)) {
                    sheet.Set(x, y, ink);
                } else if (nearInk(x, y)) {
                    sheet.Set(x, y, halo);
                }
            }
        }
    }
}

std::string GlyphTable(const std::vector<Glyph>& glyphs, int sheetHeight, int cellHeight) {
    std::string table;
    for (const Glyph& g : glyphs) {
        const int fromBottom = sheetHeight - (g.y + cellHeight);
        table += CharacterField(g.code) + "," + std::to_string(g.x) + "," + std::to_string(fromBottom) + "," +
                 std::to_string(g.width) + "," + std::to_string(cellHeight) + "\r\n";
    }
    return table;
}

} // namespace

bool ADGlyphSheet::HasGlyph(int code) {
    if (code >= 0x20 && code <= 0x7E) {
        return true;
    }
    if (code >= 0xA0 && code <= 0xFF) {
        return true;
    }
    if (code >= 0x80 && code <= 0x9F) {
        return code != 0x81 && code != 0x8D && code != 0x8F && code != 0x90 && code != 0x9D;
    }
    return false;
}

bool ADGlyphSheet::Render(const ADGamePalette& palette, ADIndexedPicture& sheet, std::string& table,
                          std::string& error) {
    const int inkIndex = palette.Exact(kInk);
    if (inkIndex < 0) {
        error = "the font's ink colour is not in the palette";
        return false;
    }
    const auto haloIndex = static_cast<uint8_t>(ADGamePalette::kWhite);

    // Measure every glyph with one layout.
    SurfacePtr scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    CairoPtr measure(cairo_create(scratch.get()));
    LayoutPtr layout = GameFontLayout(measure.get(), error);
    if (layout == nullptr) {
        return false;
    }
    int top = 0;
    int bottom = 0;
    std::vector<Glyph> glyphs = MeasureGlyphs(layout.get(), top, bottom);
    // One cell height for all: every glyph then stands on the same bottom line.
    const int cellHeight = bottom - top + 2 * kOutline;

    int penX = 0;
    for (Glyph& g : glyphs) {
        g.x = penX;
        g.y = 0;
        penX += g.width;
    }
    // Picture rows are whole multiples of 4 bytes; the spare columns stay transparent.
    const int sheetWidth = (penX + 3) / 4 * 4;
    const int sheetHeight = cellHeight;

    SurfacePtr surface = DrawGlyphs(layout.get(), glyphs, sheetWidth, sheetHeight, top);
    sheet = ADIndexedPicture(sheetWidth, sheetHeight, ADGamePalette::kTransparent);
    InkAndHalo(surface.get(), glyphs, cellHeight, static_cast<uint8_t>(inkIndex), haloIndex, sheet);
    table = GlyphTable(glyphs, sheetHeight, cellHeight);
    return true;
}

bool ADGlyphSheet::MakeGameFont(const ADGamePalette& palette, ADGameFiles& files, std::string& error) {
    ADIndexedPicture sheet;
    std::string table;
    if (!Render(palette, sheet, table, error)) {
        return false;
    }
    std::vector<uint8_t> tiff = sheet.EncodeTiff(palette);
    if (tiff.empty()) {
        error = "cannot encode the glyph sheet";
        return false;
    }
    files[std::string(kFontPath) + ".tif"] = std::move(tiff);
    files[std::string(kFontPath) + ".inf"] = std::vector<uint8_t>(table.begin(), table.end());
    return true;
}
