#pragma once
// Laid-out texts shared by every device context of a module: laying a text out (choosing the font,
// shaping the glyphs) costs more than drawing it, and a frame draws the same few texts again and
// again. A text is laid out once per wording and font, then drawn from its layout in any colour.
#include <pango/pangocairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct ADLaidOutText {
    PangoLayout* layout = nullptr;
    PangoRectangle ink{};
    PangoRectangle logical{};
    int32_t width = 0; // the logical size in pixels, what TextExtent answers
    int32_t height = 0;
};

class ADTextLayoutCache {
public:
    // More texts than this (a calculator's changing numbers) empty the cache and it fills again.
    static constexpr size_t kMaxTexts = 1024;

    static ADTextLayoutCache& Shared();

    ~ADTextLayoutCache();
    ADTextLayoutCache() = default;
    ADTextLayoutCache(const ADTextLayoutCache&) = delete;
    ADTextLayoutCache& operator=(const ADTextLayoutCache&) = delete;

    // text (Windows-1252) laid out in the font; cr is the context it will be drawn on (its target's
    // font settings are taken once, when the first text is laid out). Valid until the next Find.
    const ADLaidOutText& Find(cairo_t* cr, const std::string& text, const std::string& family,
                              int32_t pixelHeight, bool bold);
    size_t Count() const { return texts.size(); }

private:
    using Key = std::tuple<std::string, std::string, int32_t, bool>;
    void Clear();

    PangoContext* context = nullptr;
    std::map<Key, ADLaidOutText> texts;
};
