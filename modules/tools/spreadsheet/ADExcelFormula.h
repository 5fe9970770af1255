#pragma once
// The text of a spreadsheet cell and the valuing of formulas. A formula is a text starting with "=":
// + - * / with the usual precedence, parentheses, cell references (B3) and a sum function over a range
// (SUM, SUMMER or SUMMA, any letter case: =SUM(A1:C4)). Every error shows as "N/A".
#include <cstdint>
#include <string>

class ADExcelSheet;

class ADExcelFormula {
public:
    static constexpr const char* kError = "N/A";
    // Deeper nesting (parentheses, references through references) answers "N/A" instead of using up the
    // stack.
    static constexpr int32_t kMaxDepth = 200;
    // A cell is valued afresh wherever it is referenced, so sums over sums reaching the same cells along
    // many paths cost work that grows exponentially with the nesting: past this many cells valued for
    // one formula it answers "N/A" instead of freezing the game.
    static constexpr int32_t kMaxCellsValued = 50000;

    // What the cell holds: the committed text and, while a reference is being pointed, that reference.
    std::string Raw() const { return text + pending; }
    // A formula that waits for an operand: it starts with "=" and ends in one of "(*+-/=".
    bool InProgress() const;
    void SetText(const std::string& newText) {
        text = newText;
        pending.clear();
    }
    void CommitPending() {
        text += pending;
        pending.clear();
    }

    // What the cell at (column, row) shows: nothing for an empty text, the text itself unless it starts
    // with "=", else the value of the expression after it.
    static std::string CellValue(ADExcelSheet& sheet, int32_t column, int32_t row, int32_t depth = 0);
    // The value of an expression written in the cell at (column, row).
    static std::string Expression(ADExcelSheet& sheet, int32_t column, int32_t row,
                                  const std::string& expression, int32_t depth);

    std::string text;
    std::string pending;

private:
    static std::string ValueOf(ADExcelSheet& sheet, int32_t column, int32_t row, int32_t depth);
};
