// Any bytes as a problems file: every section made into a problem, judged, shown as text, and the
// problem choice run over every set it names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADProblems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ADProblems problems{ADIniTable(bytes)};
    for (const std::string& section : problems.Table().SectionNames()) {
        if (section.rfind("Problem.", 0) != 0 || section.size() < 11) {
            continue;
        }
        const std::string digits = section.substr(8);
        ADProblem problem(problems.Table(), digits[0] - '0', digits[1] - '0', digits[2] - '0', -1);
        problem.QuestionText();
        problem.SpreadsheetFile();
        problem.Drawings();
        problem.CheckAnswers({"1", "2,5", "x", "K95"});
        for (int32_t j = 0; j < problem.answers && j < 20; ++j) {
            problem.CheckAnswer(j, problem.ExpectedAnswer(j));
        }
        problem.StatisticsLine({"1"}, true);
    }
    for (int32_t set : {1, 2, 10}) {
        problems.SetCurrentSet(set);
        for (int i = 0; i < 3; ++i) {
            problems.Next();
            problems.RecordAnswer(true, false, nullptr);
            problems.FinishSeries();
        }
    }
    problems.SelectFixedProblem(bytes.substr(0, 12));
    return 0;
}
