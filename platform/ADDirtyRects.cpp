/*
 * Keeps changed areas as a short list of rectangles: a new one swallows each held rectangle it
 * touches, and when the list is full it is joined with the held rectangle whose area grows least.
 */
#include "ADDirtyRects.h"

#include <algorithm>

// Empty inputs are skipped; otherwise the box spanning both, e.g. (0,0,2,2) and (5,1,1,3) give
// (0,0,6,4).
ADFrameRect ADFrameRect::Union(const ADFrameRect& a, const ADFrameRect& b) {
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    const int32_t left = std::min(a.x, b.x);
    const int32_t top = std::min(a.y, b.y);
    const int32_t right = std::max(a.x + a.width, b.x + b.width);
    const int32_t bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

void ADDirtyRects::AddNew(ADFrameRect added) {
    // Swallow every rectangle the new one touches, again after each growth.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            if (it->Touches(added)) {
                added = ADFrameRect::Union(*it, added);
                // Erasing invalidates the iterator, so the scan restarts from the beginning.
                rects.erase(it);
                merged = true;
                break;
            }
        }
    }
    if (rects.size() < kMaxRects) {
        rects.push_back(added);
        lastHeld = added;
        return;
    }
    auto growth = [&added](const ADFrameRect& r) { return ADFrameRect::Union(r, added).Area() - r.Area(); };
    auto cheapest = std::min_element(rects.begin(), rects.end(), [&growth](const auto& a, const auto& b) {
        return growth(a) < growth(b);
    });
    const ADFrameRect joined = ADFrameRect::Union(*cheapest, added);
    rects.erase(cheapest);
    // After the erase there is room again, so the joined rectangle is merged as usual and then
    // pushed; it recurses at most once.
    AddNew(joined);
}

void ADDirtyRects::AddAll(const ADDirtyRects& other) {
    for (const ADFrameRect& rect : other.rects) {
        Add(rect);
    }
}

ADFrameRect ADDirtyRects::Bounds() const {
    ADFrameRect bounds;
    for (const ADFrameRect& rect : rects) {
        bounds = ADFrameRect::Union(bounds, rect);
    }
    return bounds;
}
