#pragma once
// The millisecond tick counter and sleeping. One clock serves the whole process, modules included, so
// scripted play can put every part of the game on the same virtual clock.
#include <cstdint>

// Milliseconds of a monotonic clock; wraps around at 2^32, so compare ticks by unsigned difference.
uint32_t ADGetTickCount();

// Blocks the calling thread for ms milliseconds. On the virtual clock it only moves the clock on.
void ADSleep(uint32_t ms);

// Switches the process to a virtual clock that starts at start and moves only through
// ADAdvanceVirtualClock and ADSleep (scripted play); false switches back to the real clock.
void ADUseVirtualClock(bool on, uint32_t start = 0);
bool ADVirtualClockOn();
void ADAdvanceVirtualClock(uint32_t ms);
