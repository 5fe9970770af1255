#pragma once
// The problems file of one language ("Problems_" + language + ".txt"): every problem of the sets the
// screens ask, in its three difficulties, with its keys, data variants, expected answers,
// placeholders, tools and the files its drawings name.
#include "ADCheckContext.h"

class ADProblemsCheck {
public:
    static void Check(ADCheckContext& context, ADLanguageData& data);
};
