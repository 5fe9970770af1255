#pragma once
// Rewrites the targets of a screens file at random, steered toward the pairs of screen types not seen
// yet: a screen whose type has pairs left to see gets, in most of its rewritable targets, a screen of a
// type that makes such a pair, so whichever way the player leaves it, the switch is likely new. The game
// starts on a screen of a type with many pairs left, so a short run gets there at once.
#include <cstdint>
#include <set>

#include "ADScreenTargets.h"

class ADTargetShuffle {
public:
    // Share of the targets of a screen with pairs left that lead to one of them (the rest go anywhere,
    // so the copy stays a walkable maze).
    static constexpr int32_t kSteeredPercent = 85;

    // Rewrites targets in place; returns how many it rewrote.
    static int32_t Shuffle(ADScreenTargets& file, uint32_t seed,
                           const std::set<ADScreenTargets::TypePair>& seen);
};
