/*
 * Edits the typed number as text and converts between that text and doubles. The text always uses
 * the system's decimal separator, so Value can read back what SetNumber wrote; only DisplayText
 * swaps in shownSign.
 */
#include "ADCalcCurrent.h"

#include <charconv>
#include <cmath>

#include "ADDecimalSeparator.h"

void ADCalcCurrent::Reset() {
    text = "0";
    percent = false;
    hasPoint = false;
}

// A lone "0" is replaced, so 0 then 7 gives "7". After Point, a lone separator gets digits
// appended, as in ".5".
void ADCalcCurrent::Digit(int digit) {
    const char c = static_cast<char>('0' + digit);
    if (text == "0") {
        text = std::string(1, c);
    } else {
        text += c;
    }
}

void ADCalcCurrent::Point() {
    if (hasPoint) {
        return;
    }
    const char separator = ADDecimalSeparator::Get();
    if (text == "0") {
        text = std::string(1, separator);
    } else {
        text += separator;
    }
    hasPoint = true;
}

// The first Back removes a percent mark, later ones the last character, and an emptied text falls
// back to "0".
void ADCalcCurrent::Back() {
    if (percent) {
        percent = false;
        return;
    }
    if (!text.empty()) {
        if (text.back() == ADDecimalSeparator::Get()) {
            hasPoint = false;
        }
        text.pop_back();
    }
    if (text.empty()) {
        text = "0";
    }
}

// from_chars reads only '.', so the system separator is swapped first. The whole text must parse,
// so a lone separator or a lone "-" reads 0. Example with ',': "12,5%" reads 12.5 and gives 0.125.
double ADCalcCurrent::Value() const {
    std::string plain = text.empty() ? std::string("0") : text;
    for (char& c : plain) {
        if (c == ADDecimalSeparator::Get()) {
            c = '.';
        }
    }
    double value = 0;
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
        value = 0;
    }
    return percent ? value * 0.01 : value;
}

std::string ADCalcCurrent::NumberText(double value, int decimals, char separator) {
    if (!std::isfinite(value)) {
        return "0";
    }
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        return "0";
    }
    std::string out(buffer, result.ptr);
    const size_t point = out.find('.');
    if (point != std::string::npos) {
        while (!out.empty() && out.back() == '0') {
            out.pop_back();
        }
        if (!out.empty() && out.back() == '.') {
            out.pop_back();
        }
    }
    if (out == "-0" || out.empty()) {
        return "0";
    }
    const bool negative = out[0] == '-';
    const std::string digits = negative ? out.substr(1) : out;
    std::string shown = digits.rfind("0.", 0) == 0 ? digits.substr(1) : digits;
    for (char& c : shown) {
        if (c == '.') {
            c = separator;
        }
    }
    return (negative ? "-" : "") + shown;
}

void ADCalcCurrent::SetNumber(double value, int decimals) {
    text = NumberText(value, decimals, ADDecimalSeparator::Get());
}

// A separator with nothing before it gets a "0" back, so ".5" shows as "0.5".
std::string ADCalcCurrent::DisplayText() const {
    const size_t separator = text.find(ADDecimalSeparator::Get());
    std::string shown;
    if (separator != std::string::npos) {
        const std::string before = text.substr(0, separator);
        shown = (before.empty() ? std::string("0") : before) + shownSign + text.substr(separator + 1);
    } else {
        shown = text;
    }
    if (percent) {
        shown += "%";
    }
    return shown.empty() ? std::string("0") : shown;
}
