#pragma once
// Removing the blanks around a text.
#include <string>

// The text without the spaces and tabs at its start and end.
std::string TrimBlanks(const std::string& text);
