/*
 * A process-wide table of 256 flags, one per virtual key code, written from the host's key events.
 */
#include "ADKeyState.h"

#include <array>

namespace {

// A function-local static, so it is built on first use.
std::array<bool, 256>& KeyStates() {
    static std::array<bool, 256> states{};
    return states;
}

} // namespace

void ADSetKeyState(int vk, bool down) {
    if (vk >= 0 && vk < 256) {
        KeyStates()[static_cast<std::size_t>(vk)] = down;
    }
}

bool ADIsKeyDown(int vk) {
    return vk >= 0 && vk < 256 && KeyStates()[static_cast<std::size_t>(vk)];
}

void ADClearKeyStates() {
    KeyStates().fill(false);
}
