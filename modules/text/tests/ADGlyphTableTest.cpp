// The glyph-table line format: which lines count and what they define.
#include <gtest/gtest.h>

#include "ADGlyphTable.h"

namespace {

TEST(GlyphTable, LinesThatCountAndLinesThatAreIgnored) {
    // Each case gives a line, whether the parser accepts it and, if it does, the character and
    // rectangle it defines; the accepted forms include a decimal code, a quoted character (even a
    // quote or a byte above 127) and extra trailing fields.
    const struct {
        std::string line;
        bool used;
        int32_t character;
        ADChar glyph;
    } cases[] = {
        {"65,1,2,3,4", true, 65, {1, 2, 3, 4}},
        {"'A',1,2,3,4", true, 65, {1, 2, 3, 4}},
        {"44,0,0,5,9", true, 44, {0, 0, 5, 9}},
        {"''',7,0,2,2", true, 39, {7, 0, 2, 2}},
        {"'\xe5',0,0,1,1", true, 0xe5, {0, 0, 1, 1}},
        {"255,0,0,1,1", true, 255, {0, 0, 1, 1}},
        {"0,0,0,1,1", true, 0, {0, 0, 1, 1}},
        {"65,1,2,3,4,extra", true, 65, {1, 2, 3, 4}},
        {"256,0,0,1,1", false, 0, {}},
        {"-1,0,0,1,1", false, 0, {}},
        {"',',0,0,1,1", false, 0, {}}, // the quoted comma splits the field
        {"'AB',0,0,1,1", false, 0, {}},
        {"A,0,0,1,1", false, 0, {}},
        {"65,-1,0,1,1", false, 0, {}},
        {"65,0,-1,1,1", false, 0, {}},
        {"65,0,0,-1,1", false, 0, {}},
        {"65,0,0,1,-1", false, 0, {}},
        {"65,0,0,x,1", false, 0, {}},
        {"65,0,0,1", false, 0, {}},
        {"65,0,0,1,", false, 0, {}},
        {",,,,", false, 0, {}},
        {"", false, 0, {}},
        {"65,99999999999,0,1,1", false, 0, {}},
    };
    for (const auto& c : cases) {
        // Sentinel values: an accepted line must overwrite every output, so any field it leaves
        // unwritten shows up as -7.
        int32_t character = -7;
        ADChar glyph{-7, -7, -7, -7};
        // For rejected lines only the return value is checked, not the outputs.
        ASSERT_EQ(ADParseGlyphLine(c.line, character, glyph), c.used) << c.line;
        if (c.used) {
            EXPECT_EQ(character, c.character) << c.line;
            EXPECT_EQ((std::array{glyph.x, glyph.y, glyph.width, glyph.height}),
                      (std::array{c.glyph.x, c.glyph.y, c.glyph.width, c.glyph.height}))
                << c.line;
        }
    }
}

} // namespace
