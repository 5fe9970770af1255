#pragma once
// A quick-problem file: [General] with NumberOfTables, the tables "Problem_1" ... with five variants
// of a question, three answers each and exactly one right answer marked with '#'.
#include "ADCheckContext.h"

class ADQuickProblemsCheck {
public:
    // language: the language of the screens file that names it.
    static void Check(ADCheckContext& context, const std::string& name, const std::string& language);
};
