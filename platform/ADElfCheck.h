#pragma once
// A look at a shared library's headers before the loader maps it. The loader trusts the file's
// headers: a truncated module makes it touch pages past the end of the file and the process dies
// with SIGBUS. Checking that every mapped range lies inside the file keeps a broken module file
// from taking the program down.
#include <string>

// True when path is a 64-bit (or 32-bit) ELF shared object for this machine whose program headers
// and loadable segments all lie inside the file. Otherwise false, with the reason in why.
bool ADElfLooksLoadable(const std::string& path, std::string* why);
