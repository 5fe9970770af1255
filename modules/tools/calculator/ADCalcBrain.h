#pragma once
// The calculator's key logic and arithmetic: one key code at a time, with a pending operation, an
// accumulator, one memory and the last operand for repeated equals.
#include <cstdint>

#include "ADCalcCurrent.h"

class ADCalcDisplay;

enum ADCalcKey : int32_t {
    CALC_DIGIT0 = 10, // to 19
    CALC_MEMORY_CLEAR = 20,
    CALC_MEMORY_RECALL = 21,
    CALC_MEMORY_PLUS = 22,
    CALC_MEMORY_MINUS = 23,
    CALC_ADD = 40,
    CALC_SUBTRACT = 41,
    CALC_MULTIPLY = 42,
    CALC_DIVIDE = 43,
    CALC_POINT = 44,
    CALC_PERCENT = 45,
    CALC_EQUALS = 46,
    CALC_PI = 47,
    CALC_BACK = 50,
    CALC_CLEAR = 51,
    CALC_ON = 52,
    CALC_OFF = 53,
};

class ADCalcBrain {
public:
    // Shows the entry "0" on the display's entry line.
    explicit ADCalcBrain(ADCalcDisplay& display);

    void Key(int32_t code);

    ADCalcDisplay& display;
    ADCalcCurrent current;
    int32_t lastKey = -1;
    int32_t pending = -1;
    double memory = 0;
    double accumulator = 0;
    double lastOperand = 0;

private:
    void ShowEntry();
    // Equals; with show false the result is not written into the history (an operator key that
    // carries out the pending operation).
    void Equals(bool show);
    static bool IsOperator(int32_t code) { return code >= CALC_ADD && code <= CALC_DIVIDE; }
    static double Apply(int32_t operation, double a, double b);
};
