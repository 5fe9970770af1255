#pragma once
// Every stored answer as CSV, oldest first: pupil, time, problem set, problem, difficulty, question,
// expected and given answers, and "Yes" or "No" as in the game's result line.
#include <ostream>
#include <string>
#include <vector>

#include "ADStatStorage.h"

// One CSV field: quoted when it holds a separator, quote or line break; a text that a spreadsheet
// would run as a formula gets a leading apostrophe.
std::string ADCsvField(const std::string& text);
void ADWriteAnswersCsv(const std::vector<ADAnswerRow>& newestFirst, std::ostream& out);
// Writes the CSV to path through a temporary file beside it (mode 0600), synced and renamed over
// path only when complete: a failure leaves an earlier file as it was. False with the reason in error.
bool ADWriteAnswersCsvFile(const std::vector<ADAnswerRow>& newestFirst, const std::string& path,
                           std::string& error);
