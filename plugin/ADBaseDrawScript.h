#pragma once
// The playing drawing script (kind 6507) of PlayScript: its commands run one after another as game
// time passes (the game's tick counter), while the engine draws.
#include "ADBaseDrawObject.h"

class ADBaseDrawScript : public ADBaseDrawObject {
public:
    // True once every command has run and the ticker text (when the script has one) has typed its
    // last character. Updated while the engine draws.
    virtual bool Done() const { return true; }
};
