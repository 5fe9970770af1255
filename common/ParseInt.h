#pragma once
// Parsing the decimal integers of data files and user input.
#include <cstdint>
#include <string>

// The whole text must be an optionally signed ("+" or "-") decimal number; spaces and tabs before and
// after it are allowed. Anything else ("", "12abc", "1 2", "0x10", a value outside int32) fails and
// leaves out unchanged.
bool TryParseInt(const std::string& text, int32_t& out);

// The number of text, or def when text is not one (see TryParseInt).
int32_t ParseInt(const std::string& text, int32_t def);
