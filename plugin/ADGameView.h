#pragma once
// Where the screen engine's finished frames go: the host's game panel (or a test's frame keeper).
// The host owns it and lends it to the screen engine from OpenScreen to CloseScreen.
#include <cstdint>

// A rectangle of the play frame, in play pixels.
struct ADFrameRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
};

class ADGameView {
public:
    // One finished frame of 32-bit pixels (0x00RRGGBB), rows top-down, stride in bytes.
    virtual void ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) = 0;
    // A finished frame that differs from the one shown before only inside changed; pixels still hold
    // the whole frame. A view that does not keep the frame shows it whole.
    virtual void ShowFrameChange(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                                 const ADFrameRect& /*changed*/) {
        ShowFrame(pixels, width, height, stride);
    }
    // A frame was presented that is the same as the one shown before: there is nothing to show.
    virtual void FrameUnchanged() {}

protected:
    ~ADGameView() = default;
};
