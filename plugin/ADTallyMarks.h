#pragma once
// Tally marks as a pupil writes them: four upright strokes and a fifth across them, group after group.
#include <cstdint>

class ADDeviceContext;

// Draws count marks with the current pen from left, y0 down to y0 + size, stopping before width.
void ADDrawTallyMarks(ADDeviceContext& dc, int32_t left, int32_t y0, int32_t width, int32_t size,
                      int32_t count);
