#pragma once
// A character placed on a plane of a level: a character object (type 8001) plus where it stands,
// how it moves, and what touching it does to the player.
#include <array>
#include <cstdint>
#include <string>

#include "ADIniTable.h"
#include "ADLevelCodes.h"

class ADBaseCharacter;
class ADBaseScreen;
struct ADLevelContext;

// States of a level character's behaviour.
enum ADLevelCharacterState : int32_t {
    CHAR_GONE = -1,
    CHAR_ASLEEP = 0,   // waits for the player to come near
    CHAR_WAKING = 1,   // plays its waiting action once
    CHAR_MOVING = 2,   // moves by its move type
    CHAR_STRUCK = 900, // touched: shows its collision action, then rises away
    CHAR_RISING_AWAY = 901,
    CHAR_SPRUNG = 950, // a trap that went off: shows its collision action once
    CHAR_SPRUNG_PLAYING = 951,
    CHAR_VANISHING = 999, // left its move bound for good: shows its disappearing action
    CHAR_VANISH_PLAYING = 1000,
    CHAR_HOLDING = 1200, // done moving: plays its waiting action on
    CHAR_RAISED = 1300,  // a checkpoint that was reached: plays its collision action (the raised flag)
};

// Phases of a move type.
enum ADMovePhase : int32_t {
    PHASE_START = 0,        // waits for its waiting action to end
    PHASE_FORTH = 1,        // right or down
    PHASE_BACK = 2,         // left or up
    PHASE_DISAPPEARING = 2, // out of the bound, plays its disappearing action
    PHASE_GONE = 3,         // goes back home
};

// The seven state actions, in the order of their file keys.
enum ADStateAction : int {
    STATE_WAITING,
    STATE_DISAPPEAR,
    STATE_COLLISION,
    STATE_MOVE_UP,
    STATE_MOVE_DOWN,
    STATE_MOVE_LEFT,
    STATE_MOVE_RIGHT,
};

struct ADBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class ADLevelCharacter {
public:
    explicit ADLevelCharacter(const ADLevelContext& context) : context(context) {}
    ~ADLevelCharacter();
    ADLevelCharacter(const ADLevelCharacter&) = delete;
    ADLevelCharacter& operator=(const ADLevelCharacter&) = delete;

    // Obtains the character object and loads the file; inactive when it does not load.
    void Make(const std::string& name, const std::string& file, int32_t charId, int32_t x, int32_t y);
    // The keys of the character's section, each with the current value as its default.
    void ReadKeys(const std::string& section, const ADIniTable& ini);
    void WriteKeys(const std::string& section, ADIniTable& ini) const;
    // A copy with its own character object, in state 0, not activated, handled or selected.
    ADLevelCharacter* Copy() const;
    void PlaceBounds(); // absolute perimeter and move bound from the relative ones and x, y
    // Type 30 with a figure that declares the checkpoint logic (older files' type 30 enemies are not).
    bool IsCheckpoint() const;
    // Raises a checkpoint's flag: from now on it shows its collision action.
    void Raise();
    void RefreshPerimeter();

    // One step of the behaviour (state machine and move types).
    void Step();
    void Draw(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom, bool inEditor);

    const ADLevelContext& context;
    std::string name;
    std::string file;
    int32_t charId = -1;
    ADBaseCharacter* character = nullptr;
    int32_t homeX = 0, homeY = 0;
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;
    int32_t state = CHAR_ASLEEP;
    int32_t phase = PHASE_START;
    bool active = false;
    bool handled = false;
    bool touching = false;
    bool activated = false;
    bool selected = false;
    bool dragging = false;
    int32_t type = CHARACTER_COLLECTABLE;
    int32_t energyLoss = 5;
    int32_t moveType = MOVE_STAND;
    int32_t speedX = 0, speedY = 0;
    int32_t kickback = 0;
    bool loop = false;
    ADBox perimeter{-100, -100, 100, 100};
    ADBox moveBound{-50, -50, 50, 50};
    ADBox absPerimeter;
    ADBox absMoveBound;
    int32_t points = 10;
    // Key Stompable (optional, default 0): landing on top of it stomps it instead of being hit.
    bool stompable = false;
    // Key Platform (optional, default 0): the figure can stand on its top and rides along while it
    // moves; touching it does nothing else, whatever its type.
    bool platform = false;
    std::array<int32_t, 7> stateActions{};
    int32_t pause = 0, animDelay = 0, startFrame = 0;
    int32_t spare = 0;

private:
    void Show(int action);
    bool Advance();
    void Wait();
    bool OutX() const;
    bool OutY() const;
    void Move();
    void MoveStand();
    void MoveAndReappear(bool horizontal);
    void MovePatrol(bool horizontal);
    void MoveAndVanish(bool horizontal);
    void MoveJitter();
};
