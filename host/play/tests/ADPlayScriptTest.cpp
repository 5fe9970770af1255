// Reading play scripts: every command, the lines that are skipped, and the errors with their lines.
#include <gtest/gtest.h>

#include "ADPlayScript.h"

namespace {

// Each key as " virtualKey/character".
std::string Keys(const std::vector<ADPlayKey>& keys) {
    std::string text;
    for (const ADPlayKey& key : keys) {
        text += " " + std::to_string(key.virtualKey) + "/" + std::to_string(key.character);
    }
    return text;
}

// One command as "line: what", to compare whole scripts at once.
std::string Describe(const ADPlayCommand& c) {
    const std::string at = std::to_string(c.line) + ": ";
    // Each point as " x,y".
    const auto xy = [](int32_t x, int32_t y) { return " " + std::to_string(x) + "," + std::to_string(y); };
    switch (c.kind) {
    case ADPlayCommand::Kind::WAIT:
        return at + "wait " + std::to_string(c.ms);
    case ADPlayCommand::Kind::KEY:
        return at + "key" + Keys(c.keys);
    case ADPlayCommand::Kind::DOWN:
        return at + "down" + Keys(c.keys);
    case ADPlayCommand::Kind::UP:
        return at + "up" + Keys(c.keys);
    case ADPlayCommand::Kind::TYPE:
        return at + "type" + Keys(c.keys);
    case ADPlayCommand::Kind::MOVE:
        return at + "move" + xy(c.x1, c.y1);
    case ADPlayCommand::Kind::CLICK:
        return at + "click" + xy(c.x1, c.y1);
    case ADPlayCommand::Kind::PRESS:
        return at + "press" + xy(c.x1, c.y1);
    case ADPlayCommand::Kind::RELEASE:
        return at + "release" + xy(c.x1, c.y1);
    case ADPlayCommand::Kind::DRAG:
        return at + "drag" + xy(c.x1, c.y1) + xy(c.x2, c.y2);
    case ADPlayCommand::Kind::SHOT:
        return at + "shot [" + c.file + "]";
    }
    // Reached only by a kind that none of the cases names.
    return at + "?";
}

// The script must parse; each command comes back as its "line: what" text.
std::vector<std::string> DescribeAll(const std::string& script) {
    std::vector<ADPlayCommand> commands;
    std::string error;
    EXPECT_TRUE(ADPlayScript::Parse(script, commands, error)) << error;
    std::vector<std::string> lines;
    for (const ADPlayCommand& c : commands) {
        lines.push_back(Describe(c));
    }
    return lines;
}

} // namespace

TEST(ADPlayScript, EveryCommandWithItsLineNumber) {
    // The script covers a byte-order mark, CRLF line ends, a blank line, an indented remark, a tab
    // separator, two blanks after type, trailing blanks after shot, and no final newline.
    const std::string script = "\xEF\xBB\xBF# title to menu\r\n"
                               "wait 100\r\n"
                               "\r\n"
                               "   # an indented remark\n"
                               "key Return\n"
                               "down Left\n"
                               "up\tLeft\n"
                               "type 12,5 m\n"
                               "type  x\n"
                               "move 10 -3\n"
                               "click 320 240\n"
                               "drag 1 2 300 4\n"
                               "shot shots/after menu.png  \n"
                               "wait 0\n"
                               "key KP_Add\n"
                               "press 5 6\n"
                               "release 7 8";
    const std::vector<std::string> expected = {
        "2: wait 100",
        "5: key 13/13",
        "6: down 37/-1",
        "7: up 37/-1",
        "8: type 49/49 50/50 188/44 53/53 32/32 77/109",
        "9: type 32/32 88/120",
        "10: move 10,-3",
        "11: click 320,240",
        "12: drag 1,2 300,4",
        "13: shot [shots/after menu.png]",
        "14: wait 0",
        "15: key 107/43",
        "16: press 5,6",
        "17: release 7,8",
    };
    EXPECT_EQ(DescribeAll(script), expected);
    // An empty script, or one with only remarks and blanks, parses to no commands.
    EXPECT_TRUE(DescribeAll("").empty());
    EXPECT_TRUE(DescribeAll("# only a remark\n\n").empty());
}

TEST(ADPlayScript, BadLinesNameTheirLineAndStopTheWholeScript) {
    // The cases include an overflowing number, a capitalised command, key names X lacks in that
    // spelling, Caps_Lock (known to X but giving the game nothing), valid UTF-8 the game cannot
    // take, and a bare ".png".
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 10\njump 3", "line 2: unknown command \"jump\""},
        {"Wait 10", "line 1: unknown command \"Wait\""},
        {"wait", "line 1: expected \"wait MS\""},
        {"wait 10 20", "line 1: expected \"wait MS\""},
        {"wait ten", "line 1: MS \"ten\" is not a whole number"},
        {"wait 1.5", "line 1: MS \"1.5\" is not a whole number"},
        {"wait -1", "line 1: wait takes 0 to 3600000 ms"},
        {"wait 3600001", "line 1: wait takes 0 to 3600000 ms"},
        {"wait 99999999999", "line 1: MS \"99999999999\" is not a whole number"},
        {"\n\n# x\nkey", "line 4: expected \"key NAME\""},
        {"key Return Escape", "line 1: expected \"key NAME\""},
        {"key Enter", "line 1: \"Enter\" is no key name the game knows"},
        {"down return", "line 1: \"return\" is no key name the game knows"},
        {"up Caps_Lock", "line 1: \"Caps_Lock\" is no key name the game knows"},
        {"type", "line 1: type needs a text"},
        {"type \xFF\xFE", "line 1: type: the text is not UTF-8"},
        {"type \xD0\x96", "line 1: type: \"\xD0\x96\" is no character the game can take"},
        {"move 1", "line 1: expected \"move X Y\""},
        {"click 1 2 3", "line 1: expected \"click X Y\""},
        {"click 1 y", "line 1: Y \"y\" is not a whole number"},
        {"drag 1 2 3", "line 1: expected \"drag X1 Y1 X2 Y2\""},
        {"drag 1 2 3 4x", "line 1: Y2 \"4x\" is not a whole number"},
        {"shot", "line 1: shot needs a file name ending in .png"},
        {"shot frame.bmp", "line 1: shot needs a file name ending in .png"},
        {"shot .png", "line 1: shot needs a file name ending in .png"},
        {"wait 1\r\nwait 2\r\nbad", "line 3: unknown command \"bad\""},
    };
    for (const Case& c : cases) {
        // Starts with one command, to show that a failed parse leaves the caller's vector as it
        // was.
        std::vector<ADPlayCommand> commands(1);
        std::string error;
        EXPECT_FALSE(ADPlayScript::Parse(c.script, commands, error)) << c.script;
        // Matches the expected text as a prefix, so messages with more after it, such as the key
        // name hint, still pass.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " gave: " << error;
        EXPECT_EQ(commands.size(), 1u) << "a bad script hands back no commands: " << c.script;
    }
}

TEST(ADPlayScript, KeyNamesGoThroughTheWindowsKeyMapping) {
    struct Case {
        const char* name;
        int virtualKey;
        int character;
    } cases[] = {
        {"Return", 13, 13},  {"Escape", 27, 27},  {"BackSpace", 8, 8},   {"Tab", 9, 9},
        {"space", 32, 32},   {"Left", 37, -1},    {"Up", 38, -1},        {"Right", 39, -1},
        {"Down", 40, -1},    {"KP_Add", 107, 43}, {"KP_5", 101, 53},     {"KP_Enter", 13, 13},
        {"F1", 112, -1},     {"F12", 123, -1},    {"a", 65, 97},         {"A", 65, 65},
        {"0", 48, 48},       {"9", 57, 57},       {"plus", 187, 43},     {"comma", 188, 44},
        {"Shift_L", 16, -1}, {"Delete", 46, 127}, {"oslash", 192, 248},  {"Oslash", 192, 216},
        {"ae", 222, 230},    {"aring", 221, 229}, {"question", 187, 63}, {"less", 226, 60},
    };
    // The mapping puts KP_Enter on the same code as Return. Shifted letters share a virtual key
    // with different characters (a 65/97, A 65/65), and question shares 187 with plus.
    for (const Case& c : cases) {
        ADPlayKey key;
        ASSERT_TRUE(ADPlayScript::KeyOfName(c.name, key)) << c.name;
        EXPECT_EQ(key.virtualKey, c.virtualKey) << c.name;
        EXPECT_EQ(key.character, c.character) << c.name;
    }
    // Names X does not know in this spelling, and Caps_Lock, which X knows but which gives the
    // game neither a key nor a character.
    for (const char* unknown : {"", "Enter", "return", "Caps_Lock", "NoSuchKey"}) {
        ADPlayKey key;
        EXPECT_FALSE(ADPlayScript::KeyOfName(unknown, key)) << unknown;
    }
}

TEST(ADPlayScript, AMissingFileIsAnError) {
    std::vector<ADPlayCommand> commands;
    std::string error;
    // An unreadable path gives exactly this message, with no line part.
    EXPECT_FALSE(ADPlayScript::Load("/nonexistent/play.txt", commands, error));
    EXPECT_EQ(error, "cannot read the play script /nonexistent/play.txt");
}
