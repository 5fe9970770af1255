#pragma once
// Splitting file contents into lines.
#include <string>
#include <vector>

// Splits at CR, LF and CR LF. A final line without a terminator counts; a terminator at the very end
// adds no empty line, so empty input gives no lines and "\n" gives one empty line.
std::vector<std::string> SplitLines(const std::string& bytes);
