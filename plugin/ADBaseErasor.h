#pragma once
// The eraser (type 5504): follows the pointer; while pressed, its moves answer 7 (TA_ERASE).
#include "ADBaseTool.h"

class ADBaseErasor : public ADBaseTool {
public:
    // The tip relative to the tool's x, y. A press or move that answers 7 asks the problem-screen object
    // to erase the 15 by 15 square whose bottom-right corner is (x + tip.x, y + tip.y).
    ADToolPoint tip{80, 60};
};
