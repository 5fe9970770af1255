#pragma once
// The pictures of the first platform level ("Levels/Images/"): the far hills, ground, planks,
// ladder, trees and foreground plants; Vollo's and Guda's poses and walk cycles; the level's
// characters (coins, hedgehog, bee, spider, snail, cactus, snapping plant, book, question, the
// checkpoint flag lowered and raised) and the overlay's life icons and energy bar. Outlined shapes with
// gradients, reduced to the game palette.
#include <string>

#include <cairo.h>

#include "ADGameFiles.h"

class ADGamePalette;

class ADLevelArtwork {
public:
    // Vollo or Guda standing, facing right, in a 48 x 64 box at (x, y), scaled: the one drawing of the
    // two figures, for the level, the choice screen, the cut scenes, the book and the title picture.
    static void DrawFigure(cairo_t* cr, bool guda, double x, double y, double scale);

    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
