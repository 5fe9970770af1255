#include "ADPlayPlacement.h"

#include <algorithm>
#include <cmath>

ADPlayPlacement ADPlayPlacement::Fit(int32_t panelWidth, int32_t panelHeight, int32_t playWidth,
                                     int32_t playHeight) {
    const double width = std::max(1, panelWidth);
    const double height = std::max(1, panelHeight);
    const double play = std::max(1, playWidth);
    const double playTall = std::max(1, playHeight);
    ADPlayPlacement placement;
    placement.scale = std::min(width / play, height / playTall);
    placement.offsetX = (width - play * placement.scale) / 2;
    placement.offsetY = (height - playTall * placement.scale) / 2;
    return placement;
}

void ADPlayPlacement::ToPlay(double px, double py, int32_t& x, int32_t& y) const {
    // Floor, not truncation: a point just left of or above the frame must not land on column or row 0.
    x = static_cast<int32_t>(std::floor((px - offsetX) / scale));
    y = static_cast<int32_t>(std::floor((py - offsetY) / scale));
}
