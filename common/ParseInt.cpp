/*
 * Parses a whole decimal int32 with std::from_chars after trimming spaces and tabs. A leading '+'
 * is handled here, and ParseInt wraps the result with a default.
 */
#include "ParseInt.h"

#include <charconv>

bool TryParseInt(const std::string& text, int32_t& out) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return false;
    }
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    // from_chars takes '-' but not '+'; a '+' must still be followed by a digit.
    if (text[begin] == '+') {
        ++begin;
        // Without this check, "+-5" would reach from_chars as "-5" and be accepted.
        if (begin == end || text[begin] == '-' || text[begin] == '+') {
            return false;
        }
    }
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, 10);
    // ptr != last rejects trailing text such as "12abc" or "1 2". An out-of-range value sets ec,
    // so out stays untouched.
    if (ec != std::errc() || ptr != last) {
        return false;
    }
    out = value;
    return true;
}

int32_t ParseInt(const std::string& text, int32_t def) {
    int32_t value = def;
    return TryParseInt(text, value) ? value : def;
}
