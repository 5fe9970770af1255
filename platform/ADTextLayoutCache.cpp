/*
 * Keeps one Pango context and a map from wording, family, pixel height and weight to a layout with
 * its measured extents. The context is made on the first Find, with the font options and target
 * settings of that call's cairo context. The map owns one reference to each layout, dropped by
 * Clear, which runs when the map is full and in the destructor.
 */
#include "ADTextLayoutCache.h"

#include "ADCairoDeviceContext.h"
#include "Encoding.h"

ADTextLayoutCache& ADTextLayoutCache::Shared() {
    static ADTextLayoutCache cache;
    return cache;
}

ADTextLayoutCache::~ADTextLayoutCache() {
    Clear();
    if (context != nullptr) {
        g_object_unref(context);
    }
}

// Each layout is unreferenced before the entries go, so none is leaked.
void ADTextLayoutCache::Clear() {
    for (auto& entry : texts) {
        g_object_unref(entry.second.layout);
    }
    texts.clear();
}

const ADLaidOutText& ADTextLayoutCache::Find(cairo_t* cr, const std::string& text, const std::string& family,
                                             int32_t pixelHeight, bool bold) {
    if (context == nullptr) {
        context = pango_font_map_create_context(ADGameFontMap());
        // Grey anti-aliasing: the frame is 32-bit, so smooth text costs no palette entries and reads
        // better on the scaled full-screen view than hard-edged glyphs. Metrics stay whole pixels so
        // measured widths add up exactly.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_update_context(cr, context);
    }
    Key key{text, family, pixelHeight, bold};
    auto found = texts.find(key);
    if (found != texts.end()) {
        return found->second;
    }
    // The whole map is dropped, not the oldest entry: the 1025th new text empties it and becomes
    // its only entry, and references returned by earlier calls no longer hold.
    if (texts.size() >= kMaxTexts) {
        Clear();
    }
    ADLaidOutText laid;
    laid.layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    // Absolute size in Pango units: 15 pixels become 15 * PANGO_SCALE.
    pango_font_description_set_absolute_size(description, static_cast<double>(pixelHeight) * PANGO_SCALE);
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(laid.layout, description);
    pango_font_description_free(description);
    // The key keeps the Windows-1252 bytes; only the text handed to Pango is converted to UTF-8.
    const std::string utf8 = Cp1252ToUtf8(text);
    pango_layout_set_text(laid.layout, utf8.c_str(), static_cast<int>(utf8.size()));
    pango_layout_get_pixel_extents(laid.layout, &laid.ink, &laid.logical);
    pango_layout_get_pixel_size(laid.layout, &laid.width, &laid.height);
    return texts.emplace(std::move(key), laid).first->second;
}
