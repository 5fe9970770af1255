#pragma once
// Where the screen engine's finished frames go: the host's game panel (or a test's frame keeper).
// The host owns it and lends it to the screen engine from OpenScreen to CloseScreen.
#include <cstdint>

#include "ADDirtyRects.h"

class ADGameView {
public:
    // One finished frame of 32-bit pixels (0x00RRGGBB), rows top-down, stride in bytes.
    virtual void ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) = 0;
    // A finished frame that differs from the one shown before only inside the changed rectangles; pixels
    // still hold the whole frame. A view that does not keep the frame shows it whole.
    virtual void ShowFrameChange(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                                 const ADDirtyRects& /*changed*/) {
        ShowFrame(pixels, width, height, stride);
    }
    // A frame was presented that is the same as the one shown before: there is nothing to show.
    virtual void FrameUnchanged() {}

protected:
    ~ADGameView() = default;
};
