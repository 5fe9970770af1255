#pragma once
// The ambient loops of the levels' worlds ("Levels/Sounds/"): waves on the beach, a village with a
// cockerel far off, a forest with a woodpecker, a running river, wind on the mountain and drops in
// the caves. Each loop is a few seconds and joins its own end without a click.
#include "ADGameFiles.h"

class ADWorldSounds {
public:
    static void MakeAll(ADGameFiles& files);
};
