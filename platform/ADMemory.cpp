/*
 * Reads /proc text files and sums the MemAvailable and SwapFree fields in bytes; ADAvailableMemory
 * then caps the sum by the address-space limit minus the process's current VmSize.
 */
#include "ADMemory.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

// The value of a "Name:   1234 kB" line of a /proc status file, in bytes; 0 when missing.
uint64_t KilobyteField(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The name must be followed directly by ':', so a longer field that merely starts with the
        // name does not match.
        if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
            line[name.size()] == ':') {
            std::istringstream fields(line.substr(name.size() + 1));
            uint64_t kilobytes = 0;
            if (fields >> kilobytes) {
                // e.g. "MemAvailable:   2048 kB" gives 2048 * 1024 = 2097152.
                return kilobytes * 1024;
            }
            return 0;
        }
    }
    return 0;
}

std::string ReadWhole(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    // An unreadable file yields empty text, and every field then reads as 0.
    text << in.rdbuf();
    return text.str();
}

} // namespace

uint64_t ADMemInfoAvailable(const std::string& meminfo) {
    return KilobyteField(meminfo, "MemAvailable") + KilobyteField(meminfo, "SwapFree");
}

uint64_t ADAvailableMemory() {
    uint64_t available = ADMemInfoAvailable(ReadWhole("/proc/meminfo"));
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const uint64_t used = KilobyteField(ReadWhole("/proc/self/status"), "VmSize");
        // When VmSize already exceeds the limit, left is 0 instead of a wrapped unsigned value.
        const uint64_t left = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
        available = std::min(available, left);
    }
    return available;
}
