#pragma once
// The record an editor code comes with (the message's param2), read as the code says: a point or a
// move, the edit item, a rectangle, the player's settings or a character's settings. The editor owns
// the memory; the level reads and fills it during the call only.
#include <cstdint>

#include "ADEditItem.h"

// Codes EDIT_SET_RECT and EDIT_GET_RECT; EDIT_ADD_RECT reads the first four (its type is param1).
struct ADEditRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t type;
};
static_assert(sizeof(ADEditRect) == 5 * sizeof(int32_t), "five int32");

// Codes EDIT_GET_PLAYER and EDIT_SET_PLAYER.
struct ADEditPlayer {
    int32_t startX;
    int32_t startY;
    int32_t jumpPower;
    int32_t gravityPower;
    int32_t fallHurt;
};
static_assert(sizeof(ADEditPlayer) == 5 * sizeof(int32_t), "five int32");

// Codes EDIT_GET_CHARACTER and EDIT_SET_CHARACTER. Boxes are left, top, right, bottom, relative to
// the character; the state actions in the order of the character file's keys.
struct ADEditCharacter {
    static constexpr int kStates = 7;
    static constexpr int kUnused = 3;

    int32_t perimeter[4];
    int32_t moveBound[4];
    int32_t type;
    int32_t moveType;
    int32_t energyLoss;
    int32_t points;
    int32_t stateActions[kStates];
    int32_t speedX;
    int32_t speedY;
    int32_t spare;
    int32_t unused[kUnused]; // not read or written by the level
    int32_t kickback;
};
static_assert(sizeof(ADEditCharacter) == 26 * sizeof(int32_t), "twenty-six int32");

class ADLevelCharacter;

// Message SW_EDIT_PALETTE: a character of the level's palette (name and file in the edit item's name
// and text, its size in x and y) and the character for AddCharacter, which stays the level's.
struct ADEditPaletteEntry {
    ADEditItem item;
    ADLevelCharacter* character = nullptr;
};

class ADEditRecord {
public:
    // Implicit: every HandleEdit takes the message's param2 as it comes.
    ADEditRecord(void* raw) : raw(raw) {} // NOLINT(google-explicit-constructor)

    bool Empty() const { return raw == nullptr; }
    // The first two int32 of every record: a point (x, y) or a move (dx, dy).
    const ADEditPoint& Point() const { return As<ADEditPoint>(); }
    ADEditItem& Item() const { return As<ADEditItem>(); }
    ADEditRect& Rect() const { return As<ADEditRect>(); }
    ADEditPlayer& Player() const { return As<ADEditPlayer>(); }
    ADEditCharacter& Character() const { return As<ADEditCharacter>(); }

    // A fill code copies the value into the record's field, a set code the field into the value.
    static void Exchange(bool fill, int32_t& field, int32_t& value) {
        if (fill) {
            field = value;
        } else {
            value = field;
        }
    }

private:
    template <class Record> Record& As() const { return *static_cast<Record*>(raw); }

    void* raw;
};
