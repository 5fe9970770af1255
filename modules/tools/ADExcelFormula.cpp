/*
 * Evaluates a cell formula held as text by recursive descent over strings. Expression tries, in
 * order: a sum split at top-level + and -, a product split at * and /, a wholly parenthesised
 * expression, a SUM, SUMMER or SUMMA call, and a single cell reference; otherwise the text itself
 * is the value. Results are strings written by ADExcelNumber, and kError marks failure. Every
 * nested call raises depth, so kMaxDepth bounds the recursion. References go through Referenced,
 * which marks the referring cell as beingEvaluated while the referenced cell is evaluated;
 * reaching a marked cell again is a cycle and gives kError.
 */
#include "ADExcelFormula.h"

#include <vector>

#include "ADExcelNumber.h"
#include "ADExcelSheet.h"
#include "Encoding.h"

namespace {

std::string TrimSpaces(const std::string& text) {
    // Only the space character is trimmed; text made of nothing but spaces becomes empty.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Positions of the operators outside parentheses that start a new piece. For terms: "+" and "-" not at
// position 0 and not directly after "*" or "/". For factors: "*" and "/" not at position 0.
std::vector<size_t> Cuts(const std::string& text, bool terms) {
    std::vector<size_t> cuts;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // An unmatched ')' never pushes the depth below zero.
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0 && i > 0) {
            // A sign right after * or / belongs to the factor, so in 2*-3+4 only the + at position
            // 4 is a cut.
            if (terms && (c == '+' || c == '-') && text[i - 1] != '*' && text[i - 1] != '/') {
                cuts.push_back(i);
            } else if (!terms && (c == '*' || c == '/')) {
                cuts.push_back(i);
            }
        }
    }
    return cuts;
}

bool HasOperatorOutside(const std::string& text, bool terms) {
    if (!Cuts(text, terms).empty()) {
        return true;
    }
    // One at the very beginning counts too.
    return !text.empty() && (terms ? (text[0] == '+' || text[0] == '-') : (text[0] == '*' || text[0] == '/'));
}

std::vector<std::string> Pieces(const std::string& text, bool terms) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t cut : Cuts(text, terms)) {
        pieces.push_back(text.substr(start, cut - start));
        start = cut;
    }
    // Each piece after the first begins with the operator that cut it, so 6/3*2 gives 6, /3 and
    // *2; callers read the operation from that first character.
    pieces.push_back(text.substr(start));
    return pieces;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && Cp1252EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One or more capitals, then one or more digits, nothing else.
bool IsReference(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsCapital(text[i])) {
        ++i;
    }
    // A1 and AB12 pass, while A, 12 and a1 fail: the letters must be capitals, and both the
    // letters and the digits are required.
    if (i == 0 || i == text.size()) {
        return false;
    }
    for (size_t j = i; j < text.size(); ++j) {
        if (!IsDigit(text[j])) {
            return false;
        }
    }
    return true;
}

// A value that may be added: a non-empty number.
bool NumberOf(const std::string& value, double& number) {
    return ADExcelNumber::LooksLikeNumber(value) && ADExcelNumber::Read(value, number);
}

} // namespace

bool ADExcelFormula::InProgress() const {
    if (text.empty() || text[0] != '=') {
        return false;
    }
    const char last = text.back();
    // True while the text still waits for an operand, as in =A1+ or =SUM(; =A1, and any text
    // without a leading =, give false.
    return last == '(' || last == '*' || last == '+' || last == '-' || last == '/' || last == '=';
}

std::string ADExcelFormula::CellValue(ADExcelSheet& sheet, int32_t column, int32_t row, int32_t depth) {
    const ADExcelCell* cell = sheet.Cell(column, row);
    if (cell == nullptr) {
        return kError;
    }
    const std::string raw = cell->formula.Raw();
    // A value without a leading = is returned raw, so text and numbers pass through unevaluated.
    if (raw.empty() || raw[0] != '=') {
        return raw;
    }
    return Expression(sheet, column, row, raw.substr(1), depth + 1);
}

namespace {

// The value of the referenced cell as a reference from (column, row) sees it.
std::string Referenced(ADExcelSheet& sheet, int32_t column, int32_t row, int32_t refColumn, int32_t refRow,
                       int32_t depth) {
    // A cell that refers to itself, and a reference to a cell the sheet does not have, both give
    // kError.
    if ((refColumn == column && refRow == row) || sheet.Cell(refColumn, refRow) == nullptr) {
        return ADExcelFormula::kError;
    }
    ADExcelCell* referenced = sheet.Cell(refColumn, refRow);
    if (referenced->beingEvaluated) {
        return ADExcelFormula::kError; // a reference cycle
    }
    ADExcelCell* own = sheet.Cell(column, row);
    // The previous flag is restored rather than cleared, so an outer evaluation that already
    // marked the same cell keeps it marked, for example while a SUM visits several cells.
    const bool wasEvaluated = own != nullptr && own->beingEvaluated;
    if (own != nullptr) {
        own->beingEvaluated = true;
    }
    // With A1 =B1 and B1 =A1, evaluating A1 marks A1; B1's reference then finds A1 marked and
    // returns kError.
    const std::string value = ADExcelFormula::CellValue(sheet, refColumn, refRow, depth);
    if (own != nullptr) {
        own->beingEvaluated = wasEvaluated;
    }
    return value;
}

} // namespace

std::string ADExcelFormula::Expression(ADExcelSheet& sheet, int32_t column, int32_t row,
                                       const std::string& expression, int32_t depth) {
    if (depth > kMaxDepth) {
        return kError;
    }
    const std::string text = TrimSpaces(expression);

    if (HasOperatorOutside(text, true)) {
        double sum = 0;
        for (const std::string& piece : Pieces(text, true)) {
            bool subtract = false;
            std::string rest = piece;
            if (!rest.empty() && rest[0] == '-') {
                subtract = true;
                rest.erase(0, 1);
            } else if (!rest.empty() && rest[0] == '+') {
                rest.erase(0, 1);
            }
            const std::string value = Expression(sheet, column, row, rest, depth + 1);
            // Empty pieces are skipped, so an empty cell counts as nothing and 5+ gives 5; a
            // non-empty value that is not a number makes the whole sum kError.
            if (value.empty()) {
                continue;
            }
            double number = 0;
            if (!NumberOf(value, number)) {
                return kError;
            }
            sum += subtract ? -number : number;
        }
        return ADExcelNumber::Write(sum);
    }

    if (HasOperatorOutside(text, false)) {
        double product = 0;
        bool first = true;
        for (const std::string& piece : Pieces(text, false)) {
            const bool hasOperator = !piece.empty() && (piece[0] == '*' || piece[0] == '/');
            // A first factor with no leading operator sets the starting product; if its value is
            // empty, the product starts at 1.
            if (first && !hasOperator) {
                const std::string value = Expression(sheet, column, row, piece, depth + 1);
                if (!value.empty() && !NumberOf(value, product)) {
                    return kError;
                }
                if (value.empty()) {
                    product = 1;
                }
                first = false;
                continue;
            }
            first = false;
            const std::string value = Expression(sheet, column, row, piece.substr(1), depth + 1);
            // An empty factor multiplies or divides by 1, so 4* gives 4; in 2*-3 the factor -3 is
            // itself evaluated as a sum, giving -6.
            double number = 1;
            if (!value.empty() && !NumberOf(value, number)) {
                return kError;
            }
            if (piece[0] == '/') {
                // Dividing by exactly zero gives kError.
                if (number == 0) {
                    return kError;
                }
                product /= number;
            } else {
                product *= number;
            }
        }
        return ADExcelNumber::Write(product);
    }

    // Reached only when no operator lies outside parentheses, so (1+2) is unwrapped and evaluated,
    // while (1)+(2) was already split as a sum.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        return Expression(sheet, column, row, text.substr(1, text.size() - 2), depth + 1);
    }

    if (!text.empty() && text.back() == ')') {
        // The function names are matched without regard to case, and all three names behave the
        // same.
        for (const char* name : {"SUM(", "SUMMER(", "SUMMA("}) {
            const std::string prefix(name);
            if (!StartsWithNoCase(text, prefix)) {
                continue;
            }
            const std::string argument = text.substr(prefix.size(), text.size() - prefix.size() - 1);
            // Only a range of two two-character names, such as A1:B3, is treated as a range; any
            // other argument is evaluated as an expression, so SUM(3+4) gives 7.
            if (argument.size() != 5 || argument[2] != ':') {
                return Expression(sheet, column, row, argument, depth + 1);
            }
            const std::string from = argument.substr(0, 2);
            const std::string to = argument.substr(3, 2);
            int32_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
            if (!IsReference(from) || !IsReference(to) || !ADExcelSheet::ReadCellName(from, c1, r1) ||
                !ADExcelSheet::ReadCellName(to, c2, r2)) {
                return kError;
            }
            // The corners are put in order, so B3:A1 sums the same cells as A1:B3.
            const int32_t left = c1 < c2 ? c1 : c2, right = c1 < c2 ? c2 : c1;
            const int32_t top = r1 < r2 ? r1 : r2, bottom = r1 < r2 ? r2 : r1;
            // A range that contains the formula's own cell gives kError.
            if (column >= left && column <= right && row >= top && row <= bottom) {
                return kError;
            }
            double sum = 0;
            for (int32_t c = left; c <= right; ++c) {
                for (int32_t r = top; r <= bottom; ++r) {
                    const std::string value = Referenced(sheet, column, row, c, r, depth + 1);
                    // Each cell's value is evaluated once more, and values that are empty or not
                    // numbers are left out, rather than turning the sum into kError as + does.
                    const std::string again = Expression(sheet, column, row, value, depth + 1);
                    double number = 0;
                    if (!again.empty() && NumberOf(again, number)) {
                        sum += number;
                    }
                }
            }
            return ADExcelNumber::Write(sum);
        }
    }

    if (IsReference(text)) {
        int32_t refColumn = 0;
        int32_t refRow = 0;
        if (!ADExcelSheet::ReadCellName(text, refColumn, refRow)) {
            return kError;
        }
        return Referenced(sheet, column, row, refColumn, refRow, depth + 1);
    }
    // Anything else, such as a number or plain text, is its own value; the caller decides whether
    // it counts as a number.
    return text;
}
