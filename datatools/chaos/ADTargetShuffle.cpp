/*
 * Groups named screens by type and works out, for each type, the entered types it could still
 * reach unseen. Then it rewrites the Start slot and every rewritable slot. All draws come from one
 * mt19937 seeded by the caller, so the same file, seed and seen set give the same copy.
 */
#include "ADTargetShuffle.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

int32_t ADTargetShuffle::Shuffle(ADScreenTargets& file, uint32_t seed,
                                 const std::set<ADScreenTargets::TypePair>& seen) {
    std::mt19937 chance(seed);
    // Uniform draw in [0, bound). Each bound below is nonzero: all is checked, wanted is checked,
    // each wanted type comes from a named screen, and 100.
    const auto below = [&chance](size_t bound) {
        return std::uniform_int_distribution<size_t>(0, bound - 1)(chance);
    };
    std::map<std::string, std::vector<std::string>> screensOfType;
    std::vector<std::string> all;
    for (const ADScreenTargets::Screen& screen : file.Screens()) {
        if (!screen.name.empty()) {
            screensOfType[screen.type].push_back(screen.name);
            all.push_back(screen.name);
        }
    }
    // With no named screen there is nothing to point a target at.
    if (all.empty()) {
        return 0;
    }
    const std::set<ADScreenTargets::TypePair> expressible = file.ExpressiblePairs();
    // Types with nothing left get no entry here; later operator[] lookups add empty ones.
    std::map<std::string, std::vector<std::string>> wantedFrom; // type left -> types entered not seen
    for (const auto& [from, to] : expressible) {
        if (seen.count({from, to}) == 0) {
            wantedFrom[from].push_back(to);
        }
    }
    int32_t rewritten = 0;
    // The first screen: one that has targets, of a type chosen by how many of its pairs are left.
    std::vector<const ADScreenTargets::Screen*> starts;
    std::vector<double> startWeights;
    for (const ADScreenTargets::Screen& screen : file.Screens()) {
        const bool rewritable = std::any_of(screen.slots.begin(), screen.slots.end(),
                                            [&file](const auto& slot) { return file.Rewritable(slot); });
        if (!screen.name.empty() && rewritable) {
            starts.push_back(&screen);
            // Weight is 0.1 plus unseen pairs per screen of the type; 2 pairs left over 4 screens
            // gives 0.6. The 0.1 keeps types with nothing left pickable.
            startWeights.push_back(0.1 + static_cast<double>(wantedFrom[screen.type].size()) /
                                             static_cast<double>(screensOfType[screen.type].size()));
        }
    }
    // Start is rewritten only if the file has a Start line and some screen has a rewritable slot.
    if (!starts.empty() && file.HasStart()) {
        std::discrete_distribution<size_t> pick(startWeights.begin(), startWeights.end());
        file.SetTarget(file.StartSlot(), starts[pick(chance)]->name);
        ++rewritten;
    }
    for (const ADScreenTargets::Screen& screen : file.Screens()) {
        const std::vector<std::string>& wanted = wantedFrom[screen.type];
        for (const ADScreenTargets::Slot& slot : screen.slots) {
            if (!file.Rewritable(slot)) {
                continue;
            }
            // The uniform draw is made even when the slot is then steered, so the random stream
            // advances the same way.
            std::string target = all[below(all.size())];
            // With probability kSteeredPercent/100, an unseen entered type is drawn, then a screen
            // of that type.
            if (!wanted.empty() && static_cast<int32_t>(below(100)) < kSteeredPercent) {
                const std::vector<std::string>& ofType = screensOfType[wanted[below(wanted.size())]];
                target = ofType[below(ofType.size())];
            }
            file.SetTarget(slot, target);
            ++rewritten;
        }
    }
    return rewritten;
}
