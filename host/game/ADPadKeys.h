#pragma once
// Game pads as keys: what a pad's buttons, d-pad and left stick press on the keyboard, so that the
// levels and the menus need nothing of their own for pads. Several pads may be plugged in; a key is
// down while any pad holds it, and a pad that goes away lets go of everything it held.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// A key going down or up because of a pad; character -1 types nothing (as for the keyboard).
struct ADPadKey {
    int virtualKey = 0;
    int character = -1;
    bool down = false;

    bool operator==(const ADPadKey& other) const = default;
};

class ADPadKeys {
public:
    // The stick counts as an arrow beyond this much of its travel (of 32767) and lets go below the
    // second value, so that a stick resting near the edge does not flicker.
    static constexpr int32_t kStickPress = 16000;
    static constexpr int32_t kStickRelease = 10000;

    // The keys that go down or up with one SDL event (button, axis, pad removed); nothing for other
    // events.
    std::vector<ADPadKey> Translate(const SDL_Event& event);
    // Every key the pad held goes up (a pad pulled out mid-jump must not keep the figure running).
    std::vector<ADPadKey> Release(SDL_JoystickID pad);
    // Whether any pad holds the key.
    bool Holds(int virtualKey) const;

private:
    // What on a pad can hold a key: each button the game uses and the stick's four directions.
    enum Source : size_t {
        DPAD_LEFT,
        DPAD_RIGHT,
        DPAD_UP,
        DPAD_DOWN,
        BUTTON_JUMP,
        BUTTON_ENTER,
        BUTTON_START,
        BUTTON_ESCAPE,
        STICK_LEFT,
        STICK_RIGHT,
        STICK_UP,
        STICK_DOWN,
        SOURCE_COUNT,
    };
    using PadState = std::array<bool, SOURCE_COUNT>;

    static int KeyOf(size_t source);
    static int CharacterOf(int virtualKey);
    // -1 for buttons the game leaves alone.
    static int SourceOfButton(uint8_t button);
    void Set(SDL_JoystickID pad, size_t source, bool held, std::vector<ADPadKey>& changes);
    void Axis(SDL_JoystickID pad, uint8_t axis, int32_t value, std::vector<ADPadKey>& changes);
    int HoldCount(int virtualKey) const;

    std::map<SDL_JoystickID, PadState> pads;
};
