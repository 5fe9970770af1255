/*
 * Converts between Windows-1252 bytes and UTF-8, and folds the case of 1252 letters. Both
 * conversion directions share the 32-entry table for bytes 0x80-0x9F. CodePointOf reads it by
 * index, ByteOf searches it in reverse, and every other byte maps to the code point of the same
 * value. Utf8ToCp1252 walks its input with DecodeUtf8 one sequence at a time, so a bad byte costs
 * exactly one step. The case functions fold one byte into one byte, so lengths never change.
 */
#include "Encoding.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80-0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only 0x80-0x9F differ from the plain byte value: 0x80 reads entry 0, U+20AC, while 0xE6 stays
// U+00E6.
char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// The byte for a code point, or -1 when Windows-1252 has none.
int ByteOf(char32_t cp) {
    // ASCII and 0xA0-0xFF map to themselves. Code points 0x80-0x9F are left to the table, which
    // holds U+0081 but not U+0080.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    // The index found is added to 0x80, so U+2122 at index 25 gives 0x99.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// In this file only CodePointOf feeds this, and its values stay below U+10000, so three bytes
// suffice: U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos]. Returns its length, or 0 when the byte there does not
// start a valid sequence (overlong forms, surrogates and values past U+10FFFF are invalid).
std::size_t DecodeUtf8(const std::string& text, std::size_t pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text fails before any byte past the end is read.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A6 gives (0x03 << 6) | 0x26 = 0xE6.
        cp = (cp << 6) | (next & 0x3F);
    }
    // The min check rejects overlong forms such as E0 80 80, which decodes to 0, below the 0x800
    // needed for three bytes.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    // A quarter extra is reserved for bytes that grow to two or three UTF-8 bytes; the string
    // still grows past this if needed.
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text, char replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        std::size_t length = DecodeUtf8(text, pos, cp);
        int byte = -1;
        // An invalid byte is skipped on its own, so decoding resumes at the next byte. byte stays
        // -1, so it is replaced or dropped like an unmappable character.
        if (length == 0) {
            length = 1;
        } else {
            byte = ByteOf(cp);
        }
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else if (replacement != '\0') {
            out += replacement;
        }
        pos += length;
    }
    return out;
}

char Cp1252ToLower(char c) {
    const auto b = static_cast<unsigned char>(c);
    // 0xD7 lies among the accented capitals but has no partner, so it is excluded; 0xC5 becomes
    // 0xE5.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<char>(b + 0x20);
    }
    // The four pairs in 0x80-0x9F have irregular offsets: three are 0x10 apart, and 0x9F pairs
    // with 0xFF.
    switch (b) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<char>(b + 0x10);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

char Cp1252ToUpper(char c) {
    const auto b = static_cast<unsigned char>(c);
    // 0xFF is outside 0xE0-0xFE, so it reaches the switch and becomes 0x9F.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
        return static_cast<char>(b - 0x20);
    }
    switch (b) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return static_cast<char>(b - 0x10);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

std::string Cp1252ToLower(const std::string& text) {
    std::string out(text);
    for (char& c : out) {
        c = Cp1252ToLower(c);
    }
    return out;
}

std::string Cp1252ToUpper(const std::string& text) {
    std::string out(text);
    for (char& c : out) {
        c = Cp1252ToUpper(c);
    }
    return out;
}

bool Cp1252EqualNoCase(const std::string& a, const std::string& b) {
    // Folding keeps one byte per byte, so texts of different lengths can never be equal and are
    // rejected first.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Cp1252ToLower(a[i]) != Cp1252ToLower(b[i])) {
            return false;
        }
    }
    return true;
}
