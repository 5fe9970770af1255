#pragma once
// Trace lines on standard error, switched on by the environment variable VOLLO_TRACE: a comma-separated
// list of channels, "1" (or "events") for the game's events (screens entered, level results, answers),
// "frames" for the frame-timing probe. One switch serves the whole process, modules included.
#include <string>

enum class ADTraceChannel { Events, Frames };

bool ADTraceOn(ADTraceChannel channel = ADTraceChannel::Events);

// Writes line and a line break to standard error when the channel is on.
void ADTrace(const std::string& line, ADTraceChannel channel = ADTraceChannel::Events);
