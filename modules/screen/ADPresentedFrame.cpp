#include "ADPresentedFrame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

ADFrameRect ADPresentedFrame::ChangedRect(const uint32_t* frame, int32_t width, int32_t height) const {
    if (frame == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    if (width != keptWidth || height != keptHeight) {
        return {0, 0, width, height};
    }
    int32_t top = -1;
    int32_t bottom = -1;
    int32_t left = width;
    int32_t right = -1;
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* now = frame + static_cast<size_t>(y) * width;
        const uint32_t* before = pixels.data() + static_cast<size_t>(y) * width;
        // Most rows of a frame are unchanged; memcmp settles those at memory speed.
        if (std::memcmp(now, before, rowBytes) == 0) {
            continue;
        }
        if (top < 0) {
            top = y;
        }
        bottom = y;
        // Only the columns outside the rectangle found so far can widen it.
        for (int32_t x = 0; x < left; ++x) {
            if (now[x] != before[x]) {
                left = x;
                break;
            }
        }
        for (int32_t x = width - 1; x > right; --x) {
            if (now[x] != before[x]) {
                right = x;
                break;
            }
        }
    }
    if (top < 0) {
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

void ADPresentedFrame::Keep(const uint32_t* frame, int32_t width, int32_t height,
                            const ADFrameRect& changed) {
    if (frame == nullptr || width <= 0 || height <= 0) {
        return;
    }
    if (width != keptWidth || height != keptHeight) {
        pixels.assign(frame, frame + static_cast<size_t>(width) * height);
        keptWidth = width;
        keptHeight = height;
        return;
    }
    const int32_t x0 = std::clamp(changed.x, 0, width);
    const int32_t x1 = std::clamp(changed.x + changed.width, x0, width);
    const int32_t y0 = std::clamp(changed.y, 0, height);
    const int32_t y1 = std::clamp(changed.y + changed.height, y0, height);
    for (int32_t y = y0; y < y1; ++y) {
        const size_t start = static_cast<size_t>(y) * width + x0;
        std::copy_n(frame + start, x1 - x0, pixels.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

void ADPresentedFrame::Forget() {
    pixels.clear();
    keptWidth = 0;
    keptHeight = 0;
}
