// Trace listeners: a channel with a listener is on and hands it every line, whatever VOLLO_TRACE says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ADTrace.h"

namespace {

// Listener callback: context is the vector passed to ADTraceListen, so each delivered line is
// appended there.
void Keep(const std::string& line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

TEST(ADTrace, AListenerGetsTheLinesOfItsChannelOnly) {
    std::vector<std::string> lines;
    // The channel's state is saved first, so the last check can show that removing the listener
    // restores it.
    const bool coverageSwitch = ADTraceOn(ADTraceChannel::Coverage);
    ADTraceListen(ADTraceChannel::Coverage, Keep, &lines);
    EXPECT_TRUE(ADTraceOn(ADTraceChannel::Coverage));
    ADTrace("switch plain book Book Index", ADTraceChannel::Coverage);
    ADTrace("screen Book Index");
    ADTrace("frames 1", ADTraceChannel::Frames);
    // Passing null removes the listener, so the Coverage line that follows is not kept.
    ADTraceListen(ADTraceChannel::Coverage, nullptr, nullptr);
    ADTrace("state form", ADTraceChannel::Coverage);
    EXPECT_EQ(lines, (std::vector<std::string>{"switch plain book Book Index"}));
    EXPECT_EQ(ADTraceOn(ADTraceChannel::Coverage), coverageSwitch);
}

} // namespace
