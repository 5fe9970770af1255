#pragma once
// Trace lines on standard error, switched on by the environment variable VOLLO_TRACE: a comma-separated
// list of channels, "1" (or "events") for the game's events (screens entered, level results, answers),
// "frames" for the frame-timing probe, "coverage" for what a random player steers by (screen switches as
// "switch LEFT_TYPE ENTERED_TYPE ENTERED_NAME", states inside screens as "state WHAT"). One switch serves
// the whole process, modules included.
#include <string>

enum class ADTraceChannel { Events, Frames, Coverage };

bool ADTraceOn(ADTraceChannel channel = ADTraceChannel::Events);

// Writes line and a line break to standard error when the channel is on.
void ADTrace(const std::string& line, ADTraceChannel channel = ADTraceChannel::Events);

// A listener gets every line of its channel in this process, whether or not the switch is on; the
// channel counts as on while it has one. Null stops listening. One listener per channel.
using ADTraceListener = void (*)(const std::string& line, void* context);
void ADTraceListen(ADTraceChannel channel, ADTraceListener listener, void* context);
