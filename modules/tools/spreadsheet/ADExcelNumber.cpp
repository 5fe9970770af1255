/*
 * Turns cell texts into doubles and results back into texts, always using the separator
 * ADDecimalSeparator gives. LooksLikeNumber is a loose filter, and Read then normalises one
 * decimal sign and parses strictly through ParsePlain. Write picks the digit count for 15
 * significant digits and changes the point to the system separator. Compare sorts numerically only
 * when both texts are strict numbers, and otherwise as case-folded text under a collation locale
 * made once for the process.
 */
#include "ADExcelNumber.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <locale.h>

#include "ADDecimalSeparator.h"
#include "Encoding.h"

namespace ADExcelNumber {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [+-]digits[sep digits] with at least one digit, read as a double.
bool ParsePlain(const std::string& text, char separator, double& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The digits are rebuilt with "." so from_chars reads them the same under any locale; with
    // separator ",", "-1,5" becomes "1.5" and gives -1.5. A second separator or any other
    // character rejects the text.
    std::string plain;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            plain += c;
            digits = true;
        } else if (c == separator && !point) {
            plain += '.';
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) {
        return false;
    }
    double parsed = 0;
    const std::from_chars_result result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    // Out-of-range or non-finite parses are rejected rather than stored.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

std::string TrimFraction(std::string digits) {
    // Zeros are stripped only when there is a point: "2.500" becomes "2.5", "3.000" becomes "3",
    // and "100" stays "100".
    if (digits.find('.') != std::string::npos) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        if (!digits.empty() && digits.back() == '.') {
            digits.pop_back();
        }
    }
    return digits;
}

locale_t CollationLocale() {
    // Built from the environment's collation on first use and kept; if creation fails it stays
    // null and Compare falls back to byte order.
    static locale_t locale = newlocale(LC_COLLATE_MASK, "", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsSortNumber(const std::string& text, char separator) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool sign = i == 0 && (c == '+' || c == '-');
        // Stricter than LooksLikeNumber: only the system separator counts, so with "," as
        // separator, "1.5" sorts as text.
        if (!IsDigit(c) && c != separator && !sign) {
            return false;
        }
    }
    return true;
}

} // namespace

bool LooksLikeNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsDigit(c) && c != '.' && c != ',' && !(i == 0 && (c == '+' || c == '-'))) {
            return false;
        }
    }
    return true;
}

bool Read(const std::string& text, double& value) {
    const char separator = ADDecimalSeparator::Get();
    std::string adapted = text;
    const char other = separator == ',' ? '.' : ',';
    // Only the first other sign is swapped: with separator ",", "1.5" becomes "1,5" and reads 1.5,
    // while "1.5,3" becomes "1,5,3" and fails.
    const size_t first = adapted.find(other);
    if (first != std::string::npos) {
        adapted[first] = separator;
    }
    return ParsePlain(adapted, separator, value);
}

std::string Write(double value) {
    if (!std::isfinite(value)) {
        return "N/A";
    }
    if (value == 0) {
        return "0";
    }
    const double size = std::fabs(value);
    char buffer[64];
    std::string text;
    if (size >= 0.00001 && size < 1e15) {
        const int integerDigits = size >= 1 ? static_cast<int>(std::floor(std::log10(size))) + 1 : 0;
        // Leading zeros after the point are not significant.
        const int zeros = size < 1 ? -static_cast<int>(std::floor(std::log10(size))) - 1 : 0;
        // 123.456 has 3 integer digits, so 12 decimals are written; 0.00123 has 2 leading zeros
        // after the point, so 17 decimals keep 15 significant digits.
        const int decimals = integerDigits >= 15 ? 0 : 15 - integerDigits + zeros;
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
        text = TrimFraction(std::string(buffer, r.ptr));
    } else {
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 14);
        const std::string all(buffer, r.ptr);
        const size_t e = all.find('e');
        std::string mantissa = TrimFraction(all.substr(0, e));
        std::string exponent = all.substr(e + 1);
        const char sign = exponent[0];
        exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0') {
            exponent.erase(0, 1);
        }
        text = mantissa + "E" + sign + exponent;
    }
    if (text == "-0") {
        return "0";
    }
    const size_t point = text.find('.');
    if (point != std::string::npos) {
        text[point] = ADDecimalSeparator::Get();
    }
    return text;
}

int Compare(const std::string& a, const std::string& b) {
    const char separator = ADDecimalSeparator::Get();
    double x = 0;
    double y = 0;
    if (IsSortNumber(a, separator) && IsSortNumber(b, separator) && ParsePlain(a, separator, x) &&
        ParsePlain(b, separator, y)) {
        // Numbers compare by value, so "9" sorts before "10", which text order would reverse.
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.empty() || b.empty()) {
        return a.empty() ? (b.empty() ? 0 : -1) : 1;
    }
    // Case is folded in the single-byte encoding before conversion, so the collation sees
    // lower-case UTF-8.
    const std::string foldedA = Cp1252ToUtf8(Cp1252ToLower(a));
    const std::string foldedB = Cp1252ToUtf8(Cp1252ToLower(b));
    const locale_t locale = CollationLocale();
    const int order = locale != static_cast<locale_t>(nullptr)
                          ? strcoll_l(foldedA.c_str(), foldedB.c_str(), locale)
                          : std::strcmp(foldedA.c_str(), foldedB.c_str());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace ADExcelNumber
