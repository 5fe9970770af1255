#pragma once
// A level file named by a screen: the files its [LevelData] and plane sections name (relative to the
// level file's folder), its own image id file and animation file.
#include "ADCheckContext.h"

class ADLevelFilesCheck {
public:
    static void Check(ADCheckContext& context, const std::string& levelFile);
};
