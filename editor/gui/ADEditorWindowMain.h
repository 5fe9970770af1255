#pragma once
// vollo-editor without --apply: the editor's window.
//
//   vollo-editor [LEVEL] [--data DIR|FILE] [--language NAME] [--mode N] [--left X] [--select X,Y]
//                [--check] [--quick-problems] [--screenshot FILE.png]
//
// LEVEL is a data name ("Levels\Level1.txt", slashes taken too; default the first level of the data);
// the data is defaultData (the game's own) unless --data names another. --mode,
// --left and --select set the view up as a teacher would; --check runs the check; --quick-problems
// opens the level's quick-problem table. With --screenshot the window (or, with --quick-problems, the
// table) is drawn into FILE once it is shown, and the program ends (status 0 when written).
#include <string>

int ADEditorWindowMain(const std::string& programFolder, const std::string& defaultData, int argc,
                       char** argv);
