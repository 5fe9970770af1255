#pragma once
// A play script: the input of a scripted game, one command a line (README, "Scripted play").
// Reading checks the whole script before anything runs, so a mistake on line 40 does not show up
// after a minute of play; key names and typed characters are resolved here with the window's own key
// mapping.
#include <cstdint>
#include <string>
#include <vector>

// One key as the window would see it: its virtual key code (0 when the game has none) and the
// character it types (-1 when none).
struct ADPlayKey {
    int virtualKey = 0;
    int character = -1;
};

struct ADPlayCommand {
    enum class Kind { WAIT, KEY, DOWN, UP, TYPE, MOVE, CLICK, PRESS, RELEASE, DRAG, SHOT };
    Kind kind = Kind::WAIT;
    int line = 0;                // from 1, in the script file
    int32_t ms = 0;              // WAIT
    std::vector<ADPlayKey> keys; // KEY, DOWN, UP: one; TYPE: one per character
    int32_t x1 = 0;              // MOVE, CLICK, PRESS, RELEASE, DRAG
    int32_t y1 = 0;
    int32_t x2 = 0; // DRAG
    int32_t y2 = 0;
    std::string file; // SHOT, UTF-8 as written
};

class ADPlayScript {
public:
    // The longest single wait: an hour of game time, so a typo does not run for days.
    static constexpr int32_t kMaxWaitMs = 3600000;

    // Reads the script text (UTF-8). On a bad line returns false with error "line N: what is wrong".
    static bool Parse(const std::string& text, std::vector<ADPlayCommand>& commands, std::string& error);
    // Reads the script file; an unreadable file is an error too. Errors name the file.
    static bool Load(const std::string& path, std::vector<ADPlayCommand>& commands, std::string& error);

    // An X key name ("Return", "KP_Add", "a", "0") as the window maps the key; false for names X does
    // not know.
    static bool KeyOfName(const std::string& name, ADPlayKey& key);
};
