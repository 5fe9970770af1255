#pragma once
// The player's movement states as rows: what the animation of a state decides each step (ready rule),
// what entering it shows and does, how it continues while not ready, whether gravity pulls, and
// which way it faces.
#include <cstdint>

// When a state's animation lets the transition table choose the next state.
enum class ADReady : uint8_t {
    Never,          // no row, or a state that only ever continues
    Always,         // after its animation step
    AfterAnimation, // once its animation wrapped, going on to `then`
    WhileAnimation, // while its animation goes on, going on to `then`
    WithoutAdvance, // always, without an animation step
    UntilFalling,   // never; once falling, it becomes `then` at once
};

// How entering a state moves the figure by the step point (dx, dy) of its action.
enum class ADStepUse : uint8_t { None, Ahead, AheadAndHalf, Back, Down, Up };

// Entering a state that turns into `instead` when falling, or unless falling.
enum class ADInstead : uint8_t { Never, WhenFalling, UnlessFalling };

// What a state that is not ready does in a step.
enum class ADContinue : uint8_t { Nothing, Jump, Fall, OffLadder, JumpUp };

enum class ADFacing : uint8_t { None, Right, Left };

inline constexpr int32_t kNoAction = -1;
inline constexpr int32_t kNoState = -1;

struct ADVolloStateRow {
    int32_t state;
    ADReady ready;
    int32_t then;          // next state of AfterAnimation, WhileAnimation, UntilFalling
    bool stepSound;        // the walking frames that put a foot down play the step sound
    int32_t action;        // shown on entering; kNoAction: entering does nothing
    int32_t idleAction;    // shown instead while the idle choice is on (with the pause sound)
    ADInstead insteadWhen; // entering becomes `instead` ...
    int32_t instead;
    ADStepUse step;
    bool jumps; // entering starts a jump
    ADContinue continues;
    int32_t mirror;   // the same state facing the other way (turning while not ready)
    bool gravityFree; // on a ladder
    ADFacing facing;  // for hits and dying
};

// The row of a state, or nullptr for a number that is no state.
const ADVolloStateRow* ADVolloStateRowOf(int32_t state);
