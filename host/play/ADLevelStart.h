#pragma once
// --level NAME [--at X]: the game begins in the level NAME (a data name, slashes taken too) with the
// demo pupil, the figure at x (the level's own start without --at). The level editor's "play from
// here" starts the game so; scripted play takes the same options.
class ADVolloHost;

// True when the command line names a level.
bool ADLevelStartRequested(int argc, char** argv);
// For a game just started, before its first step. False, with the reason on standard error, when the
// options are wrong or no screen plays the level; the game then begins as usual.
bool ADStartAtLevel(int argc, char** argv, ADVolloHost& host);
