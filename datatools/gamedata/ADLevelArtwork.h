#pragma once
// The pictures of the first platform level ("Levels/Images/"): the far hills, ground, planks,
// ladder, trees and foreground plants; Vollo's and Guda's poses and walk cycles; the level's
// characters (coins, hedgehog, bee, spider, snail, cactus, snapping plant, book, question) and the
// overlay's life icons. Outlined shapes with gradients, reduced to the game palette.
#include <string>

#include "ADGameFiles.h"

class ADGamePalette;

class ADLevelArtwork {
public:
    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
