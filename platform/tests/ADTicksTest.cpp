#include "ADTicks.h"

#include <gtest/gtest.h>

namespace {

TEST(ADTicks, CountsForwardInMilliseconds) {
    uint32_t previous = ADGetTickCount();
    for (int i = 0; i < 1000; ++i) {
        const uint32_t now = ADGetTickCount();
        // Unsigned difference, as callers compare ticks: stays small even across the wrap.
        EXPECT_LT(now - previous, 1000u);
        previous = now;
    }
    const uint32_t before = ADGetTickCount();
    ADSleep(20);
    EXPECT_GE(ADGetTickCount() - before, 20u);
    ADSleep(0);
}

} // namespace

TEST(ADTicks, VirtualClockMovesOnlyWhenTold) {
    ADUseVirtualClock(true, 0xFFFFFFF0u);
    EXPECT_TRUE(ADVirtualClockOn());
    EXPECT_EQ(ADGetTickCount(), 0xFFFFFFF0u);
    ADSleep(40); // no real wait: the sleep moves the clock, and it wraps like the real one
    EXPECT_EQ(ADGetTickCount(), 0x18u);
    ADAdvanceVirtualClock(8);
    EXPECT_EQ(ADGetTickCount(), 0x20u);
    ADUseVirtualClock(false);
    EXPECT_FALSE(ADVirtualClockOn());
    EXPECT_NE(ADGetTickCount(), 0x20u);
}
