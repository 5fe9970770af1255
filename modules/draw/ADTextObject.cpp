/*
 * Holds a text's place, size, colour and how many of its characters show, and paints it line by
 * line. SetText and SetTextStyled store the inputs within their limits, StartTyping sets the shown
 * count to 0, and Advance raises it from the tick time, so Paint draws only that prefix. LayOut
 * keeps the wrapped lines and their widths, and rebuilds them only when the text, size, wrap width
 * or bold flag changes. MeasureText and Paint both read that cached layout.
 */
#include "ADTextObject.h"

#include <algorithm>

#include "ADDeviceContext.h"

void ADTextObject::SetText(int32_t newX, int32_t newY, ADBaseFileSystem* fileSystem,
                           const std::string& newText) {
    SetTextStyled(newX, newY, fileSystem, newText, kDefaultSize, 0);
}

void ADTextObject::SetTextStyled(int32_t newX, int32_t newY, ADBaseFileSystem* fileSystem,
                                 const std::string& newText, int32_t newSize, uint32_t newColour) {
    x = newX;
    y = newY;
    files = fileSystem;
    text = newText.substr(0, kMaxLength);
    // A size of 0 or below falls back to the default, and a larger one is capped: 900 becomes 400.
    size = newSize > 0 ? std::min(newSize, 400) : kDefaultSize;
    // Only the low 24 bits are kept, so any top byte is dropped.
    colour = newColour & 0x00FFFFFFu;
    Touch();
}

void ADTextObject::MoveBy(int32_t dx, int32_t dy) {
    x += dx;
    y += dy;
    Touch();
}

void ADTextObject::StartTyping(uint32_t start, uint32_t msPerChar) {
    typingStart = start;
    // Advance divides by this, so it must never be 0.
    msPerCharacter = std::max<uint32_t>(msPerChar, 1);
    shown = 0;
    Touch();
}

void ADTextObject::Advance(uint32_t now) {
    if (Typed()) {
        return;
    }
    const uint32_t elapsed = now - typingStart;
    // Time before the start (a wrapped difference) shows nothing yet.
    if (elapsed > 0x80000000u) {
        return;
    }
    // The +1 shows the first character at the start time itself: at 100 ms per character, 0 ms
    // shows 1 and 250 ms shows 3.
    const uint64_t count = static_cast<uint64_t>(elapsed) / msPerCharacter + 1;
    // Capping at the text's length makes Typed true once every character shows.
    const int32_t next = static_cast<int32_t>(std::min<uint64_t>(count, text.size()));
    if (next != shown) {
        shown = next;
        Touch();
    }
}

void ADTextObject::SetFont(ADDeviceContext& dc) const {
    dc.SetFont(kDrawFont, size, (DisplaySetting() & TD_BOLD) != 0);
}

const ADTextObject::Layout& ADTextObject::LayOut(ADDeviceContext& dc) {
    // Typing only changes how much shows, so the layout is kept while the shown count moves.
    const bool bold = (DisplaySetting() & TD_BOLD) != 0;
    if (layout.valid && layout.text == text && layout.size == size && layout.wrap == WrapWidth() &&
        layout.bold == bold) {
        return layout;
    }
    SetFont(dc);
    layout.lines =
        ADWrapText(text, WrapWidth(), [&dc](const std::string& line) { return dc.TextExtent(line).cx; });
    layout.widths.clear();
    for (const std::string& line : layout.lines) {
        layout.widths.push_back(line.empty() ? 0 : dc.TextExtent(line).cx);
    }
    // The extent of "Ag" gives a height that covers both the tall letters and the descenders.
    layout.lineHeight = dc.TextExtent("Ag").cy;
    layout.text = text;
    layout.size = size;
    layout.wrap = WrapWidth();
    layout.bold = bold;
    layout.valid = true;
    return layout;
}

ADDrawSize ADTextObject::MeasureText(ADDeviceContext* dc) {
    if (dc == nullptr || text.empty()) {
        return {};
    }
    const Layout& lay = LayOut(*dc);
    ADDrawSize result;
    for (int32_t w : lay.widths) {
        result.width = std::max(result.width, w);
    }
    result.height = lay.lineHeight * static_cast<int32_t>(lay.lines.size());
    return result;
}

void ADTextObject::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    if (text.empty() || shown == 0) {
        return;
    }
    const int32_t saveShown = shown;
    const Layout& lay = LayOut(dc);
    // A cached layout skips the SetFont call inside LayOut, so the font is set here for every
    // paint.
    SetFont(dc);
    const int32_t setting = DisplaySetting();
    const bool centred = (setting & TD_CENTRED) != 0;
    const bool shadow = (setting & TD_SHADOW) != 0;
    // Light text gets a black shadow, dark text a light grey one.
    const uint32_t r = colour & 0xFF;
    const uint32_t g = (colour >> 8) & 0xFF;
    const uint32_t b = (colour >> 16) & 0xFF;
    // This is a weighted brightness: navy 0x800000 gives (0 + 0 + 128) / 10 = 12, which gets the
    // grey shadow.
    const uint32_t shadowColour = (r * 3 + g * 6 + b) / 10 > 110 ? 0x000000u : 0xC0C0C0u;
    // A shown count of -1 means the whole text.
    size_t left = saveShown < 0 ? text.size() : static_cast<size_t>(saveShown);
    for (size_t i = 0; i < lay.lines.size() && left > 0; ++i) {
        const std::string& full = lay.lines[i];
        const std::string part = full.substr(0, std::min(left, full.size()));
        left -= std::min(left, full.size() + 1); // a line break counts as one character
        // A centred text centres each line on x, using that line's own width.
        const int32_t lx = ox + (centred ? x - lay.widths[i] / 2 : x);
        const int32_t ly = oy + y + static_cast<int32_t>(i) * lay.lineHeight;
        if (shadow) {
            dc.SetTextColor(shadowColour);
            dc.TextOut(lx + 1, ly + 1, part);
        }
        dc.SetTextColor(colour);
        dc.TextOut(lx, ly, part);
    }
}
