/*
 * Key dispatches on each code and changes the entry, the pending operator, the accumulator or the
 * memory. Operator and equals keys both go through Equals, which folds the entry, or the last
 * operand on a repeated equals, into the accumulator by way of Apply. ShowEntry rewrites only the
 * entry line, and PushRow moves the history up. The display must outlive the brain, which keeps a
 * reference to it and writes to it in its constructor.
 */
#include "ADCalcBrain.h"

#include <cmath>

#include "ADCalcDisplay.h"
#include "ADToolGeometry.h"

namespace {
// Having no pending operation (-1) gives an empty sign, so the entry line reads "|0" with an empty
// operator column.
const char* SignOf(int32_t operation) {
    switch (operation) {
    case CALC_ADD:
        return "+";
    case CALC_SUBTRACT:
        return "-";
    case CALC_MULTIPLY:
        return "*";
    case CALC_DIVIDE:
        return "/";
    default:
        return "";
    }
}
} // namespace

ADCalcBrain::ADCalcBrain(ADCalcDisplay& display) : display(display) {
    ShowEntry();
}

void ADCalcBrain::ShowEntry() {
    display.ReplaceRow(std::string(SignOf(pending)) + "|" + current.DisplayText());
}

// An unknown operation returns b unchanged, and a division by zero gives 0 instead of an infinity.
double ADCalcBrain::Apply(int32_t operation, double a, double b) {
    double result = b;
    switch (operation) {
    case CALC_ADD:
        result = a + b;
        break;
    case CALC_SUBTRACT:
        result = a - b;
        break;
    case CALC_MULTIPLY:
        result = a * b;
        break;
    case CALC_DIVIDE:
        result = b == 0 ? 0 : a / b;
        break;
    default:
        break;
    }
    // A result no double can hold shows 0, as a division by zero does.
    return std::isfinite(result) ? result : 0;
}

// Example: 2 + 3 = stores 3 as lastOperand and gives 5, and a second = reuses 3 with the kept
// pending + to give 8. The percent mark is cleared only after the value is read, so 50% counts as
// 0.5 but the result shows no %.
void ADCalcBrain::Equals(bool show) {
    double operand = lastOperand;
    if (lastKey != CALC_EQUALS) {
        operand = current.Value();
        lastOperand = operand;
        current.percent = false;
    }
    const double result = pending >= 0 ? Apply(pending, accumulator, operand) : operand;
    accumulator = result;
    current.SetNumber(result);
    if (show) {
        display.PushRow("=|" + current.DisplayText());
    }
}

void ADCalcBrain::Key(int32_t code) {
    const bool digit = code >= CALC_DIGIT0 && code <= CALC_DIGIT0 + 9;
    if (digit || code == CALC_POINT || code == CALC_PI) {
        // After equals, a new number starts a new calculation: the pending operation is dropped,
        // and the old result stays as a history row.
        if (lastKey == CALC_EQUALS) {
            pending = -1;
            current.Reset();
            display.PushRow(" | ");
        }
    }
    if (digit || code == CALC_POINT || code == CALC_PERCENT || code == CALC_BACK) {
        // A digit after a memory key replaces the shown memory value instead of extending it.
        if (lastKey == CALC_MEMORY_RECALL || lastKey == CALC_MEMORY_PLUS || lastKey == CALC_MEMORY_MINUS) {
            current.Reset();
        }
        if (digit) {
            current.Digit(code - CALC_DIGIT0);
        } else if (code == CALC_POINT) {
            current.Point();
        } else if (code == CALC_PERCENT) {
            current.SetPercent();
        } else {
            current.Back();
        }
        ShowEntry();
    } else if (IsOperator(code)) {
        const std::string sign = std::string(SignOf(code)) + "|";
        if (IsOperator(lastKey)) {
            display.ReplaceRow(sign);
        } else {
            display.PushRow(sign);
        }
        // After equals the accumulator already holds the result. Otherwise 2 + 3 * first folds 3
        // in to give 5, and a first operator simply takes the entry.
        if (lastKey != CALC_EQUALS) {
            if (pending < 0) {
                accumulator = current.Value();
            } else {
                Equals(false);
            }
        }
        current.Reset();
        pending = code;
    } else if (code == CALC_EQUALS) {
        Equals(true);
    } else if (code == CALC_PI) {
        // Pi is written with 8 decimals as 3.14159265, and hasPoint makes a following point key do
        // nothing.
        current.SetNumber(ADToolGeometry::kPi);
        current.hasPoint = true;
        ShowEntry();
    } else if (code == CALC_MEMORY_CLEAR) {
        display.memoryMark = false;
        memory = 0;
    } else if (code == CALC_MEMORY_RECALL) {
        current.SetNumber(memory);
        ShowEntry();
    } else if (code == CALC_MEMORY_PLUS || code == CALC_MEMORY_MINUS) {
        memory = code == CALC_MEMORY_PLUS ? memory + current.Value() : memory - current.Value();
        current.SetNumber(memory);
        display.memoryMark = true;
        ShowEntry();
    } else if (code == CALC_CLEAR) {
        current.Reset();
        pending = -1;
        accumulator = 0;
        display.ClearRows();
        ShowEntry();
    } else if (code == CALC_ON) {
        current.Reset();
        memory = 0;
        display.memoryMark = false;
        pending = -1;
        accumulator = 0;
        display.SwitchOn();
        ShowEntry();
    } else if (code == CALC_OFF) {
        display.SwitchOff();
    }
    // This is recorded for every code, unused ones too, because the next key's handling depends on
    // it.
    lastKey = code;
}
