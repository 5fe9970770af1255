#pragma once
// The player's transition table: the state a ready animation moves on to, by current state and
// direction code, with the conditions of its cells.
#include <cstdint>

struct ADTransitionFlags {
    bool canClimbUp = false;   // U
    bool canClimbDown = false; // D
    bool onGround = false;     // G, from the last step
    bool falling = false;
};

inline constexpr int32_t kKeepState = -1;

// The next state for (state, input), or kKeepState for an empty cell or a state without a row.
// addStep is set for the cells that also move by the current action's step point.
int32_t ADVolloTransition(int32_t state, int32_t input, const ADTransitionFlags& flags, bool& addStep);
