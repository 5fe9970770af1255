#include "ADTrace.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

struct TraceSwitches {
    bool events = false;
    bool frames = false;
};

TraceSwitches ReadSwitches() {
    TraceSwitches switches;
    const char* value = std::getenv("VOLLO_TRACE");
    if (value == nullptr) {
        return switches;
    }
    std::istringstream list(value);
    std::string word;
    while (std::getline(list, word, ',')) {
        if (word == "1" || word == "events") {
            switches.events = true;
        } else if (word == "frames") {
            switches.frames = true;
        }
    }
    return switches;
}

const TraceSwitches& Switches() {
    static const TraceSwitches switches = ReadSwitches();
    return switches;
}

} // namespace

bool ADTraceOn(ADTraceChannel channel) {
    return channel == ADTraceChannel::Frames ? Switches().frames : Switches().events;
}

void ADTrace(const std::string& line, ADTraceChannel channel) {
    if (!ADTraceOn(channel)) {
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
