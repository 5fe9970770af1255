/*
 * Trimming, a case-insensitive prefix test and replace-all on byte strings. The prefix test
 * compares through Cp1252EqualNoCase.
 */
#include "ADQuizText.h"

#include "Encoding.h"

std::string ADTrim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) {
        ++begin;
    }
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool ADStartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && Cp1252EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::string ADReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search goes on past the text just inserted, so a replacement that contains from is
        // never replaced again: "a" to "aa" on "aa" gives "aaaa" and stops.
        at += to.size();
    }
    return text;
}
