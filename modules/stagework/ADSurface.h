#pragma once
// The camera: the view rectangle over a world of a fixed 6800 x 480 pixels, and the overlay drawn on
// top of each frame.
#include <cstdint>

#include "ADOverlay.h"

class ADSurface {
public:
    explicit ADSurface(const ADLevelContext& context) : overlay(context) {}

    // Moves the view and clamps it to the world.
    void Scroll(int32_t dy, int32_t dx) {
        left += dx;
        top += dy;
        if (left < 0) {
            left = 0;
        }
        if (top < 0) {
            top = 0;
        }
        if (left + viewWidth > worldWidth) {
            left = worldWidth - viewWidth;
        }
        if (top + viewHeight > worldHeight) {
            top = worldHeight - viewHeight;
        }
        right = left + viewWidth;
        bottom = top + viewHeight;
    }
    void ResetView() {
        left = top = 0;
        right = viewWidth;
        bottom = viewHeight;
    }

    int32_t worldWidth = 6800;
    int32_t worldHeight = 480;
    int32_t viewWidth = 640;
    int32_t viewHeight = 480;
    int32_t left = 0, top = 0, right = 640, bottom = 480;
    ADOverlay overlay;
};
