// The vollo program. For now: the administrator's module listing.
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

#include "ADModuleList.h"

namespace {
std::string ProgramFolder() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return "./";
    }
    std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}
} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list-modules") == 0) {
            ADListModules(ProgramFolder() + "Plugins/", std::cout);
            return 0;
        }
    }
    std::cerr << "usage: vollo --list-modules\n";
    return 2;
}
