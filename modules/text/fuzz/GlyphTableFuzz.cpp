// libFuzzer target: any bytes as a glyph table. Checks that the parser never crashes and that
// whatever it accepts is a character in range with no -1 among its numbers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ADGlyphTable.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : SplitLines(bytes)) {
        int32_t character = 0;
        ADChar glyph;
        if (ADParseGlyphLine(line, character, glyph)) {
            if (character < 0 || character > 255 || glyph.x == -1 || glyph.y == -1 || glyph.width == -1 ||
                glyph.height == -1) {
                std::abort();
            }
        }
    }
    return 0;
}
