#pragma once
// Where a screen's chosen next leads. Most targets name a screen; a few name a place the game works
// out from the pupil's state (the screen that led here, practice, the last map) or end the game.
#include <cstdint>
#include <string>

struct ADScreenTarget {
    // What the special targets are resolved against.
    struct State {
        std::string sender;    // the screen that led to the one being left
        bool practice = false; // the pupil is practising
        int32_t mapNumber = 0; // the pupil's last map; 0 without a pupil or a map
    };

    // The screen to go to; "Quit" when the game closes.
    std::string screen;
    // The game closes instead of going to a screen.
    bool quit = false;
    // The practice problem being worked on is given up.
    bool dropProblem = false;

    static ADScreenTarget Resolve(const std::string& target, const State& state);
};
