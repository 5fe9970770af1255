#pragma once
// One cell of the spreadsheet: its text, its width (the same for every cell of a column), whether it is
// selected, and whether its formula is being valued right now (to find reference cycles).
#include <cstdint>

#include "ADExcelFormula.h"

struct ADExcelCell {
    ADExcelFormula formula;
    int32_t width = 90;
    int32_t height = 0;
    bool selected = false;
    bool beingEvaluated = false;
    int32_t column = 0;
    int32_t row = 0;
};
