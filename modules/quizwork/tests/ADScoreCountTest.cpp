// The scoreboard's arithmetic: which lines it shows and what they add up to.
#include <gtest/gtest.h>

#include <climits>

#include "ADScoreCount.h"

namespace {

// Writes the lines as "label count", adding "x" and the factor for a line that is a pair, joined
// by ", ", so a whole scoreboard compares as one string.
std::string Describe(const ADScoreCount& count) {
    std::string text;
    for (const ADScoreCount::Line& line : count.lines) {
        text += (text.empty() ? "" : ", ") + line.label + " " + std::to_string(line.count);
        if (line.pair) {
            text += "x" + std::to_string(line.factor);
        }
    }
    return text;
}

TEST(ScoreCount, EveryRightAnswerOnceTheLevelOnlyWhenPlayedTheHelpOnlyWhenBought) {
    struct Case {
        const char* what;
        ADScoreCount::Counters counters;
        const char* lines;
        int32_t total;
        int32_t right;
    };
    // Counters are points, quick problems, hits, items, energy, help bought and the answers'
    // points, in that order. The factors on the lines are 15, -5, 5 and 1, so the third case adds
    // 100 + 30 - 15 + 20 + 250 + 500 = 885. Energy alone is enough to show all four level lines,
    // and the last case holds INT_MAX + 1000 at INT_MAX.
    const Case cases[] = {
        {"a test with nine right answers",
         {0, 0, 0, 0, 0, 0, std::vector<int32_t>(9, 500)},
         "ScorePoints 0, ScoreAnswer 9x500",
         4500,
         9},
        {"a series without a level and without a right answer pays nothing but the points",
         {1800, 0, 0, 0, 0, 0, {}},
         "ScorePoints 1800, ScoreAnswer 0",
         1800,
         0},
        {"a level played: its quick problems, hits, things found and energy, once",
         {100, 2, 3, 4, 250, 0, {500}},
         "ScorePoints 100, ScoreQuick 2x15, ScoreHits 3x-5, ScoreItems 4x5, ScoreEnergy 250x1, ScoreAnswer "
         "1x500",
         100 + 30 - 15 + 20 + 250 + 500,
         1},
        {"a level whose only trace is the energy left still shows the level's lines",
         {0, 0, 0, 0, 300, 0, {}},
         "ScorePoints 0, ScoreQuick 0x15, ScoreHits 0x-5, ScoreItems 0x5, ScoreEnergy 300x1, ScoreAnswer 0",
         300,
         0},
        {"help bought is taken off; answers of each worth share a line, in the order first earned",
         {0, 0, 0, 0, 0, 187, {750, 500, 750, 1000}},
         "ScorePoints 0, ScoreHelp -187, ScoreAnswer 2x750, ScoreAnswer 1x500, ScoreAnswer 1x1000",
         3000 - 187,
         4},
        {"the total stops at the largest number a pupil record holds",
         {INT_MAX, 0, 0, 0, 0, 0, {1000}},
         "ScorePoints 2147483647, ScoreAnswer 1x1000",
         INT_MAX,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ADScoreCount count = ADScoreCount::Of(c.counters);
        EXPECT_EQ(Describe(count), c.lines);
        EXPECT_EQ(count.Total(), c.total);
        EXPECT_EQ(count.rightAnswers, c.right);
    }
}

} // namespace
