/*
 * Turns SDL game-controller events into key changes. Each pad keeps one flag per source, and Set
 * reports a change only when the number of holders of a key, counted over all pads, moves between
 * zero and non-zero. That way d-pad up and the jump button, which both press the up arrow, give a
 * single down and a single up. Axis adds hysteresis to the left stick, and Release lets go of all
 * of a pad's sources before forgetting the pad.
 */
#include "ADPadKeys.h"

#include "ADKeyState.h"

namespace {
// The characters Enter and Escape type on the keyboard; the arrows type none.
constexpr int kEnterCharacter = 13;
constexpr int kEscapeCharacter = 27;
} // namespace

// Several sources map onto one key; anything unlisted, including SOURCE_COUNT, maps to 0.
int ADPadKeys::KeyOf(size_t source) {
    switch (source) {
    case DPAD_LEFT:
    case STICK_LEFT:
        return VK_LEFT;
    case DPAD_RIGHT:
    case STICK_RIGHT:
        return VK_RIGHT;
    case DPAD_UP:
    case STICK_UP:
    case BUTTON_JUMP:
        return VK_UP;
    case DPAD_DOWN:
    case STICK_DOWN:
        return VK_DOWN;
    case BUTTON_ENTER:
    case BUTTON_START:
        return VK_RETURN;
    case BUTTON_ESCAPE:
        return VK_ESCAPE;
    default:
        return 0;
    }
}

// Only Enter and Escape type a character; every other key gives -1.
int ADPadKeys::CharacterOf(int virtualKey) {
    return virtualKey == VK_RETURN ? kEnterCharacter : virtualKey == VK_ESCAPE ? kEscapeCharacter : -1;
}

int ADPadKeys::SourceOfButton(uint8_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return DPAD_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_A: // the lower face button: jump
        return BUTTON_JUMP;
    case SDL_CONTROLLER_BUTTON_B: // the right face button: choose, answer
        return BUTTON_ENTER;
    case SDL_CONTROLLER_BUTTON_START:
        return BUTTON_START;
    case SDL_CONTROLLER_BUTTON_BACK:
        return BUTTON_ESCAPE;
    default:
        return -1;
    }
}

// Counts over every pad and every source; d-pad up on one pad and the jump button on another count
// as 2 for the up arrow.
int ADPadKeys::HoldCount(int virtualKey) const {
    int count = 0;
    for (const auto& [pad, state] : pads) {
        for (size_t source = 0; source < SOURCE_COUNT; ++source) {
            count += state[source] && KeyOf(source) == virtualKey ? 1 : 0;
        }
    }
    return count;
}

bool ADPadKeys::Holds(int virtualKey) const {
    return HoldCount(virtualKey) > 0;
}

void ADPadKeys::Set(SDL_JoystickID pad, size_t source, bool held, std::vector<ADPadKey>& changes) {
    // On first sight of a pad, operator[] makes its state with every flag false.
    bool& slot = pads[pad][source];
    if (slot == held) {
        return;
    }
    const int key = KeyOf(source);
    // Example: with jump held, pressing d-pad up finds the key down both before and after the
    // change, so nothing is reported; the key goes up only when the last holder lets go.
    const bool wasDown = Holds(key);
    slot = held;
    const bool isDown = Holds(key);
    if (wasDown != isDown) {
        // A character goes only with a key going down, never with a release.
        changes.push_back({key, isDown ? CharacterOf(key) : -1, isDown});
    }
}

void ADPadKeys::Axis(SDL_JoystickID pad, uint8_t axis, int32_t value, std::vector<ADPadKey>& changes) {
    size_t negative = 0;
    size_t positive = 0;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = STICK_LEFT;
        positive = STICK_RIGHT;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's y grows downwards.
        negative = STICK_UP;
        positive = STICK_DOWN;
    } else {
        return;
    }
    const PadState& state = pads[pad];
    // Example for the negative side: at -12000 an unheld direction stays up, because pressing
    // needs -16000 or less, while a held one stays down, because releasing needs -10000 or more.
    const bool negativeHeld = state[negative] ? value < -kStickRelease : value <= -kStickPress;
    const bool positiveHeld = state[positive] ? value > kStickRelease : value >= kStickPress;
    // Both directions are set on every motion, so a stick swinging straight across lets go of one
    // side as it takes the other.
    Set(pad, negative, negativeHeld, changes);
    Set(pad, positive, positiveHeld, changes);
}

std::vector<ADPadKey> ADPadKeys::Translate(const SDL_Event& event) {
    std::vector<ADPadKey> changes;
    switch (event.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Buttons the game leaves alone give -1 and change nothing.
        if (const int source = SourceOfButton(event.cbutton.button); source >= 0) {
            Set(event.cbutton.which, static_cast<size_t>(source), event.type == SDL_CONTROLLERBUTTONDOWN,
                changes);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        Axis(event.caxis.which, event.caxis.axis, event.caxis.value, changes);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        return Release(event.cdevice.which);
    default:
        break;
    }
    return changes;
}

std::vector<ADPadKey> ADPadKeys::Release(SDL_JoystickID pad) {
    std::vector<ADPadKey> changes;
    // An unknown pad reports nothing and gets no entry.
    if (pads.count(pad) == 0) {
        return changes;
    }
    for (size_t source = 0; source < SOURCE_COUNT; ++source) {
        Set(pad, source, false, changes);
    }
    // The entry is erased only after the Set calls, which still need the pad's flags.
    pads.erase(pad);
    return changes;
}
