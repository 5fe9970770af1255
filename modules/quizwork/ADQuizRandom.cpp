/*
 * Keeps one Mersenne Twister, created on first use and seeded from random_device, which
 * ADSeedQuizRandom reseeds so that a sequence repeats.
 */
#include "ADQuizRandom.h"

#include <random>

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
} // namespace

void ADSeedQuizRandom(uint32_t seed) {
    Engine().seed(seed);
}

int32_t ADQuizRandom(int32_t low, int32_t high) {
    if (high <= low) {
        return low;
    }
    return std::uniform_int_distribution<int32_t>(low, high)(Engine());
}
