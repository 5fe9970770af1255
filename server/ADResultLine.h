#pragma once
// The statistics line the game sends per answered problem:
//   set;problem;difficulty;question;expected;given;Yes|No
// The question may itself hold ';', so the fields are taken from both ends.
#include <optional>
#include <string>

#include "ADStatStorage.h"

// The answer with every field but pupil and time; nullopt when the line has too few fields or
// does not end in "Yes" or "No".
std::optional<ADAnswerRow> ADParseResultLine(const std::string& line);
