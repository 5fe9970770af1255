// Reading drawing texts: commands, numbers, colours, texts, and what bad input leaves.
#include <gtest/gtest.h>

#include "ADDrawingReader.h"

namespace {

struct ReadCase {
    const char* source;
    size_t commands;
    size_t errors;
};

// Command names ignore case. A missing argument, a non-number or a number past the int32 range is
// an error, while 50000 in the next test is only clamped. A polygon needs at least three points,
// and a polyline with five numbers is refused. Semicolons and newlines separate commands, and
// remarks and empty commands count nothing. An unknown command adds an error but reading goes on
// with the next line.
TEST(DrawingReader, CountsGoodAndBadCommands) {
    const ReadCase cases[] = {
        {"line 1 2 3 4", 1, 0},
        {"LINE 1 2 3 4", 1, 0},
        {"line 1 2 3", 0, 1},
        {"line 1 2 3 x", 0, 1},
        {"line 1 2 3 99999999999", 0, 1},
        {"polyline 1 2 3 4 5", 0, 1},
        {"polygon 1 2 3 4 5 6", 1, 0},
        {"polygon 1 2 3 4", 0, 1},
        {"circle 10 10 5; arc 10 10 5 0 90; sector 1 1 1 0 45", 3, 0},
        {"text 10 20", 0, 1},
        {"text 10 20 Hei", 1, 0},
        {"ticker 1 2 50 Hei; wait 300", 2, 0},
        {"frobnicate 1 2\nline 0 0 1 1", 1, 1},
        {"# a remark\n\n   \n; ;", 0, 0},
        {"colour teal", 0, 1},
        {"fill none; fill #00ff00; fill 1 2", 2, 1},
        {"axes 100 100 0 0 200 200 20; axes 1 2 3 4 5 6 7 8 9", 1, 1},
        {"diagram 1 1 20 10 5 5; table 10 10 200 50 2 2; cell 0 0; fixed 1 0 x; cellstyle 1 1 2", 5, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.source);
        const ADDrawing drawing = ADReadDrawing(c.source);
        EXPECT_EQ(drawing.commands.size(), c.commands);
        EXPECT_EQ(drawing.errors.size(), c.errors);
    }
}

TEST(DrawingReader, BinaryBytesAreRefusedWithoutCrash) {
    // The length 26 is given so the embedded NUL bytes stay in the string rather than ending it.
    const std::string junk("\x00\xff\x01 line\x80\r\n\x7f\x00text 1 2 \"\n;;\"", 26);
    const ADDrawing drawing = ADReadDrawing(junk);
    EXPECT_TRUE(drawing.commands.empty());
    EXPECT_FALSE(drawing.errors.empty());
}

TEST(DrawingReader, KeepsNumbersTextsAndLines) {
    const ADDrawing drawing =
        ADReadDrawing("line 1 -2 3 50000\ntext 10 20 \"a; b\"; label 5 6 one\\ntwo\r\nbogus\ncolour #FF8000");
    ASSERT_EQ(drawing.commands.size(), 4u);
    EXPECT_EQ(drawing.commands[0].numbers, (std::vector<int32_t>{1, -2, 3, kMaxCoordinate}));
    EXPECT_EQ(drawing.commands[1].text, "a; b");
    EXPECT_EQ(drawing.commands[1].line, 2);
    EXPECT_EQ(drawing.commands[2].text, "one\r\ntwo");
    EXPECT_EQ(drawing.commands[3].colour, 0x0080FFu); // #RRGGBB becomes 0x00BBGGRR
    ASSERT_EQ(drawing.errors.size(), 1u);
    EXPECT_EQ(drawing.errors[0], "line 3: unknown command bogus");
}

TEST(DrawingReader, Colours) {
    const std::pair<const char*, uint32_t> good[] = {
        {"navy", 0x800000}, {"  White ", 0xFFFFFF}, {"#0000ff", 0xFF0000}, {"0 128 255", 0xFF8000}};
    for (const auto& [text, expected] : good) {
        uint32_t colour = 1;
        EXPECT_TRUE(ADParseColour(text, colour)) << text;
        EXPECT_EQ(colour, expected) << text;
    }
    // A refused colour must leave the output untouched, here 7.
    for (const char* bad : {"", "#12345", "#GG0000", "1 2", "1 2 256", "1 2 3 4", "teal"}) {
        uint32_t colour = 7;
        EXPECT_FALSE(ADParseColour(bad, colour)) << bad;
        EXPECT_EQ(colour, 7u) << bad;
    }
}

TEST(DrawingReader, StopsAtTheCommandLimit) {
    std::string many;
    // Fifty lines past the limit yield exactly the limit in commands and a single error, not one
    // per dropped line.
    for (size_t i = 0; i < kMaxDrawCommands + 50; ++i) {
        many += "line 0 0 1 1\n";
    }
    const ADDrawing drawing = ADReadDrawing(many);
    EXPECT_EQ(drawing.commands.size(), kMaxDrawCommands);
    ASSERT_EQ(drawing.errors.size(), 1u);
    EXPECT_NE(drawing.errors[0].find("too many commands"), std::string::npos);
}

} // namespace
