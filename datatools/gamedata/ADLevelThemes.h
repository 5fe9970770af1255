#pragma once
// The far backgrounds that give the levels their own look ("Levels/Images/"): the sea behind the
// beach, the village on its hills, a forest, the river, the mountains and the inside of a cave, two
// pictures each that join edge to edge in any order, like the first picture set's hills.
#include <string>

#include "ADGameFiles.h"

class ADGamePalette;

class ADLevelThemes {
public:
    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
