#pragma once
// One frame of an animation.
#include <cstdint>

class ADBaseGEObject;

struct ADAnimationFrame {
    int32_t imageId = -1;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    int32_t pointX = 0; // offered to users through CurrentPoint
    int32_t pointY = 0;
    int32_t duration = 0;              // Advance calls the frame stays current; kFrameHold holds it
    ADBaseGEObject* picture = nullptr; // borrowed from the image cache once resolved
};
