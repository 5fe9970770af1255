#pragma once
// Where a window goes so that the whole of it (frame and title bar included) lies inside the
// monitor's work area, the part of the screen that panels and docks leave free.
#include <cstdint>

struct ADScreenRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The frame's new top-left corner: unchanged when the frame already lies inside, else moved as
// little as needed. A frame larger than the work area keeps its top-left corner (title bar and menu)
// in view.
void ADPlaceInWorkArea(const ADScreenRect& frame, const ADScreenRect& workArea, int32_t& x, int32_t& y);
