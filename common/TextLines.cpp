/*
 * Splits text into lines in one pass with find_first_of, counting CR, LF and CR LF each as one
 * break.
 */
#include "TextLines.h"

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t size = bytes.size();
    while (start < size) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.emplace_back(bytes, start);
            break;
        }
        lines.emplace_back(bytes, start, end - start);
        start = end + 1;
        // A CR directly followed by LF is one break, so "a\r\nb" gives "a" and "b" with no empty
        // line between them.
        if (bytes[end] == '\r' && start < size && bytes[start] == '\n') {
            ++start;
        }
    }
    return lines;
}
