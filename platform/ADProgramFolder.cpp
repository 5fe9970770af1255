#include "ADProgramFolder.h"

#include <unistd.h>

// Resolves /proc/self/exe and keeps everything up to and including the last slash.
std::string ADProgramFolder() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return "./";
    }
    const std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}
