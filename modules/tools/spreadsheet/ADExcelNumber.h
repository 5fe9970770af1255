#pragma once
// Numbers of the spreadsheet: which texts count as numbers, how they are read (either decimal sign
// is adapted to the system's), how results are written (the general form with 15 significant digits)
// and how two cell texts compare when a column is sorted.
#include <string>

namespace ADExcelNumber {

// Digits, "." and "," only, the first character may also be "+" or "-"; not empty.
bool LooksLikeNumber(const std::string& text);
// The text read after its first decimal sign was adapted to the system's separator; false for a
// text that is not a well-formed number (two decimal signs, a lone sign).
bool Read(const std::string& text, double& value);
// General form: fixed-point without trailing zeros for at most 15 integer digits and a size of at
// least 0.00001, else scientific ("1.5E+20"); the system's decimal separator.
std::string Write(double value);
// Sorting order: two non-empty numbers (digits and the system separator, an optional sign) compare
// as numbers, anything else as text without regard to case in the user's collation, the empty text
// first. Negative, zero or positive.
int Compare(const std::string& a, const std::string& b);

} // namespace ADExcelNumber
