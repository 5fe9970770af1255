#pragma once
// The folder of the running program, with its trailing slash ("./" when it cannot be found): where
// a program finds its Plugins/ folder and the game data beside it.
#include <string>

std::string ADProgramFolder();
