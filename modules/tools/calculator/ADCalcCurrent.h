#pragma once
// The number being typed on the calculator: its digits as typed with the system's decimal separator
// ("0" when empty), a percent mark and whether it has a decimal sign.
#include <string>

class ADCalcCurrent {
public:
    void Reset();
    void Digit(int digit);
    void Point();
    void SetPercent() { percent = true; }
    void Back();
    // The text read as a number (unreadable text: 0), times 0.01 with the percent mark.
    double Value() const;
    // At most decimals decimals, rounded, without trailing zeros, without a zero before the separator.
    void SetNumber(double value, int decimals = 8);
    // What the display shows: shownSign as the decimal sign (the game language's, not the desktop's),
    // "%" after a percent mark.
    std::string DisplayText() const;

    // value written as SetNumber writes it, with the given separator.
    static std::string NumberText(double value, int decimals, char separator);

    std::string text = "0";
    bool percent = false;
    bool hasPoint = false;
    char shownSign = '.';
};
