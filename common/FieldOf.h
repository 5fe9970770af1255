#pragma once
// Splitting a data line into fields at one separator character.
#include <cstddef>
#include <string>
#include <vector>

// Fields are never longer than this; longer ones are cut.
constexpr std::size_t kFieldMaxLength = 5000;

// Field index (from 0) of text split at separator: the text between the index-th and the
// (index+1)-th separator, not trimmed. The first field ends at the first separator, the last one at
// the end of the text. A field that does not exist (a negative index, or past the last field) is empty.
std::string FieldOf(const std::string& text, int index, char separator);

// Every field of text at once, in order: element i equals FieldOf(text, i, separator). An empty text
// gives one empty field. For long lists, where asking FieldOf field by field would scan the text again
// for each field.
std::vector<std::string> FieldsOf(const std::string& text, char separator);
