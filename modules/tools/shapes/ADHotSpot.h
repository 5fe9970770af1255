#pragma once
// A round hot spot of a tool outline: centre relative to the pivot (unturned), radius, and an id whose
// meaning is the tool's own (-1 in the empty record).
#include <cstdint>

#include "ADBaseTool.h"

struct ADHotSpot {
    ADToolPoint centre;
    int32_t radius = 0;
    int32_t id = -1;
};
