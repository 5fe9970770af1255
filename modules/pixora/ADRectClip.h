#pragma once
// Clipping of a rectangle copy in stored (bottom-up) coordinates of both pictures.
#include <cstdint>

struct ADCopyRect {
    int32_t x;  // destination column
    int32_t y;  // destination stored row
    int32_t sx; // source column
    int32_t sy; // source stored row
    int32_t w;
    int32_t h;
};

// Cuts the rectangle to both pictures; false when nothing is left to copy.
inline bool ADClipCopy(ADCopyRect& r, int32_t destWidth, int32_t destHeight, int32_t sourceWidth,
                       int32_t sourceHeight) {
    if (static_cast<int64_t>(r.x) + r.w < 0 || static_cast<int64_t>(r.y) + r.h < 0 || r.x >= destWidth ||
        r.y >= destHeight) {
        return false;
    }
    if (r.x < 0) {
        r.w += r.x;
        r.sx -= r.x;
        r.x = 0;
    }
    if (r.y < 0) {
        r.h += r.y;
        r.sy -= r.y;
        r.y = 0;
    }
    if (r.w > destWidth - r.x) {
        r.w = destWidth - r.x;
    }
    if (r.h > destHeight - r.y) {
        r.h = destHeight - r.y;
    }
    if (r.sx < 0) {
        r.w += r.sx;
        r.x -= r.sx;
        r.sx = 0;
    }
    if (r.sy < 0) {
        r.h += r.sy;
        r.y -= r.sy;
        r.sy = 0;
    }
    if (r.sx >= sourceWidth || r.sy >= sourceHeight) {
        return false;
    }
    if (r.w > sourceWidth - r.sx) {
        r.w = sourceWidth - r.sx;
    }
    if (r.h > sourceHeight - r.sy) {
        r.h = sourceHeight - r.sy;
    }
    return r.w > 0 && r.h > 0;
}
