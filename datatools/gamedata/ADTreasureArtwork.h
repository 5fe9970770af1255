#pragma once
// Pictures of the adventure's end: the treasure chest standing open with its coins, in a cave lit by
// its glow, and a single coin that the cut scene sends flying out of it.
#include "ADGameFiles.h"

class ADGamePalette;

class ADTreasureArtwork {
public:
    // Adds the pictures to files, under the names the id files give them.
    static void DrawAll(const ADGamePalette& palette, ADGameFiles& files);
};
