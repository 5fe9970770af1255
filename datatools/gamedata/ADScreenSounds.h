#pragma once
// The sounds of the screens ("Sounds/"): a rising chime for a right answer, a soft "uh-oh" for a wrong
// one, the title's jingle and the rustle of a turned book page.
#include "ADGameFiles.h"

class ADScreenSounds {
public:
    static void MakeAll(ADGameFiles& files);
};
