#pragma once
// The pen (type 5505). The host makes two: freehand (line mode 0) and straight lines (line mode 1).
#include <cstdint>

#include "ADBaseTool.h"

class ADBasePen : public ADBaseTool {
public:
    // Written by the host right after set-up.
    int32_t lineMode = 0;
};
