#include "ADTallyMarks.h"

#include "ADDeviceContext.h"

void ADDrawTallyMarks(ADDeviceContext& dc, int32_t left, int32_t y0, int32_t width, int32_t size,
                      int32_t count) {
    int32_t f = 0; // width of the strokes of the group being written
    int32_t s = 0; // width of the groups already closed
    for (int32_t i = 1; i <= count && f + s < width; ++i) {
        if (i % 5 != 0) {
            dc.MoveTo(left + f + s + 8, y0);
            dc.LineTo(left + f + s + 6, y0 + size);
            f += 4;
        } else {
            dc.MoveTo(left + s + 4, y0);
            dc.LineTo(left + f + s + 8, y0 + size);
            s += f + 6;
            f = 0;
        }
    }
}
