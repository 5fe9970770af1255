/*
 * Holds the fixed table of movement-state rows that ADVolloStateRowOf hands out, one row per
 * state, read column by column in the order ADVolloStateRow declares. Several columns pair states:
 * a jump row goes on to a stand once its animation wraps (PLAYER_JUMP_RIGHT then
 * PLAYER_STAND_RIGHT), a run jump goes on to a walk, a jump-up goes on to a fall, and mirror names
 * the twin facing the other way, so a change to one row of a pair usually needs the same change in
 * its twin. Entering a stand or walk row while falling gives the matching fall instead, and
 * entering a fall row while not falling gives the matching stand. Only the climb and hang rows are
 * gravity-free.
 */
#include "ADVolloStates.h"

#include "ADLevelCodes.h"

namespace {

using R = ADReady;
using S = ADStepUse;
using I = ADInstead;
using C = ADContinue;
using F = ADFacing;

// clang-format off
constexpr ADVolloStateRow kStates[] = {
//   state                     ready              then                   sound  action                idle action        instead when      instead             step             jumps  continues     mirror                    ladder facing
    {PLAYER_STAND_RIGHT,       R::Always,         kNoState,              false, FIGURE_STAND_RIGHT,   FIGURE_IDLE_RIGHT, I::WhenFalling,   PLAYER_FALL_RIGHT,  S::None,         false, C::Nothing,   kNoState,                 false, F::Right},
    {PLAYER_STAND_LEFT,        R::Always,         kNoState,              false, FIGURE_STAND_LEFT,    FIGURE_IDLE_LEFT,  I::WhenFalling,   PLAYER_FALL_LEFT,   S::None,         false, C::Nothing,   kNoState,                 false, F::Left},
    {PLAYER_WALK_RIGHT,        R::Always,         kNoState,              true,  FIGURE_WALK_RIGHT,    kNoAction,         I::WhenFalling,   PLAYER_FALL_RIGHT,  S::Ahead,        false, C::Nothing,   kNoState,                 false, F::Right},
    {PLAYER_WALK_LEFT,         R::Always,         kNoState,              true,  FIGURE_WALK_LEFT,     kNoAction,         I::WhenFalling,   PLAYER_FALL_LEFT,   S::Ahead,        false, C::Nothing,   kNoState,                 false, F::Left},
    {PLAYER_JUMP_LEFT,         R::AfterAnimation, PLAYER_STAND_LEFT,     false, FIGURE_JUMP_LEFT,     kNoAction,         I::Never,         kNoState,           S::Ahead,        true,  C::Jump,      PLAYER_JUMP_RIGHT,        false, F::Left},
    {PLAYER_JUMP_RIGHT,        R::AfterAnimation, PLAYER_STAND_RIGHT,    false, FIGURE_JUMP_RIGHT,    kNoAction,         I::Never,         kNoState,           S::Ahead,        true,  C::Jump,      PLAYER_JUMP_LEFT,         false, F::Right},
    {PLAYER_RUN_JUMP_LEFT,     R::AfterAnimation, PLAYER_WALK_LEFT,      false, FIGURE_JUMP_LEFT,     kNoAction,         I::Never,         kNoState,           S::AheadAndHalf, true,  C::Jump,      PLAYER_RUN_JUMP_RIGHT,    false, F::Left},
    {PLAYER_RUN_JUMP_RIGHT,    R::AfterAnimation, PLAYER_WALK_RIGHT,     false, FIGURE_JUMP_RIGHT,    kNoAction,         I::Never,         kNoState,           S::AheadAndHalf, true,  C::Jump,      PLAYER_RUN_JUMP_LEFT,     false, F::Right},
    {PLAYER_CROUCH_LEFT,       R::Always,         kNoState,              false, FIGURE_CROUCH_LEFT,   kNoAction,         I::Never,         kNoState,           S::None,         false, C::Nothing,   kNoState,                 false, F::Left},
    {PLAYER_CLIMB_DOWN,        R::Always,         kNoState,              false, FIGURE_CLIMB,         kNoAction,         I::Never,         kNoState,           S::Down,         false, C::Nothing,   kNoState,                 true,  F::Right},
    {PLAYER_CRAWL_LEFT,        R::Always,         kNoState,              false, FIGURE_CRAWL_LEFT,    kNoAction,         I::Never,         kNoState,           S::Ahead,        false, C::Nothing,   kNoState,                 false, F::Left},
    {PLAYER_CRAWL_RIGHT,       R::Always,         kNoState,              false, FIGURE_CRAWL_RIGHT,   kNoAction,         I::Never,         kNoState,           S::Ahead,        false, C::Nothing,   kNoState,                 false, F::Right},
    {PLAYER_FALL_RIGHT,        R::Always,         kNoState,              false, FIGURE_FALL_RIGHT,    kNoAction,         I::UnlessFalling, PLAYER_STAND_RIGHT, S::None,         false, C::Fall,      PLAYER_FALL_LEFT,         false, F::Right},
    {PLAYER_FALL_LEFT,         R::Always,         kNoState,              false, FIGURE_FALL_LEFT,     kNoAction,         I::UnlessFalling, PLAYER_STAND_LEFT,  S::None,         false, C::Fall,      PLAYER_FALL_RIGHT,        false, F::Left},
    {PLAYER_OFF_LADDER_TOP,    R::WhileAnimation, PLAYER_STAND_RIGHT,    false, kNoAction,            kNoAction,         I::Never,         kNoState,           S::None,         false, C::OffLadder, kNoState,                 false, F::None},
    {PLAYER_OFF_LADDER_BOTTOM, R::WhileAnimation, PLAYER_STAND_RIGHT,    false, kNoAction,            kNoAction,         I::Never,         kNoState,           S::None,         false, C::OffLadder, kNoState,                 false, F::None},
    {PLAYER_JUMP_UP_LEFT,      R::UntilFalling,   PLAYER_FALL_LEFT,      false, FIGURE_STAND_LEFT,    kNoAction,         I::Never,         kNoState,           S::None,         true,  C::JumpUp,    PLAYER_JUMP_UP_RIGHT,     false, F::Left},
    {PLAYER_JUMP_UP_RIGHT,     R::UntilFalling,   PLAYER_FALL_RIGHT,     false, FIGURE_STAND_RIGHT,   kNoAction,         I::Never,         kNoState,           S::None,         true,  C::JumpUp,    PLAYER_JUMP_UP_LEFT,      false, F::Right},
    {PLAYER_CROUCH_RIGHT,      R::Always,         kNoState,              false, FIGURE_CROUCH_RIGHT,  kNoAction,         I::Never,         kNoState,           S::None,         false, C::Nothing,   kNoState,                 false, F::Right},
    {PLAYER_CLIMB_UP,          R::Always,         kNoState,              false, FIGURE_CLIMB,         kNoAction,         I::Never,         kNoState,           S::Up,           false, C::Nothing,   kNoState,                 true,  F::Right},
    {PLAYER_CLIMB_RIGHT,       R::Always,         kNoState,              false, FIGURE_CLIMB,         kNoAction,         I::Never,         kNoState,           S::Ahead,        false, C::Nothing,   kNoState,                 true,  F::Right},
    {PLAYER_CLIMB_LEFT,        R::Always,         kNoState,              false, FIGURE_CLIMB,         kNoAction,         I::Never,         kNoState,           S::Back,         false, C::Nothing,   kNoState,                 true,  F::Left},
    {PLAYER_HANG,              R::WithoutAdvance, kNoState,              false, FIGURE_CLIMB,         kNoAction,         I::Never,         kNoState,           S::None,         false, C::Nothing,   kNoState,                 true,  F::Right},
    {PLAYER_SPARE_LEFT_10,     R::Never,          kNoState,              false, kNoAction,            kNoAction,         I::Never,         kNoState,           S::None,         false, C::Nothing,   kNoState,                 false, F::Left},
    {PLAYER_SPARE_RIGHT_11,    R::Never,          kNoState,              false, kNoAction,            kNoAction,         I::Never,         kNoState,           S::None,         false, C::Nothing,   kNoState,                 false, F::Right},
    {PLAYER_SPARE_LEFT_18,     R::Never,          kNoState,              false, kNoAction,            kNoAction,         I::Never,         kNoState,           S::None,         false, C::Nothing,   kNoState,                 false, F::Left},
};
// clang-format on

} // namespace

// Returns the row whose state column equals state by scanning kStates from the top, so the first
// row would win if a state were ever listed twice. The pointer refers into the namespace-scope
// constexpr table, which has static storage duration, so callers may keep it for the life of the
// program and cannot write through it. A spare state such as PLAYER_SPARE_LEFT_10 does get a row,
// but its ready rule is Never and both its action and its idle action are kNoAction.
const ADVolloStateRow* ADVolloStateRowOf(int32_t state) {
    // The scan is linear over a small fixed table, so its cost grows with how far down a state's
    // row sits; as long as each state appears once, the order of the rows changes only the time a
    // lookup takes, not its result.
    for (const ADVolloStateRow& row : kStates) {
        // Only the state number is compared; the ready rule, facing and the other columns play no
        // part in finding a row.
        if (row.state == state) {
            // This is the address of the table entry itself, so two lookups of the same state give
            // equal pointers.
            return &row;
        }
    }
    // Reached for any number that no row carries; callers get nullptr and must check for it before
    // reading any column.
    return nullptr;
}
