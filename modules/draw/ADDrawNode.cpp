#include "ADDrawNode.h"

#include "ADDeviceContext.h"

void ADShiftPoints(std::vector<ADPoint>& points, int32_t dx, int32_t dy) {
    for (ADPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
}
