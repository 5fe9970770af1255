#pragma once
// The pictures that give each level its own world ("Levels/Images/"): the far backgrounds of the
// beach, the village, the river and the caves; the ground strips of sand, rock and cave floor; the
// props of each place (palms and shells on the beach, houses and fences in the village, spruces and
// ferns in the forest, willows and reeds by the river, snowy pines and boulders on the mountain,
// stalagmites and crystals in the caves); the standing hazards that replace the cactus (a crab, a
// nettle, a toadstool, rock spikes) and the cave's bat.
#include <string>

#include "ADGameFiles.h"

class ADGamePalette;

class ADWorldArtwork {
public:
    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
