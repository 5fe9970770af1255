#pragma once
// `vollo --list-modules`: what the handler made of every file in the plug-in folder.
#include <ostream>
#include <string>

// Loads the folder with a handler of its own and prints one block per file. Returns the number of
// accepted modules.
int ADListModules(const std::string& folder, std::ostream& out);
