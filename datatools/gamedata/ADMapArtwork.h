#pragma once
// The maps of the adventure (640 x 480): the island, the forest and the mountains. Each has its
// title banner, a path to the flag of its level (inside the rectangle 380,160 - 460,250, where the map
// screens take the click) and a dark sign board at the lower left for the map's menu.
#include "ADGameFiles.h"

class ADGamePalette;

class ADMapArtwork {
public:
    // Adds "Images/Quiz/Map.bmp", "Map2.bmp" and "Map3.bmp" to files.
    static void DrawAll(const ADGamePalette& palette, ADGameFiles& files);
};
