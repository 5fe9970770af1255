// Any bytes as a problems file: every section made into a problem, judged and shown as text, and the
// problem choice run once over every set it names. Each input starts from the same chance and order,
// so that a finding replays as it was found.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADProblems.h"
#include "ADQuizOrder.h"
#include "ADQuizRandom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ADQuizOrder::Reset();
    ADQuizOrder::sequentialProblems = size % 2 == 1;
    ADSeedQuizRandom(1);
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
    // One choice per set: a second one in a set of one problem would first reject a hundred choices
    // (the choice's own tests cover that), each a whole problem read again.
    for (int32_t set : {1, 2}) {
        problems.SetCurrentSet(set);
        problems.Next();
        problems.RecordAnswer(true, false, nullptr);
        problems.FinishSeries();
    }
    problems.SetCurrentSet(10);
    for (int i = 0; i < 3; ++i) {
        problems.Next();
        problems.RecordAnswer(true, false, nullptr);
        problems.FinishSeries();
    }
    problems.SelectFixedProblem(bytes.substr(0, 12));
    return 0;
}
