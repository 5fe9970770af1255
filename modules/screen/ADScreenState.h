#pragma once
// What the engine and the surfaces it made share: the colours of the current palette, the colour key
// and which opening of the screen they belong to. Surfaces hold it by shared pointer, so a surface the
// caller keeps after the engine is gone still draws nothing harmful and reports itself lost.
#include <cstdint>

#include "ADScreenBlit.h"

struct ADScreenState {
    // Colours of the selected palette; valid once selected is true.
    ADColourTable current{};
    bool selected = false;
    // Until a palette is selected, Clear uses the colour table of the last picture the engine saw.
    ADColourTable fallback{};
    // Palette index left out when pictures and surfaces are drawn; -1 until SetTransparentIndex.
    int32_t transparentIndex = -1;
    // Bumped by every CloseScreen; surfaces of an older opening are lost.
    uint32_t generation = 0;
    bool open = false;
};
