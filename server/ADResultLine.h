#pragma once
// The statistics line the game sends per answered problem:
//   set;problem;difficulty;question;expected;given;Yes|No
// The question may itself hold ';', so the fields are taken from both ends.
#include <cstdint>
#include <optional>
#include <string>

#include "ADStatStorage.h"

// Difficulties of the game's problems are 1 to 3; a line may carry 0 to this.
constexpr int32_t kMaxDifficulty = 99;

// The answer with every field but pupil and time; nullopt when the line has too few fields, does not
// end in "Yes" or "No", has a difficulty that is not a number from 0 to kMaxDifficulty, or a text
// that cannot be stored (control characters, see ADTextRules::StorableText).
std::optional<ADAnswerRow> ADParseResultLine(const std::string& line);
