#pragma once
// The far backgrounds that give the later levels their own look ("Levels/Images/"): a forest for
// the second level and mountains for the third, two pictures each that join edge to edge, like the
// first level's hills.
#include <string>

#include "ADGameFiles.h"

class ADGamePalette;

class ADLevelThemes {
public:
    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
