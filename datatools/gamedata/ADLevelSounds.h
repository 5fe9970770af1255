#pragma once
// The sounds of the first platform level ("Levels/Sounds/"): a soft ambient loop, footsteps, the
// hurt and pause sounds of the player, a coin's ding and a bee's buzz.
#include "ADGameFiles.h"

class ADLevelSounds {
public:
    static void MakeAll(ADGameFiles& files);
};
