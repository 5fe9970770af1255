/*
 * Writes every key change into the shared key state first, even outside play, and passes it to the
 * host's key calls only while it plays.
 */
#include "ADKeyInput.h"

#include "ADKeyState.h"
#include "ADVolloHost.h"

void ADKeyGoesDown(ADVolloHost& host, int virtualKey, int character) {
    ADSetKeyState(virtualKey, true);
    if (!host.Playing()) {
        return;
    }
    if (virtualKey != 0) {
        host.KeyDown(virtualKey);
    }
    if (character >= 0) {
        host.KeyPress(character);
    }
}

void ADKeyGoesUp(ADVolloHost& host, int virtualKey) {
    ADSetKeyState(virtualKey, false);
    if (host.Playing() && virtualKey != 0) {
        host.KeyUp(virtualKey);
    }
}
