#pragma once
// The glyph table of a font: one glyph per line, "character,x,y,width,height". The character is a
// decimal code or one character between single quotes; the rest are decimal integers.
#include <cstdint>
#include <string>

struct ADChar {
    int32_t x = 0;
    int32_t y = 0; // rows from the sheet's bottom edge
    int32_t width = 0;
    int32_t height = 0;
};

// Reads one line; false when the line is to be ignored (character outside 0 to 255, or a number
// that is -1 or not a number).
bool ADParseGlyphLine(const std::string& line, int32_t& character, ADChar& glyph);
