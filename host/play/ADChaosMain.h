#pragma once
// `vollo --chaos SEED [--inputs N] [--script FILE] [--fail-on-error-screen]`: the game played headless by
// a seeded random player (README, "Random play"). Every input goes, flushed, into the play script FILE
// as it is made, so that `vollo --play FILE --headless` plays the same game again, also after a crash.
#include <string>

// True when the arguments ask for random play.
bool ADChaosRequested(int argc, char** argv);

// Plays and returns the exit status: 0 when the inputs ran out or the game closed itself; 1 when the
// game did not start; 2 for a bad command line or a script file that cannot be written; 3 when the game
// hung (no new frame for 10 s of game time) or, with --fail-on-error-screen, entered the "Error" screen.
int ADChaosMain(const std::string& programFolder, int argc, char** argv);
