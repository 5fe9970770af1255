#include "ADDrawNode.h"

#include "ADDeviceContext.h"

void ADShiftPoints(std::vector<ADPoint>& points, int32_t dx, int32_t dy) {
    for (ADPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

uint64_t ADDrawNode::NextSerial() {
    // One user-interface thread makes every object; the counter needs no lock.
    static uint64_t next = 0;
    return ++next;
}
