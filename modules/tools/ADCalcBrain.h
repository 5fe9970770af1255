#pragma once
// The calculator's key logic and arithmetic: one key code at a time, with a pending operation, an
// accumulator, one memory and the last operand for repeated equals.
#include <cstdint>

#include "ADCalcCurrent.h"

class ADCalcDisplay;

enum ADCalcKey : int32_t {
    CK_DIGIT0 = 10, // to 19
    CK_MEMORY_CLEAR = 20,
    CK_MEMORY_RECALL = 21,
    CK_MEMORY_PLUS = 22,
    CK_MEMORY_MINUS = 23,
    CK_ADD = 40,
    CK_SUBTRACT = 41,
    CK_MULTIPLY = 42,
    CK_DIVIDE = 43,
    CK_POINT = 44,
    CK_PERCENT = 45,
    CK_EQUALS = 46,
    CK_PI = 47,
    CK_BACK = 50,
    CK_CLEAR = 51,
    CK_ON = 52,
    CK_OFF = 53,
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
    static bool IsOperator(int32_t code) { return code >= CK_ADD && code <= CK_DIVIDE; }
    static double Apply(int32_t operation, double a, double b);
};
