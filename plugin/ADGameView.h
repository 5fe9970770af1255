#pragma once
// Where the screen engine's finished frames go: the host's game panel (or a test's frame keeper).
// The host owns it and lends it to the screen engine from OpenScreen to CloseScreen.
#include <cstdint>

class ADGameView {
public:
    // One finished frame of 32-bit pixels (0x00RRGGBB), rows top-down, stride in bytes.
    virtual void ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) = 0;

protected:
    ~ADGameView() = default;
};
