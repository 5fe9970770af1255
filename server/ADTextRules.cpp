/*
 * Decides whether a name or an answer text may be stored: both must be valid UTF-8 checked with
 * their byte length, and a name must also already be in NFC and free of characters that are
 * invisible, reorder display or clash with the protocol's separators. Each check only answers yes
 * or no and never alters the text.
 */
#include "ADTextRules.h"

#include <glib.h>

namespace {
// Marks that reorder what is shown around them: a name with one can display as another name.
bool IsBidiControl(gunichar c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool IsInvisible(gunichar c) {
    return g_unichar_isspace(c) || g_unichar_type(c) == G_UNICODE_FORMAT;
}

// A null result from normalization counts as not NFC, and the text must already equal its composed
// form, so a decomposed letter is refused rather than composed.
bool IsNfc(const std::string& text) {
    gchar* composed = g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), G_NORMALIZE_NFC);
    const bool same = composed != nullptr && text == composed;
    g_free(composed);
    return same;
}

// With a length, GLib refuses a NUL byte as well as malformed, overlong and surrogate sequences.
bool ValidUtf8(const std::string& text) {
    return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}
} // namespace

bool ADTextRules::ValidName(const std::string& name) {
    if (name.empty() || !ValidUtf8(name) || !IsNfc(name)) {
        return false;
    }
    size_t characters = 0;
    bool visible = false;
    // ValidUtf8 has already refused any NUL byte, so stopping at the first NUL still walks the
    // whole name; characters counts code points, not bytes, so 64 two-byte letters pass.
    for (const char* p = name.c_str(); *p != '\0'; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_type(c) == G_UNICODE_CONTROL || IsBidiControl(c) || c == 0x2028 || c == 0x2029 ||
            c == ',' || c == ';' || c == '|') {
            return false;
        }
        visible = visible || !IsInvisible(c);
        ++characters;
    }
    return visible && characters <= kMaxNameCharacters;
}

bool ADTextRules::StorableText(const std::string& text) {
    // An empty text passes, since there is nothing in it to refuse.
    if (!ValidUtf8(text)) {
        return false;
    }
    for (const char* p = text.c_str(); *p != '\0'; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_type(c) == G_UNICODE_CONTROL && c != '\t' && c != '\n' && c != '\r') {
            return false;
        }
    }
    return true;
}
