#pragma once
// Pictures of the problem screens: backgrounds (paper, book, board; the maps are ADMapArtwork's), the
// menu button, the tool buttons, the help arrows, the quick-problem panel and its timer, the
// characters' cut scenes.
#include "ADGameFiles.h"

#include <string>

class ADGamePalette;

class ADQuizArtwork {
public:
    static constexpr int kTimerFrames = 9;

    // Adds every picture to files, under the names the id files give them.
    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
