/*
 * The channel switches are parsed once from the trace variable, on first use, into a static. Each
 * channel also has one listener slot with a context pointer. ADTrace hands the line to the
 * listener first and writes it to standard error only when the switch is set, flushing each line.
 */
#include "ADTrace.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

struct TraceSwitches {
    bool events = false;
    bool frames = false;
    bool coverage = false;
};

struct TraceListener {
    ADTraceListener listener = nullptr;
    void* context = nullptr;
};

// One listener slot per channel; Coverage is the last channel.
constexpr size_t kChannels = static_cast<size_t>(ADTraceChannel::Coverage) + 1;

// The enum value indexes the array, which holds Coverage + 1 slots, so Coverage must stay the
// highest channel.
TraceListener& ListenerOf(ADTraceChannel channel) {
    static TraceListener listeners[kChannels];
    return listeners[static_cast<size_t>(channel)];
}

TraceSwitches ReadSwitches() {
    TraceSwitches switches;
    const char* value = std::getenv("VOLLO_TRACE");
    if (value == nullptr) {
        return switches;
    }
    std::istringstream list(value);
    std::string word;
    // Words are split at commas and matched exactly: in "frames, coverage" the second word is "
    // coverage" and switches nothing on; unknown words are ignored.
    while (std::getline(list, word, ',')) {
        if (word == "1" || word == "events") {
            switches.events = true;
        } else if (word == "frames") {
            switches.frames = true;
        } else if (word == "coverage") {
            switches.coverage = true;
        }
    }
    return switches;
}

const TraceSwitches& Switches() {
    static const TraceSwitches switches = ReadSwitches();
    return switches;
}

bool SwitchOn(ADTraceChannel channel) {
    switch (channel) {
    case ADTraceChannel::Frames:
        return Switches().frames;
    case ADTraceChannel::Coverage:
        return Switches().coverage;
    // Events breaks out to the shared return below.
    case ADTraceChannel::Events:
        break;
    }
    return Switches().events;
}

} // namespace

bool ADTraceOn(ADTraceChannel channel) {
    // A listener makes the channel count as on even when its switch is off.
    return SwitchOn(channel) || ListenerOf(channel).listener != nullptr;
}

void ADTraceListen(ADTraceChannel channel, ADTraceListener listener, void* context) {
    // Replaces any earlier listener and its context.
    ListenerOf(channel) = TraceListener{listener, context};
}

void ADTrace(const std::string& line, ADTraceChannel channel) {
    const TraceListener& listening = ListenerOf(channel);
    if (listening.listener != nullptr) {
        listening.listener(line, listening.context);
    }
    if (!SwitchOn(channel)) {
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
