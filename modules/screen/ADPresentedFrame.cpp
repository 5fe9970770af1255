/*
 * Keeps a copy of the last presented frame so the next frame can be compared with it. The
 * comparison answers the bounding rectangle of changed pixels, either over the whole frame or
 * within each drawn rectangle. A size different from the kept one, including after Forget, counts
 * as a whole-frame change. Keep copies only the rectangle it is given, so it should get the one
 * reported for that frame, or the copy drifts from what was shown.
 */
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
    return ChangedIn(frame, {0, 0, width, height});
}

ADDirtyRects ADPresentedFrame::ChangedRects(const uint32_t* frame, int32_t width, int32_t height,
                                            const ADDirtyRects& drawn) const {
    ADDirtyRects changed(width, height);
    if (frame == nullptr || width <= 0 || height <= 0) {
        return changed;
    }
    if (width != keptWidth || height != keptHeight) {
        changed.AddWhole();
        return changed;
    }
    for (const ADFrameRect& area : drawn.Rects()) {
        // Pixels outside the drawn rectangles are not compared, so changes there go unreported.
        changed.Add(ChangedIn(frame, ADFrameRect::Clipped(area, width, height)));
    }
    return changed;
}

ADFrameRect ADPresentedFrame::ChangedIn(const uint32_t* frame, const ADFrameRect& area) const {
    const int32_t areaRight = area.x + area.width;
    int32_t top = -1;
    int32_t bottom = -1;
    // left and right start past the area's opposite edges so that the first differing row sets
    // both.
    int32_t left = areaRight;
    int32_t right = area.x - 1;
    const size_t rowBytes = static_cast<size_t>(area.width) * sizeof(uint32_t);
    for (int32_t y = area.y; y < area.y + area.height; ++y) {
        const size_t start = static_cast<size_t>(y) * keptWidth;
        const uint32_t* now = frame + start;
        const uint32_t* before = pixels.data() + start;
        // Most rows of a frame are unchanged; memcmp settles those at memory speed.
        if (area.Empty() || std::memcmp(now + area.x, before + area.x, rowBytes) == 0) {
            continue;
        }
        if (top < 0) {
            top = y;
        }
        bottom = y;
        // Only the columns outside the rectangle found so far can widen it.
        for (int32_t x = area.x; x < left; ++x) {
            if (now[x] != before[x]) {
                left = x;
                break;
            }
        }
        for (int32_t x = areaRight - 1; x > right; --x) {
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
        // A new size copies the whole frame, whatever changed says.
        pixels.assign(frame, frame + static_cast<size_t>(width) * height);
        keptWidth = width;
        keptHeight = height;
        return;
    }
    const ADFrameRect part = ADFrameRect::Clipped(changed, width, height);
    for (int32_t y = part.y; y < part.y + part.height; ++y) {
        const size_t start = static_cast<size_t>(y) * width + part.x;
        std::copy_n(frame + start, part.width, pixels.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

void ADPresentedFrame::Forget() {
    // With keptWidth at 0, the next comparison of any non-empty frame reports all of it.
    pixels.clear();
    keptWidth = 0;
    keptHeight = 0;
}
