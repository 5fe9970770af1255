/*
 * Two relaxed atomics choose between steady_clock milliseconds cut to 32 bits and a virtual
 * counter. On the virtual clock, sleeping adds to the counter instead of blocking.
 */
#include "ADTicks.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<bool> virtualOn{false};
std::atomic<uint32_t> virtualNow{0};

} // namespace

uint32_t ADGetTickCount() {
    if (virtualOn.load(std::memory_order_relaxed)) {
        return virtualNow.load(std::memory_order_relaxed);
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // Only the low 32 bits are kept, e.g. 2^32 + 5 milliseconds reads as 5.
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void ADSleep(uint32_t ms) {
    if (virtualOn.load(std::memory_order_relaxed)) {
        ADAdvanceVirtualClock(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ADUseVirtualClock(bool on, uint32_t start) {
    virtualNow.store(start, std::memory_order_relaxed);
    virtualOn.store(on, std::memory_order_relaxed);
}

bool ADVirtualClockOn() {
    return virtualOn.load(std::memory_order_relaxed);
}

void ADAdvanceVirtualClock(uint32_t ms) {
    // fetch_add on an unsigned atomic wraps at 2^32, like the real counter.
    virtualNow.fetch_add(ms, std::memory_order_relaxed);
}
