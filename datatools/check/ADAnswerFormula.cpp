/*
 * Evaluates an answer formula with muparser. Question values written %n% are renamed to variables,
 * each is read as a number with either decimal mark, and a parser cut down to + - * / and round,
 * floor, min and max computes one finite result. Parser messages get the writer's %n% spelling
 * back. Rounding and floor meet halves and whole numbers with a small slack.
 */
#include "ADAnswerFormula.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <muParser.h>

#include "Trim.h"

namespace {

// Upper clamp for RoundTo; negative decimal counts clamp to 0.
constexpr int32_t kMostDecimals = 9;
// A product like 2.675 * 100 lands a hair below the half it stands for: halves are met this close.
constexpr double kHalfSlack = 1e-9;

double Add(double a, double b) {
    return a + b;
}
double Subtract(double a, double b) {
    return a - b;
}
double Multiply(double a, double b) {
    return a * b;
}
double Divide(double a, double b) {
    return a / b;
}
double Smaller(double a, double b) {
    return std::min(a, b);
}
double Larger(double a, double b) {
    return std::max(a, b);
}
double Floor(double x) {
    // The slack makes a result a hair under a whole number, e.g. 2.9999999999, floor to 3.
    return std::floor(x + kHalfSlack);
}

double RoundFunction(double x, double decimals) {
    // A non-whole decimal count is rounded, so round(x, 1.6) rounds to 2 decimals.
    return ADAnswerFormula::RoundTo(x, static_cast<int32_t>(std::lround(decimals)));
}

// The name a question value %n% has inside the expression: as long as "%n%", so that the positions in
// muparser's messages are the writer's own.
std::string ValueName(std::size_t n) {
    // "%12%" and "Q12_" are both four characters, so parser positions match the formula.
    return "Q" + std::to_string(n) + "_";
}

// A parser that knows only the four operations, the unary signs and the four functions.
std::unique_ptr<mu::Parser> MakeParser() {
    auto parser = std::make_unique<mu::Parser>();
    // With the defaults cleared, only the operators and functions defined below are known.
    parser->ClearFun();
    parser->ClearConst();
    parser->ClearPostfixOprt();
    parser->EnableBuiltInOprt(false);
    parser->DefineOprt("+", Add, mu::prADD_SUB);
    parser->DefineOprt("-", Subtract, mu::prADD_SUB);
    parser->DefineOprt("*", Multiply, mu::prMUL_DIV);
    parser->DefineOprt("/", Divide, mu::prMUL_DIV);
    parser->DefineFun("round", RoundFunction);
    parser->DefineFun("floor", Floor);
    parser->DefineFun("min", Smaller);
    parser->DefineFun("max", Larger);
    return parser;
}

// "%n%" replaced by the value's name; the numbers n in the order they stand.
std::string NameValues(const std::string& formula, std::vector<int32_t>& used) {
    std::string out;
    // Copies the formula, replacing each well-formed %n% and recording n.
    for (std::size_t at = 0; at < formula.size();) {
        std::size_t close = at + 1;
        while (formula[at] == '%' && close < formula.size() &&
               std::isdigit(static_cast<unsigned char>(formula[close]))) {
            ++close;
        }
        // Needs at least one digit and a closing '%' within 7 characters (at most 6 digits), so
        // atoi stays in int range. "%3%*2" becomes "Q3_*2" with used {3}; "%x%" is copied as it
        // stands.
        if (formula[at] == '%' && close > at + 1 && close < formula.size() && formula[close] == '%' &&
            close - at <= 7) {
            const int32_t n = std::atoi(formula.substr(at + 1, close - at - 1).c_str());
            used.push_back(n);
            out += ValueName(static_cast<std::size_t>(n));
            at = close + 1;
        } else {
            out += formula[at++];
        }
    }
    return out;
}

// muparser's message with the values' names written back as the writer wrote them.
std::string WritersMessage(std::string message) {
    // Each Q, digits, '_' becomes '%', digits, '%', e.g. "Q3_" back to "%3%".
    for (std::size_t at = message.find('Q'); at != std::string::npos; at = message.find('Q', at + 1)) {
        std::size_t end = at + 1;
        while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end]))) {
            ++end;
        }
        if (end > at + 1 && end < message.size() && message[end] == '_') {
            message.replace(at, end - at + 1, "%" + message.substr(at + 1, end - at - 1) + "%");
        }
    }
    return message;
}

} // namespace

// Drops blanks and inner spaces and turns ',' into '.'. Then it accepts an optional leading '-',
// digits and at most one point, with at least one digit. "1 234,5" reads 1234.5; "+5" and "1e3"
// are refused.
bool ADAnswerFormula::ReadNumber(const std::string& text, double& value) {
    std::string number;
    for (char c : TrimBlanks(text)) {
        if (c == ' ') {
            continue;
        }
        number += c == ',' ? '.' : c;
    }
    const bool sign = !number.empty() && number[0] == '-';
    const std::string digits = sign ? number.substr(1) : number;
    int32_t points = 0;
    int32_t figures = 0;
    for (char c : digits) {
        points += c == '.' ? 1 : 0;
        figures += std::isdigit(static_cast<unsigned char>(c)) != 0 ? 1 : 0;
    }
    if (figures == 0 || points > 1 || figures + points != static_cast<int32_t>(digits.size())) {
        return false;
    }
    // strtod sees only text that passed the check above.
    value = std::strtod(number.c_str(), nullptr);
    return true;
}

double ADAnswerFormula::RoundTo(double x, int32_t decimals) {
    const double scale = std::pow(10.0, std::clamp(decimals, 0, kMostDecimals));
    // Rounds the magnitude half up, so halves go away from zero. 2.675 to 2 decimals: 267.49999… +
    // 0.5 + 1e-9 floors to 268, giving 2.68; -2.5 to 0 gives -3.
    const double magnitude = std::floor(std::fabs(x) * scale + 0.5 + kHalfSlack) / scale;
    return x < 0 ? -magnitude : magnitude;
}

bool ADAnswerFormula::Evaluate(const std::string& formula, const std::vector<std::string>& questionValues,
                               double& result, std::string& error) {
    // A blank formula is refused before any parsing.
    if (TrimBlanks(formula).empty()) {
        error = "the formula is empty";
        return false;
    }
    std::vector<int32_t> used;
    const std::string expression = NameValues(formula, used);
    // Indexed by n, slot 0 left over, so %1% is values[1]. Sized before any DefineVar, since the
    // parser keeps pointers into it and the vector must not grow afterwards.
    std::vector<double> values(questionValues.size() + 1, 0.0);
    std::unique_ptr<mu::Parser> parser = MakeParser();
    try {
        for (int32_t n : used) {
            // Every %n% is range-checked and read before the parser runs; a repeated n just
            // defines the same variable again.
            if (n < 1 || n > static_cast<int32_t>(questionValues.size())) {
                error = "%" + std::to_string(n) + "% is beyond the question values (" +
                        std::to_string(questionValues.size()) + ")";
                return false;
            }
            const std::string& text = questionValues[static_cast<std::size_t>(n - 1)];
            if (!ReadNumber(text, values[static_cast<std::size_t>(n)])) {
                error = "question value %" + std::to_string(n) + "% \"" + text + "\" is no number";
                return false;
            }
            parser->DefineVar(ValueName(static_cast<std::size_t>(n)), &values[static_cast<std::size_t>(n)]);
        }
        parser->SetExpr(expression);
        result = parser->Eval();
        // A top-level comma makes muparser return several results: "2,5" gives 2 and 5.
        if (parser->GetNumResults() > 1) {
            error = "the formula gives more than one number: a ',' stands only between a function's "
                    "arguments (decimals take a point: 2.5)";
            return false;
        }
    } catch (const mu::Parser::exception_type& e) {
        error = WritersMessage(e.GetMsg());
        return false;
    }
    // A division by zero gives an infinity or NaN, which is refused.
    if (!std::isfinite(result)) {
        error = "the formula gives no number (a division by 0?)";
        return false;
    }
    return true;
}
