#include "ADExcelFormula.h"

#include <vector>

#include "ADExcelNumber.h"
#include "ADExcelSheet.h"
#include "Encoding.h"

namespace {

std::string TrimSpaces(const std::string& text) {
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
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0 && i > 0) {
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
    return last == '(' || last == '*' || last == '+' || last == '-' || last == '/' || last == '=';
}

namespace {
// What is left of kMaxCellsValued for the formula being valued (one user-interface thread values them).
int32_t cellsLeft = ADExcelFormula::kMaxCellsValued;

// A formula valued from the top gets the whole budget; one that used it up is an error as a whole (the
// cells valued before would otherwise make a sum that leaves out the rest).
template <typename Valuing> std::string WithinBudget(int32_t depth, Valuing valuing) {
    if (depth != 0) {
        return valuing();
    }
    cellsLeft = ADExcelFormula::kMaxCellsValued;
    std::string value = valuing();
    return cellsLeft < 0 ? ADExcelFormula::kError : value;
}
} // namespace

std::string ADExcelFormula::CellValue(ADExcelSheet& sheet, int32_t column, int32_t row, int32_t depth) {
    return WithinBudget(depth, [&] { return ValueOf(sheet, column, row, depth); });
}

std::string ADExcelFormula::ValueOf(ADExcelSheet& sheet, int32_t column, int32_t row, int32_t depth) {
    if (--cellsLeft < 0) {
        return kError;
    }
    const ADExcelCell* cell = sheet.Cell(column, row);
    if (cell == nullptr) {
        return kError;
    }
    const std::string raw = cell->formula.Raw();
    if (raw.empty() || raw[0] != '=') {
        return raw;
    }
    return Expression(sheet, column, row, raw.substr(1), depth + 1);
}

namespace {

// The value of the referenced cell as a reference from (column, row) sees it.
std::string Referenced(ADExcelSheet& sheet, int32_t column, int32_t row, int32_t refColumn, int32_t refRow,
                       int32_t depth) {
    if ((refColumn == column && refRow == row) || sheet.Cell(refColumn, refRow) == nullptr) {
        return ADExcelFormula::kError;
    }
    ADExcelCell* referenced = sheet.Cell(refColumn, refRow);
    if (referenced->beingEvaluated) {
        return ADExcelFormula::kError; // a reference cycle
    }
    ADExcelCell* own = sheet.Cell(column, row);
    const bool wasEvaluated = own != nullptr && own->beingEvaluated;
    if (own != nullptr) {
        own->beingEvaluated = true;
    }
    const std::string value = ADExcelFormula::CellValue(sheet, refColumn, refRow, depth);
    if (own != nullptr) {
        own->beingEvaluated = wasEvaluated;
    }
    return value;
}

} // namespace

namespace {

// A value on its way up the grammar: the text a cell would show for it (a result is written once, in
// the form a cell shows, and goes on with that rounding) and whether that text reads as a number.
struct Value {
    std::string text;
    bool isNumber = false;
    double number = 0;

    static Value Of(std::string shown) {
        Value value;
        value.isNumber = NumberOf(shown, value.number);
        value.text = std::move(shown);
        return value;
    }
    static Value Written(double result) { return Of(ADExcelNumber::Write(result)); }
    static Value Error() { return Of(ADExcelFormula::kError); }
    bool Empty() const { return text.empty(); }
};

// The grammar of a formula, one function per rule, for the cell at (column, row):
//   expression = sum | product | "(" expression ")" | sum-function | reference | text
//   sum        = [+-] expression { (+|-) expression }
//   product    = expression { (*|/) expression }
class Evaluator {
public:
    Evaluator(ADExcelSheet& sheet, int32_t column, int32_t row) : sheet(sheet), column(column), row(row) {}

    Value Expression(const std::string& expression, int32_t depth) {
        if (depth > ADExcelFormula::kMaxDepth) {
            return Value::Error();
        }
        const std::string text = TrimSpaces(expression);
        if (HasOperatorOutside(text, true)) {
            return Sum(Pieces(text, true), depth);
        }
        if (HasOperatorOutside(text, false)) {
            return Product(Pieces(text, false), depth);
        }
        if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
            return Expression(text.substr(1, text.size() - 2), depth + 1);
        }
        if (!text.empty() && text.back() == ')') {
            for (const char* name : {"SUM(", "SUMMER(", "SUMMA("}) {
                const std::string prefix(name);
                if (StartsWithNoCase(text, prefix)) {
                    return SumFunction(text.substr(prefix.size(), text.size() - prefix.size() - 1), depth);
                }
            }
        }
        if (IsReference(text)) {
            return Reference(text, depth);
        }
        return Value::Of(text);
    }

private:
    // Empty terms count as nothing; a term that is no number makes the sum an error.
    Value Sum(const std::vector<std::string>& terms, int32_t depth) {
        double sum = 0;
        for (const std::string& term : terms) {
            const bool subtract = !term.empty() && term[0] == '-';
            const bool hasSign = !term.empty() && (term[0] == '-' || term[0] == '+');
            const Value value = Expression(hasSign ? term.substr(1) : term, depth + 1);
            if (value.Empty()) {
                continue;
            }
            if (!value.isNumber) {
                return Value::Error();
            }
            sum += subtract ? -value.number : value.number;
        }
        return Value::Written(sum);
    }

    // An empty factor counts as 1; dividing by zero is an error.
    Value Product(const std::vector<std::string>& factors, int32_t depth) {
        double product = 0;
        bool first = true;
        for (const std::string& factor : factors) {
            const bool hasOperator = !factor.empty() && (factor[0] == '*' || factor[0] == '/');
            const bool leading = first && !hasOperator;
            first = false;
            const Value value = Expression(leading ? factor : factor.substr(1), depth + 1);
            if (!value.Empty() && !value.isNumber) {
                return Value::Error();
            }
            const double number = value.Empty() ? 1 : value.number;
            if (leading) {
                product = number;
            } else if (factor[0] == '/') {
                if (number == 0) {
                    return Value::Error();
                }
                product /= number;
            } else {
                product *= number;
            }
        }
        return Value::Written(product);
    }

    // SUM(A1:C4): the numbers of the range's cells (their values valued once more); an argument that is
    // no range is an expression of its own.
    Value SumFunction(const std::string& argument, int32_t depth) {
        if (argument.size() != 5 || argument[2] != ':') {
            return Expression(argument, depth + 1);
        }
        const std::string from = argument.substr(0, 2);
        const std::string to = argument.substr(3, 2);
        int32_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        if (!IsReference(from) || !IsReference(to) || !ADExcelSheet::ReadCellName(from, c1, r1) ||
            !ADExcelSheet::ReadCellName(to, c2, r2)) {
            return Value::Error();
        }
        const int32_t left = c1 < c2 ? c1 : c2, right = c1 < c2 ? c2 : c1;
        const int32_t top = r1 < r2 ? r1 : r2, bottom = r1 < r2 ? r2 : r1;
        if (column >= left && column <= right && row >= top && row <= bottom) {
            return Value::Error();
        }
        double sum = 0;
        for (int32_t c = left; c <= right; ++c) {
            for (int32_t r = top; r <= bottom; ++r) {
                const Value value = Expression(Referenced(sheet, column, row, c, r, depth + 1), depth + 1);
                if (!value.Empty() && value.isNumber) {
                    sum += value.number;
                }
            }
        }
        return Value::Written(sum);
    }

    Value Reference(const std::string& text, int32_t depth) {
        int32_t refColumn = 0;
        int32_t refRow = 0;
        if (!ADExcelSheet::ReadCellName(text, refColumn, refRow)) {
            return Value::Error();
        }
        return Value::Of(Referenced(sheet, column, row, refColumn, refRow, depth + 1));
    }

    ADExcelSheet& sheet;
    const int32_t column;
    const int32_t row;
};

} // namespace

std::string ADExcelFormula::Expression(ADExcelSheet& sheet, int32_t column, int32_t row,
                                       const std::string& expression, int32_t depth) {
    return WithinBudget(depth,
                        [&] { return Evaluator(sheet, column, row).Expression(expression, depth).text; });
}
