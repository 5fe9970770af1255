#pragma once
// What every language must have alike: the host's language table ("GUI_" + language + ".txt"), the
// image ids, the screens with their texts, the problems with their texts and the quick-problem
// tables. Each fault is told at the line of the language that has the text, naming the file that
// lacks it.
#include <vector>

#include "ADCheckContext.h"

class ADLanguagesCheck {
public:
    static void Check(ADCheckContext& context, const std::vector<ADLanguageData>& languages);
};
