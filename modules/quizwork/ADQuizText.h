#pragma once
// Small text helpers of the problem screens.
#include <string>

// Without the spaces and tabs at both ends.
std::string ADTrim(const std::string& text);
// Whether text starts with prefix, compared without regard to case.
bool ADStartsWithNoCase(const std::string& text, const std::string& prefix);
// Every occurrence of from replaced by to.
std::string ADReplaceAll(std::string text, const std::string& from, const std::string& to);
