#pragma once
// The frame the game view was last given, kept so that Present can tell what changed since: nothing
// (the view is not troubled), or the smallest rectangle that holds every changed pixel.
#include <cstdint>
#include <vector>

#include "ADGameView.h"

class ADPresentedFrame {
public:
    // The part of frame (width x height, rows top-down, width pixels a row) that differs from the kept
    // frame; the whole frame when none is kept or its size differs. Empty when nothing changed.
    ADFrameRect ChangedRect(const uint32_t* frame, int32_t width, int32_t height) const;
    // The same for the parts of the frame that were drawn on: for each drawn rectangle the smallest one
    // inside it that holds its changed pixels. Parts not drawn on are taken as unchanged.
    ADDirtyRects ChangedRects(const uint32_t* frame, int32_t width, int32_t height,
                              const ADDirtyRects& drawn) const;
    // Keeps frame's pixels inside changed as the presented ones (the whole frame on a size change).
    void Keep(const uint32_t* frame, int32_t width, int32_t height, const ADFrameRect& changed);
    // Forgets the kept frame: the next one counts as changed everywhere.
    void Forget();

private:
    // The smallest rectangle inside area (within the kept frame) that holds every changed pixel of it.
    ADFrameRect ChangedIn(const uint32_t* frame, const ADFrameRect& area) const;

    std::vector<uint32_t> pixels;
    int32_t keptWidth = 0;
    int32_t keptHeight = 0;
};
