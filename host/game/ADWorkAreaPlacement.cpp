/*
 * Moves a window frame's top-left corner into the work area, clamping each axis separately with
 * PlaceAlong.
 */
#include "ADWorkAreaPlacement.h"

#include <algorithm>

namespace {
int32_t PlaceAlong(int32_t start, int32_t size, int32_t areaStart, int32_t areaSize) {
    const int64_t last = int64_t{areaStart} + areaSize - size; // the largest start that still fits
    // The frame is longer than the area. For example, an area starting at 0 with size 1024 and a
    // frame 1200 long gives last = -176, so the frame is pinned at 0.
    if (last < areaStart) {
        return areaStart;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(start, areaStart, last));
}
} // namespace

void ADPlaceInWorkArea(const ADScreenRect& frame, const ADScreenRect& workArea, int32_t& x, int32_t& y) {
    x = PlaceAlong(frame.x, frame.width, workArea.x, workArea.width);
    y = PlaceAlong(frame.y, frame.height, workArea.y, workArea.height);
}
