#pragma once
// The problem screens' one source of chance (problem, variant and quick-problem choice). Scripted play
// seeds it with a fixed value so that a run repeats exactly.
#include <cstdint>

void ADSeedQuizRandom(uint32_t seed);
// A whole number from low to high, both included; low when high < low.
int32_t ADQuizRandom(int32_t low, int32_t high);
