#pragma once
// The program's command line: whether it holds a switch.

// True when one of argv[1..argc-1] is exactly word.
bool ADHasArgument(int argc, char** argv, const char* word);
// The word after the first argv[i] that is exactly word; null when there is none.
const char* ADArgumentValue(int argc, char** argv, const char* word);
