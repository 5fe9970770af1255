/*
 * Builds a scoreboard's lines from a pupil's counters and adds them up. Of decides which lines
 * appear and groups the right answers by worth; Total sums each Line::Points, and both products
 * and the sum are clamped to the int32_t range instead of overflowing.
 */
#include "ADScoreCount.h"

#include <algorithm>
#include <limits>

#include "ADScreenVocabulary.h"

namespace {
// Clamps a 64-bit value into int32_t: 3,000,000,000 becomes 2,147,483,647.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

int32_t ADScoreCount::Line::Points() const {
    return Saturate(static_cast<int64_t>(count) * factor);
}

ADScoreCount ADScoreCount::Of(const Counters& counters) {
    ADScoreCount count;
    count.lines.push_back({kTextScorePoints, false, counters.points, 1});
    // The four level lines appear together when any one of these counters is nonzero.
    if (counters.quickProblems != 0 || counters.hits != 0 || counters.items != 0 ||
        counters.levelEnergy != 0) {
        count.lines.push_back({kTextScoreQuick, true, counters.quickProblems, kQuickProblemPoints});
        count.lines.push_back({kTextScoreHits, true, counters.hits, kHitPoints});
        count.lines.push_back({kTextScoreItems, true, counters.items, kItemPoints});
        count.lines.push_back({kTextScoreEnergy, true, counters.levelEnergy, 1});
    }
    if (counters.helpCost != 0) {
        // Help shows as a negative value, so it lowers the total.
        count.lines.push_back({kTextScoreHelp, false, -counters.helpCost, 1});
    }
    // One line per worth, in the order the worths were first earned.
    std::vector<int32_t> worths;
    for (int32_t points : counters.answers) {
        if (std::find(worths.begin(), worths.end(), points) == worths.end()) {
            worths.push_back(points);
        }
    }
    for (int32_t worth : worths) {
        const auto times = std::count(counters.answers.begin(), counters.answers.end(), worth);
        count.lines.push_back({kTextScoreAnswer, true, static_cast<int32_t>(times), worth});
    }
    if (worths.empty()) {
        // With no right answer a plain zero line still shows.
        count.lines.push_back({kTextScoreAnswer, false, 0, 1});
    }
    count.rightAnswers = static_cast<int32_t>(counters.answers.size());
    return count;
}

int32_t ADScoreCount::Total() const {
    int64_t sum = 0;
    for (const Line& line : lines) {
        sum += line.Points();
    }
    return Saturate(sum);
}
