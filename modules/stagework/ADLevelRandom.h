#pragma once
// The chance inside a level: the jitter of characters that wander (move type 9) and the figure's choice
// of idle animation. Each stream starts again from its fixed seed when a level is loaded, so a level
// plays the same whatever was played before it in the same run.

#include <cstdint>

namespace ADLevelRandom {
// The next number of the wanderers' jitter.
uint32_t Jitter();
// The next number of the figure's idle choice.
uint32_t Idle();
// Both streams back to their seeds; called when a level is loaded.
void Restart();
} // namespace ADLevelRandom
