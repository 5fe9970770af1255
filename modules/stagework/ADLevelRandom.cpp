/*
 * Keeps two generators with fixed seeds, one for jitter and one for idle choices; Restart reseeds
 * both so each level replays the same numbers.
 */
#include "ADLevelRandom.h"

#include <random>

namespace {
constexpr uint32_t kJitterSeed = 20261212;
constexpr uint32_t kIdleSeed = 4711;

// A function-local static, created on first use and shared by every caller.
std::minstd_rand& JitterStream() {
    static std::minstd_rand generator(kJitterSeed);
    return generator;
}

std::minstd_rand& IdleStream() {
    static std::minstd_rand generator(kIdleSeed);
    return generator;
}
} // namespace

uint32_t ADLevelRandom::Jitter() {
    return static_cast<uint32_t>(JitterStream()());
}

uint32_t ADLevelRandom::Idle() {
    return static_cast<uint32_t>(IdleStream()());
}

void ADLevelRandom::Restart() {
    JitterStream().seed(kJitterSeed);
    IdleStream().seed(kIdleSeed);
}
