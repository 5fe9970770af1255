#pragma once
// The answer of a problem as a formula of its question values ("Formula1=%1% * %2%"), computed for each
// data variant so that a stored answer that does not follow from its data is found. The formula knows
// + - * / and parentheses, the question values %1%, %2%, ..., numbers with a decimal point, and the
// functions round(x, d), floor(x), min(a, b) and max(a, b). The expressions are read by muparser, with
// everything else it knows switched off.
#include <cstdint>
#include <string>
#include <vector>

class ADAnswerFormula {
public:
    // Computes the formula with question value n in %n%. The values are written as in the data, with a
    // decimal comma or point and blanks between thousands. False with a message for the writer when the
    // formula cannot be read, names a value that is missing or no number, or gives no finite number.
    static bool Evaluate(const std::string& formula, const std::vector<std::string>& questionValues,
                         double& result, std::string& error);

    // Reads a number as the data writes it ("2,5", "2.5", "1 000", "-3"); false for anything else.
    static bool ReadNumber(const std::string& text, double& value);

    // x rounded to the given decimals, halves away from zero (2.675 to two decimals is 2.68, as a pupil
    // rounds it, whatever its binary form).
    static double RoundTo(double x, int32_t decimals);
};
