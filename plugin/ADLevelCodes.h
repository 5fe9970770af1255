#pragma once
// The numbers of a platform level's own vocabularies: what touching the ground or a level character does, the
// types of the logic rectangles, and the pupil's figure: its movement states, the actions of its
// character file, and the direction codes of the arrow keys.
#include <cstdint>

// Ground types: what touching a ground polygon does to the player (key Type of the ground file).
enum ADGroundType : int32_t {
    GROUND_PLATFORM = 1,
    GROUND_SOFT = 3,
    GROUND_HARMFUL = 4,
    GROUND_WALL = 5,
    GROUND_EXIT_WALL = 6,
    GROUND_SOLID = 7,
    GROUND_END = 8,
};

// Character types: the effect of a contact with the player (a level character's key Type).
enum ADCharacterType : int32_t {
    CHARACTER_COLLECTABLE = 10,
    CHARACTER_HAZARD = 20,
    CHARACTER_PIT = 21,
    // A checkpoint flag: once touched, the figure comes back here after a pit or a lost life. Only
    // a figure whose character file declares the checkpoint logic (kCheckpointLogic) is one; with any
    // other figure type 30 is an enemy, as it always was.
    CHARACTER_CHECKPOINT = 30,
    CHARACTER_TRAP = 80,
    CHARACTER_BOOK = 150,
    CHARACTER_QUESTION = 160,
    CHARACTER_TRIGGER = 170,
};

// The types whose contact hits the player (hazards, traps, enemies): only these can be stomped
// (key Stompable). A checkpoint figure of type 30 is not hit and not stomped.
inline constexpr bool ADIsStompableType(int32_t type) {
    return type != CHARACTER_COLLECTABLE && type != CHARACTER_PIT && type != CHARACTER_BOOK &&
           type != CHARACTER_QUESTION && type != CHARACTER_TRIGGER;
}

// The character file's Logic value that makes a type 30 level character a checkpoint flag
// (Levels\Characters\Flag.txt).
inline constexpr int32_t kCheckpointLogic = 30;

// How a level character moves inside its move bound (key MoveType).
enum ADMoveType : int32_t {
    MOVE_STAND = 0,
    MOVE_RIGHT_AND_REAPPEAR = 1, // walks right out of the bound, disappears, starts again at home
    MOVE_DOWN_AND_REAPPEAR = 2,
    MOVE_PATROL_ACROSS = 3, // right and left
    MOVE_PATROL_UP_DOWN = 4,
    MOVE_RIGHT_AND_VANISH = 5, // walks right out of the bound and disappears for good
    MOVE_DOWN_AND_VANISH = 6,
    MOVE_JITTER = 9,              // random steps
    MOVE_DROP_AND_RISE_ONCE = 10, // down to the bound's bottom, back up, then holds
};

// Types of the logic rectangles (key Type of the player file's rectangles).
enum ADLogicRectType : int32_t {
    LOGIC_CLIMB_UP = 1,
    LOGIC_CLIMB_DOWN = 2,
    LOGIC_LADDER_TOP = 3,
};

// The player's movement states.
enum ADPlayerState : int32_t {
    PLAYER_STAND_RIGHT = 1,
    PLAYER_STAND_LEFT = 2,
    PLAYER_WALK_RIGHT = 12,
    PLAYER_WALK_LEFT = 13,
    PLAYER_JUMP_LEFT = 14,
    PLAYER_JUMP_RIGHT = 15,
    PLAYER_RUN_JUMP_LEFT = 16,
    PLAYER_RUN_JUMP_RIGHT = 17,
    PLAYER_CROUCH_LEFT = 19,
    PLAYER_CLIMB_DOWN = 20,
    PLAYER_CRAWL_LEFT = 26,
    PLAYER_CRAWL_RIGHT = 27,
    PLAYER_FALL_RIGHT = 28,
    PLAYER_FALL_LEFT = 29,
    PLAYER_OFF_LADDER_TOP = 80,    // stepping off a ladder's top
    PLAYER_OFF_LADDER_BOTTOM = 81, // stepping off a ladder at its foot
    PLAYER_JUMP_UP_LEFT = 114,
    PLAYER_JUMP_UP_RIGHT = 115,
    PLAYER_CROUCH_RIGHT = 119,
    PLAYER_CLIMB_UP = 120,
    PLAYER_CLIMB_RIGHT = 220,
    PLAYER_CLIMB_LEFT = 320,
    PLAYER_HANG = 420, // still on a ladder
    // Numbers in the facing lists that no transition enters; a state set from outside may hold them.
    PLAYER_SPARE_LEFT_10 = 10,
    PLAYER_SPARE_RIGHT_11 = 11,
    PLAYER_SPARE_LEFT_18 = 18,
};

// Actions of the figure's character file.
enum ADPlayerAction : int32_t {
    FIGURE_STAND_RIGHT = 0,
    FIGURE_STAND_LEFT = 1,
    FIGURE_WALK_RIGHT = 2,
    FIGURE_WALK_LEFT = 3,
    FIGURE_CLIMB = 4,
    FIGURE_JUMP_RIGHT = 5,
    FIGURE_JUMP_LEFT = 6,
    FIGURE_DIE_RIGHT = 7,
    FIGURE_DIE_LEFT = 8, // also shown on soft ground
    FIGURE_IDLE_RIGHT = 9,
    FIGURE_IDLE_LEFT = 10,
    FIGURE_FALL_RIGHT = 11,
    FIGURE_FALL_LEFT = 12,
    FIGURE_CROUCH_RIGHT = 13,
    FIGURE_CROUCH_LEFT = 14,
    FIGURE_CRAWL_RIGHT = 15,
    FIGURE_CRAWL_LEFT = 16,
    FIGURE_CLIMB_OVER = 17,
};

// Direction codes of the arrow keys held (left wins over right, up over down).
enum ADDirection : int32_t {
    DIR_NONE = 0,
    DIR_LEFT_UP = 1,
    DIR_LEFT_DOWN = 2,
    DIR_LEFT = 3,
    DIR_RIGHT_UP = 4,
    DIR_RIGHT_DOWN = 5,
    DIR_RIGHT = 6,
    DIR_UP = 7,
    DIR_DOWN = 8,
};
