/*
 * Trims spaces and tabs at both ends; empty or all-blank text gives an empty string.
 */
#include "Trim.h"

std::string TrimBlanks(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
}
