#pragma once
// The screens file of one language ("Vollo_" + language + "_Demo.txt"): [Global] and its start
// screen, the [Language] texts, and every screen's keys, items, targets, pictures, animations and
// files. It records the problem sets, quick-problem files and level files the screens name.
#include "ADCheckContext.h"

class ADScreensCheck {
public:
    static void Check(ADCheckContext& context, ADLanguageData& data);
};
