#pragma once
// The millisecond tick counter and sleeping.
#include <cstdint>

// Milliseconds of a monotonic clock; wraps around at 2^32, so compare ticks by unsigned difference.
uint32_t ADGetTickCount();

// Blocks the calling thread for ms milliseconds.
void ADSleep(uint32_t ms);
