/*
 * Splits one statistics line on every ';' and fills an ADAnswerRow from the first three fields and
 * the last three, joining whatever lies between back into the question.
 */
#include "ADResultLine.h"

#include <vector>

#include "ADTextRules.h"
#include "ParseInt.h"

std::optional<ADAnswerRow> ADParseResultLine(const std::string& line) {
    // Starting with one empty field makes a line without ';' one field and a trailing ';' an empty
    // last field, so the count below is the number of ';' plus one.
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ';') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (fields.size() < 7 || (fields.back() != "Yes" && fields.back() != "No") ||
        !ADTextRules::StorableText(line)) {
        return std::nullopt;
    }
    const size_t n = fields.size();
    ADAnswerRow answer;
    answer.problemSet = fields[0];
    answer.problem = fields[1];
    if (!TryParseInt(fields[2], answer.difficulty) || answer.difficulty < 0 ||
        answer.difficulty > kMaxDifficulty) {
        return std::nullopt;
    }
    // For "A;p1;2;3;4;7;7;Yes", n is 8 and i runs 3 to 4, so question is "3;4", expected fields[5]
    // and given fields[6]; with the minimum n of 7, i takes only 3.
    for (size_t i = 3; i < n - 3; ++i) {
        answer.question += (i > 3 ? ";" : "") + fields[i];
    }
    answer.expected = fields[n - 3];
    answer.given = fields[n - 2];
    answer.right = fields[n - 1] == "Yes";
    return answer;
}
