#pragma once
// The pen (type 5505). The host makes two: freehand (line mode 0) and straight lines (line mode 1).
// The problem-screen object moves its strokes 10 pixels up and left, as the pen's picture is.
#include <cstdint>

#include "ADBaseTool.h"

class ADBasePen : public ADBaseTool {
public:
    // 0 freehand strokes (presses answer 2), 1 straight lines (presses answer 3). Written by the host
    // right after set-up.
    int32_t lineMode = 0;
};
