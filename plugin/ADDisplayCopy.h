#pragma once
// Display copies: surfaces a module keeps of its own pictures, so that a frame draws a picture with one
// surface copy instead of mapping it through the palette anew. The screen engine marks every surface
// lost when the screen is closed; a lost copy draws nothing and is made again from its picture.
#include <cstdint>
#include <utility>

#include "ADBaseScreen.h"

// The copy to draw: `copy` itself while it is valid. When it is missing or lost, the old one is
// destroyed first and then make() (a call returning a new surface, or null) gives its replacement.
// Null when no copy could be made.
template <class Make> ADBaseDirectDrawSurface* ADCurrentDisplayCopy(ADSurfacePtr& copy, Make&& make) {
    if (copy == nullptr || copy->IsLost()) {
        copy.reset();
        copy.reset(std::forward<Make>(make)());
    }
    return copy.get();
}

// ADCurrentDisplayCopy, then the copy drawn on the back surface at (x, y). False when there was no
// copy to draw.
template <class Make>
bool ADDrawDisplayCopy(ADBaseScreen& screen, ADSurfacePtr& copy, int32_t x, int32_t y, Make&& make) {
    ADBaseDirectDrawSurface* current = ADCurrentDisplayCopy(copy, std::forward<Make>(make));
    if (current == nullptr) {
        return false;
    }
    screen.DrawSurface(x, y, 0, 0, current);
    return true;
}
