#pragma once
// One numbered action of a character: an animation of the character's set, the step it moves by at
// the end of each cycle, and an optional sound.
#include <cstdint>

class ADBaseAnimation;

struct ADAction {
    // No figure moves further than this in one step: a larger step in a file is cut to it, so that
    // positions stay far from the ends of their integer range however long a figure walks.
    static constexpr int32_t kMaxStep = 4096;

    int32_t number = -1; // kept only: actions are found by their place in the list
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t animationId = -1;
    ADBaseAnimation* animation = nullptr; // a template of the character's set, borrowed
    int32_t volume = 100;
    int32_t soundId = -1;
    bool loops = false;
    int32_t range = 600;
};
