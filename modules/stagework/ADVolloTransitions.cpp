/*
 * Encodes the movement transition table as one row per state with nine cells indexed by direction
 * code; each cell names a condition and up to three result states. ADVolloTransition finds the row
 * for the current state, reads the cell for the keys held, and picks a result from the climb,
 * ground and falling flags it is given. States with no row here, such as the jump, run-jump,
 * jump-up and off-ladder states, always get kKeepState back. A cell can also ask for the result to
 * move by the current action's step point.
 */
#include "ADVolloTransitions.h"

#include "ADLevelCodes.h"

namespace {

// The condition a cell tests before it picks a, b or c; each letter stands for the
// ADTransitionFlags field marked with the same letter, and only UthenG ever reaches c.
enum class When : uint8_t {
    Always,   // a
    G,        // G ? a : b
    U,        // U ? a : b
    D,        // D ? a : b
    UorD,     // U or D ? a : b
    Falling,  // falling ? a : b (a with the step)
    DandNotG, // D and not G ? a : b
    UthenG,   // U ? a : (G ? b : c)
};

struct Cell {
    // A default Cell is an empty cell: Always, with a left at kKeepState, so the state stays as it
    // is.
    When when = When::Always;
    int32_t a = kKeepState;
    int32_t b = kKeepState;
    // Read only by UthenG; every other condition leaves it at kKeepState.
    int32_t c = kKeepState;
    // Honoured only when the condition holds and the cell is not Always; in this table it is set
    // only on the two fall cells that keep the figure falling toward the side being held.
    bool step = false;
};

// One unconditional result; b and c stay kKeepState and step stays false.
constexpr Cell N(int32_t a) {
    return {When::Always, a};
}
// An empty cell, the same as a default Cell; the fall rows use it for most keys, which leave the
// fall as it is.
constexpr Cell K() {
    return {When::Always, kKeepState};
}
// The arguments follow Cell's member order, so a caller that sets step must also give c, as the
// fall rows do with kKeepState.
constexpr Cell If(When when, int32_t a, int32_t b, int32_t c = kKeepState, bool step = false) {
    return {when, a, b, c, step};
}

struct Row {
    int32_t state;
    // Indexed directly by the direction code; ADVolloTransition checks the code's range before it
    // indexes.
    Cell cells[9]; // by direction code 0 .. 8
};

// Columns: 0 none, 1 left+up, 2 left+down, 3 left, 4 right+up, 5 right+down, 6 right, 7 up, 8 down.
constexpr Row kRows[] = {
    {PLAYER_STAND_RIGHT,
     {K(), N(PLAYER_STAND_LEFT), N(PLAYER_STAND_LEFT), N(PLAYER_STAND_LEFT),
      If(When::G, PLAYER_JUMP_RIGHT, kKeepState), N(PLAYER_CRAWL_RIGHT), N(PLAYER_WALK_RIGHT),
      If(When::UthenG, PLAYER_CLIMB_UP, PLAYER_JUMP_UP_RIGHT, kKeepState),
      If(When::D, PLAYER_CLIMB_DOWN, PLAYER_CROUCH_RIGHT)}},
    {PLAYER_STAND_LEFT,
     {K(), If(When::G, PLAYER_JUMP_LEFT, kKeepState), N(PLAYER_STAND_LEFT), N(PLAYER_WALK_LEFT),
      N(PLAYER_STAND_RIGHT), N(PLAYER_STAND_RIGHT), N(PLAYER_STAND_RIGHT),
      If(When::UthenG, PLAYER_CLIMB_UP, PLAYER_JUMP_UP_LEFT, kKeepState),
      If(When::D, PLAYER_CLIMB_DOWN, PLAYER_CROUCH_LEFT)}},
    {PLAYER_WALK_RIGHT,
     {N(PLAYER_STAND_RIGHT), N(PLAYER_STAND_LEFT), N(PLAYER_STAND_LEFT), N(PLAYER_STAND_LEFT),
      If(When::G, PLAYER_RUN_JUMP_RIGHT, kKeepState), N(PLAYER_CRAWL_RIGHT), N(PLAYER_WALK_RIGHT),
      N(PLAYER_STAND_RIGHT), N(PLAYER_STAND_RIGHT)}},
    {PLAYER_WALK_LEFT,
     {N(PLAYER_STAND_LEFT), If(When::G, PLAYER_RUN_JUMP_LEFT, kKeepState), N(PLAYER_CRAWL_LEFT),
      N(PLAYER_WALK_LEFT), N(PLAYER_STAND_RIGHT), N(PLAYER_STAND_RIGHT), N(PLAYER_WALK_RIGHT),
      N(PLAYER_STAND_LEFT), N(PLAYER_STAND_LEFT)}},
    {PLAYER_CROUCH_LEFT,
     {N(PLAYER_STAND_LEFT), N(PLAYER_STAND_LEFT), N(PLAYER_CRAWL_LEFT), N(PLAYER_CRAWL_LEFT),
      N(PLAYER_STAND_RIGHT), N(PLAYER_CROUCH_RIGHT), N(PLAYER_CROUCH_RIGHT), N(PLAYER_STAND_LEFT),
      N(PLAYER_CROUCH_LEFT)}},
    {PLAYER_CLIMB_DOWN,
     {N(PLAYER_HANG), N(PLAYER_JUMP_LEFT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_LEFT, PLAYER_STAND_LEFT), N(PLAYER_JUMP_RIGHT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_RIGHT, PLAYER_STAND_RIGHT),
      If(When::U, PLAYER_CLIMB_UP, PLAYER_STAND_RIGHT), If(When::D, PLAYER_CLIMB_DOWN, PLAYER_STAND_RIGHT)}},
    {PLAYER_CRAWL_LEFT,
     {N(PLAYER_CROUCH_LEFT), N(PLAYER_STAND_LEFT), N(PLAYER_CRAWL_LEFT), N(PLAYER_CRAWL_LEFT),
      N(PLAYER_STAND_RIGHT), N(PLAYER_CROUCH_RIGHT), N(PLAYER_CROUCH_LEFT), N(PLAYER_STAND_LEFT),
      N(PLAYER_CROUCH_LEFT)}},
    {PLAYER_CRAWL_RIGHT,
     {N(PLAYER_CROUCH_RIGHT), N(PLAYER_STAND_LEFT), N(PLAYER_CROUCH_LEFT), N(PLAYER_CROUCH_LEFT),
      N(PLAYER_STAND_RIGHT), N(PLAYER_CRAWL_RIGHT), N(PLAYER_CRAWL_RIGHT), N(PLAYER_STAND_LEFT),
      N(PLAYER_CROUCH_RIGHT)}},
    {PLAYER_FALL_RIGHT,
     {K(), K(), K(), If(When::Falling, PLAYER_FALL_LEFT, PLAYER_STAND_LEFT), K(), K(),
      If(When::Falling, PLAYER_FALL_RIGHT, PLAYER_STAND_RIGHT, kKeepState, true),
      If(When::U, PLAYER_CLIMB_UP, kKeepState), K()}},
    {PLAYER_FALL_LEFT,
     {K(), K(), K(), If(When::Falling, PLAYER_FALL_LEFT, PLAYER_STAND_LEFT, kKeepState, true), K(), K(),
      If(When::Falling, PLAYER_FALL_RIGHT, PLAYER_STAND_RIGHT), If(When::U, PLAYER_CLIMB_UP, kKeepState),
      K()}},
    {PLAYER_CROUCH_RIGHT,
     {N(PLAYER_STAND_RIGHT), N(PLAYER_STAND_LEFT), N(PLAYER_CROUCH_LEFT), N(PLAYER_CRAWL_LEFT),
      N(PLAYER_STAND_RIGHT), N(PLAYER_CRAWL_RIGHT), N(PLAYER_CRAWL_RIGHT), N(PLAYER_STAND_LEFT),
      N(PLAYER_CROUCH_RIGHT)}},
    {PLAYER_CLIMB_UP,
     {N(PLAYER_HANG), N(PLAYER_JUMP_LEFT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_LEFT, PLAYER_STAND_LEFT), N(PLAYER_JUMP_RIGHT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_RIGHT, PLAYER_STAND_RIGHT),
      If(When::U, PLAYER_CLIMB_UP, PLAYER_OFF_LADDER_TOP),
      If(When::D, PLAYER_CLIMB_DOWN, PLAYER_STAND_RIGHT)}},
    {PLAYER_CLIMB_RIGHT,
     {N(PLAYER_HANG), N(PLAYER_JUMP_LEFT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_LEFT, PLAYER_STAND_LEFT), N(PLAYER_JUMP_RIGHT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_RIGHT, PLAYER_STAND_RIGHT),
      If(When::U, PLAYER_CLIMB_UP, PLAYER_STAND_RIGHT), If(When::D, PLAYER_CLIMB_DOWN, PLAYER_STAND_RIGHT)}},
    {PLAYER_CLIMB_LEFT,
     {N(PLAYER_HANG), N(PLAYER_JUMP_LEFT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_LEFT, PLAYER_STAND_LEFT), N(PLAYER_JUMP_RIGHT), N(PLAYER_CLIMB_DOWN),
      If(When::UorD, PLAYER_CLIMB_RIGHT, PLAYER_STAND_RIGHT),
      If(When::U, PLAYER_CLIMB_UP, PLAYER_STAND_RIGHT), If(When::D, PLAYER_CLIMB_DOWN, PLAYER_STAND_RIGHT)}},
    {PLAYER_HANG,
     {N(PLAYER_HANG), N(PLAYER_JUMP_LEFT), If(When::D, PLAYER_CLIMB_DOWN, PLAYER_OFF_LADDER_BOTTOM),
      If(When::UorD, PLAYER_CLIMB_LEFT, PLAYER_STAND_LEFT), N(PLAYER_JUMP_RIGHT),
      If(When::D, PLAYER_CLIMB_DOWN, PLAYER_STAND_RIGHT), If(When::D, PLAYER_CLIMB_RIGHT, PLAYER_STAND_RIGHT),
      If(When::U, PLAYER_CLIMB_UP, PLAYER_STAND_RIGHT),
      If(When::DandNotG, PLAYER_CLIMB_DOWN, PLAYER_OFF_LADDER_BOTTOM)}},
};

} // namespace

// Finds the first row for state and evaluates its cell at column input. For example, PLAYER_HANG
// with down held (code 8) gives PLAYER_CLIMB_DOWN when the figure can climb down and is off the
// ground, and PLAYER_OFF_LADDER_BOTTOM otherwise, so holding down while standing at a ladder's
// foot takes the figure off the ladder.
int32_t ADVolloTransition(int32_t state, int32_t input, const ADTransitionFlags& f, bool& addStep) {
    // Cleared first, so that every early return (a bad code, a missing row, an Always or UthenG
    // cell) reports no step.
    addStep = false;
    // Keeps input within a row's nine cells, with DIR_NONE through DIR_DOWN as the column codes 0
    // .. 8; any other code changes nothing.
    if (input < DIR_NONE || input > DIR_DOWN) {
        return kKeepState;
    }
    for (const Row& row : kRows) {
        if (row.state != state) {
            continue;
        }
        const Cell& cell = row.cells[input];
        bool first = true;
        switch (cell.when) {
        // Always cells return a without looking at step, so a step flag on such a cell would have
        // no effect.
        case When::Always:
            return cell.a;
        case When::G:
            first = f.onGround;
            break;
        case When::U:
            first = f.canClimbUp;
            break;
        case When::D:
            first = f.canClimbDown;
            break;
        case When::UorD:
            first = f.canClimbUp || f.canClimbDown;
            break;
        case When::Falling:
            first = f.falling;
            break;
        case When::DandNotG:
            first = f.canClimbDown && !f.onGround;
            break;
        // A three-way choice: PLAYER_STAND_RIGHT with up held gives PLAYER_CLIMB_UP when a ladder
        // allows it, else PLAYER_JUMP_UP_RIGHT when on the ground, else kKeepState. Climbing is
        // checked before the ground flag, so a ladder wins over a jump.
        case When::UthenG:
            if (f.canClimbUp) {
                return cell.a;
            }
            return f.onGround ? cell.b : cell.c;
        }
        // The step goes only with the first result: PLAYER_FALL_RIGHT with right held gives
        // PLAYER_FALL_RIGHT plus the step while falling, and PLAYER_STAND_RIGHT with no step once
        // the fall has stopped.
        addStep = first && cell.step;
        return first ? cell.a : cell.b;
    }
    // Reached when state has no row, as for the jump, jump-up, off-ladder and spare states.
    return kKeepState;
}
