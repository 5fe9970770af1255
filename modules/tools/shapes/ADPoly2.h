#pragma once
// One polygon of a tool outline: points relative to the outline's pivot, unturned.
#include <vector>

#include "ADBaseTool.h"
#include "ADDeviceContext.h"

struct ADPoly2 {
    std::vector<ADToolPoint> points;
    bool filled = false;
    ADColor penColour = 0;
    ADColor fillColour = 0xFFFFFF;
};
