#pragma once
// `vollo --play SCRIPT [--headless]`: the game played from a script (README, "Scripted play").
#include <string>

// True when the arguments ask for scripted play.
bool ADPlayRequested(int argc, char** argv);

// Runs the script and returns the exit status: 0 when the script ran to its end or the game closed
// itself; 1 when start-up or the game start failed; 2 for a bad command line, an unreadable or wrong
// script, or a command that failed. programFolder ends with '/'.
int ADPlayMain(const std::string& programFolder, int argc, char** argv);
