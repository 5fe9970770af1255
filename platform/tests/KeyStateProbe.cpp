// Loaded by the platform tests as a module would be.
#include "ADKeyState.h"
#include "ADMessageBox.h"

extern "C" __attribute__((visibility("default"))) bool ProbeIsKeyDown(int vk) {
    return ADIsKeyDown(vk);
}

extern "C" __attribute__((visibility("default"))) void ProbeSetKeyState(int vk, bool down) {
    ADSetKeyState(vk, down);
}

extern "C" __attribute__((visibility("default"))) int ProbeMessageBox(int buttons) {
    return ADMessageBox("from the module", "Probe", buttons);
}
