/*
 * Turns one line of a font's glyph table into a character code and a rectangle. For example,
 * "'A',0,10,8,12" gives code 65 with x 0, y 10, width 8 and height 12, and "65,0,10,8,12" gives
 * the same result.
 */
#include "ADGlyphTable.h"

#include "FieldOf.h"
#include "ParseInt.h"

namespace {
// A parsed value of -1 cannot be told apart from text that is not a number, so both reject the
// line.
constexpr int32_t kUnreadable = -1;

int32_t CharacterOf(const std::string& field) {
    // The quoted form is exactly three characters; anything else is read as a code.
    if (field.size() == 3 && field[0] == '\'' && field[2] == '\'') {
        return static_cast<unsigned char>(field[1]);
    }
    return ParseInt(field, kUnreadable);
}
} // namespace

bool ADParseGlyphLine(const std::string& line, int32_t& character, ADChar& glyph) {
    const int32_t code = CharacterOf(FieldOf(line, 0, ','));
    if (code < 0 || code > 255) {
        return false;
    }
    int32_t numbers[4];
    // Fields 1 to 4 fill x, y, width and height in that order; one bad field rejects the whole
    // line.
    for (int i = 0; i < 4; ++i) {
        numbers[i] = ParseInt(FieldOf(line, i + 1, ','), kUnreadable);
        if (numbers[i] == kUnreadable) {
            return false;
        }
    }
    // The outputs are written only after all five fields have been read, so a rejected line leaves
    // the caller's values untouched.
    character = code;
    glyph = ADChar{numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}
