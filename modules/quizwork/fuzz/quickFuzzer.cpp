// Any bytes as a quick-problem file: read, and a table picked, by the same chance for every input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADQuickProblems.h"
#include "ADQuizOrder.h"
#include "ADQuizRandom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ADSeedQuizRandom(1);
    ADQuizOrder::Reset();
    ADQuickProblems tables;
    tables.LoadBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (const ADQuickProblem* table = tables.PickTable()) {
        for (const std::string& answer : table->answersA) {
            (void)answer.size();
        }
    }
    return 0;
}
